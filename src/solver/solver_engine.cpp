#include "solver/solver_engine.h"

#include <algorithm>
#include <cstddef>
#include <unordered_set>
#include <utility>

#include "backtrack/assertion_view.h"
#include "env/env.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "preprocess/assertion_vector.h"
#include "rewrite/rewriter.h"
#include "solver/abstract/abstraction_module.h"
#include "solver/compute_value_exception.h"
#include "solver/solving_context.h"
#include "solver/unsupported.h"
#include "util/logger.h"
#include "util/statistics.h"

namespace vorx {

using node::Kind;

class SolverEngine::SolvingScope
{
 public:
  explicit SolvingScope(SolverEngine& engine) : d_engine(engine)
  {
    d_engine.d_in_solving_mode = true;
  }
  // Values and registrations of an interrupted round must not leak into
  // the next query: the cache may hold unfinished entries.
  ~SolvingScope()
  {
    d_engine.d_in_solving_mode = false;
    d_engine.d_value_cache.clear();
  }
  SolvingScope(const SolvingScope&) = delete;
  SolvingScope& operator=(const SolvingScope&) = delete;

 private:
  SolverEngine& d_engine;
};

SolverEngine::Statistics::Statistics(util::Statistics& stats)
    : num_lemmas(
        stats.register_statistic<uint64_t>("solver::engine::lemmas::total")),
      num_lemmas_array(
          stats.register_statistic<uint64_t>("solver::engine::lemmas::array")),
      num_lemmas_fp(
          stats.register_statistic<uint64_t>("solver::engine::lemmas::fp")),
      num_lemmas_fun(
          stats.register_statistic<uint64_t>("solver::engine::lemmas::fun")),
      num_lemmas_quant(
          stats.register_statistic<uint64_t>("solver::engine::lemmas::quant")),
      num_lemmas_abstr(
          stats.register_statistic<uint64_t>("solver::engine::lemmas::abstr")),
      time_register_term(stats.register_statistic<util::TimerStatistic>(
          "solver::engine::time_register_term")),
      time_solve(stats.register_statistic<util::TimerStatistic>(
          "solver::engine::time_solve")),
      time_relevant(stats.register_statistic<util::TimerStatistic>(
          "solver::engine::time_relevant"))
{
}

SolverEngine::SolverEngine(SolvingContext& context)
    : d_context(context),
      d_pop_callback(context.backtrack_mgr(), &d_backtrack_mgr),
      d_assertions(context.assertions()),
      d_register_assertion_cache(&d_backtrack_mgr),
      d_register_term_cache(&d_backtrack_mgr),
      d_assertions_in_order(&d_backtrack_mgr),
      d_lemmas(&d_backtrack_mgr),
      d_lemma_cache(&d_backtrack_mgr),
      d_scoped_terms(&d_backtrack_mgr),
      d_scoped_lemmas(&d_backtrack_mgr),
      d_unsupported(&d_backtrack_mgr),
      d_stats(context.env().statistics()),
      d_env(context.env()),
      d_logger(d_env.logger()),
      d_solver_state(*this),
      d_bv_solver(d_env, d_solver_state),
      d_fp_solver(d_env, d_solver_state),
      d_fun_solver(d_env, d_solver_state),
      d_array_solver(d_env, d_solver_state),
      d_quant_solver(d_env, d_solver_state),
      d_relevant_terms_enabled(d_env.options().relevant_terms())
{
  if (d_env.options().abstraction())
  {
    d_abstraction_module =
        std::make_unique<abstract::AbstractionModule>(d_env, d_solver_state);
  }
}

SolverEngine::~SolverEngine() = default;

Result
SolverEngine::solve()
{
  util::Timer timer(d_stats.time_solve);
  d_quantifier_values.clear();
  if (d_logger.is_msg_enabled(1))
  {
    d_num_printed = 0;
    print_statistics();
  }
  process_assertions();
  if (!d_unsupported.get().empty()) throw Unsupported(d_unsupported.get());
  {
    SolvingScope scope(*this);
    d_follow_up = false;
    while (round())
    {
    }
  }
  if (d_logger.is_msg_enabled(1)) print_statistics();
  if (d_logger.is_log_enabled(1))
  {
    d_logger.log(1);
    d_logger.log(1) << "Solver engine determined: " << d_sat_result;
  }
  return d_sat_result;
}

bool
SolverEngine::round()
{
  d_value_cache.clear();
  d_new_terms_registered = false;
  process_lemmas();
  if (d_logger.is_msg_enabled(1)) print_statistics();

  // The SAT solver's probe for a model from scratch pays off on new
  // assertions, quantifier instances and read-over-write lemmas (measured),
  // but after a round of congruence lemmas the last model is only a few
  // clauses off.
  if (std::exchange(d_follow_up, false)) d_bv_solver.follow_up();
  d_sat_result = d_bv_solver.solve();
  if (d_sat_result != Result::SAT) return false;
  if (d_relevant_terms_enabled) find_relevant();

  d_fp_solver.check();
  if (lemmas_added(d_stats.num_lemmas_fp)) return true;
  if (d_abstraction_module)
  {
    d_abstraction_module->check();
    if (lemmas_added(d_stats.num_lemmas_abstr)) return true;
  }
  d_array_solver.check();
  d_array_lemmas = lemmas_added(d_stats.num_lemmas_array);
  if (d_array_lemmas) return true;
  d_fun_solver.check();
  d_follow_up = lemmas_added(d_stats.num_lemmas_fun);
  if (d_follow_up) return true;
  if (!d_quant_solver.check()) d_sat_result = Result::UNKNOWN;
  bool pending = lemmas_added(d_stats.num_lemmas_quant);
  return pending || d_new_terms_registered;
}

bool
SolverEngine::lemmas_added(uint64_t& counter)
{
  counter += d_lemmas.size();
  return !d_lemmas.empty();
}

void
SolverEngine::sync_scope(uint64_t level)
{
  // One block for all levels: the ones in between hold nothing here.
  if (d_backtrack_mgr.num_levels() < level)
  {
    d_backtrack_mgr.push(level - d_backtrack_mgr.num_levels());
  }
}

bool
SolverEngine::registered(const Node& term) const
{
  return d_register_term_cache.contains(term);
}

void
SolverEngine::process_assertions()
{
  if (d_logger.is_log_enabled(1))
  {
    d_logger.log(1) << "Processing " << d_assertions.size() << " assertions";
  }
  while (!d_assertions.empty())
  {
    d_env.poll().step();
    preprocess::AssertionVector assertions(d_assertions);
    sync_scope(assertions.level());
    bool top_level = assertions.level() == 0;
    for (size_t i = 0, n = assertions.size(); i < n; ++i)
    {
      process_assertion(assertions[i], top_level, false);
    }
    d_assertions.set_index(assertions.start_index() + assertions.size());
  }
  sync_scope(d_context.backtrack_mgr()->num_levels());
}

void
SolverEngine::process_assertion(const Node& given, bool top_level,
                                bool is_lemma)
{
  const Node& assertion = d_abstraction_module
                              ? d_abstraction_module->process(given, is_lemma)
                              : given;
  // Marked only once registered: a check stopped while bit-blasting (time,
  // memory) must find the assertion still to do in the next check.
  if (!d_register_assertion_cache.contains(assertion))
  {
    if (d_logger.is_log_enabled(2))
    {
      d_logger.log(2) << "register assertion (top: " << top_level
                      << "): " << assertion;
    }
    d_bv_solver.register_assertion(assertion, top_level, is_lemma);
    if (is_lemma && !top_level) d_scoped_lemmas.insert(assertion);
    d_quant_solver.register_assertion(assertion);
    d_assertions_in_order.push_back(assertion);
    // A lemma of an open level goes with it; the others hold for good.
    if (is_lemma && top_level && d_relevant_terms_enabled
        && d_lemmas_kept.insert(assertion).second)
    {
      d_lemmas_in_order.push_back(assertion);
    }
    d_register_assertion_cache.insert(assertion);
  }
  process_term(assertion, false);
}

void
SolverEngine::process_term(const Node& term, bool relevant)
{
  try
  {
    register_terms(term, relevant);
  }
  catch (const Unsupported& e)
  {
    if (d_unsupported.get().empty()) d_unsupported = e.msg();
    throw;
  }
}

void
SolverEngine::register_terms(const Node& term, bool relevant)
{
  util::Timer timer(d_stats.time_register_term);
  bool log = d_logger.is_log_enabled(2);
  std::vector<Node> visit{term};
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    if (registered(cur)) continue;

    // A term is marked registered only once its solver took it: a term that
    // a solver refused is refused again at the next check instead of being
    // left to the bit-vector layer as an opaque leaf.
    if (array::ArraySolver::is_theory_leaf(cur))
    {
      if (log) d_logger.log(2) << "register array term: " << cur;
      d_new_terms_registered = true;
      d_array_solver.register_term(cur);
    }
    else if (d_abstraction_module && fun::FunSolver::is_theory_leaf(cur)
             && d_abstraction_module->is_abstraction(cur))
    {
      if (log) d_logger.log(2) << "register abstraction term: " << cur;
      d_new_terms_registered = true;
      d_abstraction_module->register_abstraction(cur);
    }
    else if (fun::FunSolver::is_theory_leaf(cur))
    {
      if (log) d_logger.log(2) << "register function term: " << cur;
      d_new_terms_registered = true;
      d_fun_solver.register_term(cur);
    }
    // An existential reaches the engine only if rewriting left it in
    // place; it must not be bit-blasted as an opaque Boolean.
    else if (quant::QuantSolver::is_theory_leaf(cur)
             || cur.kind() == Kind::EXISTS)
    {
      if (log) d_logger.log(2) << "register quantifier term: " << cur;
      d_new_terms_registered = true;
      d_quant_solver.register_term(cur);
    }
    else
    {
      if (fp::FpSolver::is_theory_leaf(cur))
      {
        if (log) d_logger.log(2) << "register floating-point term: " << cur;
        d_new_terms_registered = true;
        d_fp_solver.register_term(cur);
      }
      visit.insert(visit.end(), cur.begin(), cur.end());
    }
    d_register_term_cache.insert(cur);
    if (d_backtrack_mgr.num_levels() > 0) d_scoped_terms.insert(cur);
    if (d_relevant_terms_enabled && relevant) d_relevant_terms.insert(cur);
  }
}

