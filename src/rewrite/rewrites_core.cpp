#include "rewrite/rewrites_core.h"

#include "node/node_manager.h"
#include "rewrite/rewriter.h"

namespace vorx {

using node::Kind;

VORX_RULE(NORMALIZE_COMM)
{
  const Kind kind = node.kind();
  if (node::s_info[kind].commutative)
  {
    if (node.num_children() != 2 || node[0].id() <= node[1].id()) return node;
    return rw.nm().mk_node(kind, {node[1], node[0]});
  }
  if (kind == Kind::FP_ADD || kind == Kind::FP_MUL)
  {
    if (node[1].id() <= node[2].id()) return node;
    return rw.nm().mk_node(kind, {node[0], node[2], node[1]});
  }
  if (kind == Kind::FP_FMA)
  {
    if (node[1].id() <= node[2].id()) return node;
    return rw.nm().mk_node(kind, {node[0], node[2], node[1], node[3]});
  }
  return node;
}

// Decided on integers: a sort of w bits has at most 2^w values (fewer for
// floating point, whose NaNs are one value); w >= 64 bounds no node.
VORX_RULE(DISTINCT_CARD)
{
  const uint64_t n = node.num_children();
  if (n <= 2) return node;
  const Type& type = node[0].type();
  uint64_t bits;
  if (type.is_bv())
  {
    bits = type.bv_size();
  }
  else if (type.is_fp())
  {
    bits = type.fp_exp_size() + type.fp_sig_size();
  }
  else
  {
    return node;
  }
  if (bits >= 64 || n <= (uint64_t{1} << bits)) return node;
  return rw.nm().mk_value(false);
}

VORX_RULE(DISTINCT_ELIM)
{
  const size_t n = node.num_children();
  // The public interface refuses fewer than two operands; a shorter node
  // would say nothing, so it stands for true.
  if (n < 2) return rw.nm().mk_value(true);
  Node res;
  for (size_t i = 0; i + 1 < n; ++i)
  {
    for (size_t j = i + 1; j < n; ++j)
    {
      Node eq = rw.mk_node(Kind::EQUAL, {node[i], node[j]});
      Node diseq = rw.invert_node(eq);
      res = res.kind() == Kind::NULL_NODE ? diseq
                                          : rw.mk_node(Kind::AND, {res, diseq});
    }
  }
  return res;
}

// Value indices are equal exactly when they are one node: values are
// hash-consed, NaN is one value, and +0 and -0 are distinct indices.
VORX_RULE(ARRAY_PROP_SELECT)
{
  const Node& index = node[1];
  if (!index.is_value()) return node;
  const Node* array = &node[0];
  while (array->kind() == Kind::STORE && (*array)[1].is_value())
  {
    if ((*array)[1] == index) return (*array)[2];
    array = &(*array)[0];
  }
  if (*array == node[0]) return node;
  return rw.mk_node(Kind::SELECT, {*array, index});
}

VORX_RULE(EXISTS_ELIM)
{
  Node not_body = rw.mk_node(Kind::NOT, {node[1]});
  Node forall = rw.mk_node(Kind::FORALL, {node[0], not_body});
  return rw.mk_node(Kind::NOT, {forall});
}

}  // namespace vorx
