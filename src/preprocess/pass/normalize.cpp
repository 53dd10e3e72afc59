/*
 * Tries two rewritings of the assertions and writes one back only if it reaches false or its AIG
 * measures smaller than the input's. Pass 1 sends each unprocessed assertion through process,
 * which applies process_node bottom up until no rule reports a change; pass 2 runs
 * normalize_adders over the results of pass 1. Both work on copies under a budget, and exceeding
 * it throws NormalizeBudget::Exceeded, which apply catches. original, pass1 and pass2 are read in
 * parallel by index, both in scoring and in the final replacement.
 */
#include "preprocess/pass/normalize.h"

#include <algorithm>
#include <unordered_set>

#include "env/env.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
#include "preprocess/assertion_vector.h"
#include "preprocess/pass/aig_score.h"
#include "util/logger.h"
#include "util/statistics.h"
#include "util/timer_statistic.h"

namespace vorx::preprocess::pass {

using node::Kind;

namespace {

constexpr uint64_t s_score_budget = 100000;
constexpr uint64_t s_distribute_depth = 5;
constexpr uint64_t s_max_score_width = 64;

template <class T>
T&
stat(Env& env, const char* name)
{
  return env.statistics().register_statistic<T>(
      std::string("preprocess::normalize::") + name);
}

}  // namespace

PassNormalize::Statistics::Statistics(Env& env)
    : time_normalize_add(stat<util::TimerStatistic>(env, "time_normalize_add")),
      time_compute_coeff(stat<util::TimerStatistic>(env, "time_compute_coeff")),
      time_adder_chains(stat<util::TimerStatistic>(env, "time_adder_chains")),
      time_score(stat<util::TimerStatistic>(env, "time_score")),
      num_normalizations(stat<uint64_t>(env, "num_normalizations")),
      num_normalized_assertions(
          stat<uint64_t>(env, "num_normalized_assertions")),
      num_budget_stops(stat<uint64_t>(env, "num_budget_stops"))
{
}

PassNormalize::PassNormalize(Env& env, backtrack::BacktrackManager* mgr)
    : PreprocessingPass(env, mgr, "no", "normalize"),
      d_rewriter(env, 3, "normalize"),
      d_stats_normalize(env)
{
}

PassNormalize::~PassNormalize() = default;

void
PassNormalize::apply(AssertionVector& assertions)
{
  util::Timer timer(d_stats.time_apply);
  if (d_logger.is_log_enabled(1)) d_logger.log(1) << "Apply normalization";
  d_process_cache.clear();
  Rewriter& rw = d_env.rewriter();
  const uint64_t size = assertions.size();

  std::vector<Node> original, pending;
  for (uint64_t i = 0; i < size; ++i)
  {
    original.push_back(assertions[i]);
    if (!processed(original.back())) pending.push_back(original.back());
  }
  if (!pending.empty()) start_budget(pending);

  std::vector<Node> pass1;
  bool found_false = false, processed_any = false, out_of_budget = false;
  for (const Node& a : original)
  {
    // Once false is found the rest needs no work, since one false assertion decides the whole
    // conjunction.
    if (found_false || out_of_budget || processed(a))
    {
      pass1.push_back(a);
      continue;
    }
    processed_any = true;
    try
    {
      pass1.push_back(rw.rewrite(process(a)));
    }
    catch (const NormalizeBudget::Exceeded&)
    {
      // Nodes still pending in the cache have no result.
      d_process_cache.clear();
      // Only this assertion and the later ones fall back to their input; results already in pass1
      // are kept and may still be committed.
      pass1.push_back(a);
      out_of_budget = true;
      note_budget_stop("pass 1");
      continue;
    }
    found_false = pass1.back().is_value() && !pass1.back().value<bool>();
  }

  const std::vector<Node>* candidate = &pass1;
  // With scoring off this value stands, so only a pass 1 that reached false is written back.
  bool commit = found_false;
  std::vector<Node> pass2;
  if (d_enable_scoring && !found_false && processed_any)
  {
    // Pass 2 gets a budget of its own, sized by the output of pass 1.
    start_budget(pass1);
    bool skip2 = false;
    try
    {
      normalize_adders(pass1, pass2);
    }
    catch (const NormalizeBudget::Exceeded&)
    {
      // Pass 2 is then pass 1 again: it need not be measured.
      pass2 = pass1;
      skip2 = true;
      note_budget_stop("pass 2");
    }
    d_budget.stop();
    util::Timer timer_score(d_stats_normalize.time_score);
    AigScore initial(&d_env.poll()), score1(&d_env.poll()),
        score2(&d_env.poll());
    uint64_t size0 = 0, size1 = 0, size2 = 0;
    bool false2 = false;
    for (uint64_t i = 0; i < size && !false2; ++i)
    {
      // An assertion that is the same in all three versions would add the same root to each score,
      // so it is left out; the logged sizes are therefore not those of the whole window.
      if (original[i] == pass1[i] && pass1[i] == pass2[i]) continue;
      initial.roots().push_back(original[i]);
      score1.roots().push_back(pass1[i]);
      if (!skip2) score2.roots().push_back(pass2[i]);
      false2 = pass2[i].is_value() && !pass2[i].value<bool>();
    }
    if (false2)
    {
      candidate = &pass2;
      commit = true;
      // Nothing is measured in this case; the log shows 0, 1 and 0.
      size1 = 1;
    }
    else
    {
      // The scores advance in equal shares, so that the loop can end once a finished candidate is
      // below the size the input has reached so far, without measuring the rest of a large input.
      while (!initial.done() || !score1.done() || !score2.done())
      {
        initial.process(s_score_budget);
        score1.process(s_score_budget);
        score2.process(s_score_budget);
        if ((score1.done() && score1.size() < initial.size())
            || (!skip2 && score2.done() && score2.size() < initial.size())
            || initial.done())
        {
          break;
        }
      }
      size0 = initial.size();
      size1 = score1.size();
      // A skipped pass 2 takes the size of pass 1, so the comparison below falls to pass 1.
      size2 = skip2 ? size1 : score2.size();
      // A tie goes to pass 1; nothing is committed that is not smaller.
      if (size1 > size2)
      {
        candidate = &pass2;
        // Sizes 500, 480 and 470 commit pass 2; with 500, 510 and 505 pass 2 is the candidate but
        // nothing is written back.
        commit = size2 < size0;
      }
      else
      {
        commit = size1 < size0;
      }
    }
    if (d_logger.is_log_enabled(1))
    {
      d_logger.log(1) << "AIG size initial: " << size0;
      d_logger.log(1) << "AIG size pass 1:  " << size1;
      d_logger.log(1) << "AIG size pass 2:  " << size2;
    }
  }

  if (commit)
  {
    for (uint64_t i = 0; i < size; ++i)
    {
      // Input and result are both marked, so a later apply skips either. Without a commit nothing
      // is marked, and the same assertions are pending again next time.
      cache_assertion(original[i]);
      const Node& c = (*candidate)[i];
      if (c == original[i]) continue;
      cache_assertion(c);
      assertions.replace(i, c);
      ++d_stats_normalize.num_normalized_assertions;
    }
  }
  d_budget.stop();
  d_process_cache.clear();
}

void
PassNormalize::start_budget(const std::vector<Node>& terms)
{
  TerminatorPoll& poll = d_env.poll();
  uint64_t size = 0;
  std::unordered_set<Node> seen;
  std::vector<Node> visit(terms);
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    if (!seen.insert(cur).second) continue;
    poll.step();
    ++size;
    visit.insert(visit.end(), cur.begin(), cur.end());
  }
  // Dividing first avoids overflow in the product. With the default factor 8 and floor 20000, a
  // DAG of 1000 nodes gives 8000 and is raised to 20000, while one of 10000 nodes gives 80000.
  const uint64_t limit = size > NormalizeBudget::s_unlimited / d_budget_factor
                             ? NormalizeBudget::s_unlimited
                             : size * d_budget_factor;
  d_budget.start(d_env.nm(), &poll, std::max(limit, d_budget_floor));
}

