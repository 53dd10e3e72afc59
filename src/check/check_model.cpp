#include "check/check_model.h"

#include <unordered_set>

#include "check/check_context.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "solver/solving_context.h"
#include "util/logger.h"

namespace vorx::check {

using node::Kind;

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
  auto ctx = new_check_context(d_context, "chkmodel");
  for (const Node& assertion : d_context.original_assertions())
  {
    ctx->assert_formula(assertion);
  }
  collect_consts();
  NodeManager& nm = d_context.env().nm();
  for (const Node& c : d_consts)
  {
    Node value = d_context.get_value(c);
    if (d_logger.is_log_enabled(2))
    {
      d_logger.log(2) << "check: " << c << " = " << value;
    }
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
