// An unsigned 64-bit option with bounds. The bounds are not enforced here:
// callers that need them check min and max themselves.
#pragma once

#include <cstdint>

#include "option/option_base.h"

namespace vorx::option {

class OptionNumeric : public OptionBase
{
 public:
  OptionNumeric(Options& registry, Option opt, uint64_t value, uint64_t min,
                uint64_t max, bool incremental, const char* description,
                const char* lng, const char* shrt, bool expert)
      : OptionBase(registry, opt, description, lng, shrt, expert),
        d_value(value),
        d_default(value),
        d_min(min),
        d_max(max),
        d_is_incremental(incremental)
  {
  }

  bool is_numeric() const override { return true; }
  /** A flag without a value raises an incremental option by one. */
  bool is_numeric_inc() const override { return d_is_incremental; }

  uint64_t operator()() const { return d_value; }
  const uint64_t& get() const { return d_value; }
  const uint64_t& dflt() const { return d_default; }
  const uint64_t& min() const { return d_min; }
  const uint64_t& max() const { return d_max; }

  /** Stores the value, unchecked, with the set-by-user mark `user`. */
  void set(uint64_t value, bool user)
  {
    d_value = value;
    mark(user);
  }

 private:
  uint64_t d_value;
  uint64_t d_default;
  uint64_t d_min;
  uint64_t d_max;
  bool d_is_incremental;
};

}  // namespace vorx::option
