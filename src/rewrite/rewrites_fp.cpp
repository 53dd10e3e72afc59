#include "rewrite/rewrites_fp.h"

#include "rewrite/rewriter.h"

namespace vorx {

using node::Kind;

VORX_RULE(FP_EQUAL_ELIM)
{
  const Node& a = node[0];
  const Node& b = node[1];
  Node nan_a = rw.mk_node(Kind::FP_IS_NAN, {a});
  Node not_nan_a = rw.invert_node(nan_a);
  Node nan_b = rw.mk_node(Kind::FP_IS_NAN, {b});
  Node not_nan_b = rw.invert_node(nan_b);
  Node no_nan = rw.mk_node(Kind::AND, {not_nan_a, not_nan_b});
  Node eq = rw.mk_node(Kind::EQUAL, {a, b});
  Node zero_a = rw.mk_node(Kind::FP_IS_ZERO, {a});
  Node zero_b = rw.mk_node(Kind::FP_IS_ZERO, {b});
  Node zeros = rw.mk_node(Kind::AND, {zero_a, zero_b});
  Node same = rw.mk_node(Kind::OR, {eq, zeros});
  return rw.mk_node(Kind::AND, {no_nan, same});
}

VORX_RULE(FP_FP_ELIM)
{
  const uint64_t we = node[1].type().bv_size();
  const uint64_t wm = node[2].type().bv_size();
  Node low = rw.mk_node(Kind::BV_CONCAT, {node[1], node[2]});
  Node bits = rw.mk_node(Kind::BV_CONCAT, {node[0], low});
  return rw.mk_node(Kind::FP_TO_FP_FROM_BV, {bits}, {we, wm + 1});
}

VORX_RULE(FP_GEQ_ELIM) { return rw.mk_node(Kind::FP_LEQ, {node[1], node[0]}); }

VORX_RULE(FP_GT_ELIM) { return rw.mk_node(Kind::FP_LT, {node[1], node[0]}); }

VORX_RULE(FP_SUB_ELIM)
{
  Node neg_b = rw.mk_node(Kind::FP_NEG, {node[2]});
  return rw.mk_node(Kind::FP_ADD, {node[0], node[1], neg_b});
}

}  // namespace vorx
