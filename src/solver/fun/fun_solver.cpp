/*
 * Terms are sorted into backtrackable vectors when registered, and check works through those
 * vectors against the current model. It rebuilds d_applications from nothing, with one set per
 * function whose entries are looked up by argument values alone. A hit with a different result is
 * a conflict, answered by a lemma over the two terms. The sets stay in place after the check, and
 * the value methods read them.
 */
#include "solver/fun/fun_solver.h"

#include "env/env.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
#include "node/theory_of.h"
#include "solver/solver_state.h"
#include "type/type.h"
#include "util/logger.h"
#include "util/statistics.h"

namespace vorx::fun {

using node::Kind;

// Child 0 is the function, so the arguments start at 1. The hash is a sum of ids and ignores
// order: f(1, 2) and f(2, 1) collide, and operator== tells them apart.
FunSolver::Apply::Apply(SolverState& state, const Node& apply, bool with_value)
    : d_apply(apply)
{
  d_values.reserve(apply.num_children() - 1);
  for (size_t i = 1, n = apply.num_children(); i < n; ++i)
  {
    d_values.push_back(state.value(apply[i]));
    d_hash += d_values.back().id();
  }
  if (with_value) d_value = state.value(apply);
}

// The result value is left out on purpose: check needs two applications with equal arguments and
// different results to compare equal. Both sides are expected to apply the same function.
bool
FunSolver::Apply::operator==(const Apply& other) const
{
  if (other.d_values.size() < d_values.size()) return false;
  for (size_t i = 0, n = d_values.size(); i < n; ++i)
  {
    if (d_values[i] != other.d_values[i]) return false;
  }
  return true;
}

FunSolver::Statistics::Statistics(util::Statistics& stats)
    : num_checks(stats.register_statistic<uint64_t>("solver::fun::num_checks")),
      time_check(stats.register_statistic<util::TimerStatistic>(
          "solver::fun::time_check"))
{
}

FunSolver::FunSolver(Env& env, SolverState& state)
    : Solver(env, state),
      d_applies(state.backtrack_mgr()),
      d_fun_equalities(state.backtrack_mgr()),
      d_sort_equalities(state.backtrack_mgr()),
      d_stats(env.statistics())
{
}

FunSolver::~FunSolver() = default;

bool
FunSolver::is_theory_leaf(const Node& term)
{
  return node::theory_of(term) == node::Theory::FUN;
}

// Anything that is not an application is taken for an equality and sorted by the type of its left
// side.
void
FunSolver::register_term(const Node& term)
{
  if (term.kind() == Kind::APPLY)
  {
    if (term[0].kind() != Kind::CONSTANT)
    {
      d_solver_state.unsupported(
          "application of a non-constant function not supported");
    }
    d_applies.push_back(term);
  }
  else if (term[0].type().is_fun())
  {
    d_fun_equalities.push_back(term);
  }
  else
  {
    d_sort_equalities.push_back(term);
  }
}

bool
FunSolver::check()
{
  if (d_logger.is_log_enabled(1))
  {
    d_logger.log(1);
    d_logger.log(1) << "*** check functions";
  }
  // Entries hold values of an earlier model, so they go before anything else happens.
  d_applications.clear();
  if (!d_fun_equalities.empty())
  {
    d_solver_state.unsupported("Equalities over functions not yet supported.");
  }
  if (!d_sort_equalities.empty())
  {
    d_solver_state.unsupported(
        "Equalities over uninterpreted sorts not yet supported.");
  }

  util::Timer timer(d_stats.time_check);
  ++d_stats.num_checks;
  bool log = d_logger.is_log_enabled(1);
  // Values may register applications while this runs: by position.
  for (size_t i = 0; i < d_applies.size(); ++i)
  {
    Node apply = d_applies[i];
    if (log) d_logger.log(1) << "check: " << apply;
    Apply entry(d_solver_state, apply, true);
    ApplySet& applies = d_applications[apply[0]];
    auto it = applies.find(entry);
    // The first application with given argument values represents them, and later ones are
    // compared with it alone. If f(a), f(b), f(c) agree on the argument and have the values 1, 1,
    // 2, one lemma is sent, for f(c) and f(a). The set thus keeps a single result per argument
    // tuple.
    if (it == applies.end())
    {
      applies.insert(std::move(entry));
    }
    else if (it->value() != entry.value())
    {
      add_function_congruence_lemma(apply, it->get());
    }
  }
  return true;
}

// The lemma speaks of the terms and not of their model values: for f(a, b) and f(c, d) it says
// that a = c and b = d imply f(a, b) = f(c, d). That holds in any model, so it outlives the
// current one.
void
FunSolver::add_function_congruence_lemma(const Node& apply1, const Node& apply2)
{
  NodeManager& nm = d_env.nm();
  std::vector<Node> equalities;
  for (size_t i = 1, n = apply1.num_children(); i < n; ++i)
  {
    equalities.push_back(nm.mk_node(Kind::EQUAL, {apply1[i], apply2[i]}));
  }
  Node conclusion = nm.mk_node(Kind::EQUAL, {apply1, apply2});
  d_solver_state.lemma(nm.mk_node(
      Kind::IMPLIES,
      {node::utils::mk_nary(nm, Kind::AND, equalities), conclusion}));
}

}  // namespace vorx::fun
