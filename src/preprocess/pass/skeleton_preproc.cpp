/*
 * Feeds the Boolean skeleton of new assertions to a private SAT solver and appends the literals
 * that solver has fixed as further assertions. apply collects the roots, encode turns their
 * connectives into clauses (a Tseitin encoding), and lit gives each node the signed variable that
 * both the clauses and the read-back use. d_encode_cache and d_numbers describe variables of the
 * current d_sat, so the three are dropped together. Once a run completes, d_done makes later calls
 * return at once.
 */
#include "preprocess/pass/skeleton_preproc.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "env/env.h"
#include "node/node_manager.h"
#include "preprocess/assertion_vector.h"
#include "sat/cadical.h"
#include "util/error.h"
#include "util/statistics.h"
#include "util/timer_statistic.h"

namespace vorx::preprocess::pass {

using node::Kind;

namespace {

constexpr const char* s_prefix = "preprocess::skeleton_preproc::";

// Returns a reference into the environment's registry, under a prefixed key: "time_sat" is
// registered as preprocess::skeleton_preproc::time_sat.
template <class T>
T&
stat(Env& env, const char* name)
{
  return env.statistics().register_statistic<T>(std::string(s_prefix) + name);
}

/** Passes the questions of the SAT solver to the environment and keeps a
 * stop: the solver may ask again, or finish after it was told to stop. */
class KeptStop : public Terminator
{
 public:
  explicit KeptStop(Env& env) : d_env(env) {}
  bool terminate() override
  {
    // After the first true the environment is not asked again, so stopped() still reports a stop
    // that the solver noticed and then outran.
    if (!d_stopped) d_stopped = d_env.terminate();
    return d_stopped;
  }
  bool stopped() const { return d_stopped; }

