#include "solver/solver_engine.h"

#include <utility>

#include "env/env.h"

namespace vorx {

SolverEngine::SolverEngine(Env& env)
    : d_env(env),
      d_solver_state(*this),
      d_lemma_cache(&d_backtrack_mgr),
      d_bv_solver(env, d_solver_state)
{
}

Node
SolverEngine::value(const Node& term)
{
  return d_bv_solver.value(term);
}

bool
SolverEngine::lemma(const Node& lemma)
{
  Node rewritten = d_env.rewriter().rewrite(lemma);
  if (!d_lemma_cache.insert(rewritten))
  {
    return false;
  }
  d_lemmas.push_back(rewritten);
  return true;
}

bool
SolverEngine::is_relevant(const Node&) const
{
  return true;
}

void
SolverEngine::print_statistics()
{
}

void
SolverEngine::process_term(const Node&, bool)
{
}

std::vector<Node>
SolverEngine::take_lemmas()
{
  return std::exchange(d_lemmas, {});
}

}  // namespace vorx
