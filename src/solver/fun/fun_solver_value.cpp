// Model values of the function solver and the beta reduction of applied
// lambdas.
#include <string>

#include "env/env.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
#include "solver/fun/fun_solver.h"
#include "solver/solver_state.h"
#include "type/type.h"

namespace vorx::fun {

using node::Kind;
using node::utils::NodeMap;

namespace {

bool
is_binder(Kind kind)
{
  return kind == Kind::LAMBDA || kind == Kind::FORALL || kind == Kind::EXISTS;
}

// The name is built from the term's id, so a term gets the same value each time and different
// terms get different ones: ids 5 and 9 give @const_5 and @const_9.
Node
uninterpreted_value(NodeManager& nm, const Node& term)
{
  return nm.mk_value(term.type(), "@const_" + std::to_string(term.id()));
}

}  // namespace

Node
FunSolver::value(const Node& term)
{
  NodeManager& nm = d_env.nm();
  switch (term.kind())
  {
    case Kind::LAMBDA: return term;
    case Kind::CONSTANT:
      if (term.type().is_uninterpreted()) return uninterpreted_value(nm, term);
      break;
    case Kind::APPLY: return apply_value(term);
    // Reached only when unregistered, over values: equal exactly when the
    // same value (for functions: the same lambda).
    case Kind::EQUAL:
      return nm.mk_value(d_solver_state.value(term[0])
                         == d_solver_state.value(term[1]));
    default: break;
  }
  // Function constants arrive here. One without recorded applications gets the default value of
  // its type.
  auto it = d_applications.find(term);
  if (it != d_applications.end()) return function_value(term, it->second);
  return node::utils::mk_default_value(nm, term.type());
}

// The recorded applications come first, so that a term unknown to check still respects congruence:
// if a and b have the same value, f(b) gets the value recorded for f(a). The fallbacks below apply
// when no entry matches.
Node
FunSolver::apply_value(const Node& apply)
{
  auto it = d_applications.find(apply[0]);
  if (it != d_applications.end())
  {
    auto found = it->second.find(Apply(d_solver_state, apply, false));
    if (found != it->second.end()) return found->value();
  }
  NodeManager& nm = d_env.nm();
  // The reduced body is evaluated like any term: rewriting alone may leave
  // a term that is not a value.
  if (apply[0].kind() == Kind::LAMBDA)
  {
    return d_solver_state.value(beta_reduce(apply));
  }
  if (apply.type().is_uninterpreted()) return uninterpreted_value(nm, apply);
  return node::utils::mk_default_value(nm, apply.type());
}

// Wraps one if-then-else per recorded application around a default. With f(1) = 5 and f(2) = 7 the
// body can be ite(x = 2, 7, ite(x = 1, 5, default)). The set's order is unspecified, but its
// argument tuples are distinct, so at most one test holds and the order does not change the
// function.
Node
FunSolver::function_value(const Node& fun, const ApplySet& applies)
{
  NodeManager& nm = d_env.nm();
  const std::vector<Type>& types = fun.type().fun_types();
  std::vector<Node> vars;
  // The last type is the result, so it gets no variable.
  for (size_t i = 0; i + 1 < types.size(); ++i)
  {
    vars.push_back(nm.mk_var(types[i]));
  }
  Node body = node::utils::mk_default_value(nm, types.back());
  std::vector<Node> tests(vars.size());
  for (const Apply& apply : applies)
  {
    const std::vector<Node>& values = apply.values();
    for (size_t i = 0; i < vars.size(); ++i)
    {
      tests[i] = nm.mk_node(Kind::EQUAL, {vars[i], values[i]});
    }
    body = nm.mk_node(Kind::ITE, {node::utils::mk_nary(nm, Kind::AND, tests),
                                  apply.value(), body});
  }
  vars.push_back(body);
  return node::utils::mk_binder(nm, Kind::LAMBDA, vars);
}

Node
FunSolver::beta_reduce(const Node& application)
{
  NodeMap map;
  Node body = application[0];
  for (size_t i = 1, n = application.num_children();
       i < n && body.kind() == Kind::LAMBDA; ++i)
  {
    // Assignment overwrites an outer binding of the same variable, so the innermost one wins:
    // (lambda x. lambda x. x) applied to 1 and 2 gives 2.
    map[body[0]] = application[i];
    // Takes hold of the child before body lets go of the lambda that contains it.
    Node inner = body[1];
    body = std::move(inner);
  }

  // One frame per binder that rebinds a mapped variable: inside it the
  // substitution lacks that variable. The substitution's entries double as
  // results, so the arguments themselves are not traversed.
  struct Frame
  {
    NodeMap subst;
    NodeMap results;
    std::vector<Node> visit;
    Node root;
    Node binder;
  };
  NodeManager& nm = d_env.nm();
  std::vector<Frame> frames;
  frames.push_back({map, map, {body}, body, Node()});
  while (true)
  {
    // Fetched anew in each round, because pushing or popping a frame can invalidate the reference.
    Frame& frame = frames.back();
    if (frame.visit.empty())
    {
      Node result = frame.results.at(frame.root);
      Node binder = frame.binder;
      frames.pop_back();
      if (frames.empty()) return result;
      Frame& parent = frames.back();
      // The parent still has this binder on top of its visit stack; it now finds a result there
      // and moves on.
      parent.results[binder] = nm.mk_node(binder.kind(), {binder[0], result});
      continue;
    }
    Node cur = frame.visit.back();
    auto it = frame.results.find(cur);
    if (it == frame.results.end())
    {
      if (is_binder(cur.kind()) && frame.subst.contains(cur[0]))
      {
        NodeMap subst = frame.subst;
        subst.erase(cur[0]);
        // With nothing left to replace, the binder stays as it is: for x mapped to 3, a nested
        // forall x is kept whole.
        if (subst.empty())
        {
          frame.results.emplace(cur, cur);
          frame.visit.pop_back();
          continue;
        }
        // The binder stays on this frame's stack without a result until the new frame delivers
        // one. Its body needs results of its own, since the same subterm may read differently
        // outside the binder.
        NodeMap results = subst;
        frames.push_back(
            {std::move(subst), std::move(results), {cur[1]}, cur[1], cur});
        continue;
      }
      // A null result marks a term whose children are pending; on the next visit they are done and
      // the term is rebuilt from their results.
      frame.results.emplace(cur, Node());
      frame.visit.insert(frame.visit.end(), cur.begin(), cur.end());
      continue;
    }
    if (it->second.is_null())
    {
      it->second = node::utils::rebuild_node(nm, cur, frame.results);
    }
    frame.visit.pop_back();
  }
}

}  // namespace vorx::fun
