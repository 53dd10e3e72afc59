#include "solver/solver_state.h"

#include "solver/solver_engine.h"
#include "solver/unsupported.h"

namespace vorx {

Node
SolverState::value(const Node& term)
{
  return d_engine.value(term);
}

bool
SolverState::lemma(const Node& lemma)
{
  return d_engine.lemma(lemma);
}

backtrack::BacktrackManager*
SolverState::backtrack_mgr()
{
  return d_engine.backtrack_mgr();
}

bool
SolverState::is_relevant(const Node& term) const
{
  return d_engine.is_relevant(term);
}

bool
SolverState::in_solving() const
{
  return d_engine.in_solving();
}

void
SolverState::print_statistics()
{
  d_engine.print_statistics();
}

void
SolverState::process_term(const Node& term)
{
  d_engine.process_term(term, true);
}

void
SolverState::unsupported(const std::string& msg)
{
  throw Unsupported(msg);
}

}  // namespace vorx
