// Re-solves the unsat core of an unsatisfiable context alone, in a fresh
// context.
#pragma once

namespace vorx {
class SolvingContext;
namespace util {
class Logger;
}
}  // namespace vorx

namespace vorx::check {

class CheckUnsatCore
{
 public:
  explicit CheckUnsatCore(SolvingContext& context);

  /** False when the core alone is satisfiable; true when it is confirmed,
   * when the check cannot tell (see inconclusive) or does not apply. */
  bool check();
  /** Whether the last check was stopped or answered unknown. */
  bool inconclusive() const { return d_inconclusive; }

 private:
  SolvingContext& d_context;
  util::Logger& d_logger;
  bool d_inconclusive = false;
};

}  // namespace vorx::check
