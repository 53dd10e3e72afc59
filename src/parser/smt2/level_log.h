// Items tagged with the assertion level they belong to, kept in level
// order, so that leaving levels finds the items of those levels without
// visiting the others.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace vorx::parser::smt2 {

template <class T>
class LevelLog
{
 public:
  /** Adds the item; an item of a level below the last one is put in its
   * place in level order. */
  void add(uint64_t level, T item)
  {
    if (d_items.empty() || d_items.back().first <= level)
    {
      d_items.emplace_back(level, std::move(item));
      return;
    }
    auto it = std::upper_bound(
        d_items.begin(), d_items.end(), level,
        [](uint64_t lvl, const Entry& entry) { return lvl < entry.first; });
    d_items.emplace(it, level, std::move(item));
  }

  /** Calls `visit` on every item of the level or above, then drops them. */
  template <class Visit>
  void take_from(uint64_t level, Visit visit)
  {
    size_t first = d_items.size();
    while (first > 0 && d_items[first - 1].first >= level) --first;
    for (size_t i = first; i < d_items.size(); ++i) visit(d_items[i].second);
    d_items.resize(first);
  }

  /** Drops the last item if it is of the level and `same` holds for it. */
  template <class Same>
  void drop_last_if(uint64_t level, Same same)
  {
    if (d_items.empty() || d_items.back().first != level) return;
    if (same(d_items.back().second)) d_items.pop_back();
  }

  void clear() { d_items.clear(); }
  size_t size() const { return d_items.size(); }

 private:
  using Entry = std::pair<uint64_t, T>;
  std::vector<Entry> d_items;
};

}  // namespace vorx::parser::smt2
