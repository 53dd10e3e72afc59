/*
 * Computes the result of Boolean, core and bit-vector operators whose deciding operands are
 * already values. Local accessors unwrap the operands, BitVector methods or plain C++ logic do the
 * arithmetic, and the rewriter's node manager wraps the result as a value node. Two macros stamp
 * out the uniform rules, one for Boolean and one for bit-vector results; rules that need another
 * guard, a loop or an extra check are written out. A rule that does not apply hands back its input
 * node. Index rotations reduce the count modulo the operand width first, so a 4-bit rotation by 6
 * is one by 2.
 */
#include "rewrite/rewrites_eval.h"

#include "bv/bitvector.h"
#include "node/node_manager.h"
#include "rewrite/rewrite_utils.h"
#include "rewrite/rewriter.h"
#include "util/error.h"

namespace vorx {

using rewrite::utils::all_values;

namespace {

// Reads operand i as a bit-vector. The operand must already be a bit-vector value, which is why
// the rules test all_values before calling this.
const BitVector&
bv(const Node& node, size_t i)
{
  return node[i].value<BitVector>();
}

bool
boolean(const Node& node, size_t i)
{
  return node[i].value<bool>();
}

}  // namespace

// Value nodes are hash-consed on value equality (every NaN of a format is
// one value, +0 and -0 are two), so equal values are one node.
VORX_RULE(EQUAL_EVAL)
{
  if (!all_values(node)) return node;
  // Operand types are never inspected, so one rule serves every sort. For floating-point values
  // this is the equality of =, not of fp.eq: NaN equals NaN, while +0 and -0 differ.
  return rw.nm().mk_value(node[0] == node[1]);
}

// (distinct c1 ... cn) over values: all pairs differ
VORX_RULE(DISTINCT_EVAL)
{
  if (!all_values(node)) return node;
  const size_t n = node.num_children();
  // Writing i + 1 < n instead of i < n - 1 keeps the unsigned bound from wrapping when n is 0. For
  // (distinct 1 2 1) the pair (0, 1) differs and the pair (0, 2) matches, which gives false.
  for (size_t i = 0; i + 1 < n; ++i)
  {
    for (size_t j = i + 1; j < n; ++j)
    {
      if (node[i] == node[j]) return rw.nm().mk_value(false);
    }
  }
  return rw.nm().mk_value(true);
}

// (ite c t e) with a value c: the branch it selects
VORX_RULE(ITE_EVAL)
{
  // Only the condition has to be a value; the branches may be arbitrary terms, so the result need
  // not be a value either.
  if (!node[0].is_value()) return node;
  return boolean(node, 0) ? node[1] : node[2];
}

// The guard runs before expr is evaluated, so the accessors inside expr only ever see value
// operands. The cast makes mk_value receive a bool whatever type expr has.
#define VORX_BOOL_EVAL(name, expr)                    \
  VORX_RULE(name)                                     \
  {                                                   \
    if (!all_values(node)) return node;               \
    return rw.nm().mk_value(static_cast<bool>(expr)); \
  }

// Signedness lies entirely in the comparison method. For the 4-bit operands 1111 and 0001, compare
// sees 15 and 1, so BV_ULT gives false, while signed_compare sees -1 and 1, so BV_SLT gives true.
VORX_BOOL_EVAL(AND_EVAL, boolean(node, 0) && boolean(node, 1))
VORX_BOOL_EVAL(OR_EVAL, boolean(node, 0) || boolean(node, 1))
VORX_BOOL_EVAL(IMPLIES_EVAL, !boolean(node, 0) || boolean(node, 1))
VORX_BOOL_EVAL(XOR_EVAL, boolean(node, 0) != boolean(node, 1))
VORX_BOOL_EVAL(NOT_EVAL, !boolean(node, 0))

VORX_BOOL_EVAL(BV_ULT_EVAL, bv(node, 0).compare(bv(node, 1)) < 0)
VORX_BOOL_EVAL(BV_ULE_EVAL, bv(node, 0).compare(bv(node, 1)) <= 0)
VORX_BOOL_EVAL(BV_UGT_EVAL, bv(node, 0).compare(bv(node, 1)) > 0)
VORX_BOOL_EVAL(BV_UGE_EVAL, bv(node, 0).compare(bv(node, 1)) >= 0)
VORX_BOOL_EVAL(BV_SLT_EVAL, bv(node, 0).signed_compare(bv(node, 1)) < 0)
VORX_BOOL_EVAL(BV_SLE_EVAL, bv(node, 0).signed_compare(bv(node, 1)) <= 0)
VORX_BOOL_EVAL(BV_SGT_EVAL, bv(node, 0).signed_compare(bv(node, 1)) > 0)
VORX_BOOL_EVAL(BV_SGE_EVAL, bv(node, 0).signed_compare(bv(node, 1)) >= 0)
VORX_BOOL_EVAL(BV_UADDO_EVAL, bv(node, 0).is_uadd_overflow(bv(node, 1)))
VORX_BOOL_EVAL(BV_SADDO_EVAL, bv(node, 0).is_sadd_overflow(bv(node, 1)))
VORX_BOOL_EVAL(BV_UMULO_EVAL, bv(node, 0).is_umul_overflow(bv(node, 1)))
VORX_BOOL_EVAL(BV_SMULO_EVAL, bv(node, 0).is_smul_overflow(bv(node, 1)))
VORX_BOOL_EVAL(BV_USUBO_EVAL, bv(node, 0).is_usub_overflow(bv(node, 1)))
VORX_BOOL_EVAL(BV_SSUBO_EVAL, bv(node, 0).is_ssub_overflow(bv(node, 1)))
VORX_BOOL_EVAL(BV_NEGO_EVAL, bv(node, 0).is_neg_overflow())
VORX_BOOL_EVAL(BV_SDIVO_EVAL, bv(node, 0).is_sdiv_overflow(bv(node, 1)))

#undef VORX_BOOL_EVAL

#define VORX_BV_EVAL(name, expr)        \
  VORX_RULE(name)                       \
  {                                     \
    if (!all_values(node)) return node; \
    return rw.nm().mk_value(expr);      \
  }

VORX_BV_EVAL(BV_ADD_EVAL, bv(node, 0).bvadd(bv(node, 1)))
VORX_BV_EVAL(BV_SUB_EVAL, bv(node, 0).bvsub(bv(node, 1)))
VORX_BV_EVAL(BV_MUL_EVAL, bv(node, 0).bvmul(bv(node, 1)))
VORX_BV_EVAL(BV_UDIV_EVAL, bv(node, 0).bvudiv(bv(node, 1)))
VORX_BV_EVAL(BV_UREM_EVAL, bv(node, 0).bvurem(bv(node, 1)))
VORX_BV_EVAL(BV_SDIV_EVAL, bv(node, 0).bvsdiv(bv(node, 1)))
VORX_BV_EVAL(BV_SREM_EVAL, bv(node, 0).bvsrem(bv(node, 1)))
VORX_BV_EVAL(BV_SMOD_EVAL, bv(node, 0).bvsmod(bv(node, 1)))
VORX_BV_EVAL(BV_AND_EVAL, bv(node, 0).bvand(bv(node, 1)))
VORX_BV_EVAL(BV_OR_EVAL, bv(node, 0).bvor(bv(node, 1)))
VORX_BV_EVAL(BV_XOR_EVAL, bv(node, 0).bvxor(bv(node, 1)))
VORX_BV_EVAL(BV_NAND_EVAL, bv(node, 0).bvnand(bv(node, 1)))
VORX_BV_EVAL(BV_NOR_EVAL, bv(node, 0).bvnor(bv(node, 1)))
VORX_BV_EVAL(BV_XNOR_EVAL, bv(node, 0).bvxnor(bv(node, 1)))
VORX_BV_EVAL(BV_SHL_EVAL, bv(node, 0).bvshl(bv(node, 1)))
VORX_BV_EVAL(BV_SHR_EVAL, bv(node, 0).bvshr(bv(node, 1)))
VORX_BV_EVAL(BV_ASHR_EVAL, bv(node, 0).bvashr(bv(node, 1)))
VORX_BV_EVAL(BV_ROL_EVAL, bv(node, 0).bvrol(bv(node, 1)))
VORX_BV_EVAL(BV_ROR_EVAL, bv(node, 0).bvror(bv(node, 1)))
VORX_BV_EVAL(BV_CONCAT_EVAL, bv(node, 0).bvconcat(bv(node, 1)))
VORX_BV_EVAL(BV_NOT_EVAL, bv(node, 0).bvnot())
VORX_BV_EVAL(BV_NEG_EVAL, bv(node, 0).bvneg())
VORX_BV_EVAL(BV_INC_EVAL, bv(node, 0).bvinc())
VORX_BV_EVAL(BV_DEC_EVAL, bv(node, 0).bvdec())
VORX_BV_EVAL(BV_REDAND_EVAL, bv(node, 0).bvredand())
VORX_BV_EVAL(BV_REDOR_EVAL, bv(node, 0).bvredor())
VORX_BV_EVAL(BV_REDXOR_EVAL, bv(node, 0).bvredxor())
VORX_BV_EVAL(BV_COMP_EVAL, bv(node, 0).compare(bv(node, 1)) == 0
                               ? BitVector::mk_true()
                               : BitVector::mk_false())
VORX_BV_EVAL(BV_EXTRACT_EVAL,
             bv(node, 0).bvextract(node.index(0), node.index(1)))
VORX_BV_EVAL(BV_ROLI_EVAL,
             bv(node, 0).bvroli(node.index(0) % bv(node, 0).size()))
VORX_BV_EVAL(BV_RORI_EVAL,
             bv(node, 0).bvrori(node.index(0) % bv(node, 0).size()))
VORX_BV_EVAL(BV_SIGN_EXTEND_EVAL, bv(node, 0).bvsext(node.index(0)))
VORX_BV_EVAL(BV_ZERO_EXTEND_EVAL, bv(node, 0).bvzext(node.index(0)))

#undef VORX_BV_EVAL

VORX_RULE(BV_REPEAT_EVAL)
{
  if (!all_values(node)) return node;
  // A count of 0 would change the sort; the public interface refuses it.
  if (node.index(0) == 0) throw Error("BV_REPEAT: repetition count 0");
  // The copies stand side by side, so the width is multiplied by the count: 10 repeated 3 times
  // gives 101010.
  return rw.nm().mk_value(bv(node, 0).bvrepeat(node.index(0)));
}

}  // namespace vorx
