// A vector that takes back on pop the elements appended since the matching
// push. Elements are added only at the end.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

#include "backtrack/backtrackable.h"

namespace vorx::backtrack {

template <class T>
class vector : public Backtrackable
{
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  /** A vector that follows the manager's levels (none if null). */
  explicit vector(BacktrackManager* mgr = nullptr) : Backtrackable(mgr)
  {
    enroll();
  }

  void push_back(const T& elem) { d_data.push_back(elem); }
  void push_back(T&& elem) { d_data.push_back(std::move(elem)); }
  template <class... Args>
  T& emplace_back(Args&&... args)
  {
    return d_data.emplace_back(std::forward<Args>(args)...);
  }

  /**
   * Removes the elements of every level at once: later pops have nothing to
   * remove. For state that is consumed for good, e.g. assertions that have
   * become permanent clauses.
   */
  void clear()
  {
    d_data.clear();
    std::fill(d_control.begin(), d_control.end(), 0);
  }

  /** Assigning through an index is not undone by pop. */
  T& operator[](size_t i)
  {
    assert(i < d_data.size());
    return d_data[i];
  }
  const T& operator[](size_t i) const
  {
    assert(i < d_data.size());
    return d_data[i];
  }
  const T& back() const
  {
    assert(!d_data.empty());
    return d_data.back();
  }

  size_t size() const { return d_data.size(); }
  bool empty() const { return d_data.empty(); }
  const_iterator begin() const { return d_data.begin(); }
  const_iterator end() const { return d_data.end(); }

  void push() override { d_control.push_back(d_data.size()); }

  void pop() override
  {
    assert(!d_control.empty() && "pop without an open level");
    size_t size = d_control.back();
    d_control.pop_back();
    assert(size <= d_data.size());
    d_data.erase(d_data.begin() + static_cast<std::ptrdiff_t>(size),
                 d_data.end());
  }

 private:
  std::vector<T> d_data;
};

}  // namespace vorx::backtrack