bool
SolverEngine::lemma(const Node& lemma)
{
  if (d_logger.is_log_enabled(2)) d_logger.log(2) << "lemma: " << lemma;
  Node rewritten = d_env.rewriter().rewrite(lemma);
  if (!d_lemma_cache.insert(rewritten)) return false;
  ++d_stats.num_lemmas;
  d_lemmas.push_back(std::move(rewritten));
  return true;
}

std::vector<Node>
SolverEngine::take_lemmas()
{
  std::vector<Node> lemmas(d_lemmas.begin(), d_lemmas.end());
  d_lemmas.clear();
  return lemmas;
}

void
SolverEngine::process_lemmas()
{
  if (d_logger.is_log_enabled(1))
  {
    d_logger.log(1) << "Processing " << d_lemmas.size() << " lemmas";
  }
  // Registration may queue further lemmas; those wait for the next round.
  std::vector<Node> lemmas(d_lemmas.begin(), d_lemmas.end());
  d_lemmas.clear();
  // Kept for good, a lemma over the terms of a popped level would keep
  // them, and its clauses, for the rest of the session.
  bool array_lemmas = std::exchange(d_array_lemmas, false);
  bool scoped = array_lemmas && d_backtrack_mgr.num_levels() > 0;
  for (size_t i = 0, n = lemmas.size(); i < n; ++i)
  {
    try
    {
      bool top_level = !scoped || !names_scoped_leaf(lemmas[i]);
      process_assertion(lemmas[i], top_level, true);
    }
    catch (...)
    {
      // A check stopped here (time, memory) must find these lemmas still
      // pending: the lemma cache refuses them when they are sent again.
      for (size_t j = i; j < n; ++j) d_lemmas.push_back(lemmas[j]);
      d_array_lemmas = array_lemmas;
      throw;
    }
  }
}

