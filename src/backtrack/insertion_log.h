// The keys inserted into a node-based hash map or set, in insertion order,
// so that a pop can erase them again, newest first. The log points to the
// keys in the container, whose nodes never move, so the pointers stay valid
// across rehashing and no key is copied.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <vector>

namespace vorx::backtrack {

template <class Container>
class InsertionLog
{
 public:
  using key_type = typename Container::key_type;
  using iterator = typename Container::iterator;

  /** The number of keys logged. */
  size_t size() const { return d_keys.size(); }

  /** Logs the key of the entry just inserted at `it`. If that fails, the
   * entry is erased again: unlogged, it would outlive its level. */
  void record(Container& data, iterator it)
  {
    try
    {
      d_keys.push_back(&key_of(*it));
    }
    catch (...)
    {
      data.erase(it);
      throw;
    }
  }

  /** Erases from `data` the keys logged after the first `size`. */
  void undo(Container& data, size_t size)
  {
    while (d_keys.size() > size)
    {
      // Erase through an iterator: the key must not alias the argument of
      // erase-by-key while the entry holding it is destroyed.
      auto it = data.find(*d_keys.back());
      assert(it != data.end());
      d_keys.pop_back();
      data.erase(it);
    }
  }

  /** Forgets the keys logged after the first `size`; their entries stay. */
  void truncate(size_t size) { d_keys.resize(std::min(size, d_keys.size())); }

  /** Forgets the keys logged after the first `from` for which `pred`
   * holds, before their entries are erased by other means. */
  template <class Pred>
  void forget_if(size_t from, Pred pred)
  {
    auto first = d_keys.begin() + static_cast<std::ptrdiff_t>(from);
    d_keys.erase(
        std::remove_if(first, d_keys.end(),
                       [&](const key_type* key) { return pred(*key); }),
        d_keys.end());
  }

 private:
  template <class Entry>
  static const key_type& key_of(const Entry& entry)
  {
    if constexpr (requires { typename Container::mapped_type; })
    {
      return entry.first;
    }
    else
    {
      return entry;
    }
  }

  std::vector<const key_type*> d_keys;
};

}  // namespace vorx::backtrack
