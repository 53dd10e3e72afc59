// Evaluation rules: each folds a node whose operands are values into the
// value of the result, and returns the node unchanged otherwise.
#pragma once

#include "rewrite/rewrite_rule.h"

// The Boolean, core and bit-vector kinds with an evaluation rule.
#define VORX_EVAL_RULES(X)                                                     \
  X(AND_EVAL)                                                                  \
  X(EQUAL_EVAL) X(DISTINCT_EVAL) X(IMPLIES_EVAL) X(ITE_EVAL) X(NOT_EVAL) X(    \
      OR_EVAL) X(XOR_EVAL) X(BV_ADD_EVAL) X(BV_AND_EVAL) X(BV_ASHR_EVAL)       \
      X(BV_COMP_EVAL) X(BV_CONCAT_EVAL) X(BV_DEC_EVAL) X(BV_EXTRACT_EVAL) X(   \
          BV_INC_EVAL) X(BV_MUL_EVAL) X(BV_NAND_EVAL) X(BV_NEGO_EVAL)          \
          X(BV_NEG_EVAL) X(BV_NOR_EVAL) X(BV_NOT_EVAL) X(BV_OR_EVAL) X(        \
              BV_REDAND_EVAL) X(BV_REDOR_EVAL) X(BV_REDXOR_EVAL)               \
              X(BV_REPEAT_EVAL) X(BV_ROLI_EVAL) X(BV_ROL_EVAL) X(BV_RORI_EVAL) \
                  X(BV_ROR_EVAL) X(BV_SADDO_EVAL) X(BV_SDIVO_EVAL)             \
                      X(BV_SDIV_EVAL) X(BV_SGE_EVAL) X(BV_SGT_EVAL) X(         \
                          BV_SHL_EVAL) X(BV_SHR_EVAL) X(BV_SIGN_EXTEND_EVAL)   \
                          X(BV_SLE_EVAL) X(BV_SLT_EVAL) X(BV_SMOD_EVAL) X(     \
                              BV_SMULO_EVAL) X(BV_SREM_EVAL) X(BV_SSUBO_EVAL)  \
                              X(BV_SUB_EVAL) X(BV_UADDO_EVAL) X(BV_UDIV_EVAL)  \
                                  X(BV_UGE_EVAL) X(BV_UGT_EVAL) X(BV_ULE_EVAL) \
                                      X(BV_ULT_EVAL) X(BV_UMULO_EVAL)          \
                                          X(BV_UREM_EVAL) X(BV_USUBO_EVAL)     \
                                              X(BV_XNOR_EVAL) X(BV_XOR_EVAL)   \
                                                  X(BV_ZERO_EXTEND_EVAL)

namespace vorx {

// VORX_RULE followed by a semicolon declares a rule, and followed by a body defines it. This
// adapter supplies the semicolon form, so that the list above can be expanded into declarations.
#define VORX_EVAL_DECL(name) VORX_RULE(name);
// Expands to one declaration per listed name. A new evaluation rule therefore needs its name in
// the list and a body in rewrites_eval.cpp, and no separate declaration here. The adapter is
// undefined straight afterwards, but VORX_EVAL_RULES stays visible to files that include this
// header, which can pass their own macro to generate something else from the same names.
VORX_EVAL_RULES(VORX_EVAL_DECL)
#undef VORX_EVAL_DECL

}  // namespace vorx
