/*
 * Finds assertions that define a constant, replaces the constant by its term throughout the
 * window, and keeps the definitions for later windows. apply first records where constants occur,
 * then gathers candidates, has cyclic ones removed, commits the rest to d_substitutions and
 * finally rewrites the assertions. The first window is substituted completely; later ones go
 * through substitute_later_window, which keeps the defining assertion of a constant that earlier
 * windows already contain. Results are memoised in d_cache, valid only for the definitions in
 * force, so it is emptied when definitions are added and restored on pop.
 */
#include "preprocess/pass/variable_substitution.h"

#include <cassert>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "env/env.h"
#include "node/node_manager.h"
#include "preprocess/assertion_vector.h"
#include "rewrite/rewriter.h"
#include "util/error.h"
#include "util/logger.h"
#include "util/statistics.h"
#include "util/timer_statistic.h"

namespace vorx::preprocess::pass {

using node::Kind;

namespace {

/** A definition substituted into its own assertion leaves t = t, which
 * not every rewrite level reduces: left alone, later passes and the
 * engine walk t once for each such assertion. */
Node
settled(NodeManager& nm, Node assertion)
{
  if (assertion.kind() == Kind::EQUAL && assertion[0] == assertion[1])
  {
    return nm.mk_value(true);
  }
  return assertion;
}

}  // namespace

PassVariableSubstitution::Statistics::Statistics(Env& env,
                                                 const std::string& prefix)
    : time_register(env.statistics().register_statistic<util::TimerStatistic>(
        prefix + "time_register")),
      time_direct_cycle_check(
          env.statistics().register_statistic<util::TimerStatistic>(
              prefix + "time_direct_cycle_check")),
      time_remove_cycles(
          env.statistics().register_statistic<util::TimerStatistic>(
              prefix + "time_remove_cycles")),
      time_substitute(env.statistics().register_statistic<util::TimerStatistic>(
          prefix + "time_substitute")),
      time_find_vars(env.statistics().register_statistic<util::TimerStatistic>(
          prefix + "time_find_vars")),
      time_find_substitution(
          env.statistics().register_statistic<util::TimerStatistic>(
              prefix + "time_find_substitution")),
      num_substs(
          env.statistics().register_statistic<uint64_t>(prefix + "num_substs")),
      num_linear_eq(env.statistics().register_statistic<uint64_t>(
          prefix + "normalize_eq::num_linear_eq")),
      num_gauss_elim(env.statistics().register_statistic<uint64_t>(
          prefix + "normalize_eq::num_gauss_elim")),
      num_bv_concat(env.statistics().register_statistic<uint64_t>(
          prefix + "normalize_eq::num_bv_concat")),
      num_ult(env.statistics().register_statistic<uint64_t>(
          prefix + "normalize_bv_ineq::num_ult")),
      num_slt(env.statistics().register_statistic<uint64_t>(
          prefix + "normalize_bv_ineq::num_slt"))
{
}

PassVariableSubstitution::Cache::Cache(backtrack::BacktrackManager* mgr)
    : Backtrackable(mgr)
{
  enroll();
}

void
PassVariableSubstitution::Cache::push()
{
  // Only the log length is saved; a null pointer says this level has not emptied the results yet.
  d_saved.push_back(Saved{d_results_log.size(), nullptr});
}

void
PassVariableSubstitution::Cache::pop()
{
  assert(!d_saved.empty() && "pop without an open level");
  Saved& saved = d_saved.back();
  if (saved.results_below)
  {
    // The level emptied the map, so the set-aside map is the state to return to. The log is cut
    // without undoing, because its keys were inserted into the map being discarded.
    d_results = std::move(*saved.results_below);
    d_results_log.truncate(saved.results_log);
  }
  else
  {
    d_results_log.undo(d_results, saved.results_log);
  }
  d_saved.pop_back();
}

void
PassVariableSubstitution::Cache::clear_results()
{
  if (d_saved.empty())
  {
    // With no open level nothing is logged and no pop will ask for the old results.
    d_results.clear();
    return;
  }
  Saved& saved = d_saved.back();
  if (saved.results_below)
  {
    // Everything in the map was added at this level.
    d_results.clear();
    d_results_log.truncate(saved.results_log);
    return;
  }
  auto below = std::make_unique<NodeMap>();
  // Undoing this level's insertions first leaves exactly the results of the level below. Those are
  // valid again once this level's definitions are popped, so they are moved aside rather than
  // dropped.
  d_results_log.undo(d_results, saved.results_log);
  std::swap(*below, d_results);
  saved.results_below = std::move(below);
}

PassVariableSubstitution::PassVariableSubstitution(
    Env& env, backtrack::BacktrackManager* mgr)
    : PreprocessingPass(env, mgr, "vs", "varsubst"),
      d_substitutions(mgr),
      d_index_to_var(mgr),
      d_first_seen(mgr),
      d_visited(mgr),
      d_carriers(mgr),
      d_unkept(mgr),
      d_cache(mgr),
      d_stats_subst(env, "preprocess::varsubst::")
{
}

void
PassVariableSubstitution::apply(AssertionVector& assertions)
{
  util::Timer timer(d_stats.time_apply);
  if (d_logger.is_log_enabled(1))
  {
    d_logger.log(1) << "Apply variable substitution";
  }
  const uint64_t num_initial = d_substitutions.size();
  const uint64_t start = assertions.start_index();
  // Fixed before the loop: derived assertions are appended behind this bound and are not searched
  // for definitions in this call, though the substitution at the end does reach them.
  const uint64_t size = assertions.size();

  CandidateMap candidates;
  std::unordered_map<Node, uint64_t> positions;
  {
    util::Timer timer_register(d_stats_subst.time_register);
    for (uint64_t i = 0; i < size; ++i)
    {
      // A copy: push_back may move the assertions.
      Node assertion = assertions[i];
      if (!cache_assertion(assertion)) continue;
      // Must precede the search below, since first_seen throws for a constant that was never
      // recorded.
      find_vars(assertion, start + i);
      std::vector<Node> derived = normalize_for_substitution(assertion);
      if (!derived.empty())
      {
        // The original assertion stays in place, so derived ones need only follow from it; they
        // need not be equivalent to it.
        for (const Node& d : derived) assertions.push_back(d, assertion);
        continue;
      }
      auto [var, term] = find_substitution(assertion);
      if (var.is_null()) continue;
      auto known = [&](const Node& v) {
        return d_substitutions.contains(v) || candidates.contains(v);
      };
      if (known(var))
      {
        // A constant gets one definition. If x is already defined and the assertion is x = y with
        // y undefined, y is defined by x instead; otherwise the assertion stays an ordinary
        // constraint.
        if (!term.is_const() || known(term)) continue;
        std::swap(var, term);
      }
      else if (term.is_const() && !known(term) && first_seen(var) < start
               && first_seen(term) > first_seen(var))
      {
        // Of two constants defined by one another, replace the one earlier
        // windows hold the least (best: none): the terms those windows
        // encoded stay the terms the new assertions use.
        std::swap(var, term);
      }
      // Earlier definitions are applied to the term first, so a cycle that runs through them shows
      // up as `var` inside the term and is caught by the next check. With x -> f(y) in force, y =
      // g(x) becomes y = g(f(y)) and is refused.
      if (num_initial != 0) term = process(term);
      if (is_direct_cycle(var, term)) continue;
      if (d_logger.is_log_enabled(2))
      {
        d_logger.log(2) << "Add substitution: " << var << " -> " << term;
      }
      candidates.emplace(var, term);
      positions.emplace(var, i);
    }
    if (d_logger.is_log_enabled(1))
    {
      d_logger.log(1) << "Found " << candidates.size() << " new substitutions";
    }
  }
  {
    util::Timer timer_cycles(d_stats_subst.time_remove_cycles);
    // The direct check looks at one definition at a time; x -> f(y) together with y -> g(x) passes
    // it and is broken only here.
    remove_indirect_cycles(candidates);
    if (d_logger.is_log_enabled(1))
    {
      d_logger.log(1) << candidates.size()
                      << " substitutions after cycle removal";
    }
  }

  for (const auto& [var, term] : candidates)
  {
    uint64_t pos = positions.at(var);
    // Stored by global index, so that substitute_later_window can tell which assertion of the
    // window defines which constant.
    d_index_to_var.insert(start + pos, var);
    d_substitutions.insert(var, {term, assertions[pos]});
  }
  d_stats_subst.num_substs = d_substitutions.size();
  assert(is_acyclic() && "a constant reaches itself through its definition");
  if (d_substitutions.empty()) return;
  // The memoised results were computed without the new definitions. Without new candidates they
  // remain valid and are reused.
  if (!candidates.empty()) d_cache.clear_results();

  if (assertions.initial_assertions())
  {
    // The size is read again here to include the derived assertions. No carrier is needed, as no
    // earlier window uses a replaced constant: x = t turns into t = t and is settled to true.
    for (uint64_t i = 0, n = assertions.size(); i < n; ++i)
    {
      assertions.replace(i, settled(d_env.nm(), process(assertions[i])));
    }
    return;
  }
  substitute_later_window(assertions);
}

void
PassVariableSubstitution::substitute_later_window(AssertionVector& assertions)
{
  const uint64_t start = assertions.start_index();
  const uint64_t n = assertions.size();
  // A constant kept in its defining assertion (its carrier) stays a
  // constant of the earlier windows, which only the carrier ties to its
  // term. A pass that rewrote the carrier may have moved that tie into
  // other assertions (conjuncts split off by AND-flattening): the
  // constant is then left in place in every assertion of the window.
  std::vector<uint64_t> carriers;
  std::unordered_set<Node> unkept;
  for (uint64_t i = 0; i < n; ++i)
  {
    // Only a defining assertion whose constant predates the window needs care. A constant first
    // seen in this window can vanish from it entirely.
    auto it = d_index_to_var.find(start + i);
    if (it == d_index_to_var.end() || is_safe_to_substitute(it->second, start))
    {
      continue;
    }
    auto form = d_carriers.find(start + i);
    // A recorded form that differs from the present assertion means it was changed after this pass
    // last wrote it. The constant then stays marked in d_unkept, so later calls do not treat the
    // assertion as a carrier again.
    if (d_unkept.contains(it->second)
        || (form != d_carriers.end() && form->second != assertions[i]))
    {
      d_unkept.insert(it->second);
      unkept.insert(it->second);
    }
    else
    {
      carriers.push_back(i);
    }
  }
  // The assertions that leave just the unkept constants in place share
  // their results.
  NodeMap unkept_results;
  // The carriers were collected in ascending index order, so one iterator moving forward is enough
  // to recognise them.
  auto next_carrier = carriers.begin();
  for (uint64_t i = 0; i < n; ++i)
  {
    bool carrier = next_carrier != carriers.end() && *next_carrier == i;
    if (!carrier && unkept.empty())
    {
      assertions.replace(i, settled(d_env.nm(), process(assertions[i])));
      continue;
    }
    if (!carrier)
    {
      // Results that leave constants in place must not enter d_cache, which holds results of the
      // plain process; hence the separate map and the null log.
      Node res = substitute(assertions[i], unkept, d_substitutions,
                            unkept_results, nullptr);
      assertions.replace(i, settled(d_env.nm(), d_env.rewriter().rewrite(res)));
      continue;
    }
    // Besides the unkept constants, a carrier leaves its own constant in place: for x = y + 1 with
    // y -> 3 it becomes x = 3 + 1 before rewriting. Excluding nothing would turn it into a trivial
    // equality and lose the tie to x.
    std::unordered_set<Node> excluded(unkept);
    excluded.insert(d_index_to_var.at(start + i));
    // The excluded set differs from carrier to carrier, so their results cannot be shared.
    NodeMap local;
    Node res = d_env.rewriter().rewrite(
        substitute(assertions[i], excluded, d_substitutions, local, nullptr));
    assertions.replace(i, res);
    // The form is recorded after rewriting, exactly as stored in the window, so the next call can
    // detect a change by plain comparison.
    auto [form, inserted] = d_carriers.insert(start + i, res);
    if (!inserted) form->second = res;
    ++next_carrier;
  }
}

Node
PassVariableSubstitution::process(const Node& term)
{
  Node res = substitute(term, {}, d_substitutions, d_cache.results(),
                        d_cache.results_log());
  return d_env.rewriter().rewrite(res);
}

Node
PassVariableSubstitution::process(const Node& term, const Node& excluded)
{
  NodeMap local;
  Node res = substitute(term, {excluded}, d_substitutions, local, nullptr);
  return d_env.rewriter().rewrite(res);
}

Node
PassVariableSubstitution::substitution_assertion(const Node& var) const
{
  auto it = d_substitutions.find(var);
  if (it == d_substitutions.end()) return Node();
  return it->second.second;
}

void
PassVariableSubstitution::window_stopped(AssertionVector& assertions)
{
  // Walked nodes are skipped, so the assertions seen before cost nothing.
  for (uint64_t i = 0, n = assertions.size(); i < n; ++i)
  {
    find_vars(assertions[i], assertions.start_index() + i);
  }
}

std::pair<Node, Node>
PassVariableSubstitution::find_substitution(const Node& assertion)
{
  util::Timer timer(d_stats_subst.time_find_substitution);
  NodeManager& nm = d_env.nm();
  if (assertion.kind() == Kind::EQUAL)
  {
    // With constants on both sides the left one is taken as the variable; apply may still swap the
    // two.
    if (assertion[0].is_const()) return {assertion[0], assertion[1]};
    if (assertion[1].is_const()) return {assertion[1], assertion[0]};
    if (d_env.options().pp_variable_subst_norm_eq())
    {
      return normalize_substitution_eq(assertion);
    }
    return {};
  }
  // A Boolean constant asserted by itself is defined as true, and its negation below as false.
  if (assertion.is_const()) return {assertion, nm.mk_value(true)};
  if (assertion.is_inverted() && assertion[0].is_const())
  {
    return {assertion[0], nm.mk_value(false)};
  }
  return {};
}

void
PassVariableSubstitution::find_vars(const Node& assertion, uint64_t index)
{
  util::Timer timer(d_stats_subst.time_find_vars);
  std::vector<Node> visit{assertion};
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    // Visited nodes are skipped with everything below them, so a constant keeps the index of the
    // first assertion that held it.
    if (!d_visited.insert(cur)) continue;
    if (cur.is_const()) d_first_seen.insert(cur, index);
    visit.insert(visit.end(), cur.begin(), cur.end());
  }
}

