// The test evaluator extended to applications of lambda terms, by binding
// the parameters to the argument values (the innermost binder of a variable
// wins). Recursive: for the small terms of tests only.
#pragma once

#include <vector>

#include "engine_test_evaluator.h"
#include "node/node_data.h"
#include "node/node_manager.h"

namespace vorx::engine_test {

inline Node
value_node(NodeManager& nm, const Node& term, const BitVector& value)
{
  return term.type().is_bool() ? nm.mk_value(value.is_true())
                               : nm.mk_value(value);
}

/** The value of `term`, which may apply lambda terms, under `assignment`,
 * which must cover its free constants. */
inline BitVector
evaluate_closed(NodeManager& nm, const Node& term, const Assignment& assignment)
{
  using node::Kind;
  if (!(term.node_info() & node::NodeData::s_info_lambda))
  {
    return evaluate(term, assignment);
  }
  if (term.kind() == Kind::APPLY && term[0].kind() == Kind::LAMBDA)
  {
    Assignment inner(assignment);
    Node body = term[0];
    for (size_t i = 1; i < term.num_children(); ++i)
    {
      inner[body[0]] = evaluate_closed(nm, term[i], assignment);
      body           = body[1];
    }
    return evaluate_closed(nm, body, inner);
  }
  if (term.kind() == Kind::LAMBDA)
  {
    throw std::logic_error("the test evaluator has no function values");
  }
  // One operator over the values of its children.
  std::vector<Node> values;
  for (const Node& child : term)
  {
    values.push_back(
        value_node(nm, child, evaluate_closed(nm, child, assignment)));
  }
  return evaluate(nm.mk_node(term.kind(), values, term.indices()), {});
}

}  // namespace vorx::engine_test
