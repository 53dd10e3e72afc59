// The ordered rule list of every node kind, with the levels each rule runs
// at. Adding a rule to a kind is one line in that kind's list.
#include <array>

#include "rewrite/rewrite_rule.h"
#include "rewrite/rewriter.h"
#include "rewrite/rewrites_bool.h"
#include "rewrite/rewrites_bv_derived.h"
#include "rewrite/rewrites_bv_elim.h"
#include "rewrite/rewrites_core.h"
#include "rewrite/rewrites_eval.h"
#include "rewrite/rewrites_fp.h"
#include "rewrite/rewrites_fp_eval.h"

namespace vorx {

using node::Kind;
using rewrite::RuleEntry;

namespace {

template <RewriteRuleKind K>
constexpr RuleEntry
rule(uint8_t min_level, uint8_t max_level)
{
  return RuleEntry{K, &RewriteRule<K>::_apply, min_level, max_level};
}

}  // namespace

// Level conditions: every level, from level 1 or 2 on, at level 1 only, and
// at level 3 (reached only by the normalisation pass).
#define ALL(K) rule<RewriteRuleKind::K>(0, 3)
#define FROM1(K) rule<RewriteRuleKind::K>(1, 3)
#define FROM2(K) rule<RewriteRuleKind::K>(2, 3)
#define AT1(K) rule<RewriteRuleKind::K>(1, 1)
#define AT3(K) rule<RewriteRuleKind::K>(3, 3)

namespace {

// clang-format off
constexpr RuleEntry s_distinct[] = {ALL(DISTINCT_ELIM)};
constexpr RuleEntry s_equal[] = {FROM1(EQUAL_EVAL)};
constexpr RuleEntry s_ite[] = {FROM1(ITE_EVAL)};
constexpr RuleEntry s_and[] = {FROM1(AND_EVAL)};
constexpr RuleEntry s_implies[] = {ALL(IMPLIES_ELIM)};
constexpr RuleEntry s_not[] = {FROM1(NOT_EVAL)};
constexpr RuleEntry s_or[] = {ALL(OR_ELIM)};
constexpr RuleEntry s_xor[] = {ALL(XOR_ELIM)};

constexpr RuleEntry s_bv_add[] = {FROM1(BV_ADD_EVAL)};
constexpr RuleEntry s_bv_and[] = {FROM1(BV_AND_EVAL)};
constexpr RuleEntry s_bv_ashr[] = {FROM1(BV_ASHR_EVAL)};
constexpr RuleEntry s_bv_comp[] = {ALL(BV_COMP_ELIM)};
constexpr RuleEntry s_bv_concat[] = {FROM1(BV_CONCAT_EVAL)};
constexpr RuleEntry s_bv_dec[] = {ALL(BV_DEC_ELIM)};
constexpr RuleEntry s_bv_extract[] = {FROM1(BV_EXTRACT_EVAL)};
constexpr RuleEntry s_bv_inc[] = {ALL(BV_INC_ELIM)};
constexpr RuleEntry s_bv_mul[] = {FROM1(BV_MUL_EVAL)};
constexpr RuleEntry s_bv_nand[] = {ALL(BV_NAND_ELIM)};
constexpr RuleEntry s_bv_neg[] = {ALL(BV_NEG_ELIM)};
constexpr RuleEntry s_bv_nego[] = {ALL(BV_NEGO_ELIM)};
constexpr RuleEntry s_bv_nor[] = {ALL(BV_NOR_ELIM)};
constexpr RuleEntry s_bv_not[] = {FROM1(BV_NOT_EVAL)};
constexpr RuleEntry s_bv_or[] = {ALL(BV_OR_ELIM)};
constexpr RuleEntry s_bv_redand[] = {ALL(BV_REDAND_ELIM)};
constexpr RuleEntry s_bv_redor[] = {ALL(BV_REDOR_ELIM)};
constexpr RuleEntry s_bv_redxor[] = {ALL(BV_REDXOR_ELIM)};
constexpr RuleEntry s_bv_repeat[] = {ALL(BV_REPEAT_ELIM)};
constexpr RuleEntry s_bv_rol[] = {ALL(BV_ROL_ELIM)};
constexpr RuleEntry s_bv_roli[] = {ALL(BV_ROLI_ELIM)};
constexpr RuleEntry s_bv_ror[] = {ALL(BV_ROR_ELIM)};
constexpr RuleEntry s_bv_rori[] = {ALL(BV_RORI_ELIM)};
constexpr RuleEntry s_bv_saddo[] = {ALL(BV_SADDO_ELIM)};
constexpr RuleEntry s_bv_sdiv[] = {ALL(BV_SDIV_ELIM)};
constexpr RuleEntry s_bv_sdivo[] = {ALL(BV_SDIVO_ELIM)};
constexpr RuleEntry s_bv_sge[] = {ALL(BV_SGE_ELIM)};
constexpr RuleEntry s_bv_sgt[] = {ALL(BV_SGT_ELIM)};
constexpr RuleEntry s_bv_shl[] = {FROM1(BV_SHL_EVAL)};
constexpr RuleEntry s_bv_shr[] = {FROM1(BV_SHR_EVAL)};
constexpr RuleEntry s_bv_sign_extend[] = {ALL(BV_SIGN_EXTEND_ELIM)};
constexpr RuleEntry s_bv_sle[] = {ALL(BV_SLE_ELIM)};
constexpr RuleEntry s_bv_slt[] = {FROM1(BV_SLT_EVAL)};
constexpr RuleEntry s_bv_smod[] = {ALL(BV_SMOD_ELIM)};
constexpr RuleEntry s_bv_smulo[] = {ALL(BV_SMULO_ELIM)};
constexpr RuleEntry s_bv_srem[] = {ALL(BV_SREM_ELIM)};
constexpr RuleEntry s_bv_ssubo[] = {ALL(BV_SSUBO_ELIM)};
constexpr RuleEntry s_bv_sub[] = {ALL(BV_SUB_ELIM)};
constexpr RuleEntry s_bv_uaddo[] = {ALL(BV_UADDO_ELIM)};
constexpr RuleEntry s_bv_udiv[] = {FROM1(BV_UDIV_EVAL)};
constexpr RuleEntry s_bv_uge[] = {ALL(BV_UGE_ELIM)};
constexpr RuleEntry s_bv_ugt[] = {ALL(BV_UGT_ELIM)};
constexpr RuleEntry s_bv_ule[] = {ALL(BV_ULE_ELIM)};
constexpr RuleEntry s_bv_ult[] = {FROM1(BV_ULT_EVAL)};
constexpr RuleEntry s_bv_umulo[] = {ALL(BV_UMULO_ELIM)};
constexpr RuleEntry s_bv_urem[] = {FROM1(BV_UREM_EVAL)};
constexpr RuleEntry s_bv_usubo[] = {ALL(BV_USUBO_ELIM)};
constexpr RuleEntry s_bv_xnor[] = {ALL(BV_XNOR_ELIM)};
constexpr RuleEntry s_bv_xor[] = {FROM1(BV_XOR_EVAL)};
constexpr RuleEntry s_bv_zero_extend[] = {ALL(BV_ZERO_EXTEND_ELIM)};

constexpr RuleEntry s_fp_abs[] = {FROM1(FP_ABS_EVAL)};
constexpr RuleEntry s_fp_add[] = {FROM1(FP_ADD_EVAL)};
constexpr RuleEntry s_fp_div[] = {FROM1(FP_DIV_EVAL)};
constexpr RuleEntry s_fp_fma[] = {FROM1(FP_FMA_EVAL)};
constexpr RuleEntry s_fp_is_inf[] = {FROM1(FP_IS_INF_EVAL)};
constexpr RuleEntry s_fp_is_nan[] = {FROM1(FP_IS_NAN_EVAL)};
constexpr RuleEntry s_fp_is_neg[] = {FROM1(FP_IS_NEG_EVAL)};
constexpr RuleEntry s_fp_is_normal[] = {FROM1(FP_IS_NORM_EVAL)};
constexpr RuleEntry s_fp_is_pos[] = {FROM1(FP_IS_POS_EVAL)};
constexpr RuleEntry s_fp_is_subnormal[] = {FROM1(FP_IS_SUBNORM_EVAL)};
constexpr RuleEntry s_fp_is_zero[] = {FROM1(FP_IS_ZERO_EVAL)};
constexpr RuleEntry s_fp_leq[] = {FROM1(FP_LEQ_EVAL)};
constexpr RuleEntry s_fp_lt[] = {FROM1(FP_LT_EVAL)};
constexpr RuleEntry s_fp_mul[] = {FROM1(FP_MUL_EVAL)};
constexpr RuleEntry s_fp_neg[] = {FROM1(FP_NEG_EVAL)};
constexpr RuleEntry s_fp_rem[] = {FROM1(FP_REM_EVAL)};
constexpr RuleEntry s_fp_rti[] = {FROM1(FP_RTI_EVAL)};
constexpr RuleEntry s_fp_sqrt[] = {FROM1(FP_SQRT_EVAL)};
constexpr RuleEntry s_fp_to_fp_from_bv[] = {FROM1(FP_TO_FP_FROM_BV_EVAL)};
constexpr RuleEntry s_fp_to_fp_from_fp[] = {FROM1(FP_TO_FP_FROM_FP_EVAL)};
constexpr RuleEntry s_fp_to_fp_from_sbv[] = {FROM1(FP_TO_FP_FROM_SBV_EVAL)};
constexpr RuleEntry s_fp_to_fp_from_ubv[] = {FROM1(FP_TO_FP_FROM_UBV_EVAL)};
constexpr RuleEntry s_fp_equal[] = {ALL(FP_EQUAL_ELIM)};
constexpr RuleEntry s_fp_fp[] = {ALL(FP_FP_ELIM)};
constexpr RuleEntry s_fp_geq[] = {ALL(FP_GEQ_ELIM)};
constexpr RuleEntry s_fp_gt[] = {ALL(FP_GT_ELIM)};
constexpr RuleEntry s_fp_sub[] = {ALL(FP_SUB_ELIM)};

constexpr RuleEntry s_exists[] = {ALL(EXISTS_ELIM)};
// clang-format on

using RuleList = std::span<const RuleEntry>;

constexpr size_t
idx(Kind kind)
{
  return static_cast<size_t>(kind);
}

// Kinds left out have no rule yet: their dispatcher returns the node.
constexpr std::array<RuleList, node::s_info.rows.size()> s_rules = [] {
  std::array<RuleList, node::s_info.rows.size()> t{};
  t[idx(Kind::DISTINCT)] = s_distinct;
  t[idx(Kind::EQUAL)] = s_equal;
  t[idx(Kind::ITE)] = s_ite;
  t[idx(Kind::AND)] = s_and;
  t[idx(Kind::IMPLIES)] = s_implies;
  t[idx(Kind::NOT)] = s_not;
  t[idx(Kind::OR)] = s_or;
  t[idx(Kind::XOR)] = s_xor;
  t[idx(Kind::BV_ADD)] = s_bv_add;
  t[idx(Kind::BV_AND)] = s_bv_and;
  t[idx(Kind::BV_ASHR)] = s_bv_ashr;
  t[idx(Kind::BV_COMP)] = s_bv_comp;
  t[idx(Kind::BV_CONCAT)] = s_bv_concat;
  t[idx(Kind::BV_DEC)] = s_bv_dec;
  t[idx(Kind::BV_EXTRACT)] = s_bv_extract;
  t[idx(Kind::BV_INC)] = s_bv_inc;
  t[idx(Kind::BV_MUL)] = s_bv_mul;
  t[idx(Kind::BV_NAND)] = s_bv_nand;
  t[idx(Kind::BV_NEG)] = s_bv_neg;
  t[idx(Kind::BV_NEGO)] = s_bv_nego;
  t[idx(Kind::BV_NOR)] = s_bv_nor;
  t[idx(Kind::BV_NOT)] = s_bv_not;
  t[idx(Kind::BV_OR)] = s_bv_or;
  t[idx(Kind::BV_REDAND)] = s_bv_redand;
  t[idx(Kind::BV_REDOR)] = s_bv_redor;
  t[idx(Kind::BV_REDXOR)] = s_bv_redxor;
  t[idx(Kind::BV_REPEAT)] = s_bv_repeat;
  t[idx(Kind::BV_ROL)] = s_bv_rol;
  t[idx(Kind::BV_ROLI)] = s_bv_roli;
  t[idx(Kind::BV_ROR)] = s_bv_ror;
  t[idx(Kind::BV_RORI)] = s_bv_rori;
  t[idx(Kind::BV_SADDO)] = s_bv_saddo;
  t[idx(Kind::BV_SDIV)] = s_bv_sdiv;
  t[idx(Kind::BV_SDIVO)] = s_bv_sdivo;
  t[idx(Kind::BV_SGE)] = s_bv_sge;
  t[idx(Kind::BV_SGT)] = s_bv_sgt;
  t[idx(Kind::BV_SHL)] = s_bv_shl;
  t[idx(Kind::BV_SHR)] = s_bv_shr;
  t[idx(Kind::BV_SIGN_EXTEND)] = s_bv_sign_extend;
  t[idx(Kind::BV_SLE)] = s_bv_sle;
  t[idx(Kind::BV_SLT)] = s_bv_slt;
  t[idx(Kind::BV_SMOD)] = s_bv_smod;
  t[idx(Kind::BV_SMULO)] = s_bv_smulo;
  t[idx(Kind::BV_SREM)] = s_bv_srem;
  t[idx(Kind::BV_SSUBO)] = s_bv_ssubo;
  t[idx(Kind::BV_SUB)] = s_bv_sub;
  t[idx(Kind::BV_UADDO)] = s_bv_uaddo;
  t[idx(Kind::BV_UDIV)] = s_bv_udiv;
  t[idx(Kind::BV_UGE)] = s_bv_uge;
  t[idx(Kind::BV_UGT)] = s_bv_ugt;
  t[idx(Kind::BV_ULE)] = s_bv_ule;
  t[idx(Kind::BV_ULT)] = s_bv_ult;
  t[idx(Kind::BV_UMULO)] = s_bv_umulo;
  t[idx(Kind::BV_UREM)] = s_bv_urem;
  t[idx(Kind::BV_USUBO)] = s_bv_usubo;
  t[idx(Kind::BV_XNOR)] = s_bv_xnor;
  t[idx(Kind::BV_XOR)] = s_bv_xor;
  t[idx(Kind::BV_ZERO_EXTEND)] = s_bv_zero_extend;
  t[idx(Kind::FP_ABS)] = s_fp_abs;
  t[idx(Kind::FP_ADD)] = s_fp_add;
  t[idx(Kind::FP_DIV)] = s_fp_div;
  t[idx(Kind::FP_FMA)] = s_fp_fma;
  t[idx(Kind::FP_IS_INF)] = s_fp_is_inf;
  t[idx(Kind::FP_IS_NAN)] = s_fp_is_nan;
  t[idx(Kind::FP_IS_NEG)] = s_fp_is_neg;
  t[idx(Kind::FP_IS_NORMAL)] = s_fp_is_normal;
  t[idx(Kind::FP_IS_POS)] = s_fp_is_pos;
  t[idx(Kind::FP_IS_SUBNORMAL)] = s_fp_is_subnormal;
  t[idx(Kind::FP_IS_ZERO)] = s_fp_is_zero;
  t[idx(Kind::FP_LEQ)] = s_fp_leq;
  t[idx(Kind::FP_LT)] = s_fp_lt;
  t[idx(Kind::FP_MUL)] = s_fp_mul;
  t[idx(Kind::FP_NEG)] = s_fp_neg;
  t[idx(Kind::FP_REM)] = s_fp_rem;
  t[idx(Kind::FP_RTI)] = s_fp_rti;
  t[idx(Kind::FP_SQRT)] = s_fp_sqrt;
  t[idx(Kind::FP_TO_FP_FROM_BV)] = s_fp_to_fp_from_bv;
  t[idx(Kind::FP_TO_FP_FROM_FP)] = s_fp_to_fp_from_fp;
  t[idx(Kind::FP_TO_FP_FROM_SBV)] = s_fp_to_fp_from_sbv;
  t[idx(Kind::FP_TO_FP_FROM_UBV)] = s_fp_to_fp_from_ubv;
  t[idx(Kind::FP_EQUAL)] = s_fp_equal;
  t[idx(Kind::FP_FP)] = s_fp_fp;
  t[idx(Kind::FP_GEQ)] = s_fp_geq;
  t[idx(Kind::FP_GT)] = s_fp_gt;
  t[idx(Kind::FP_SUB)] = s_fp_sub;
  t[idx(Kind::EXISTS)] = s_exists;
  return t;
}();

// The evaluation rule of every kind that has one; `eval` applies these, also
// for the kinds whose rule list holds only their elimination.
struct EvalEntry
{
  Kind kind;
  RuleEntry rule;
};

#define EVAL(kind, name) EvalEntry{Kind::kind, FROM1(name)}
constexpr EvalEntry s_eval_rules[] = {
    EVAL(AND, AND_EVAL),
    EVAL(EQUAL, EQUAL_EVAL),
    EVAL(DISTINCT, DISTINCT_EVAL),
    EVAL(IMPLIES, IMPLIES_EVAL),
    EVAL(ITE, ITE_EVAL),
    EVAL(NOT, NOT_EVAL),
    EVAL(OR, OR_EVAL),
    EVAL(XOR, XOR_EVAL),
    EVAL(BV_ADD, BV_ADD_EVAL),
    EVAL(BV_AND, BV_AND_EVAL),
    EVAL(BV_ASHR, BV_ASHR_EVAL),
    EVAL(BV_COMP, BV_COMP_EVAL),
    EVAL(BV_CONCAT, BV_CONCAT_EVAL),
    EVAL(BV_DEC, BV_DEC_EVAL),
    EVAL(BV_EXTRACT, BV_EXTRACT_EVAL),
    EVAL(BV_INC, BV_INC_EVAL),
    EVAL(BV_MUL, BV_MUL_EVAL),
    EVAL(BV_NAND, BV_NAND_EVAL),
    EVAL(BV_NEGO, BV_NEGO_EVAL),
    EVAL(BV_NEG, BV_NEG_EVAL),
    EVAL(BV_NOR, BV_NOR_EVAL),
    EVAL(BV_NOT, BV_NOT_EVAL),
    EVAL(BV_OR, BV_OR_EVAL),
    EVAL(BV_REDAND, BV_REDAND_EVAL),
    EVAL(BV_REDOR, BV_REDOR_EVAL),
    EVAL(BV_REDXOR, BV_REDXOR_EVAL),
    EVAL(BV_REPEAT, BV_REPEAT_EVAL),
    EVAL(BV_ROLI, BV_ROLI_EVAL),
    EVAL(BV_ROL, BV_ROL_EVAL),
    EVAL(BV_RORI, BV_RORI_EVAL),
    EVAL(BV_ROR, BV_ROR_EVAL),
    EVAL(BV_SADDO, BV_SADDO_EVAL),
    EVAL(BV_SDIVO, BV_SDIVO_EVAL),
    EVAL(BV_SDIV, BV_SDIV_EVAL),
    EVAL(BV_SGE, BV_SGE_EVAL),
    EVAL(BV_SGT, BV_SGT_EVAL),
    EVAL(BV_SHL, BV_SHL_EVAL),
    EVAL(BV_SHR, BV_SHR_EVAL),
    EVAL(BV_SIGN_EXTEND, BV_SIGN_EXTEND_EVAL),
    EVAL(BV_SLE, BV_SLE_EVAL),
    EVAL(BV_SLT, BV_SLT_EVAL),
    EVAL(BV_SMOD, BV_SMOD_EVAL),
    EVAL(BV_SMULO, BV_SMULO_EVAL),
    EVAL(BV_SREM, BV_SREM_EVAL),
    EVAL(BV_SSUBO, BV_SSUBO_EVAL),
    EVAL(BV_SUB, BV_SUB_EVAL),
    EVAL(BV_UADDO, BV_UADDO_EVAL),
    EVAL(BV_UDIV, BV_UDIV_EVAL),
    EVAL(BV_UGE, BV_UGE_EVAL),
    EVAL(BV_UGT, BV_UGT_EVAL),
    EVAL(BV_ULE, BV_ULE_EVAL),
    EVAL(BV_ULT, BV_ULT_EVAL),
    EVAL(BV_UMULO, BV_UMULO_EVAL),
    EVAL(BV_UREM, BV_UREM_EVAL),
    EVAL(BV_USUBO, BV_USUBO_EVAL),
    EVAL(BV_XNOR, BV_XNOR_EVAL),
    EVAL(BV_XOR, BV_XOR_EVAL),
    EVAL(BV_ZERO_EXTEND, BV_ZERO_EXTEND_EVAL),
    EVAL(FP_ABS, FP_ABS_EVAL),
    EVAL(FP_ADD, FP_ADD_EVAL),
    EVAL(FP_DIV, FP_DIV_EVAL),
    EVAL(FP_FMA, FP_FMA_EVAL),
    EVAL(FP_IS_INF, FP_IS_INF_EVAL),
    EVAL(FP_IS_NAN, FP_IS_NAN_EVAL),
    EVAL(FP_IS_NEG, FP_IS_NEG_EVAL),
    EVAL(FP_IS_NORMAL, FP_IS_NORM_EVAL),
    EVAL(FP_IS_POS, FP_IS_POS_EVAL),
    EVAL(FP_IS_SUBNORMAL, FP_IS_SUBNORM_EVAL),
    EVAL(FP_IS_ZERO, FP_IS_ZERO_EVAL),
    EVAL(FP_LEQ, FP_LEQ_EVAL),
    EVAL(FP_LT, FP_LT_EVAL),
    EVAL(FP_MUL, FP_MUL_EVAL),
    EVAL(FP_NEG, FP_NEG_EVAL),
    EVAL(FP_REM, FP_REM_EVAL),
    EVAL(FP_RTI, FP_RTI_EVAL),
    EVAL(FP_SQRT, FP_SQRT_EVAL),
    EVAL(FP_TO_FP_FROM_BV, FP_TO_FP_FROM_BV_EVAL),
    EVAL(FP_TO_FP_FROM_FP, FP_TO_FP_FROM_FP_EVAL),
    EVAL(FP_TO_FP_FROM_SBV, FP_TO_FP_FROM_SBV_EVAL),
    EVAL(FP_TO_FP_FROM_UBV, FP_TO_FP_FROM_UBV_EVAL),
};
#undef EVAL

constexpr std::array<const RuleEntry*, node::s_info.rows.size()> s_eval = [] {
  std::array<const RuleEntry*, node::s_info.rows.size()> t{};
  for (const EvalEntry& e : s_eval_rules) t[idx(e.kind)] = &e.rule;
  return t;
}();

}  // namespace

#undef ALL
#undef FROM1
#undef FROM2
#undef AT1
#undef AT3

std::span<const RuleEntry>
Rewriter::rules(Kind kind)
{
  return s_rules[idx(kind)];
}

const RuleEntry*
Rewriter::eval_rule(Kind kind)
{
  return s_eval[idx(kind)];
}

#define VORX_RW_DEF(kind, name)               \
  Node Rewriter::name(const Node& node)       \
  {                                           \
    return apply_rules(node, rules(Kind::kind)); \
  }
VORX_REWRITE_DISPATCHERS(VORX_RW_DEF)
#undef VORX_RW_DEF

Node
Rewriter::dispatch(const Node& node)
{
  switch (node.kind())
  {
#define VORX_RW_CASE(kind, name) \
  case Kind::kind: return name(node);
    VORX_REWRITE_DISPATCHERS(VORX_RW_CASE)
#undef VORX_RW_CASE
    case Kind::NULL_NODE:
    case Kind::CONSTANT:
    case Kind::VALUE:
    case Kind::VARIABLE:
    case Kind::FP_TO_SBV:
    case Kind::FP_TO_UBV:
    case Kind::CONST_ARRAY: return node;
  }
  return node;
}

}  // namespace vorx
