#include "check/check_model.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "check/check_context.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
#include "node/sort_values.h"
#include "solver/solving_context.h"
#include "util/error.h"
#include "util/logger.h"

namespace vorx::check {

using node::Kind;

namespace {

/** Quantifiers over a sort of at most this many values are evaluated
 * instance by instance. */
constexpr uint64_t s_max_instances = 256;
/** Nested quantifiers multiply their instances: past this many in one
 * assertion, the outer ones are left to solving again. */
constexpr uint64_t s_max_nested_instances = 4096;

/** The number of instances that the expansion of `cur` makes, given those
 * of its children, capped past the limit. */
uint64_t
instances_of(const Node& cur, uint64_t num_values,
             const std::unordered_map<Node, uint64_t>& instances)
{
  uint64_t n = 1;
  for (const Node& child : cur)
  {
    n = std::max(n, instances.at(child));
  }
  return std::min(n * num_values, s_max_nested_instances + 1);
}

/** The term with each quantifier over a sort of few values replaced by the
 * conjunction (or disjunction) of its instances, inner ones first, as long
 * as the instances nested in one another stay few. */
Node
expand_quantifiers(NodeManager& nm, const Node& term)
{
  node::utils::NodeMap results;
  std::unordered_map<Node, uint64_t> instances;
  std::vector<Node> visit{term};
  while (!visit.empty())
  {
    Node cur = visit.back();
    auto [it, inserted] = results.try_emplace(cur);
    if (inserted)
    {
      visit.insert(visit.end(), cur.begin(), cur.end());
      continue;
    }
    visit.pop_back();
    if (!it->second.is_null()) continue;
    Node result = node::utils::rebuild_node(nm, cur, results);
    Kind kind = cur.kind();
    std::vector<Node> values;
    if (kind == Kind::FORALL || kind == Kind::EXISTS)
    {
      values = node::values_of(nm, result[0].type(), s_max_instances);
    }
    uint64_t n = instances_of(cur, std::max<size_t>(values.size(), 1),
                              instances);
    if (!values.empty() && n <= s_max_nested_instances)
    {
      std::vector<Node> bodies;
      for (const Node& value : values)
      {
        node::utils::NodeMap subst{{result[0], value}}, cache;
        bodies.push_back(node::utils::substitute(nm, result[1], subst, cache));
      }
      result = node::utils::mk_nary(
          nm, kind == Kind::FORALL ? Kind::AND : Kind::OR, bodies);
    }
    instances.emplace(cur, n);
    results[cur] = result;
  }
  return results.at(term);
}

/** Whether the term applies an operator that the model leaves free on part
 * of its domain (a conversion of infinity to a bit-vector, the minimum of
 * two zeros): its value is the solved model's, not one to compute anew. */
bool
has_free_operator(const Node& term)
{
  std::unordered_set<Node> seen;
  std::vector<Node> visit{term};
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    if (!seen.insert(cur).second) continue;
    switch (cur.kind())
    {
      case Kind::FP_TO_SBV:
      case Kind::FP_TO_UBV:
      case Kind::FP_MIN:
      case Kind::FP_MAX: return true;
      default: visit.insert(visit.end(), cur.begin(), cur.end());
    }
  }
  return false;
}

}  // namespace

CheckModel::CheckModel(SolvingContext& context)
    : d_context(context), d_logger(context.env().logger())
{
}

