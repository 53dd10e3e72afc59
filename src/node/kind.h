// The closed set of node kinds and the constant table that describes them.
// How many children or indices a kind has, how it folds, how it is named,
// which theory it belongs to and how the layers above classify it are read
// from this table, so that a fact about a kind is written in its row alone.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>

namespace vorx::node {

// Says how an application written with more operands than the row allows is folded into nodes of
// the row's arity. The values are plain numbers, not bits, so a kind has exactly one and must be
// compared with ==: as a mask, CHAINABLE (3) would look like LEFT_ASSOC and RIGHT_ASSOC together.
enum class KindAttribute : uint32_t
{
  // No folding is stated. The child count is then the whole story: ITE takes its 3 children and
  // nothing else.
  NONE = 0,
  // (bvadd a b c) reads as (bvadd (bvadd a b) c).
  LEFT_ASSOC = 1,
  // (=> a b c) reads as (=> a (=> b c)). The binders carry it as well, since a list of bound
  // variables nests the same way: forall x y over a body is forall x of forall y of that body,
  // each node binding one variable.
  RIGHT_ASSOC = 2,
  // (= a b c) holds when neighbours are related: (= a b) and (= b c).
  CHAINABLE = 3,
  // Relates each pair of operands, not just neighbours, so 3 operands give 3 pairs and 4 give 6.
  // DISTINCT alone has it.
  PAIRWISE = 4,
};

/** The theory of a kind; CORE holds the structural and polymorphic kinds. */
enum class Theory : uint8_t
{
  CORE,
  BOOL,
  BV,
  // Filed by operator, not by result sort: FP_TO_SBV and FP_TO_UBV belong here although they yield
  // bit-vectors.
  FP,
  ARRAY,
  QUANT,
  // LAMBDA sits here and not under QUANT, so code looking for variable binders has to test the
  // BINDER flag, not the theory.
  FUN,
};

/** The classifications of a kind, one bit each (the flags column). */
namespace kind_flag {
// Unscoped, so that a row can write ELIM|PRED without casts. The result of | is an int, which the
// table narrows back to uint8_t; five of the eight bits are taken.
enum : uint8_t
{
  // Shares its name with KindAttribute::NONE, and many rows use both. They do not clash because
  // the table macro qualifies the attribute column, while the flags column is evaluated with this
  // namespace opened.
  NONE = 0,
  // Rewriting replaces it at every level, level 0 included, so the solvers,
  // the bit-blaster and the value computation never see it.
  ELIM = 1 << 0,
  // Its result is Boolean, whatever the sorts of its operands.
  PRED = 1 << 1,
  // A term that its own theory decides; the Boolean and bit-vector layers
  // take it as an input.
  LEAF = 1 << 2,
  // Binds the variable that is its first child.
  BINDER = 1 << 3,
  // Its theory's solver registers it (theory_of); the engine hands it over
  // whole, floating-point terms excepted.
  OWNED = 1 << 4,
};
}  // namespace kind_flag

// X(enumerator, SMT-LIB name, children, indices, attribute, commutative,
//   theory, flags). Children 255 marks an n-ary kind. The order is the
// enumeration's order.
// clang-format off
#define VORX_NODE_KINDS(X)                                                     \
  X(NULL_NODE, "", 0, 0, NONE, false, CORE, NONE)                              \
  X(CONSTANT, "", 0, 0, NONE, false, CORE, NONE)                               \
  X(VALUE, "", 0, 0, NONE, false, CORE, NONE)                                  \
  X(VARIABLE, "", 0, 0, NONE, false, CORE, NONE)                               \
  X(DISTINCT, "distinct", 255, 0, PAIRWISE, false, CORE, ELIM|PRED)            \
  X(EQUAL, "=", 2, 0, CHAINABLE, true, CORE, PRED)                             \
  X(ITE, "ite", 3, 0, NONE, false, CORE, NONE)                                 \
  X(AND, "and", 2, 0, LEFT_ASSOC, true, BOOL, PRED)                            \
  X(IMPLIES, "=>", 2, 0, RIGHT_ASSOC, false, BOOL, ELIM|PRED)                  \
  X(NOT, "not", 1, 0, NONE, false, BOOL, PRED)                                 \
  X(OR, "or", 2, 0, LEFT_ASSOC, true, BOOL, ELIM|PRED)                         \
  X(XOR, "xor", 2, 0, LEFT_ASSOC, true, BOOL, ELIM|PRED)                       \
  X(BV_ADD, "bvadd", 2, 0, LEFT_ASSOC, true, BV, NONE)                         \
  X(BV_AND, "bvand", 2, 0, LEFT_ASSOC, true, BV, NONE)                         \
  X(BV_ASHR, "bvashr", 2, 0, NONE, false, BV, NONE)                            \
  X(BV_COMP, "bvcomp", 2, 0, CHAINABLE, true, BV, ELIM)                        \
  X(BV_CONCAT, "concat", 2, 0, LEFT_ASSOC, false, BV, NONE)                    \
  X(BV_DEC, "bvdec", 1, 0, NONE, false, BV, ELIM)                              \
  X(BV_EXTRACT, "extract", 1, 2, NONE, false, BV, NONE)                        \
  X(BV_INC, "bvinc", 1, 0, NONE, false, BV, ELIM)                              \
  X(BV_MUL, "bvmul", 2, 0, LEFT_ASSOC, true, BV, NONE)                         \
  X(BV_NAND, "bvnand", 2, 0, NONE, true, BV, ELIM)                             \
  X(BV_NEG, "bvneg", 1, 0, NONE, false, BV, ELIM)                              \
  X(BV_NEGO, "bvnego", 1, 0, NONE, false, BV, ELIM|PRED)                       \
  X(BV_NOR, "bvnor", 2, 0, NONE, true, BV, ELIM)                               \
  X(BV_NOT, "bvnot", 1, 0, NONE, false, BV, NONE)                              \
  X(BV_OR, "bvor", 2, 0, LEFT_ASSOC, true, BV, ELIM)                           \
  X(BV_REDAND, "bvredand", 1, 0, NONE, false, BV, ELIM)                        \
  X(BV_REDOR, "bvredor", 1, 0, NONE, false, BV, ELIM)                          \
  X(BV_REDXOR, "bvredxor", 1, 0, NONE, false, BV, ELIM)                        \
  X(BV_REPEAT, "repeat", 1, 1, NONE, false, BV, ELIM)                          \
  X(BV_ROL, "bvrol", 2, 0, NONE, false, BV, ELIM)                              \
  X(BV_ROLI, "rotate_left", 1, 1, NONE, false, BV, ELIM)                       \
  X(BV_ROR, "bvror", 2, 0, NONE, false, BV, ELIM)                              \
  X(BV_RORI, "rotate_right", 1, 1, NONE, false, BV, ELIM)                      \
  X(BV_SADDO, "bvsaddo", 2, 0, NONE, true, BV, ELIM|PRED)                      \
  X(BV_SDIV, "bvsdiv", 2, 0, NONE, false, BV, ELIM)                            \
  X(BV_SDIVO, "bvsdivo", 2, 0, NONE, false, BV, ELIM|PRED)                     \
  X(BV_SGE, "bvsge", 2, 0, NONE, false, BV, ELIM|PRED)                         \
  X(BV_SGT, "bvsgt", 2, 0, NONE, false, BV, ELIM|PRED)                         \
  X(BV_SHL, "bvshl", 2, 0, NONE, false, BV, NONE)                              \
  X(BV_SHR, "bvlshr", 2, 0, NONE, false, BV, NONE)                             \
  X(BV_SIGN_EXTEND, "sign_extend", 1, 1, NONE, false, BV, ELIM)                \
  X(BV_SLE, "bvsle", 2, 0, NONE, false, BV, ELIM|PRED)                         \
  X(BV_SLT, "bvslt", 2, 0, NONE, false, BV, PRED)                              \
  X(BV_SMOD, "bvsmod", 2, 0, NONE, false, BV, ELIM)                            \
  X(BV_SMULO, "bvsmulo", 2, 0, NONE, false, BV, ELIM|PRED)                     \
  X(BV_SREM, "bvsrem", 2, 0, NONE, false, BV, ELIM)                            \
  X(BV_SSUBO, "bvssubo", 2, 0, NONE, false, BV, ELIM|PRED)                     \
  X(BV_SUB, "bvsub", 2, 0, NONE, false, BV, ELIM)                              \
  X(BV_UADDO, "bvuaddo", 2, 0, NONE, true, BV, ELIM|PRED)                      \
  X(BV_UDIV, "bvudiv", 2, 0, NONE, false, BV, NONE)                            \
  X(BV_UGE, "bvuge", 2, 0, NONE, false, BV, ELIM|PRED)                         \
  X(BV_UGT, "bvugt", 2, 0, NONE, false, BV, ELIM|PRED)                         \
  X(BV_ULE, "bvule", 2, 0, NONE, false, BV, ELIM|PRED)                         \
  X(BV_ULT, "bvult", 2, 0, NONE, false, BV, PRED)                              \
  X(BV_UMULO, "bvumulo", 2, 0, NONE, true, BV, ELIM|PRED)                      \
  X(BV_UREM, "bvurem", 2, 0, NONE, false, BV, NONE)                            \
  X(BV_USUBO, "bvusubo", 2, 0, NONE, false, BV, ELIM|PRED)                     \
  X(BV_XNOR, "bvxnor", 2, 0, NONE, true, BV, ELIM)                             \
  X(BV_XOR, "bvxor", 2, 0, LEFT_ASSOC, true, BV, NONE)                         \
  X(BV_ZERO_EXTEND, "zero_extend", 1, 1, NONE, false, BV, ELIM)                \
  X(FP_ABS, "fp.abs", 1, 0, NONE, false, FP, NONE)                             \
  X(FP_ADD, "fp.add", 3, 0, NONE, false, FP, NONE)                             \
  X(FP_DIV, "fp.div", 3, 0, NONE, false, FP, NONE)                             \
  X(FP_EQUAL, "fp.eq", 2, 0, CHAINABLE, false, FP, ELIM|PRED|LEAF|OWNED) \
  X(FP_FMA, "fp.fma", 4, 0, NONE, false, FP, NONE)                             \
  X(FP_FP, "fp", 3, 0, NONE, false, FP, ELIM)                                  \
  X(FP_GEQ, "fp.geq", 2, 0, CHAINABLE, false, FP, ELIM|PRED)                   \
  X(FP_GT, "fp.gt", 2, 0, CHAINABLE, false, FP, ELIM|PRED)                     \
  X(FP_IS_INF, "fp.isInfinite", 1, 0, NONE, false, FP, PRED|LEAF|OWNED)        \
  X(FP_IS_NAN, "fp.isNaN", 1, 0, NONE, false, FP, PRED|LEAF|OWNED)             \
  X(FP_IS_NEG, "fp.isNegative", 1, 0, NONE, false, FP, PRED|LEAF|OWNED)        \
  X(FP_IS_NORMAL, "fp.isNormal", 1, 0, NONE, false, FP, PRED|LEAF|OWNED)       \
  X(FP_IS_POS, "fp.isPositive", 1, 0, NONE, false, FP, PRED|LEAF|OWNED)        \
  X(FP_IS_SUBNORMAL, "fp.isSubnormal", 1, 0, NONE, false, FP, PRED|LEAF|OWNED) \
  X(FP_IS_ZERO, "fp.isZero", 1, 0, NONE, false, FP, PRED|LEAF|OWNED)           \
  X(FP_LEQ, "fp.leq", 2, 0, CHAINABLE, false, FP, PRED|LEAF|OWNED)             \
  X(FP_LT, "fp.lt", 2, 0, CHAINABLE, false, FP, PRED|LEAF|OWNED)               \
  X(FP_MAX, "fp.max", 2, 0, NONE, false, FP, NONE)                             \
  X(FP_MIN, "fp.min", 2, 0, NONE, false, FP, NONE)                             \
  X(FP_MUL, "fp.mul", 3, 0, NONE, false, FP, NONE)                             \
  X(FP_NEG, "fp.neg", 1, 0, NONE, false, FP, NONE)                             \
  X(FP_REM, "fp.rem", 2, 0, NONE, false, FP, NONE)                             \
  X(FP_RTI, "fp.roundToIntegral", 2, 0, NONE, false, FP, NONE)                 \
  X(FP_SQRT, "fp.sqrt", 2, 0, NONE, false, FP, NONE)                           \
  X(FP_SUB, "fp.sub", 3, 0, NONE, false, FP, ELIM)                             \
  X(FP_TO_FP_FROM_BV, "to_fp", 1, 2, NONE, false, FP, NONE)                    \
  X(FP_TO_FP_FROM_FP, "to_fp", 2, 2, NONE, false, FP, NONE)                    \
  X(FP_TO_FP_FROM_SBV, "to_fp", 2, 2, NONE, false, FP, NONE)                   \
  X(FP_TO_FP_FROM_UBV, "to_fp_unsigned", 2, 2, NONE, false, FP, NONE)          \
  X(FP_TO_SBV, "fp.to_sbv", 2, 1, NONE, false, FP, LEAF|OWNED)                 \
  X(FP_TO_UBV, "fp.to_ubv", 2, 1, NONE, false, FP, LEAF|OWNED)                 \
  X(CONST_ARRAY, "", 1, 0, NONE, false, ARRAY, NONE)                           \
  X(SELECT, "select", 2, 0, NONE, false, ARRAY, LEAF|OWNED)                    \
  X(STORE, "store", 3, 0, NONE, false, ARRAY, OWNED)                           \
  X(EXISTS, "exists", 2, 0, RIGHT_ASSOC, false, QUANT, ELIM|PRED|LEAF|BINDER)  \
  X(FORALL, "forall", 2, 0, RIGHT_ASSOC, false, QUANT, PRED|LEAF|BINDER|OWNED) \
  X(APPLY, "", 255, 0, NONE, false, FUN, LEAF|OWNED)                           \
  X(LAMBDA, "lambda", 2, 0, RIGHT_ASSOC, false, FUN, BINDER)
// clang-format on

enum class Kind : uint8_t
{
// Keeps the first column and lets the variadic part swallow the other seven.
#define VORX_KIND_ENUM(name, ...) name,
  // Values count up from 0 in list order (NULL_NODE 0, CONSTANT 1, VALUE 2), and the table below
  // expands the same list, so a kind's value is also its row index. Inserting a row in the middle
  // renumbers the kinds after it.
  VORX_NODE_KINDS(VORX_KIND_ENUM)
#undef VORX_KIND_ENUM
};

// One row of the table, filled by position. The field order must match the order in
// VORX_KIND_INFO: neighbours such as the two counts or the two names have the same type, so
// swapping them would still compile and silently exchange their meaning.
struct KindInfo
{
  // The largest uint8_t, used as a marker instead of a count, so a fixed arity has to stay below
  // it.
  static constexpr uint8_t s_nary = 255;

