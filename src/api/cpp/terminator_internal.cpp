#include "api/cpp/terminator_internal.h"

#include "api/cpp/reentry.h"
#include "solver/solving_context.h"

namespace vorlanix {

Terminator::~Terminator()
{
}

TerminatorInternal::TerminatorInternal(vorlanix::Terminator* terminator)
    : d_terminator(terminator)
{
}

TerminatorInternal::~TerminatorInternal()
{
  // The context's environment points here: it goes first.
  d_ctx.reset();
}

bool
TerminatorInternal::terminate()
{
  if (d_orphaned) return true;
  if (!d_terminator) return false;
  detail::ScopedFlag active(d_active);
  // The client may destroy its solver object in there; it must not be
  // asked again and the check must end.
  bool stop = d_terminator->terminate();
  return stop || d_orphaned;
}

void
TerminatorInternal::orphan(std::unique_ptr<vorx::SolvingContext> ctx)
{
  d_ctx = std::move(ctx);
  d_orphaned = true;
}

namespace detail {

PolledCall::~PolledCall()
{
  if (orphaned()) delete d_adapter;
}

}  // namespace detail

}  // namespace vorlanix
