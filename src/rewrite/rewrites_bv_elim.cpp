/*
 * Replaces derived bit-vector operators with equivalent terms over other kinds, going by the
 * operator and its indices and not by what the operands are. A rule builds its constants through
 * the node manager and its operators through the rewriter, then returns the finished term. Some
 * results use kinds that have a rule here themselves: subtraction gives a negation, and the AND
 * and OR reductions give a comparison.
 */
#include "rewrite/rewrites_bv_elim.h"

#include "bv/bitvector.h"
#include "node/node_manager.h"
#include "rewrite/rewriter.h"
#include "util/error.h"

namespace vorx {

using node::Kind;

namespace {

uint64_t
width(const Node& node)
{
  return node.type().bv_size();
}

// Bit i counts from the least significant end and must be below the width. The result is a vector
// of width 1, not a Boolean, so a condition has to compare it with #b1.
Node
bit(Rewriter& rw, const Node& node, uint64_t i)
{
  return rw.mk_node(Kind::BV_EXTRACT, {node}, {i, i});
}

}  // namespace

VORX_RULE(BV_DEC_ELIM)
{
  Node one = rw.nm().mk_value(BitVector::mk_one(width(node)));
  return rw.mk_node(Kind::BV_SUB, {node[0], one});
}

VORX_RULE(BV_INC_ELIM)
{
  Node one = rw.nm().mk_value(BitVector::mk_one(width(node)));
  return rw.mk_node(Kind::BV_ADD, {node[0], one});
}

VORX_RULE(BV_NEG_ELIM)
{
  // Modulo 2^w, the negation is the complement plus one: at width 4, 3 is 0011, its complement is
  // 1100, and adding 1 gives 1101, which is 13 = 16 - 3.
  Node not_a = rw.invert_node(node[0]);
  Node one = rw.nm().mk_value(BitVector::mk_one(width(node)));
  return rw.mk_node(Kind::BV_ADD, {not_a, one});
}

VORX_RULE(BV_SUB_ELIM)
{
  Node neg_b = rw.mk_node(Kind::BV_NEG, {node[1]});
  return rw.mk_node(Kind::BV_ADD, {node[0], neg_b});
}

VORX_RULE(BV_NAND_ELIM)
{
  Node conj = rw.mk_node(Kind::BV_AND, {node[0], node[1]});
  return rw.invert_node(conj);
}

VORX_RULE(BV_NOR_ELIM)
{
  Node disj = rw.mk_node(Kind::BV_OR, {node[0], node[1]});
  return rw.invert_node(disj);
}

VORX_RULE(BV_OR_ELIM)
{
  Node not_a = rw.invert_node(node[0]);
  Node not_b = rw.invert_node(node[1]);
  // A result bit is 0 exactly when both operand bits are 0, which is where both complements are 1.
  Node conj = rw.mk_node(Kind::BV_AND, {not_a, not_b});
  return rw.invert_node(conj);
}

VORX_RULE(BV_XNOR_ELIM)
{
  Node x = rw.mk_node(Kind::BV_XOR, {node[0], node[1]});
  return rw.invert_node(x);
}

VORX_RULE(BV_XOR_ELIM)
{
  Node disj = rw.mk_node(Kind::BV_OR, {node[0], node[1]});
  Node conj = rw.mk_node(Kind::BV_AND, {node[0], node[1]});
  Node not_conj = rw.invert_node(conj);
  return rw.mk_node(Kind::BV_AND, {disj, not_conj});
}

VORX_RULE(BV_REDAND_ELIM)
{
  // The reduction itself is one bit wide, so the constant takes its width from the operand.
  Node ones = rw.nm().mk_value(BitVector::mk_ones(width(node[0])));
  return rw.mk_node(Kind::BV_COMP, {node[0], ones});
}

VORX_RULE(BV_REDOR_ELIM)
{
  Node zero = rw.nm().mk_value(BitVector::mk_zero(width(node[0])));
  Node comp = rw.mk_node(Kind::BV_COMP, {node[0], zero});
  // The comparison gives #b1 for an operand of 0, the opposite of the reduction.
  return rw.invert_node(comp);
}

VORX_RULE(BV_REDXOR_ELIM)
{
  const uint64_t w = width(node[0]);
  // Starting from bit 0 means that width 1 needs no XOR and returns that bit alone.
  Node res = bit(rw, node[0], 0);
  for (uint64_t i = 1; i < w; ++i)
  {
    Node b = bit(rw, node[0], i);
    res = rw.mk_node(Kind::BV_XOR, {res, b});
  }
  return res;
}

VORX_RULE(BV_REPEAT_ELIM)
{
  const uint64_t n = node.index(0);
  // A count of 0 would change the sort; the public interface refuses it.
  if (n == 0) throw Error("BV_REPEAT: repetition count 0");
  Node res = node[0];
  for (uint64_t i = 1; i < n; ++i)
  {
    res = rw.mk_node(Kind::BV_CONCAT, {res, node[0]});
  }
  return res;
}

VORX_RULE(BV_ZERO_EXTEND_ELIM)
{
  const uint64_t n = node.index(0);
  // Extending by 0 bits leaves the operand as it is; going on would ask for a constant of width 0.
  if (n == 0) return node[0];
  Node zero = rw.nm().mk_value(BitVector::mk_zero(n));
  return rw.mk_node(Kind::BV_CONCAT, {zero, node[0]});
}

VORX_RULE(BV_SIGN_EXTEND_ELIM)
{
  const uint64_t n = node.index(0);
  if (n == 0) return node[0];
  const uint64_t w = width(node[0]);
  Node zero = rw.nm().mk_value(BitVector::mk_zero(n));
  Node ones = rw.nm().mk_value(BitVector::mk_ones(n));
  Node sign = bit(rw, node[0], w - 1);
  Node one1 = rw.nm().mk_value(BitVector::mk_one(1));
  Node cond = rw.mk_node(Kind::EQUAL, {sign, one1});
  // Copies of the sign bit fill the new high part: #b10 extended by 2 becomes #b1110, and #b01
  // becomes #b0001.
  Node ext = rw.mk_node(Kind::ITE, {cond, ones, zero});
  return rw.mk_node(Kind::BV_CONCAT, {ext, node[0]});
}

VORX_RULE(BV_COMP_ELIM)
{
  // Equality is Boolean while the operator yields a vector of width 1, so the ITE converts between
  // the two sorts.
  Node eq = rw.mk_node(Kind::EQUAL, {node[0], node[1]});
  Node one = rw.nm().mk_value(BitVector::mk_one(1));
  Node zero = rw.nm().mk_value(BitVector::mk_zero(1));
  return rw.mk_node(Kind::ITE, {eq, one, zero});
}

VORX_RULE(BV_UGT_ELIM)
{
  return rw.mk_node(Kind::BV_ULT, {node[1], node[0]});
}

VORX_RULE(BV_UGE_ELIM)
{
  Node lt = rw.mk_node(Kind::BV_ULT, {node[0], node[1]});
  return rw.invert_node(lt);
}

VORX_RULE(BV_ULE_ELIM)
{
  Node lt = rw.mk_node(Kind::BV_ULT, {node[1], node[0]});
  return rw.invert_node(lt);
}

VORX_RULE(BV_SGT_ELIM)
{
  return rw.mk_node(Kind::BV_SLT, {node[1], node[0]});
}

VORX_RULE(BV_SGE_ELIM)
{
  Node lt = rw.mk_node(Kind::BV_SLT, {node[0], node[1]});
  return rw.invert_node(lt);
}

VORX_RULE(BV_SLE_ELIM)
{
  Node lt = rw.mk_node(Kind::BV_SLT, {node[1], node[0]});
  return rw.invert_node(lt);
}

}  // namespace vorx