bool
CheckModel::check()
{
  d_inconclusive = false;
  if (!d_context.options().check_model()) return true;
  if (d_logger.is_log_enabled(1))
  {
    d_logger.log(1);
    d_logger.log(1) << "*** check model";
    d_logger.log(1);
  }
  collect_consts();
  node::utils::NodeMap model;
  for (const Node& c : d_consts)
  {
    Node value = d_context.get_value(c);
    if (d_logger.is_log_enabled(2))
    {
      d_logger.log(2) << "check: " << c << " = " << value;
    }
    model.emplace(c, value);
  }
  // Where the model decides every assertion, that is the verdict: solving
  // the assertions again with the model cannot pin arrays of arrays or
  // array results of functions, and refuses constant arrays.
  Verdict verdict = evaluate(model);
  if (verdict != Verdict::UNDECIDED) return verdict == Verdict::HOLDS;

  auto ctx = new_check_context(d_context, "chkmodel");
  for (const Node& assertion : d_context.original_assertions())
  {
    ctx->assert_formula(assertion);
  }
  NodeManager& nm = d_context.env().nm();
  for (const Node& c : d_consts)
  {
    const Node& value = model.at(c);
    const Type& type = c.type();
    if (type.is_array())
    {
      assert_array_model(*ctx, c, value);
    }
    else if (type.is_fun())
    {
      assert_fun_model(*ctx, c, value);
    }
    else
    {
      ctx->assert_formula(nm.mk_node(Kind::EQUAL, {c, value}));
    }
  }
  Result res = ctx->solve();
  d_inconclusive = res == Result::UNKNOWN;
  return res != Result::UNSAT;
}

CheckModel::Verdict
CheckModel::evaluate(const node::utils::NodeMap& model)
{
  NodeManager& nm = d_context.env().nm();
  // A context of its own: nothing asserted, values only.
  auto ctx = new_check_context(d_context, "chkmodel");
  node::utils::NodeMap cache;
  Verdict verdict = Verdict::HOLDS;
  for (const Node& assertion : d_context.original_assertions())
  {
    Node ground = expand_quantifiers(
        nm, node::utils::substitute(nm, assertion, model, cache));
    Node value;
    try
    {
      if (!has_free_operator(ground)) value = ctx->get_value(ground);
    }
    catch (const Error&)
    {
      // A quantifier the evaluation cannot decide.
    }
    if (!value.is_value())
    {
      verdict = Verdict::UNDECIDED;
    }
    else if (!value.value<bool>())
    {
      if (d_logger.is_log_enabled(1))
      {
        d_logger.log(1) << "assertion false in the model: " << assertion;
      }
      return Verdict::FAILS;
    }
  }
  return verdict;
}

void
CheckModel::collect_consts()
{
  d_consts.clear();
  d_applies.clear();
  const auto& assertions = d_context.original_assertions();
  std::unordered_set<Node> cache;
  std::vector<Node> visit;
  for (size_t i = assertions.size(); i > 0; --i)
  {
    visit.push_back(assertions[i - 1]);
  }
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    if (!cache.insert(cur).second) continue;
    if (cur.kind() == Kind::CONSTANT) d_consts.push_back(cur);
    visit.insert(visit.end(), cur.rbegin(), cur.rend());
  }

  cache.clear();
  visit.assign(assertions.begin(), assertions.end());
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    Kind k = cur.kind();
    if (k == Kind::FORALL || k == Kind::EXISTS || k == Kind::LAMBDA) continue;
    if (!cache.insert(cur).second) continue;
    if (k == Kind::APPLY && cur[0].kind() == Kind::CONSTANT)
    {
      d_applies[cur[0]].push_back(cur);
    }
    visit.insert(visit.end(), cur.begin(), cur.end());
  }
}

void
CheckModel::assert_array_model(SolvingContext& ctx, const Node& array,
                               const Node& value)
{
  NodeManager& nm = d_context.env().nm();
  Node cur = value;
  while (cur.kind() == Kind::STORE)
  {
    if (!cur[2].type().is_array())
    {
      Node select = nm.mk_node(Kind::SELECT, {array, cur[1]});
      ctx.assert_formula(nm.mk_node(Kind::EQUAL, {select, cur[2]}));
    }
    cur = cur[0];
  }
}

void
CheckModel::assert_fun_model(SolvingContext& ctx, const Node& fun,
                             const Node& value)
{
  auto it = d_applies.find(fun);
  if (it == d_applies.end()) return;
  NodeManager& nm = d_context.env().nm();
  for (const Node& apply : it->second)
  {
    std::vector<Node> args(apply.begin(), apply.end());
    args[0] = value;
    ctx.assert_formula(
        nm.mk_node(Kind::EQUAL, {apply, nm.mk_node(Kind::APPLY, args)}));
  }
}

}  // namespace vorx::check
