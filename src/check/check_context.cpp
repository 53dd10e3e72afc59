#include "check/check_context.h"

#include "option/options.h"
#include "solver/solving_context.h"

namespace vorx::check {

std::unique_ptr<SolvingContext>
new_check_context(SolvingContext& checked, const std::string& name)
{
  option::Options options;
  options.set(option::Option::CHECK_MODEL, false, false);
  options.set(option::Option::CHECK_UNSAT_CORE, false, false);
  auto ctx =
      std::make_unique<SolvingContext>(checked.env().nm(), options, name);
  // A client's stop request or time limit also ends the self-check.
  ctx->env().configure_terminator(checked.env().terminator());
  return ctx;
}

}  // namespace vorx::check