void
PassNormalize::note_budget_stop(const char* pass)
{
  ++d_stats_normalize.num_budget_stops;
  if (d_logger.is_log_enabled(1))
  {
    d_logger.log(1) << "Normalization " << pass << " stopped at its budget of "
                    << d_budget.limit() << " units";
  }
}

Node
PassNormalize::process(const Node& term)
{
  Node cur = d_rewriter.rewrite(term);
  for (;;)
  {
    bool changed = false;
    std::vector<Node> visit{cur};
    while (!visit.empty())
    {
      const Node& top = visit.back();
      // The cache outlives the round and the assertion: a term that has a result is not processed
      // again, so a further round works only on terms new to the cache.
      auto [it, inserted] = d_process_cache.try_emplace(top);
      if (inserted)
      {
        d_budget.charge(1);
        if (d_enable_scoring && top.type().is_bv()
            && top.type().bv_size() > s_max_score_width)
        {
          // Neither apply nor process turns scoring on again, so a single 65-bit term decides this
          // for later calls too.
          d_enable_scoring = false;
          if (d_logger.is_log_enabled(1))
          {
            d_logger.log(1) << "Disable AIG scoring, found bit-vector of size "
                            << top.type().bv_size();
          }
        }
        // Pushing may move the stack, so `top` is not used after this.
        Node node = top;
        visit.insert(visit.end(), node.begin(), node.end());
        continue;
      }
      if (it->second.is_null())
      {
        Node node = top;
        Node res = process_node(node, changed);
        // The rules may add entries: the entry is looked up again.
        d_process_cache.at(node) = res;
      }
      visit.pop_back();
    }
    Node res = lookup(d_process_cache, cur);
    // Every round's result is equivalent, so a stop may end the loop.
    if (!changed || d_env.terminate()) return d_rewriter.rewrite(res);
    cur = res;
  }
}

Node
PassNormalize::process_node(const Node& node, bool& changed)
{
  NodeManager& nm = d_env.nm();
  if (node.num_children() == 0) return node;
  std::vector<Node> children;
  // process has finished the operands before it makes this call, so each lookup finds a result.
  for (const Node& child : node)
    children.push_back(lookup(d_process_cache, child));
  RuleResult res;
  switch (node.kind())
  {
    case Kind::EQUAL: {
      const Node& c0 = children[0];
      const Node& c1 = children[1];
      if (c0.kind() == c1.kind()
          && (c0.kind() == Kind::BV_ADD || c0.kind() == Kind::BV_MUL))
      {
        res = normalize_eq_add_mul(c0, c1);
        break;
      }
      Node udiv = normalize_udiv_mul_zero(c0, c1);
      // Returned directly, so this rewrite neither counts as a normalization nor asks for another
      // round; the same holds for products and the default case.
      if (!udiv.is_null()) return udiv;
      res = normalize_comm_assoc(Kind::EQUAL, c0, c1);
      break;
    }
    case Kind::BV_ULT:
    case Kind::BV_SLT:
      res = normalize_comm_assoc(node.kind(), children[0], children[1]);
      break;
    case Kind::BV_MUL:
      return d_rewriter.rewrite(
          distribute_mul(nm, children[0], children[1], s_distribute_depth));
    default: return node::utils::rebuild_node(nm, node, children);
  }
  if (res.second)
  {
    ++d_stats_normalize.num_normalizations;
    changed = true;
  }
  return res.first;
}

}  // namespace vorx::preprocess::pass
