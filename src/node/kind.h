// The closed set of node kinds and the constant table that describes them.
// Everything that needs to know how many children or indices a kind has, how
// it folds or how it is named reads this table; nothing decides it by itself.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>

namespace vorx::node {

enum class KindAttribute : uint32_t
{
  NONE        = 0,
  LEFT_ASSOC  = 1,
  RIGHT_ASSOC = 2,
  CHAINABLE   = 3,
  PAIRWISE    = 4,
};

// X(enumerator, SMT-LIB name, children, indices, attribute, commutative).
// Children 255 marks an n-ary kind. The order is the enumeration's order.
#define VORX_NODE_KINDS(X)                                        \
  X(NULL_NODE, "", 0, 0, NONE, false)                             \
  X(CONSTANT, "", 0, 0, NONE, false)                              \
  X(VALUE, "", 0, 0, NONE, false)                                 \
  X(VARIABLE, "", 0, 0, NONE, false)                              \
  X(DISTINCT, "distinct", 255, 0, PAIRWISE, false)                \
  X(EQUAL, "=", 2, 0, CHAINABLE, true)                            \
  X(ITE, "ite", 3, 0, NONE, false)                                \
  X(AND, "and", 2, 0, LEFT_ASSOC, true)                           \
  X(IMPLIES, "=>", 2, 0, RIGHT_ASSOC, false)                      \
  X(NOT, "not", 1, 0, NONE, false)                                \
  X(OR, "or", 2, 0, LEFT_ASSOC, true)                             \
  X(XOR, "xor", 2, 0, LEFT_ASSOC, true)                           \
  X(BV_ADD, "bvadd", 2, 0, LEFT_ASSOC, true)                      \
  X(BV_AND, "bvand", 2, 0, LEFT_ASSOC, true)                      \
  X(BV_ASHR, "bvashr", 2, 0, NONE, false)                         \
  X(BV_COMP, "bvcomp", 2, 0, CHAINABLE, true)                     \
  X(BV_CONCAT, "concat", 2, 0, LEFT_ASSOC, false)                 \
  X(BV_DEC, "bvdec", 1, 0, NONE, false)                           \
  X(BV_EXTRACT, "extract", 1, 2, NONE, false)                     \
  X(BV_INC, "bvinc", 1, 0, NONE, false)                           \
  X(BV_MUL, "bvmul", 2, 0, LEFT_ASSOC, true)                      \
  X(BV_NAND, "bvnand", 2, 0, NONE, true)                          \
  X(BV_NEG, "bvneg", 1, 0, NONE, false)                           \
  X(BV_NEGO, "bvnego", 1, 0, NONE, false)                         \
  X(BV_NOR, "bvnor", 2, 0, NONE, true)                            \
  X(BV_NOT, "bvnot", 1, 0, NONE, false)                           \
  X(BV_OR, "bvor", 2, 0, LEFT_ASSOC, true)                        \
  X(BV_REDAND, "bvredand", 1, 0, NONE, false)                     \
  X(BV_REDOR, "bvredor", 1, 0, NONE, false)                       \
  X(BV_REDXOR, "bvredxor", 1, 0, NONE, false)                     \
  X(BV_REPEAT, "repeat", 1, 1, NONE, false)                       \
  X(BV_ROL, "bvrol", 2, 0, NONE, false)                           \
  X(BV_ROLI, "rotate_left", 1, 1, NONE, false)                    \
  X(BV_ROR, "bvror", 2, 0, NONE, false)                           \
  X(BV_RORI, "rotate_right", 1, 1, NONE, false)                   \
  X(BV_SADDO, "bvsaddo", 2, 0, NONE, true)                        \
  X(BV_SDIV, "bvsdiv", 2, 0, NONE, false)                         \
  X(BV_SDIVO, "bvsdivo", 2, 0, NONE, false)                       \
  X(BV_SGE, "bvsge", 2, 0, NONE, false)                           \
  X(BV_SGT, "bvsgt", 2, 0, NONE, false)                           \
  X(BV_SHL, "bvshl", 2, 0, NONE, false)                           \
  X(BV_SHR, "bvlshr", 2, 0, NONE, false)                          \
  X(BV_SIGN_EXTEND, "sign_extend", 1, 1, NONE, false)             \
  X(BV_SLE, "bvsle", 2, 0, NONE, false)                           \
  X(BV_SLT, "bvslt", 2, 0, NONE, false)                           \
  X(BV_SMOD, "bvsmod", 2, 0, NONE, false)                         \
  X(BV_SMULO, "bvsmulo", 2, 0, NONE, false)                       \
  X(BV_SREM, "bvsrem", 2, 0, NONE, false)                         \
  X(BV_SSUBO, "bvssubo", 2, 0, NONE, false)                       \
  X(BV_SUB, "bvsub", 2, 0, NONE, false)                           \
  X(BV_UADDO, "bvuaddo", 2, 0, NONE, true)                        \
  X(BV_UDIV, "bvudiv", 2, 0, NONE, false)                         \
  X(BV_UGE, "bvuge", 2, 0, NONE, false)                           \
  X(BV_UGT, "bvugt", 2, 0, NONE, false)                           \
  X(BV_ULE, "bvule", 2, 0, NONE, false)                           \
  X(BV_ULT, "bvult", 2, 0, NONE, false)                           \
  X(BV_UMULO, "bvumulo", 2, 0, NONE, true)                        \
  X(BV_UREM, "bvurem", 2, 0, NONE, false)                         \
  X(BV_USUBO, "bvusubo", 2, 0, NONE, false)                       \
  X(BV_XNOR, "bvxnor", 2, 0, NONE, true)                          \
  X(BV_XOR, "bvxor", 2, 0, LEFT_ASSOC, true)                      \
  X(BV_ZERO_EXTEND, "zero_extend", 1, 1, NONE, false)             \
  X(FP_ABS, "fp.abs", 1, 0, NONE, false)                          \
  X(FP_ADD, "fp.add", 3, 0, NONE, false)                          \
  X(FP_DIV, "fp.div", 3, 0, NONE, false)                          \
  X(FP_EQUAL, "fp.eq", 2, 0, CHAINABLE, false)                    \
  X(FP_FMA, "fp.fma", 4, 0, NONE, false)                          \
  X(FP_FP, "fp", 3, 0, NONE, false)                               \
  X(FP_GEQ, "fp.geq", 2, 0, CHAINABLE, false)                     \
  X(FP_GT, "fp.gt", 2, 0, CHAINABLE, false)                       \
  X(FP_IS_INF, "fp.isInfinite", 1, 0, NONE, false)                \
  X(FP_IS_NAN, "fp.isNaN", 1, 0, NONE, false)                     \
  X(FP_IS_NEG, "fp.isNegative", 1, 0, NONE, false)                \
  X(FP_IS_NORMAL, "fp.isNormal", 1, 0, NONE, false)               \
  X(FP_IS_POS, "fp.isPositive", 1, 0, NONE, false)                \
  X(FP_IS_SUBNORMAL, "fp.isSubnormal", 1, 0, NONE, false)         \
  X(FP_IS_ZERO, "fp.isZero", 1, 0, NONE, false)                   \
  X(FP_LEQ, "fp.leq", 2, 0, CHAINABLE, false)                     \
  X(FP_LT, "fp.lt", 2, 0, CHAINABLE, false)                       \
  X(FP_MAX, "fp.max", 2, 0, NONE, false)                          \
  X(FP_MIN, "fp.min", 2, 0, NONE, false)                          \
  X(FP_MUL, "fp.mul", 3, 0, NONE, false)                          \
  X(FP_NEG, "fp.neg", 1, 0, NONE, false)                          \
  X(FP_REM, "fp.rem", 2, 0, NONE, false)                          \
  X(FP_RTI, "fp.roundToIntegral", 2, 0, NONE, false)              \
  X(FP_SQRT, "fp.sqrt", 2, 0, NONE, false)                        \
  X(FP_SUB, "fp.sub", 3, 0, NONE, false)                          \
  X(FP_TO_FP_FROM_BV, "to_fp", 1, 2, NONE, false)                 \
  X(FP_TO_FP_FROM_FP, "to_fp", 2, 2, NONE, false)                 \
  X(FP_TO_FP_FROM_SBV, "to_fp", 2, 2, NONE, false)                \
  X(FP_TO_FP_FROM_UBV, "to_fp_unsigned", 2, 2, NONE, false)       \
  X(FP_TO_SBV, "fp.to_sbv", 2, 1, NONE, false)                    \
  X(FP_TO_UBV, "fp.to_ubv", 2, 1, NONE, false)                    \
  X(CONST_ARRAY, "", 1, 0, NONE, false)                           \
  X(SELECT, "select", 2, 0, NONE, false)                          \
  X(STORE, "store", 3, 0, NONE, false)                            \
  X(EXISTS, "exists", 2, 0, RIGHT_ASSOC, false)                   \
  X(FORALL, "forall", 2, 0, RIGHT_ASSOC, false)                   \
  X(APPLY, "", 255, 0, NONE, false)                               \
  X(LAMBDA, "lambda", 2, 0, RIGHT_ASSOC, false)

enum class Kind : uint8_t
{
#define VORX_KIND_ENUM(name, smt2, children, indices, attr, comm) name,
  VORX_NODE_KINDS(VORX_KIND_ENUM)
#undef VORX_KIND_ENUM
};

struct KindInfo
{
  static constexpr uint8_t s_nary = 255;

  uint8_t num_children;
  uint8_t num_indices;
  const char* enum_name;
  const char* smt2_name;
  KindAttribute attribute;
  bool commutative;

  constexpr bool has_children() const { return num_children != 0; }
  constexpr bool is_nary() const { return num_children == s_nary; }
  constexpr bool is_indexed() const { return num_indices != 0; }
};

/** The row count followed by one row per kind, indexed by the kind's value. */
struct KindInfoTable
{
  uint64_t size;
  std::array<KindInfo, 100> rows;

  constexpr const KindInfo& operator[](Kind kind) const
  {
    return rows[static_cast<uint8_t>(kind)];
  }
};

inline constexpr KindInfoTable s_info = {
    100,
    {{
#define VORX_KIND_INFO(name, smt2, children, indices, attr, comm) \
  {children, indices, #name, smt2, KindAttribute::attr, comm},
        VORX_NODE_KINDS(VORX_KIND_INFO)
#undef VORX_KIND_INFO
    }}};

/** Writes the enumeration name of the kind (for example "BV_EXTRACT"). */
std::ostream& operator<<(std::ostream& out, Kind kind);

}  // namespace vorx::node