void
SolverEngine::find_relevant()
{
  util::Timer timer(d_stats.time_relevant);
  d_relevant_terms.clear();
  // Asking for a value registers new terms and marks them relevant, so the
  // relevant set cannot tell which terms this walk has already descended
  // into: a term marked that way may hold older terms only the walk reaches.
  std::unordered_set<Node> visited;
  std::vector<Node> visit(d_lemmas_in_order.begin(), d_lemmas_in_order.end());
  visit.insert(visit.end(), d_assertions_in_order.begin(),
               d_assertions_in_order.end());
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    if (!visited.insert(cur).second) continue;
    d_relevant_terms.insert(cur);
    Kind k = cur.kind();
    if (k == Kind::AND && cur.num_children() == 2)
    {
      if (!d_solver_state.value(cur[0]).value<bool>())
      {
        visit.push_back(cur[0]);
      }
      else if (!d_solver_state.value(cur[1]).value<bool>())
      {
        visit.push_back(cur[1]);
      }
      else
      {
        visit.push_back(cur[0]);
        visit.push_back(cur[1]);
      }
    }
    else if (k == Kind::ITE)
    {
      visit.push_back(cur[0]);
      visit.push_back(d_solver_state.value(cur[0]).value<bool>() ? cur[1]
                                                                 : cur[2]);
    }
    else if (cur.num_children() == 0)
    {
      // An abstracted assertion is asserted as a bare constant, but the
      // model must satisfy what it stands for: the abstractions deciding
      // the value of that assertion are as relevant as the constant.
      if (d_abstraction_module)
      {
        Node assertion = d_abstraction_module->abstracted_assertion(cur);
        if (!assertion.is_null()) visit.push_back(std::move(assertion));
      }
    }
    else if (!quant::QuantSolver::is_theory_leaf(cur))
    {
      visit.insert(visit.end(), cur.begin(), cur.end());
    }
  }
}

