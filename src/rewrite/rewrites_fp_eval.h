// Evaluation rules of the floating-point kinds.
#pragma once

#include "rewrite/rewrite_rule.h"

// The operators fp.eq, fp.geq, fp.gt, fp.sub and fp have no entry, because rewrites_fp.h rewrites
// them into other kinds.
#define VORX_FP_EVAL_RULES(X)                                                  \
  X(FP_ABS_EVAL)                                                               \
  X(FP_ADD_EVAL) X(FP_DIV_EVAL) X(FP_FMA_EVAL) X(FP_IS_INF_EVAL)               \
      X(FP_IS_NAN_EVAL) X(FP_IS_NEG_EVAL) X(FP_IS_NORM_EVAL) X(FP_IS_POS_EVAL) \
          X(FP_IS_SUBNORM_EVAL) X(FP_IS_ZERO_EVAL) X(FP_LEQ_EVAL)              \
              X(FP_LT_EVAL) X(FP_MUL_EVAL) X(FP_NEG_EVAL) X(FP_REM_EVAL)       \
                  X(FP_RTI_EVAL) X(FP_SQRT_EVAL) X(FP_TO_FP_FROM_BV_EVAL)      \
                      X(FP_TO_FP_FROM_FP_EVAL) X(FP_TO_FP_FROM_SBV_EVAL)       \
                          X(FP_TO_FP_FROM_UBV_EVAL)

namespace vorx {

#define VORX_FP_EVAL_DECL(name) VORX_RULE(name);
// Declares every listed rule, so a name added to the list needs only a body in
// rewrites_fp_eval.cpp.
VORX_FP_EVAL_RULES(VORX_FP_EVAL_DECL)
#undef VORX_FP_EVAL_DECL

}  // namespace vorx
