// A hash map that erases on pop the keys inserted since the matching push.
#pragma once

#include <cassert>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>

#include "backtrack/backtrackable.h"
#include "backtrack/insertion_log.h"

namespace vorx::backtrack {

template <class K, class V, class Hash = std::hash<K>,
          class KeyEqual = std::equal_to<K>>
class unordered_map : public Backtrackable
{
  using Map = std::unordered_map<K, V, Hash, KeyEqual>;

 public:
  using key_type = K;
  using mapped_type = V;
  using iterator = typename Map::iterator;
  using const_iterator = typename Map::const_iterator;

  /** A map that follows the manager's levels (none if null). */
  explicit unordered_map(BacktrackManager* mgr = nullptr) : Backtrackable(mgr)
  {
    enroll();
  }

  /** Inserts the entry only if the key is absent (a present key keeps its
   * value). Returns the entry of the key and whether it was new. */
  template <class... Args>
  std::pair<iterator, bool> emplace(const K& key, Args&&... args)
  {
    auto res = d_data.try_emplace(key, std::forward<Args>(args)...);
    if (res.second) d_log.record(d_data, res.first);
    return res;
  }
  std::pair<iterator, bool> insert(const K& key, const V& value)
  {
    return emplace(key, value);
  }

  /** A value assigned through the returned entry is not undone by pop. */
  iterator find(const K& key) { return d_data.find(key); }
  const_iterator find(const K& key) const { return d_data.find(key); }
  /** Requires the key to be present. */
  V& at(const K& key) { return d_data.at(key); }
  const V& at(const K& key) const { return d_data.at(key); }
  bool contains(const K& key) const { return d_data.find(key) != d_data.end(); }

  size_t size() const { return d_data.size(); }
  bool empty() const { return d_data.empty(); }
  iterator begin() { return d_data.begin(); }
  iterator end() { return d_data.end(); }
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
  Map d_data;
  InsertionLog<Map> d_log;
};

}  // namespace vorx::backtrack
