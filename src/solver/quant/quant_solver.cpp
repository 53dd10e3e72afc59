/*
 * Splits the registered quantifiers by their truth in the current model: false ones are
 * skolemized, true ones go together into one round of model-based instantiation. The assertions
 * are walked just before that round, since it draws on the constants and ground terms they yield.
 * Lemmas of both kinds leave through one function that rewrites them and drops repeats. The
 * collections tied to the state's backtrack manager follow its levels, while the plain maps of
 * skolem and instantiation constants do not.
 */
#include "solver/quant/quant_solver.h"

#include <ostream>
#include <sstream>
#include <unordered_set>

#include "env/env.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "node/theory_of.h"
#include "rewrite/rewriter.h"
#include "solver/solver_state.h"
#include "solver/solving_context.h"
#include "util/error.h"
#include "util/histogram_statistic.h"
#include "util/logger.h"
#include "util/statistics.h"
#include "util/timer_statistic.h"

namespace vorx::quant {

using node::Kind;

std::ostream&
operator<<(std::ostream& out, QuantSolver::LemmaKind kind)
{
  switch (kind)
  {
    case QuantSolver::LemmaKind::MBQI_INST: return out << "MBQI_INST";
    case QuantSolver::LemmaKind::SKOLEMIZATION: return out << "SKOLEMIZATION";
  }
  return out;
}

QuantSolver::Statistics::Statistics(util::Statistics& stats)
    : mbqi_checks(
        stats.register_statistic<uint64_t>("solver::quant::mbqi_checks")),
      num_lemmas(
          stats.register_statistic<uint64_t>("solver::quant::num_lemmas")),
      lemmas(stats.register_statistic<util::HistogramStatistic>(
          "solver::quant::lemmas")),
      time_check(stats.register_statistic<util::TimerStatistic>(
          "solver::quant::time_check")),
      time_process(stats.register_statistic<util::TimerStatistic>(
          "solver::quant::time_process")),
      time_mbqi(stats.register_statistic<util::TimerStatistic>(
          "solver::quant::time_mbqi"))
{
}

QuantSolver::QuantSolver(Env& env, SolverState& state)
    : Solver(env, state),
      d_quantifiers(state.backtrack_mgr()),
      d_assertions(state.backtrack_mgr()),
      d_processed(state.backtrack_mgr()),
      d_model_consts(state.backtrack_mgr()),
      d_ground_terms(state.backtrack_mgr()),
      d_skolemization_lemmas(state.backtrack_mgr()),
      d_sent_lemmas(state.backtrack_mgr()),
      d_value_instances(state.backtrack_mgr()),
      d_stats(env.statistics())
{
}

// Defined here because the header only forward-declares SolvingContext, and destroying the
// unique_ptr to it needs the complete type.
QuantSolver::~QuantSolver() = default;

bool
QuantSolver::is_theory_leaf(const Node& term)
{
  return node::theory_of(term) == node::Theory::QUANT;
}

Node
QuantSolver::value(const Node&)
{
  return Node();
}

void
QuantSolver::register_term(const Node& term)
{
  if (term.kind() != Kind::FORALL)
  {
    std::stringstream ss;
    ss << "unexpected term of kind " << term.kind()
       << " in the quantifier solver";
    throw Error(ss.str());
  }
  if (d_logger.is_log_enabled(2))
  {
    d_logger.log(2) << "Register quantifier: " << term;
  }
  d_quantifiers.push_back(term);
}

void
QuantSolver::register_assertion(const Node& assertion)
{
  d_assertions.push_back(assertion);
}

bool
QuantSolver::check()
{
  if (d_logger.is_log_enabled(1))
  {
    d_logger.log(1);
    d_logger.log(1) << "*** check quantifiers";
  }
  // The assertions stay queued on this path and are walked by the first check that has a
  // quantifier.
  if (d_quantifiers.empty()) return true;
  util::Timer timer(d_stats.time_check);

  bool log = d_logger.is_log_enabled(2);
  std::vector<Node> active;
  // By index: a value query may register terms, and a lemma may grow the
  // lists of the engine, never this one.
  for (size_t i = 0; i < d_quantifiers.size(); ++i)
  {
    Node q = d_quantifiers[i];
    if (d_solver_state.value(q).value<bool>())
    {
      if (log) d_logger.log(2) << "Active forall: " << q;
      active.push_back(q);
      continue;
    }
    if (log) d_logger.log(2) << "Active exists: " << q;
    if (!d_skolemization_lemmas.contains(q))
    {
      lemma(skolemization_lemma(q), LemmaKind::SKOLEMIZATION);
    }
  }
  // Walked from the start at each check; d_processed stops the walk at the root of an assertion
  // already collected.
  for (size_t i = 0; i < d_assertions.size(); ++i) process(d_assertions[i]);
  // Skolemized quantifiers do not count in the result: with none active, 0 of 0 are left unsettled
  // and the check returns true even if a skolemization lemma was just sent.
  return mbqi_check(active);
}

void
QuantSolver::lemma(const Node& lemma, LemmaKind kind)
{
  // Rewriting first lets lemmas that differ only before rewriting count as duplicates.
  Node rewritten = d_env.rewriter().rewrite(lemma);
  if (d_sent_lemmas.contains(rewritten))
  {
    if (d_logger.is_log_enabled(2))
    {
      d_logger.log(2) << "Duplicate lemma: " << rewritten;
    }
    return;
  }
  // Recorded before the test for true, so a trivial lemma is remembered but neither counted nor
  // sent.
  d_sent_lemmas.insert(rewritten);
  if (rewritten.is_value() && rewritten.value<bool>()) return;
  d_stats.lemmas << kind;
  ++d_stats.num_lemmas;
  d_solver_state.lemma(rewritten);
}

void
QuantSolver::process(const Node& assertion)
{
  util::Timer timer(d_stats.time_process);
  std::vector<Node> visit{assertion};
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    if (!d_processed.insert(cur)) continue;
    Kind k = cur.kind();
    if (k == Kind::FORALL) continue;
    if (k == Kind::LAMBDA || k == Kind::EXISTS)
    {
      process_binder(cur);
      continue;
    }
    // A constant goes into both lists. The stack pops the last child first, so a fresh a = b over
    // constants is recorded as a = b, b, a; ground_term() keeps the first term with a value, hence
    // this order picks b when both are equal.
    if (k == Kind::CONSTANT) d_model_consts.push_back(cur);
    d_ground_terms.push_back(cur);
    visit.insert(visit.end(), cur.begin(), cur.end());
  }
}

