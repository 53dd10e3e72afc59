/*
 * Tests an unsat core by solving its members alone in a fresh context. Only a satisfiable answer
 * refutes the core; an unknown one passes and sets d_inconclusive, so a caller has to read both
 * results.
 */
#include "check/check_unsat_core.h"

#include "check/check_context.h"
#include "solver/solving_context.h"
#include "util/logger.h"

namespace vorx::check {

CheckUnsatCore::CheckUnsatCore(SolvingContext& context)
    : d_context(context), d_logger(context.env().logger())
{
}

bool
CheckUnsatCore::check()
{
  d_inconclusive = false;
  const option::Options& options = d_context.options();
  // Tested before get_unsat_core is called, which needs core production switched on.
  if (!options.check_unsat_core() || !options.produce_unsat_cores())
  {
    return true;
  }
  if (d_logger.is_log_enabled(1))
  {
    d_logger.log(1);
    d_logger.log(1) << "*** check unsat core";
    d_logger.log(1);
  }
  auto ctx = new_check_context(d_context, "chkuc");
  for (const Node& assertion : d_context.get_unsat_core())
  {
    ctx->assert_formula(assertion);
  }
  Result res = ctx->solve();
  d_inconclusive = res == Result::UNKNOWN;
  return res != Result::SAT;
}

}  // namespace vorx::check
