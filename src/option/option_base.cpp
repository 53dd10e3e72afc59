/*
 * Stores an option's static texts and enters its names in the registry, so that long and short
 * name lead to the same option number.
 */
#include "option/option_base.h"

#include "option/options.h"

namespace vorx::option {

// Runs while the registry's option members are being constructed, so the registry's name table
// must already exist by then. Only the number is registered, not the address of this unfinished
// object.
OptionBase::OptionBase(Options& registry, Option opt, const char* description,
                       const char* lng, const char* shrt, bool expert)
    : d_description(description), d_lng(lng), d_shrt(shrt), d_is_expert(expert)
{
  registry.add_name(lng, opt);
  if (shrt != nullptr)
  {
    registry.add_name(shrt, opt);
  }
}

}  // namespace vorx::option