  // Children per node once folding is done. For s_nary the real number is known only to the
  // record, which stores its child count in the payload.
  uint8_t num_children;
  // Numerals that are part of the operator rather than terms, such as the 7 and 0 in ((_ extract 7
  // 0) x).
  uint8_t num_indices;
  // Made from the enumerator by the preprocessor, so a filled row never has null here. A missing
  // row is value-initialized and does, which is what the static_assert in kind.cpp detects.
  const char* enum_name;
  // Not a unique key: three conversion kinds share "to_fp", so this text alone cannot be mapped
  // back to a kind.
  const char* smt2_name;
  KindAttribute attribute;
  bool commutative;
  Theory theory;
  // Union of kind_flag bits. FP_EQUAL, with ELIM|PRED|LEAF|OWNED, holds 1 + 2 + 4 + 16 = 23.
  uint8_t flags;

  // True for n-ary kinds too, as 255 is not 0. NodeData uses it to decide whether the payload
  // starts with a child count, so it describes the layout even when an n-ary node has few
  // children.
  constexpr bool has_children() const { return num_children != 0; }
  constexpr bool is_nary() const { return num_children == s_nary; }
  // Also fixes the layout: an indexed record has an index count and the indices behind its
  // children.
  constexpr bool is_indexed() const { return num_indices != 0; }
  constexpr bool is_eliminated() const { return flags & kind_flag::ELIM; }
  // False does not mean the term is not Boolean: an ITE, SELECT or constant can have Boolean sort
  // without this flag. Ask the node's type for that.
  constexpr bool is_predicate() const { return flags & kind_flag::PRED; }
  // Independent of is_owned(): STORE is owned but no leaf, EXISTS is a leaf but not owned.
  constexpr bool is_theory_leaf() const { return flags & kind_flag::LEAF; }
  constexpr bool is_binder() const { return flags & kind_flag::BINDER; }
  constexpr bool is_owned() const { return flags & kind_flag::OWNED; }
};

/** The row count followed by one row per kind, indexed by the kind's value. */
struct KindInfoTable
{
  // Must equal the array extent. Together with the assertions in kind.cpp it ties the list to the
  // table: surplus rows do not fit the array, and missing ones leave a null name at the end.
  uint64_t size;
  std::array<KindInfo, 100> rows;

  // No range check is made, so the kind must be one of the enumerators. The stream operator, which
  // accepts stray values, compares with size before it comes here.
  constexpr const KindInfo& operator[](Kind kind) const
  {
    return rows[static_cast<uint8_t>(kind)];
  }
};

// Built at compile time and shared by all translation units. Each row turns into one braced
// initializer: BV_EXTRACT gives {1, 2, "BV_EXTRACT", "extract", NONE, false, BV, 0}. The flags go
// through a lambda called on the spot, which confines the using-directive to that single
// expression.
inline constexpr KindInfoTable s_info = {100,
                                         {{
#define VORX_KIND_INFO(name, smt2, children, indices, attr, comm, th, fl)      \
  {children, indices, #name, smt2, KindAttribute::attr, comm, Theory::th, [] { \
     using namespace kind_flag;                                                \
     return static_cast<uint8_t>(fl);                                          \
   }()},
                                             VORX_NODE_KINDS(VORX_KIND_INFO)
#undef VORX_KIND_INFO
                                         }}};

/** Writes the enumeration name of the kind (for example "BV_EXTRACT"). */
std::ostream& operator<<(std::ostream& out, Kind kind);

}  // namespace vorx::node