// Uses its own visited set for everything but constants: marking another term in d_processed would
// keep process() from collecting it where it also occurs outside the binder.
void
QuantSolver::process_binder(const Node& binder)
{
  // Terms below the binder may hold its variable and so have no value;
  // its constants are model constants like any other.
  std::unordered_set<Node> seen;
  std::vector<Node> visit{binder[1]};
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    if (!seen.insert(cur).second) continue;
    if (cur.kind() == Kind::CONSTANT)
    {
      // Shared with process(), so a constant found both inside and outside binders is listed once.
      if (!d_processed.insert(cur)) continue;
      d_model_consts.push_back(cur);
      d_ground_terms.push_back(cur);
      continue;
    }
    if (cur.kind() == Kind::FORALL) continue;
    visit.insert(visit.end(), cur.begin(), cur.end());
  }
}

// The returned reference stays valid while more constants are added, as unordered_map insertions
// do not move elements. For a quantifier with id 7 the two callers give sk(7) and ic(7), kept in
// separate maps.
const Node&
QuantSolver::quant_const(std::unordered_map<Node, Node>& consts, const Node& q,
                         const Type& type, const char* prefix,
                         const char* log_text)
{
  auto [it, inserted] = consts.try_emplace(q);
  if (!inserted) return it->second;
  std::stringstream name;
  name << prefix << "(" << q.id() << ")";
  it->second = d_env.nm().mk_const(type, name.str());
  if (d_logger.is_log_enabled(2))
  {
    d_logger.log(2) << log_text << it->second << " for " << q;
  }
  return it->second;
}

const Node&
QuantSolver::skolem_const(const Node& q)
{
  return quant_const(d_skolem_consts, q, q[0].type(), "sk", "New skolem ");
}

const Node&
QuantSolver::inst_const(const Node& q)
{
  return quant_const(d_inst_consts, q, q[0].type(), "ic", "Inst constant ");
}

}  // namespace vorx::quant
