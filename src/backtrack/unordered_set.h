// A hash set that erases on pop the keys inserted since the matching push.
#pragma once

#include <cassert>
#include <cstddef>
#include <functional>
#include <unordered_set>
#include <utility>

#include "backtrack/backtrackable.h"
#include "backtrack/insertion_log.h"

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
    if (inserted) d_log.record(d_data, it);
    return inserted;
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
    d_log.undo(d_data, d_control.back());
    d_control.pop_back();
  }

 private:
  Set d_data;
  InsertionLog<Set> d_log;
};

}  // namespace vorx::backtrack
