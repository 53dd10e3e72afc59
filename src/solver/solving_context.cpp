#include "solver/solving_context.h"

#include <new>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "check/check_model.h"
#include "check/check_unsat_core.h"
#include "fp/symfpu_nm.h"
#include "node/kind.h"
#include "node/node_data.h"
#include "node/node_manager.h"
#include "rewrite/rewriter.h"
#include "solver/compute_value_exception.h"
#include "solver/unsupported.h"
#include "util/error.h"
#include "util/logger.h"
#include "util/memory_usage.h"
#include "util/statistics.h"

namespace vorx {

using node::Kind;

SolvingContext::Statistics::Statistics(util::Statistics& stats)
    : time_solve(stats.register_statistic<util::TimerStatistic>(
        "solving_context::time_solve")),
      time_ensure_model(stats.register_statistic<util::TimerStatistic>(
          "solving_context::time_ensure_model")),
      max_memory(
          stats.register_statistic<uint64_t>("solving_context::max_memory")),
      formula_kinds_pre(stats.register_statistic<util::HistogramStatistic>(
          "formula::pre::node")),
      formula_kinds_post(stats.register_statistic<util::HistogramStatistic>(
          "formula::post::node"))
{
}

SolvingContext::SolvingContext(NodeManager& nm, const option::Options& options,
                               const std::string& name, bool subsolver)
    : d_env(nm, options, name),
      d_logger(d_env.logger()),
      d_assertions(&d_backtrack_mgr),
      d_original_assertions(&d_backtrack_mgr),
      d_has_quantifiers(&d_backtrack_mgr, false),
      d_preprocessor(*this),
      d_solver_engine(*this),
      d_subsolver(subsolver),
      d_stats(d_env.statistics())
{
}

SolvingContext::~SolvingContext() = default;

void
SolvingContext::assert_formula(const Node& formula)
{
  d_assertions.push_back(formula);
  if (formula.node_info() & node::NodeData::s_info_quantifier)
  {
    d_has_quantifiers = true;
  }
  d_original_assertions.push_back(formula);
}

void
SolvingContext::push(uint64_t n)
{
  d_backtrack_mgr.push(n);
}

void
SolvingContext::pop(uint64_t n)
{
  d_backtrack_mgr.pop(n);
}

namespace {

/** Polling from hot loops is for the check only: later rewriting (values,
 * simplified terms) must not meet a deadline that has passed. */
class PollScope
{
 public:
  explicit PollScope(Env& env) : d_poll(env.poll())
  {
    d_poll.set_terminator(env.terminator());
  }
  ~PollScope() { d_poll.set_terminator(nullptr); }
  PollScope(const PollScope&) = delete;
  PollScope& operator=(const PollScope&) = delete;

