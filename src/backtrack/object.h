// A single value that pop sets back to what it was at the matching push.
#pragma once

#include <cassert>
#include <utility>
#include <vector>

#include "backtrack/backtrackable.h"

namespace vorx::backtrack {

template <class T>
class object : public Backtrackable
{
 public:
  /** Holds the initial value; follows the manager's levels (none if null). */
  explicit object(BacktrackManager* mgr, T initial = T()) : Backtrackable(mgr)
  {
    d_values.push_back({std::move(initial)});
    enroll();
  }

  const T& get() const { return d_values.back().value; }
  /** Overwrites the current value; the values saved by push stay. */
  void set(T value) { d_values.back().value = std::move(value); }
  object& operator=(T value)
  {
    set(std::move(value));
    return *this;
  }
  operator const T&() const { return get(); }

  // The value stack plays the role of the control stack: one entry more
  // than open levels.
  void push() override { d_values.push_back(d_values.back()); }

  void pop() override
  {
    assert(d_values.size() > 1 && "pop without an open level");
    d_values.pop_back();
  }

 private:
  // Wrapped so that bool values are not packed into bits (whose proxies
  // cannot be returned by reference).
  struct Slot
  {
    T value;
  };
  std::vector<Slot> d_values;
};

}  // namespace vorx::backtrack
