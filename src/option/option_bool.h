// A Boolean option.
#pragma once

#include "option/option_base.h"

namespace vorx::option {

// Pairs a current value with the default it started from. Both begin equal, and setting the option
// changes only the current one, so the default stays available for comparison or display.
class OptionBool : public OptionBase
{
 public:
  OptionBool(Options& registry, Option opt, bool value, const char* description,
             const char* lng, const char* shrt, bool expert)
      : OptionBase(registry, opt, description, lng, shrt, expert),
        d_value(value),
        d_default(value)
  {
  }

  bool is_bool() const override { return true; }

  bool operator()() const { return d_value; }
  // Returns a reference to the member, not a copy: a holder sees later calls of set, and must not
  // outlive the option.
  const bool& get() const { return d_value; }
  const bool& dflt() const { return d_default; }

  /** Stores the value with the set-by-user mark `user`. */
  void set(bool value, bool user)
  {
    // The mark is overwritten on each call, so it describes the latest set: a system call after a
    // user call clears it, even when the value stays the same.
    d_value = value;
    mark(user);
  }

 private:
  bool d_value;
  bool d_default;
};

}  // namespace vorx::option