 private:
  TerminatorPoll& d_poll;
};

}  // namespace

Result
SolvingContext::solve()
{
  util::Timer timer(d_stats.time_solve);
  fp::SymFpuNM nm_scope(d_env.nm());
  set_resource_limits();
  try
  {
    PollScope poll(d_env);
    d_sat_result = preprocess();
    if (d_sat_result == Result::UNKNOWN)
    {
      d_sat_result = d_solver_engine.solve();
    }
    if (d_sat_result == Result::SAT && d_has_quantifiers.get()
        && (options().produce_models() || options().check_model()))
    {
      ensure_model();
    }
  }
  catch (const Unsupported& e)
  {
    if (!d_subsolver) d_logger.warn() << e.msg();
    d_sat_result = Result::UNKNOWN;
  }
  catch (const Terminated&)
  {
    d_sat_result = Result::UNKNOWN;
  }
  catch (const std::bad_alloc&)
  {
    // Like the other resource limits; what was allocated is free again.
    if (!d_subsolver) d_logger.warn() << "out of memory";
    d_sat_result = Result::UNKNOWN;
  }
  try
  {
    run_checks();
  }
  catch (const std::bad_alloc&)
  {
    if (!d_subsolver) d_logger.warn() << "out of memory";
    d_sat_result = Result::UNKNOWN;
  }
  d_stats.max_memory = util::maximum_memory_usage();
  return d_sat_result;
}

void
SolvingContext::run_checks()
{
  if (d_sat_result == Result::SAT && options().check_model())
  {
    check::CheckModel check(*this);
    if (!check.check())
    {
      d_logger.warn() << "model check failed";
    }
    else if (check.inconclusive())
    {
      d_logger.warn() << "model check inconclusive";
    }
  }
  if (d_sat_result == Result::UNSAT && options().check_unsat_core())
  {
    check::CheckUnsatCore check(*this);
    if (!check.check())
    {
      d_logger.warn() << "unsat core check failed";
    }
    else if (check.inconclusive())
    {
      d_logger.warn() << "unsat core check inconclusive";
    }
  }
}

Result
SolvingContext::preprocess()
{
  fp::SymFpuNM nm_scope(d_env.nm());
  bool stats = options().verbosity() != 0;
  if (stats) compute_formula_statistics(d_stats.formula_kinds_pre);
  Result res = d_preprocessor.preprocess();
  if (stats) compute_formula_statistics(d_stats.formula_kinds_post);
  return res;
}

Node
SolvingContext::rewrite(const Node& term)
{
  fp::SymFpuNM nm_scope(d_env.nm());
  return d_env.rewriter().rewrite(term);
}

Node
SolvingContext::get_value(const Node& term)
{
  fp::SymFpuNM nm_scope(d_env.nm());
  Node processed = d_preprocessor.process(term);
  // Each round decides one more quantifier that no assertion holds, under
  // the current model; a value is never the queried term passed off as one.
  for (;;)
  {
    try
    {
      return d_solver_engine.value(processed);
    }
    catch (const ComputeValueException& e)
    {
      if (d_logger.is_log_enabled(2))
      {
        d_logger.log(2)
            << "encountered unregistered term while computing value: "
            << e.node();
      }
      decide_quantifier(e.node());
    }
  }
}

void
SolvingContext::decide_quantifier(const Node& q)
{
  // The time limit is the check's; a value query after it meets only the
  // client's own terminator.
  Terminator* terminator = d_env.terminator();
  if (d_resource_terminator && terminator == d_resource_terminator.get())
  {
    terminator = d_resource_terminator->terminator();
  }
  bool value = d_solver_engine.quant_solver().decide(
      q, terminator, [this](const Node& k) { return get_value(k); });
  d_solver_engine.set_quantifier_value(q, value);
}

std::vector<Node>
SolvingContext::get_unsat_core()
{
  fp::SymFpuNM nm_scope(d_env.nm());
  std::vector<Node> core;
  if (d_assertions.is_inconsistent())
  {
    core.push_back(d_env.nm().mk_value(false));
  }
  else
  {
    d_solver_engine.unsat_core(core);
  }
  std::unordered_set<Node> originals(d_original_assertions.begin(),
                                     d_original_assertions.end());
  return d_preprocessor.post_process_unsat_core(core, originals);
}

void
SolvingContext::ensure_model()
{
  util::Timer timer(d_stats.time_ensure_model);
  std::vector<Node> consts;
  bool has_quantifier = false;
  std::unordered_set<Node> cache;
  std::vector<Node> visit(d_original_assertions.begin(),
                          d_original_assertions.end());
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    if (!cache.insert(cur).second) continue;
    Kind k = cur.kind();
    if (k == Kind::CONSTANT) consts.push_back(d_preprocessor.process(cur));
    if (k == Kind::FORALL || k == Kind::EXISTS) has_quantifier = true;
    visit.insert(visit.end(), cur.begin(), cur.end());
  }
  if (has_quantifier) d_solver_engine.ensure_model(consts);
}

void
SolvingContext::set_resource_limits()
{
  uint64_t time_limit = options().time_limit_per();
  uint64_t memory_limit = options().memory_limit();
  if (time_limit == 0 && memory_limit == 0) return;
  if (!d_resource_terminator)
  {
    d_resource_terminator = std::make_unique<ResourceTerminator>();
  }
  if (d_env.terminator() != d_resource_terminator.get())
  {
    d_resource_terminator->set_terminator(d_env.terminator());
    d_env.configure_terminator(d_resource_terminator.get());
  }
  d_resource_terminator->set_time_limit(time_limit);
  d_resource_terminator->set_memory_limit(memory_limit);
}

void
SolvingContext::compute_formula_statistics(util::HistogramStatistic& histogram)
{
  std::unordered_set<Node> cache;
  std::vector<Node> visit;
  for (uint64_t i = 0, n = d_assertions.size(); i < n; ++i)
  {
    visit.push_back(d_assertions[i]);
  }
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    if (!cache.insert(cur).second) continue;
    histogram << cur.kind();
    visit.insert(visit.end(), cur.begin(), cur.end());
  }
}

void
SolvingContext::check_no_free_variables() const
{
  // Free variables per node, computed children first.
  std::unordered_map<Node, std::unordered_set<Node>> free;
  std::ostringstream report;
  for (uint64_t i = 0, n = d_assertions.size(); i < n; ++i)
  {
    const Node& assertion = d_assertions[i];
    std::vector<std::pair<Node, bool>> order{{assertion, false}};
    std::unordered_set<Node> done;
    while (!order.empty())
    {
      auto [cur, expanded] = order.back();
      order.pop_back();
      if (done.contains(cur)) continue;
      if (!expanded)
      {
        order.emplace_back(cur, true);
        for (const Node& child : cur) order.emplace_back(child, false);
        continue;
      }
      done.insert(cur);
      std::unordered_set<Node>& vars = free[cur];
      Kind k = cur.kind();
      if (k == Kind::VARIABLE)
      {
        vars.insert(cur);
        continue;
      }
      for (const Node& child : cur)
      {
        const auto& cvars = free[child];
        vars.insert(cvars.begin(), cvars.end());
      }
      if (k == Kind::FORALL || k == Kind::EXISTS || k == Kind::LAMBDA)
      {
        vars.erase(cur[0]);
      }
    }
    const auto& vars = free[assertion];
    if (vars.empty()) continue;
    if (report.tellp() > 0) report << "\n";
    report << "Found free variable(s) in assertion\n" << assertion;
    for (const Node& var : vars) report << "\n  " << var;
  }
  if (report.tellp() > 0) throw Error(report.str());
}

}  // namespace vorx