uint64_t
PassVariableSubstitution::first_seen(const Node& var) const
{
  auto it = d_first_seen.find(var);
  if (it == d_first_seen.end())
  {
    throw Error("variable substitution: a definition of an unseen constant");
  }
  return it->second;
}

bool
PassVariableSubstitution::is_safe_to_substitute(const Node& var,
                                                uint64_t start) const
{
  // True when no earlier window contains the constant, so that dropping it from this window leaves
  // nothing behind that refers to it.
  return first_seen(var) >= start;
}

// Iterative post-order walk with memoised results. A null entry in `results` is pending: its
// operands, or the term that replaces it, are on the stack above it. The walk ends because the
// definitions are acyclic; a cycle would meet a pending entry and read a result that does not
// exist yet.
Node
PassVariableSubstitution::substitute(const Node& term,
                                     const std::unordered_set<Node>& excluded,
                                     const Substitutions& substitutions,
                                     NodeMap& results, Cache::Log* inserted)
{
  util::Timer timer(d_stats_subst.time_substitute);
  NodeManager& nm = d_env.nm();
  std::vector<Node> visit{term};
  TerminatorPoll& poll = d_env.poll();
  const size_t logged = inserted ? inserted->size() : 0;
  while (!visit.empty())
  {
    try
    {
      poll.step();
    }
    catch (const Terminated&)
    {
      // The cache outlives the check: no entry may stay unfinished, and
      // the level's log must not name the entries dropped.
      if (inserted)
      {
        inserted->forget_if(
            logged, [&](const Node& key) { return results.at(key).is_null(); });
      }
      // Comes after the log is filtered, because the filter looks up the pending keys in this map.
      std::erase_if(results, [](const auto& e) { return e.second.is_null(); });
      throw;
    }
    const Node& cur = visit.back();
    auto [it, is_new] = results.try_emplace(cur);
    // An excluded constant is treated as if it had no definition and is rebuilt as itself.
    auto sit = cur.is_const() && excluded.contains(cur)
                   ? substitutions.end()
                   : substitutions.find(cur);
    if (is_new)
    {
      if (inserted) inserted->record(results, it);
      // Pushing may move the stack, so `cur` is not used after this.
      if (sit != substitutions.end())
      {
        // The replacing term is walked as well, so chains resolve in one pass: with x -> y + 1 and
        // y -> 3, x yields 3 + 1. Rewriting that to a value is left to the caller.
        visit.push_back(sit->second.first);
      }
      else
      {
        Node node = cur;
        visit.insert(visit.end(), node.begin(), node.end());
      }
      continue;
    }
    if (it->second.is_null())
    {
      // Entries of a node-based map stay in place when it grows.
      it->second = sit != substitutions.end()
                       ? lookup(results, sit->second.first)
                       : node::utils::rebuild_node(nm, cur, results);
    }
    // A node stacked more than once finds its result finished at the later meetings and is just
    // popped.
    visit.pop_back();
  }
  return lookup(results, term);
}

}  // namespace vorx::preprocess::pass
