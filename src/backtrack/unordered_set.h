// A hash set that erases on pop the keys inserted since the matching push.
#pragma once

#include <cassert>
#include <cstddef>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "backtrack/backtrackable.h"

namespace vorx::backtrack {

template <class T, class Hash = std::hash<T>, class KeyEqual = std::equal_to<T>>
class unordered_set : public Backtrackable
{
  using Set = std::unordered_set<T, Hash, KeyEqual>;

 public:
  using value_type = T;
  using const_iterator = typename Set::const_iterator;

  /** A set that follows the manager's levels (none if null). */
  explicit unordered_set(BacktrackManager* mgr = nullptr) : Backtrackable(mgr)
  {
    enroll();
  }

  /** Inserts a new key and logs it; a present key changes nothing. Returns
   * whether the key was new. */
  bool insert(const T& key)
  {
    auto [it, inserted] = d_data.insert(key);
    if (!inserted) return false;
    try
    {
      d_log.push_back(&*it);
    }
    catch (...)
    {
      // Unlogged, the key would outlive its level.
      d_data.erase(it);
      throw;
    }
    return true;
  }

  bool contains(const T& key) const { return d_data.find(key) != d_data.end(); }
  const_iterator find(const T& key) const { return d_data.find(key); }
  size_t size() const { return d_data.size(); }
  bool empty() const { return d_data.empty(); }
  const_iterator begin() const { return d_data.begin(); }
  const_iterator end() const { return d_data.end(); }

  void push() override { d_control.push_back(d_log.size()); }

  void pop() override
  {
    assert(!d_control.empty() && "pop without an open level");
    size_t size = d_control.back();
    d_control.pop_back();
    while (d_log.size() > size)
    {
      // Erase through an iterator: the key must not alias the argument of
      // erase-by-key while the element holding it is destroyed.
      auto it = d_data.find(*d_log.back());
      assert(it != d_data.end());
      d_log.pop_back();
      d_data.erase(it);
    }
  }

 private:
  Set d_data;
  /** The inserted keys in insertion order; the set's nodes never move, so
   * the pointers stay valid across rehashing. */
  std::vector<const T*> d_log;
};

}  // namespace vorx::backtrack