bool
SolverEngine::is_relevant(const Node& term) const
{
  return !d_relevant_terms_enabled || d_relevant_terms.contains(term);
}

bool
SolverEngine::names_scoped_leaf(const Node& lemma) const
{
  std::vector<Node> visit{lemma};
  std::unordered_set<Node> visited;
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    if (!visited.insert(cur).second) continue;
    if (registered(cur))
    {
      // What level 0 registered lies on level 0 all the way down.
      if (!d_scoped_terms.contains(cur)) continue;
      if (array::ArraySolver::is_theory_leaf(cur)
          || fun::FunSolver::is_theory_leaf(cur)
          || quant::QuantSolver::is_theory_leaf(cur)
          || cur.kind() == Kind::EXISTS)
      {
        return true;
      }
    }
    // Terms that only a value asked for registered on an open level (the
    // indices and elements of reads, say) may belong to level 0: they do
    // not decide, the theory leaves above them do.
    visit.insert(visit.end(), cur.begin(), cur.end());
  }
  return false;
}

void
SolverEngine::unsat_core(std::vector<Node>& core) const
{
  size_t start = core.size();
  d_bv_solver.unsat_core(core);
  // A lemma holds in every model of the theory: the rest is unsat alone.
  core.erase(std::remove_if(core.begin() + static_cast<ptrdiff_t>(start),
                            core.end(),
                            [this](const Node& assertion) {
                              return d_scoped_lemmas.contains(assertion);
                            }),
             core.end());
  if (!d_abstraction_module) return;
  for (Node& assertion : core)
  {
    if (d_abstraction_module->is_processed_assertion(assertion))
    {
      assertion = d_abstraction_module->get_original_assertion(assertion);
    }
  }
}

void
SolverEngine::set_quantifier_value(const Node& q, bool value)
{
  d_quantifier_values[q] = d_env.nm().mk_value(value);
}

void
SolverEngine::ensure_model(const std::vector<Node>& terms)
{
  if (d_logger.is_log_enabled(1)) d_logger.log(1) << "*** ensure model";
  std::vector<Node> unregistered;
  for (const Node& term : terms)
  {
    try
    {
      _value(term);
    }
    catch (const ComputeValueException&)
    {
      unregistered.push_back(term);
    }
  }
  if (unregistered.empty()) return;
  {
    SolvingScope scope(*this);
    for (const Node& term : unregistered) value(term);
  }
  solve();
}

}  // namespace vorx
