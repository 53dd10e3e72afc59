// The rewriter's dispatch table: one row per node kind that has a
// dispatcher, followed by the kind's evaluation rule and its rewrite rules.
// The dispatcher declarations, the dispatch switch, the rule lists and the
// evaluation rules are all made from it, so adding a rule is one line.
//   KIND(kind, dispatcher)   starts the kind's rows
//   EVAL(rule)               the rule `eval` applies, for kinds that have one
//   RULE(levels, rule)       the next rule of the kind's list, tried in order
// Levels: ALL (every level, 0 included), FROM1, FROM2 (that level and above),
// AT1 (level 1 only), AT3 (level 3, reached only by the normalisation pass).
// Kinds without a row have no dispatcher and are never changed.
#pragma once

// clang-format off
#define VORX_REWRITE_DISPATCH(KIND, EVAL, RULE) \
  KIND(DISTINCT, rewrite_distinct) \
    EVAL(DISTINCT_EVAL) \
    RULE(FROM1, DISTINCT_CARD) \
    RULE(ALL, DISTINCT_ELIM) \
  KIND(EQUAL, rewrite_eq) \
    EVAL(EQUAL_EVAL) \
    RULE(FROM1, EQUAL_EVAL) \
    RULE(FROM1, EQUAL_SPECIAL_CONST) \
    RULE(FROM1, EQUAL_CONST) \
    RULE(FROM1, EQUAL_TRUE) \
    RULE(FROM1, EQUAL_ITE) \
    RULE(FROM1, EQUAL_FALSE) \
    RULE(FROM1, EQUAL_INV) \
    RULE(FROM1, EQUAL_CONST_BV_ADD) \
    RULE(FROM1, EQUAL_CONST_BV_MUL) \
    RULE(FROM1, EQUAL_CONST_BV_NOT) \
    RULE(FROM2, EQUAL_BV_ADD) \
    RULE(FROM2, EQUAL_BV_ADD_ADD) \
    RULE(FROM2, EQUAL_BV_SUB) \
    RULE(FROM2, EQUAL_EQUAL_CONST_BV1) \
    RULE(FROM2, EQUAL_ITE_SAME) \
    RULE(FROM2, EQUAL_ITE_INVERTED) \
    RULE(FROM2, EQUAL_ITE_DIS_BV1) \
    RULE(FROM2, EQUAL_ITE_LIFT_COND) \
    RULE(FROM2, EQUAL_BV_UDIV1) \
  KIND(ITE, rewrite_ite) \
    EVAL(ITE_EVAL) \
    RULE(FROM1, ITE_EVAL) \
    RULE(FROM1, ITE_SAME) \
    RULE(FROM1, ITE_THEN_ITE1) \
    RULE(FROM1, ITE_THEN_ITE2) \
    RULE(FROM1, ITE_THEN_ITE3) \
    RULE(FROM1, ITE_ELSE_ITE1) \
    RULE(FROM1, ITE_ELSE_ITE2) \
    RULE(FROM1, ITE_ELSE_ITE3) \
    RULE(FROM1, ITE_BOOL) \
    RULE(FROM2, ITE_BV_CONCAT) \
    RULE(FROM2, ITE_BV_OP) \
  KIND(AND, rewrite_and) \
    EVAL(AND_EVAL) \
    RULE(FROM1, AND_EVAL) \
    RULE(FROM1, AND_SPECIAL_CONST) \
    RULE(FROM1, AND_CONST) \
    RULE(FROM1, AND_IDEM1) \
    RULE(FROM1, AND_IDEM2) \
    RULE(FROM1, AND_IDEM3) \
    RULE(FROM1, AND_CONTRA1) \
    RULE(FROM1, AND_CONTRA2) \
    RULE(FROM1, AND_CONTRA3) \
    RULE(FROM1, AND_RESOL1) \
    RULE(FROM1, AND_SUBSUM1) \
    RULE(FROM1, AND_SUBSUM2) \
    RULE(FROM1, AND_NOT_AND1) \
    RULE(FROM1, AND_NOT_AND2) \
    RULE(FROM1, AND_BV_LT_FALSE) \
    RULE(FROM1, AND_BV_LT) \
  KIND(IMPLIES, rewrite_implies) \
    EVAL(IMPLIES_EVAL) \
    RULE(ALL, IMPLIES_ELIM) \
  KIND(NOT, rewrite_not) \
    EVAL(NOT_EVAL) \
    RULE(FROM1, NOT_EVAL) \
    RULE(FROM1, NOT_NOT) \
    RULE(FROM1, NOT_XOR) \
    RULE(FROM1, NOT_EQUAL_BV1_BOOL) \
  KIND(OR, rewrite_or) \
    EVAL(OR_EVAL) \
    RULE(ALL, OR_ELIM) \
  KIND(XOR, rewrite_xor) \
    EVAL(XOR_EVAL) \
    RULE(ALL, XOR_ELIM) \
  KIND(BV_ADD, rewrite_bv_add) \
    EVAL(BV_ADD_EVAL) \
    RULE(FROM1, BV_ADD_EVAL) \
    RULE(FROM1, BV_ADD_SPECIAL_CONST) \
    RULE(FROM1, BV_ADD_CONST) \
    RULE(FROM1, BV_ADD_BV1) \
    RULE(FROM1, BV_ADD_SAME) \
    RULE(FROM1, BV_ADD_NOT) \
    RULE(FROM1, BV_ADD_NEG) \
    RULE(FROM1, BV_ADD_UREM) \
    RULE(FROM2, BV_ADD_ITE1) \
    RULE(FROM2, BV_ADD_ITE2) \
    RULE(FROM2, BV_ADD_NEG_MUL) \
    RULE(AT3, NORM_BV_ADD_MUL) \
    RULE(AT3, NORM_BV_ADD_CONCAT) \
  KIND(BV_AND, rewrite_bv_and) \
    EVAL(BV_AND_EVAL) \
    RULE(FROM1, BV_AND_EVAL) \
    RULE(FROM1, BV_AND_SPECIAL_CONST) \
    RULE(FROM1, BV_AND_CONST) \
    RULE(FROM1, BV_AND_IDEM1) \
    RULE(FROM1, BV_AND_IDEM2) \
    RULE(FROM1, BV_AND_IDEM3) \
    RULE(FROM1, BV_AND_CONTRA1) \
    RULE(FROM1, BV_AND_CONTRA2) \
    RULE(FROM1, BV_AND_CONTRA3) \
    RULE(FROM1, BV_AND_RESOL1) \
    RULE(FROM1, BV_AND_SUBSUM1) \
    RULE(FROM1, BV_AND_SUBSUM2) \
    RULE(FROM1, BV_AND_NOT_AND1) \
    RULE(FROM1, BV_AND_NOT_AND2) \
    RULE(FROM1, BV_AND_CONCAT) \
  KIND(BV_ASHR, rewrite_bv_ashr) \
    EVAL(BV_ASHR_EVAL) \
    RULE(FROM1, BV_ASHR_EVAL) \
    RULE(FROM1, BV_ASHR_SPECIAL_CONST) \
  KIND(BV_COMP, rewrite_bv_comp) \
    EVAL(BV_COMP_EVAL) \
    RULE(ALL, BV_COMP_ELIM) \
  KIND(BV_CONCAT, rewrite_bv_concat) \
    EVAL(BV_CONCAT_EVAL) \
    RULE(FROM1, BV_CONCAT_EVAL) \
    RULE(FROM1, BV_CONCAT_CONST) \
    RULE(FROM1, BV_CONCAT_EXTRACT) \
    RULE(FROM2, BV_CONCAT_AND) \
    RULE(FROM2, NORM_BV_CONCAT_BV_NOT) \
  KIND(BV_DEC, rewrite_bv_dec) \
    EVAL(BV_DEC_EVAL) \
    RULE(ALL, BV_DEC_ELIM) \
  KIND(BV_EXTRACT, rewrite_bv_extract) \
    EVAL(BV_EXTRACT_EVAL) \
    RULE(FROM1, BV_EXTRACT_EVAL) \
    RULE(FROM1, BV_EXTRACT_FULL) \
    RULE(FROM1, BV_EXTRACT_EXTRACT) \
    RULE(AT1, BV_EXTRACT_CONCAT_FULL_LHS) \
    RULE(AT1, BV_EXTRACT_CONCAT_FULL_RHS) \
    RULE(FROM2, BV_EXTRACT_CONCAT_LHS_RHS) \
    RULE(FROM2, BV_EXTRACT_CONCAT) \
    RULE(FROM2, BV_EXTRACT_AND) \
    RULE(FROM2, BV_EXTRACT_ITE) \
    RULE(AT3, BV_EXTRACT_ADD_MUL) \
  KIND(BV_INC, rewrite_bv_inc) \
    EVAL(BV_INC_EVAL) \
    RULE(ALL, BV_INC_ELIM) \
  KIND(BV_MUL, rewrite_bv_mul) \
    EVAL(BV_MUL_EVAL) \
    RULE(FROM1, BV_MUL_EVAL) \
    RULE(FROM1, BV_MUL_SPECIAL_CONST) \
    RULE(FROM1, BV_MUL_CONST) \
    RULE(FROM1, BV_MUL_BV1) \
    RULE(FROM2, BV_MUL_CONST_ADD) \
    RULE(FROM2, BV_MUL_ONES) \
    RULE(FROM2, BV_MUL_NEG) \
    RULE(FROM2, BV_MUL_ITE) \
  KIND(BV_NAND, rewrite_bv_nand) \
    EVAL(BV_NAND_EVAL) \
    RULE(ALL, BV_NAND_ELIM) \
  KIND(BV_NEG, rewrite_bv_neg) \
    EVAL(BV_NEG_EVAL) \
    RULE(ALL, BV_NEG_ELIM) \
  KIND(BV_NEGO, rewrite_bv_nego) \
    EVAL(BV_NEGO_EVAL) \
    RULE(ALL, BV_NEGO_ELIM) \
  KIND(BV_NOR, rewrite_bv_nor) \
    EVAL(BV_NOR_EVAL) \
    RULE(ALL, BV_NOR_ELIM) \
  KIND(BV_NOT, rewrite_bv_not) \
    EVAL(BV_NOT_EVAL) \
    RULE(FROM1, BV_NOT_EVAL) \
    RULE(FROM1, BV_NOT_BV_NOT) \
    RULE(FROM2, BV_NOT_BV_NEG) \
    RULE(AT3, NORM_BV_NOT_OR_SHL) \
  KIND(BV_OR, rewrite_bv_or) \
    EVAL(BV_OR_EVAL) \
    RULE(ALL, BV_OR_ELIM) \
  KIND(BV_REDAND, rewrite_bv_redand) \
    EVAL(BV_REDAND_EVAL) \
    RULE(ALL, BV_REDAND_ELIM) \
  KIND(BV_REDOR, rewrite_bv_redor) \
    EVAL(BV_REDOR_EVAL) \
    RULE(ALL, BV_REDOR_ELIM) \
  KIND(BV_REDXOR, rewrite_bv_redxor) \
    EVAL(BV_REDXOR_EVAL) \
    RULE(ALL, BV_REDXOR_ELIM) \
  KIND(BV_REPEAT, rewrite_bv_repeat) \
    EVAL(BV_REPEAT_EVAL) \
    RULE(ALL, BV_REPEAT_ELIM) \
  KIND(BV_ROL, rewrite_bv_rol) \
    EVAL(BV_ROL_EVAL) \
    RULE(ALL, BV_ROL_ELIM) \
  KIND(BV_ROLI, rewrite_bv_roli) \
    EVAL(BV_ROLI_EVAL) \
    RULE(ALL, BV_ROLI_ELIM) \
  KIND(BV_ROR, rewrite_bv_ror) \
    EVAL(BV_ROR_EVAL) \
    RULE(ALL, BV_ROR_ELIM) \
  KIND(BV_RORI, rewrite_bv_rori) \
    EVAL(BV_RORI_EVAL) \
    RULE(ALL, BV_RORI_ELIM) \
  KIND(BV_SADDO, rewrite_bv_saddo) \
    EVAL(BV_SADDO_EVAL) \
    RULE(ALL, BV_SADDO_ELIM) \
  KIND(BV_SDIV, rewrite_bv_sdiv) \
    EVAL(BV_SDIV_EVAL) \
    RULE(ALL, BV_SDIV_ELIM) \
  KIND(BV_SDIVO, rewrite_bv_sdivo) \
    EVAL(BV_SDIVO_EVAL) \
    RULE(ALL, BV_SDIVO_ELIM) \
  KIND(BV_SGE, rewrite_bv_sge) \
    EVAL(BV_SGE_EVAL) \
    RULE(ALL, BV_SGE_ELIM) \
  KIND(BV_SGT, rewrite_bv_sgt) \
    EVAL(BV_SGT_EVAL) \
    RULE(ALL, BV_SGT_ELIM) \
  KIND(BV_SHL, rewrite_bv_shl) \
    EVAL(BV_SHL_EVAL) \
    RULE(FROM1, BV_SHL_EVAL) \
    RULE(FROM1, BV_SHL_SPECIAL_CONST) \
    RULE(FROM1, BV_SHL_CONST) \
    RULE(AT3, NORM_BV_SHL_NEG) \
  KIND(BV_SHR, rewrite_bv_shr) \
    EVAL(BV_SHR_EVAL) \
    RULE(FROM1, BV_SHR_EVAL) \
    RULE(FROM1, BV_SHR_SPECIAL_CONST) \
    RULE(FROM1, BV_SHR_CONST) \
    RULE(FROM1, BV_SHR_SAME) \
    RULE(FROM1, BV_SHR_NOT) \
  KIND(BV_SIGN_EXTEND, rewrite_bv_sign_extend) \
    EVAL(BV_SIGN_EXTEND_EVAL) \
    RULE(ALL, BV_SIGN_EXTEND_ELIM) \
  KIND(BV_SLE, rewrite_bv_sle) \
    EVAL(BV_SLE_EVAL) \
    RULE(ALL, BV_SLE_ELIM) \
  KIND(BV_SLT, rewrite_bv_slt) \
    EVAL(BV_SLT_EVAL) \
    RULE(FROM1, BV_SLT_EVAL) \
    RULE(FROM1, BV_SLT_SPECIAL_CONST) \
    RULE(FROM1, BV_SLT_SAME) \
    RULE(FROM1, BV_SLT_BV1) \
    RULE(FROM1, BV_SLT_ITE) \
    RULE(FROM2, BV_SLT_CONCAT) \
    RULE(FROM2, BV_SLT_BV_UDIV1) \
  KIND(BV_SMOD, rewrite_bv_smod) \
    EVAL(BV_SMOD_EVAL) \
    RULE(ALL, BV_SMOD_ELIM) \
  KIND(BV_SMULO, rewrite_bv_smulo) \
    EVAL(BV_SMULO_EVAL) \
    RULE(ALL, BV_SMULO_ELIM) \
  KIND(BV_SREM, rewrite_bv_srem) \
    EVAL(BV_SREM_EVAL) \
    RULE(ALL, BV_SREM_ELIM) \
  KIND(BV_SSUBO, rewrite_bv_ssubo) \
    EVAL(BV_SSUBO_EVAL) \
    RULE(ALL, BV_SSUBO_ELIM) \
  KIND(BV_SUB, rewrite_bv_sub) \
    EVAL(BV_SUB_EVAL) \
    RULE(ALL, BV_SUB_ELIM) \
  KIND(BV_UADDO, rewrite_bv_uaddo) \
    EVAL(BV_UADDO_EVAL) \
    RULE(ALL, BV_UADDO_ELIM) \
  KIND(BV_UDIV, rewrite_bv_udiv) \
    EVAL(BV_UDIV_EVAL) \
    RULE(FROM1, BV_UDIV_EVAL) \
    RULE(FROM1, BV_UDIV_SPECIAL_CONST) \
    RULE(FROM1, BV_UDIV_BV1) \
    RULE(FROM1, BV_UDIV_SAME) \
    RULE(FROM1, BV_UDIV_POW2) \
    RULE(FROM2, BV_UDIV_ITE) \
  KIND(BV_UGE, rewrite_bv_uge) \
    EVAL(BV_UGE_EVAL) \
    RULE(ALL, BV_UGE_ELIM) \
  KIND(BV_UGT, rewrite_bv_ugt) \
    EVAL(BV_UGT_EVAL) \
    RULE(ALL, BV_UGT_ELIM) \
  KIND(BV_ULE, rewrite_bv_ule) \
    EVAL(BV_ULE_EVAL) \
    RULE(ALL, BV_ULE_ELIM) \
  KIND(BV_ULT, rewrite_bv_ult) \
    EVAL(BV_ULT_EVAL) \
    RULE(FROM1, BV_ULT_EVAL) \
    RULE(FROM1, BV_ULT_SPECIAL_CONST) \
    RULE(FROM1, BV_ULT_SAME) \
    RULE(FROM1, BV_ULT_BV1) \
    RULE(FROM1, BV_ULT_ITE) \
    RULE(FROM2, BV_ULT_CONCAT) \
  KIND(BV_UMULO, rewrite_bv_umulo) \
    EVAL(BV_UMULO_EVAL) \
    RULE(ALL, BV_UMULO_ELIM) \
  KIND(BV_UREM, rewrite_bv_urem) \
    EVAL(BV_UREM_EVAL) \
    RULE(FROM1, BV_UREM_EVAL) \
    RULE(FROM1, BV_UREM_SPECIAL_CONST) \
    RULE(FROM1, BV_UREM_SAME) \
    RULE(FROM1, BV_UREM_BV1) \
  KIND(BV_USUBO, rewrite_bv_usubo) \
    EVAL(BV_USUBO_EVAL) \
    RULE(ALL, BV_USUBO_ELIM) \
  KIND(BV_XNOR, rewrite_bv_xnor) \
    EVAL(BV_XNOR_EVAL) \
    RULE(ALL, BV_XNOR_ELIM) \
  KIND(BV_XOR, rewrite_bv_xor) \
    EVAL(BV_XOR_EVAL) \
    RULE(FROM1, BV_XOR_EVAL) \
    RULE(FROM1, BV_XOR_SAME) \
    RULE(FROM1, BV_XOR_SPECIAL_CONST) \
  KIND(BV_ZERO_EXTEND, rewrite_bv_zero_extend) \
    EVAL(BV_ZERO_EXTEND_EVAL) \
    RULE(ALL, BV_ZERO_EXTEND_ELIM) \
  KIND(FP_ABS, rewrite_fp_abs) \
    EVAL(FP_ABS_EVAL) \
    RULE(FROM1, FP_ABS_EVAL) \
    RULE(FROM1, FP_ABS_ABS_NEG) \
  KIND(FP_ADD, rewrite_fp_add) \
    EVAL(FP_ADD_EVAL) \
    RULE(FROM1, FP_ADD_EVAL) \
  KIND(FP_DIV, rewrite_fp_div) \
    EVAL(FP_DIV_EVAL) \
    RULE(FROM1, FP_DIV_EVAL) \
  KIND(FP_EQUAL, rewrite_fp_equal) \
    RULE(ALL, FP_EQUAL_ELIM) \
  KIND(FP_FMA, rewrite_fp_fma) \
    EVAL(FP_FMA_EVAL) \
    RULE(FROM1, FP_FMA_EVAL) \
  KIND(FP_FP, rewrite_fp_fp) \
    RULE(ALL, FP_FP_ELIM) \
  KIND(FP_GEQ, rewrite_fp_geq) \
    RULE(ALL, FP_GEQ_ELIM) \
  KIND(FP_GT, rewrite_fp_gt) \
    RULE(ALL, FP_GT_ELIM) \
  KIND(FP_IS_INF, rewrite_fp_is_inf) \
    EVAL(FP_IS_INF_EVAL) \
    RULE(FROM1, FP_IS_INF_EVAL) \
    RULE(FROM1, FP_IS_INF_ABS_NEG) \
  KIND(FP_IS_NAN, rewrite_fp_is_nan) \
    EVAL(FP_IS_NAN_EVAL) \
    RULE(FROM1, FP_IS_NAN_EVAL) \
    RULE(FROM1, FP_IS_NAN_ABS_NEG) \
  KIND(FP_IS_NEG, rewrite_fp_is_neg) \
    EVAL(FP_IS_NEG_EVAL) \
    RULE(FROM1, FP_IS_NEG_EVAL) \
  KIND(FP_IS_NORMAL, rewrite_fp_is_normal) \
    EVAL(FP_IS_NORM_EVAL) \
    RULE(FROM1, FP_IS_NORM_EVAL) \
    RULE(FROM1, FP_IS_NORM_ABS_NEG) \
  KIND(FP_IS_POS, rewrite_fp_is_pos) \
    EVAL(FP_IS_POS_EVAL) \
    RULE(FROM1, FP_IS_POS_EVAL) \
  KIND(FP_IS_SUBNORMAL, rewrite_fp_is_subnormal) \
    EVAL(FP_IS_SUBNORM_EVAL) \
    RULE(FROM1, FP_IS_SUBNORM_EVAL) \
    RULE(FROM1, FP_IS_SUBNORM_ABS_NEG) \
  KIND(FP_IS_ZERO, rewrite_fp_is_zero) \
    EVAL(FP_IS_ZERO_EVAL) \
    RULE(FROM1, FP_IS_ZERO_EVAL) \
    RULE(FROM1, FP_IS_ZERO_ABS_NEG) \
  KIND(FP_LEQ, rewrite_fp_leq) \
    EVAL(FP_LEQ_EVAL) \
    RULE(FROM1, FP_LEQ_EVAL) \
    RULE(FROM1, FP_LEQ_EQ) \
  KIND(FP_LT, rewrite_fp_lt) \
    EVAL(FP_LT_EVAL) \
    RULE(FROM1, FP_LT_EVAL) \
    RULE(FROM1, FP_LT_EQ) \
  KIND(FP_MAX, rewrite_fp_max) \
    RULE(FROM1, FP_MAX_EQ) \
  KIND(FP_MIN, rewrite_fp_min) \
    RULE(FROM1, FP_MIN_EQ) \
  KIND(FP_MUL, rewrite_fp_mul) \
    EVAL(FP_MUL_EVAL) \
    RULE(FROM1, FP_MUL_EVAL) \
  KIND(FP_NEG, rewrite_fp_neg) \
    EVAL(FP_NEG_EVAL) \
    RULE(FROM1, FP_NEG_EVAL) \
    RULE(FROM1, FP_NEG_NEG) \
  KIND(FP_REM, rewrite_fp_rem) \
    EVAL(FP_REM_EVAL) \
    RULE(FROM1, FP_REM_EVAL) \
    RULE(FROM1, FP_REM_SAME_DIV) \
    RULE(FROM1, FP_REM_ABS_NEG) \
    RULE(FROM1, FP_REM_NEG) \
  KIND(FP_RTI, rewrite_fp_rti) \
    EVAL(FP_RTI_EVAL) \
    RULE(FROM1, FP_RTI_EVAL) \
  KIND(FP_SQRT, rewrite_fp_sqrt) \
    EVAL(FP_SQRT_EVAL) \
    RULE(FROM1, FP_SQRT_EVAL) \
  KIND(FP_SUB, rewrite_fp_sub) \
    RULE(ALL, FP_SUB_ELIM) \
  KIND(FP_TO_FP_FROM_BV, rewrite_fp_to_fp_from_bv) \
    EVAL(FP_TO_FP_FROM_BV_EVAL) \
    RULE(FROM1, FP_TO_FP_FROM_BV_EVAL) \
  KIND(FP_TO_FP_FROM_FP, rewrite_fp_to_fp_from_fp) \
    EVAL(FP_TO_FP_FROM_FP_EVAL) \
    RULE(FROM1, FP_TO_FP_FROM_FP_EVAL) \
  KIND(FP_TO_FP_FROM_SBV, rewrite_fp_to_fp_from_sbv) \
    EVAL(FP_TO_FP_FROM_SBV_EVAL) \
    RULE(FROM1, FP_TO_FP_FROM_SBV_EVAL) \
    RULE(FROM1, FP_TO_FP_FROM_SBV_BV1_ELIM) \
  KIND(FP_TO_FP_FROM_UBV, rewrite_fp_to_fp_from_ubv) \
    EVAL(FP_TO_FP_FROM_UBV_EVAL) \
    RULE(FROM1, FP_TO_FP_FROM_UBV_EVAL) \
  KIND(SELECT, rewrite_select) \
    RULE(FROM1, ARRAY_PROP_SELECT) \
  KIND(STORE, rewrite_store) \
  KIND(EXISTS, rewrite_exists) \
    RULE(ALL, EXISTS_ELIM) \
  KIND(FORALL, rewrite_forall) \
  KIND(APPLY, rewrite_apply) \
  KIND(LAMBDA, rewrite_lambda)
// clang-format on