 private:
  Env& d_env;
  bool d_stopped = false;
};

}  // namespace

ResetSkel::ResetSkel(backtrack::BacktrackManager* mgr) : Backtrackable(mgr)
{
  enroll();
}

PassSkeletonPreproc::Statistics::Statistics(Env& env)
    : time_sat(stat<util::TimerStatistic>(env, "time_sat")),
      time_fixed(stat<util::TimerStatistic>(env, "time_fixed")),
      time_encode(stat<util::TimerStatistic>(env, "time_encode")),
      new_assertions(stat<uint64_t>(env, "new_assertions")),
      resets(stat<uint64_t>(env, "resets")),
      num_cnf_lits(stat<uint64_t>(env, "cnf::lits")),
      num_cnf_clauses(stat<uint64_t>(env, "cnf::clauses"))
{
}

PassSkeletonPreproc::PassSkeletonPreproc(Env& env,
                                         backtrack::BacktrackManager* mgr)
    : PreprocessingPass(env, mgr, "sp", "skeleton_preproc"),
      d_asserted(mgr),
      d_reset(mgr),
      d_stats_skel(env)
{
}

PassSkeletonPreproc::~PassSkeletonPreproc() = default;

void
PassSkeletonPreproc::apply(AssertionVector& assertions)
{
  util::Timer timer(d_stats.time_apply);
  // The facts are pushed with a null source node, so an unsat core could not be traced through
  // them to the assertions they follow from.
  if (d_env.options().produce_unsat_cores() || d_done) return;
  std::vector<Node> roots;
  for (uint64_t i = 0, n = assertions.size(); i < n; ++i)
  {
    const Node& a = assertions[i];
    if (a.is_value() || !cache_assertion(a)) continue;
    roots.push_back(a);
  }
  if (roots.empty()) return;
  // Without a solver when a stop or an allocation failure ended a run.
  if (d_reset.reset() || !d_sat)
  {
    // A new solver knows no variables or clauses. A kept cache entry would suppress clauses it
    // needs, and a kept number would refer to a variable it never saw.
    d_sat = std::make_unique<sat::Cadical>();
    d_encode_cache.clear();
    d_numbers.clear();
    d_reset.clear();
    ++d_stats_skel.resets;
  }
  try
  {
    // A stopped call adds nothing, whatever it answers.
    KeptStop stop(d_env);
    d_sat->configure_terminator(d_env.terminator() ? &stop : nullptr);
    {
      util::Timer timer_encode(d_stats_skel.time_encode);
      for (const Node& root : roots)
      {
        encode(root);
        d_asserted.insert(std::abs(int64_t{lit(root)}));
      }
    }
    Result res;
    {
      util::Timer timer_sat(d_stats_skel.time_sat);
      res = d_sat->solve();
    }
    // The solver holds a pointer to the local `stop`, which must be detached before that object
    // goes out of scope.
    d_sat->configure_terminator(nullptr);
    if (res == Result::SAT && !stop.stopped())
    {
      util::Timer timer_fixed(d_stats_skel.time_fixed);
      NodeManager& nm = d_env.nm();
      std::vector<Node> facts;
      for (const auto& entry : d_encode_cache)
      {
        const Node& node = entry.first;
        int32_t l = lit(node);
        // Keyed by variable, not by literal: a node and its negation share one key and yield at
        // most one fact, and a root is not added again.
        int64_t k = std::abs(int64_t{l});
        if (d_asserted.contains(k)) continue;
        // The sign is relative to the literal asked for. If `node` is NOT a with literal -5 and
        // variable 5 is fixed to false, the answer is positive and NOT a itself is the fact; 0
        // means the solver fixed nothing.
        int32_t fixed = d_sat->fixed(l);
        if (fixed == 0) continue;
        facts.push_back(fixed > 0 ? node : nm.mk_node(Kind::NOT, {node}));
        d_asserted.insert(k);
      }
      // The cache's order is the hash order; facts go in creation order.
      std::sort(facts.begin(), facts.end());
      for (const Node& fact : facts) assertions.push_back(fact, Node());
      d_stats_skel.new_assertions += facts.size();
    }
  }
  catch (...)
  {
    // A stop or an allocation failure: the next run starts afresh.
    d_sat.reset();
    d_encode_cache.clear();
    d_numbers.clear();
    throw;
  }
  // No clause may outlive the levels of the assertions it encodes.
  d_done = true;
  d_sat.reset();
  d_encode_cache.clear();
  d_numbers.clear();
}

int32_t
PassSkeletonPreproc::lit(const Node& node)
{
  // A negation gets no variable of its own: if a has number 3, NOT a is -3, which is why encode
  // needs no clauses for NOT.
  bool negated = node.kind() == Kind::NOT;
  const Node& var = negated ? node[0] : node;
  auto [it, inserted] = d_numbers.try_emplace(var, 0);
  if (inserted)
  {
    if (d_numbers.size() >= static_cast<size_t>(INT32_MAX))
    {
      // Numbers are taken from the map's size, so the unnumbered entry must go before the throw.
      d_numbers.erase(it);
      throw Error("skeleton simplification: too many SAT variables");
    }
    // The size already counts the new entry, so numbering starts at 1. Zero has to stay unused
    // because it ends a clause in add_clause.
    it->second = static_cast<int32_t>(d_numbers.size());
  }
  return negated ? -it->second : it->second;
}

void
PassSkeletonPreproc::add_clause(std::initializer_list<int32_t> lits)
{
  for (int32_t l : lits) d_sat->add(l);
  d_sat->add(0);
  d_stats_skel.num_cnf_lits += lits.size();
  ++d_stats_skel.num_cnf_clauses;
}

void
PassSkeletonPreproc::encode(const Node& root)
{
  if (d_encode_cache.contains(root)) return;
  std::vector<Node> visit{root};
  while (!visit.empty())
  {
    const Node& cur = visit.back();
    // Operands of an equality may be terms of other sorts; they have no truth value and drop out
    // here.
    if (!cur.type().is_bool())
    {
      visit.pop_back();
      continue;
    }
    // A node is met twice. The first visit stores false and stacks the operands; the second finds
    // false, sets true and emits the clauses. Later meetings find true and only pop.
    auto [it, inserted] = d_encode_cache.try_emplace(cur, false);
    if (inserted)
    {
      // Nodes of other kinds are atoms: they get a variable but no clauses, so the solver may
      // choose their value freely. Facts derived under that freedom hold for the real terms too.
      Kind k = cur.kind();
      if (k == Kind::NOT || k == Kind::EQUAL || k == Kind::ITE
          || k == Kind::AND)
      {
        // Pushing may move the stack, so `cur` is not used after this.
        Node node = cur;
        visit.insert(visit.end(), node.begin(), node.end());
      }
      continue;
    }
    if (it->second)
    {
      visit.pop_back();
      continue;
    }
    it->second = true;
    Node node = cur;
    visit.pop_back();
    int32_t x = lit(node);
    switch (node.kind())
    {
      case Kind::AND: {
        int32_t a = lit(node[0]), b = lit(node[1]);
        add_clause({-x, a});
        add_clause({-x, b});
        add_clause({x, -a, -b});
        break;
      }
      case Kind::ITE: {
        int32_t c = lit(node[0]), t = lit(node[1]), e = lit(node[2]);
        add_clause({-x, -c, t});
        add_clause({-x, c, e});
        add_clause({x, -c, -t});
        add_clause({x, c, -e});
        break;
      }
      case Kind::EQUAL: {
        // An equality over non-Boolean terms stays an atom; its operands have no literals to
        // relate.
        if (!node[0].type().is_bool()) break;
        int32_t a = lit(node[0]), b = lit(node[1]);
        add_clause({-x, -a, b});
        add_clause({-x, a, -b});
        add_clause({x, a, b});
        add_clause({x, -a, -b});
        break;
      }
      default: break;
    }
  }
  add_clause({lit(root)});
}

}  // namespace vorx::preprocess::pass
