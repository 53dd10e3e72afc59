// Rewrite results of given bit-vector terms: a term, the levels it is
// rewritten at, and the expected result, written unrewritten and rewritten at
// the same level. A case naming a rule calls that rule alone.
#include <functional>

#include "rewrite_test_util.h"

namespace vorx::test {
namespace {

using node::Kind;

// Operands shared by the rows of the table. a, b and c have 4 bits, x, y and z have 8, and the
// number in the other names is the width; w65 is one bit wider than a 64-bit word. The term and
// the expected result of a row must be built from the same object, because the results are
// compared as nodes and a constant of another object would be a different operand.
struct Leaves
{
  // Constants of equal type must still be distinct: the row with "another divisor", for example,
  // tells b from c although both have 4 bits.
  explicit Leaves(NodeManager& nm)
      : nm(nm),
        a(nm.mk_const(nm.mk_bv_type(4))),
        b(nm.mk_const(nm.mk_bv_type(4))),
        c(nm.mk_const(nm.mk_bv_type(4))),
        x(nm.mk_const(nm.mk_bv_type(8))),
        y(nm.mk_const(nm.mk_bv_type(8))),
        z(nm.mk_const(nm.mk_bv_type(8))),
        x1(nm.mk_const(nm.mk_bv_type(1))),
        a2(nm.mk_const(nm.mk_bv_type(2))),
        b2(nm.mk_const(nm.mk_bv_type(2))),
        a3(nm.mk_const(nm.mk_bv_type(3))),
        a6(nm.mk_const(nm.mk_bv_type(6))),
        w65(nm.mk_const(nm.mk_bv_type(65)))
  {
  }

  // The indices are the numbers of a parameterised operator, such as the bounds of a slice or the
  // bit count of a zero extension; they stay empty for the other kinds.
  Node mk(Kind kind, std::initializer_list<Node> children,
          std::initializer_list<uint64_t> indices = {})
  {
    return nm.mk_node(kind, children, indices);
  }
  // Picks the negation by the type of the operand, so rows can use one helper for an equality,
  // which is Boolean, and for a bit-vector.
  Node no(const Node& t)
  {
    return mk(t.type().is_bool() ? Kind::NOT : Kind::BV_NOT, {t});
  }
  Node bv(uint64_t w, uint64_t v)
  {
    return nm.mk_value(BitVector::from_ui(w, v));
  }
  Node val(bool v) { return nm.mk_value(v); }
  // Both bounds are included, upper one first, so the result has u - l + 1 bits: ext(x, 4, 0) is 5
  // bits wide.
  Node ext(const Node& t, uint64_t u, uint64_t l)
  {
    return mk(Kind::BV_EXTRACT, {t}, {u, l});
  }
  // The first operand is the high part: in cat(a, b), b fills bits 3 to 0 and a fills bits 7 to 4.
  Node cat(const Node& s, const Node& t) { return mk(Kind::BV_CONCAT, {s, t}); }

  // Held by reference, so the node manager has to outlive the leaves.
  NodeManager& nm;
  Node a, b, c, x, y, z, x1, a2, b2, a3, a6, w65;
};

using Build = std::function<Node(Leaves&)>;

// One row of the table. Term and expected result are stored as functions and not as nodes, because
// the table is static while the leaves belong to a single test object; the nodes come into being
// when the test calls the builders with its own leaves.
struct Case
{
  // Printed with the level when the row fails, so it should tell the row apart from its
  // neighbours.
  const char* what;
  // The expected result is rewritten at the same level as the term, so one row can serve several
  // levels even if the final form differs between them.
  std::vector<uint8_t> levels;
  /** The rule to call alone; null for the whole rewriter. */
  rewrite::RuleFun rule;
  Build term;
  /** Null: the term comes back unchanged. */
  Build expected;
};

// Each rule is its own template instance; taking the address of its _apply lets rows with
// different rules share one field type.
#define VORX_APPLY(K) &RewriteRule<RewriteRuleKind::K>::_apply
// Wraps an expression in a lambda without captures, so nothing is built until the test calls it.
// Inside the expression, l is the lambda's parameter and K the type alias declared in cases().
#define L(...) [](Leaves& l) { return __VA_ARGS__; }

// Read a row with a rule as a statement about that rule and a row without one as a statement about
// the rewriter as a whole, where several rules may act in turn. Division by 4 appears under two
// rules: one gives a shift by 2, the other two zero bits above bits 3 to 2 of the operand. Rows
// without an expected result pin down where a rule must hold back, as times 6 does beside times 8:
// 6 is neither a power of two nor the negation of one at width 4.
const std::vector<Case>&
cases()
{
  using K = Kind;
  // Arithmetic wraps at the operand width. At width 4, 12 is -4, so the product is the negation
  // shifted by 2, and 15 is -1. Division by zero gives ones, so 0 / y is 15 for y = 0 and 0
  // otherwise. That also shapes the positive quotient row: 6 / b is -1 for b = 0 and 0 for b above
  // 6, leaving 0 < b <= 6. With dividend 10 this fails, since 10 / 1 = 10 is negative as a signed
  // value. At width 1, #b0 is the largest signed value.
  static const std::vector<Case> s_cases = {
      // arithmetic
      {"two values are left to BV_ADD_EVAL",
       {1},
       VORX_APPLY(BV_ADD_SPECIAL_CONST),
       L(l.mk(K::BV_ADD, {l.bv(4, 5), l.bv(4, 3)})),
       nullptr},
      {"a sum of values folds",
       {1, 2},
       nullptr,
       L(l.mk(K::BV_ADD, {l.bv(4, 5), l.bv(4, 3)})),
       L(l.bv(4, 8))},
      {"a 1-bit doubling is 0",
       {1, 2},
       VORX_APPLY(BV_ADD_SAME),
       L(l.mk(K::BV_ADD, {l.x1, l.x1})),
       L(l.bv(1, 0))},
      {"an 8-bit doubling is a product",
       {1, 2},
       VORX_APPLY(BV_ADD_SAME),
       L(l.mk(K::BV_ADD, {l.x, l.x})),
       L(l.mk(K::BV_MUL, {l.x, l.bv(8, 2)}))},
      {"constants merge through a sum",
       {1, 2},
       VORX_APPLY(BV_ADD_CONST),
       L(l.mk(K::BV_ADD, {l.bv(4, 1), l.mk(K::BV_ADD, {l.a, l.bv(4, 2)})})),
       L(l.mk(K::BV_ADD, {l.bv(4, 3), l.a}))},
      {"times 8 is a shift by 3",
       {1, 2},
       VORX_APPLY(BV_MUL_SPECIAL_CONST),
       L(l.mk(K::BV_MUL, {l.bv(4, 8), l.a})),
       L(l.mk(K::BV_SHL, {l.a, l.bv(4, 3)}))},
      {"times -4 is a shift of the negation",
       {1, 2},
       VORX_APPLY(BV_MUL_SPECIAL_CONST),
       L(l.mk(K::BV_MUL, {l.bv(4, 12), l.a})),
       L(l.mk(K::BV_SHL, {l.mk(K::BV_NEG, {l.a}), l.bv(4, 2)}))},
      {"times 6 stays",
       {1, 2},
       VORX_APPLY(BV_MUL_SPECIAL_CONST),
       L(l.mk(K::BV_MUL, {l.bv(4, 6), l.a})),
       nullptr},
      {"at width 1, times 1 is the operand",
       {1, 2},
       VORX_APPLY(BV_MUL_SPECIAL_CONST),
       L(l.mk(K::BV_MUL, {l.bv(1, 1), l.x1})),
       L(l.x1)},
      {"0 divided by y",
       {1, 2},
       VORX_APPLY(BV_UDIV_SPECIAL_CONST),
       L(l.mk(K::BV_UDIV, {l.bv(4, 0), l.b})),
       L(l.mk(K::ITE,
              {l.mk(K::EQUAL, {l.b, l.bv(4, 0)}), l.bv(4, 15), l.bv(4, 0)}))},
      {"division by 0",
       {1, 2},
       VORX_APPLY(BV_UDIV_SPECIAL_CONST),
       L(l.mk(K::BV_UDIV, {l.a, l.bv(4, 0)})),
       L(l.bv(4, 15))},
      {"division by 4 is a shift",
       {1, 2},
       VORX_APPLY(BV_UDIV_SPECIAL_CONST),
       L(l.mk(K::BV_UDIV, {l.a, l.bv(4, 4)})),
       L(l.mk(K::BV_SHR, {l.a, l.bv(4, 2)}))},
      {"division by 4 is a slice",
       {1, 2},
       VORX_APPLY(BV_UDIV_POW2),
       L(l.mk(K::BV_UDIV, {l.a, l.bv(4, 4)})),
       L(l.cat(l.bv(2, 0), l.ext(l.a, 3, 2)))},
      {"remainder by 8 is a slice",
       {1, 2},
       VORX_APPLY(BV_UREM_SPECIAL_CONST),
       L(l.mk(K::BV_UREM, {l.a, l.bv(4, 8)})),
       L(l.mk(K::BV_ZERO_EXTEND, {l.ext(l.a, 2, 0)}, {1}))},
      {"x - (x / y) * y is the remainder",
       {1, 2},
       nullptr,
       L(l.mk(K::BV_ADD,
              {l.a,
               l.mk(K::BV_NEG,
                    {l.mk(K::BV_MUL, {l.mk(K::BV_UDIV, {l.a, l.b}), l.b})})})),
       L(l.mk(K::BV_UREM, {l.a, l.b}))},
      {"(-(x / y)) * y + x is the remainder",
       {1, 2},
       VORX_APPLY(BV_ADD_UREM),
       L(l.mk(K::BV_ADD,
              {l.mk(K::BV_MUL,
                    {l.mk(K::BV_NEG, {l.mk(K::BV_UDIV, {l.a, l.b})}), l.b}),
               l.a})),
       L(l.mk(K::BV_UREM, {l.a, l.b}))},
      {"another divisor's negation is no remainder",
       {1, 2},
       VORX_APPLY(BV_ADD_UREM),
       L(l.mk(K::BV_ADD, {l.a, l.mk(K::BV_MUL, {l.mk(K::BV_UDIV, {l.a, l.b}),
                                                l.mk(K::BV_NEG, {l.c})})})),
       nullptr},
      {"one negated conditional is not lifted",
       {2},
       VORX_APPLY(BV_ADD_ITE1),
       L(l.mk(K::BV_ADD,
              {l.no(l.mk(K::ITE, {l.mk(K::EQUAL, {l.a, l.b}), l.c, l.a})),
               l.mk(K::ITE, {l.mk(K::EQUAL, {l.a, l.b}), l.c, l.b})})),
       nullptr},
      {"a plus a shifted by a is a disjunction",
       {1},
       VORX_APPLY(BV_ADD_SHL),
       L(l.mk(K::BV_ADD, {l.a, l.mk(K::BV_SHL, {l.c, l.a})})),
       L(l.mk(K::BV_OR, {l.a, l.mk(K::BV_SHL, {l.c, l.a})}))},
      // bitwise
      {"and with 0",
       {1, 2},
       nullptr,
       L(l.mk(K::BV_AND, {l.bv(4, 0), l.a})),
       L(l.bv(4, 0))},
      {"and with ones",
       {1, 2},
       nullptr,
       L(l.mk(K::BV_AND, {l.a, l.bv(4, 15)})),
       L(l.a)},
      {"and with 6 stays",
       {1, 2},
       VORX_APPLY(BV_AND_SPECIAL_CONST),
       L(l.mk(K::BV_AND, {l.bv(4, 6), l.a})),
       nullptr},
      {"masks merge",
       {1, 2},
       nullptr,
       L(l.mk(K::BV_AND, {l.bv(4, 3), l.mk(K::BV_AND, {l.a, l.bv(4, 5)})})),
       L(l.mk(K::BV_AND, {l.bv(4, 1), l.a}))},
      {"bit-vector resolution",
       {1, 2},
       nullptr,
       L(l.mk(K::BV_AND, {l.no(l.mk(K::BV_AND, {l.a, l.b})),
                          l.no(l.mk(K::BV_AND, {l.a, l.no(l.b)}))})),
       L(l.no(l.a))},
      {"a zero high part under ones",
       {1, 2},
       VORX_APPLY(BV_AND_CONCAT),
       L(l.mk(K::BV_AND, {l.cat(l.bv(2, 0), l.a2), l.cat(l.b2, l.bv(2, 3))})),
       L(l.cat(l.bv(2, 0), l.a2))},
      {"ones parts select both sides",
       {1, 2},
       VORX_APPLY(BV_AND_CONCAT),
       L(l.mk(K::BV_AND, {l.cat(l.bv(2, 3), l.a2), l.cat(l.b2, l.bv(2, 3))})),
       L(l.cat(l.b2, l.a2))},
      {"concatenations split elsewhere stay",
       {1, 2},
       VORX_APPLY(BV_AND_CONCAT),
       L(l.mk(K::BV_AND, {l.cat(l.bv(1, 0), l.a3), l.cat(l.b2, l.bv(2, 3))})),
       nullptr},
      {"xor with ones",
       {1, 2},
       nullptr,
       L(l.mk(K::BV_XOR, {l.bv(4, 15), l.a})),
       L(l.no(l.a))},
      {"xor with itself",
       {1, 2},
       nullptr,
       L(l.mk(K::BV_XOR, {l.a, l.a})),
       L(l.bv(4, 0))},
      {"double complement", {1, 2}, nullptr, L(l.no(l.no(l.a))), L(l.a)},
      {"complement of a negation",
       {2},
       nullptr,
       L(l.no(l.mk(K::BV_NEG, {l.a}))),
       L(l.mk(K::BV_ADD, {l.a, l.bv(4, 15)}))},
      // shifts
      {"shift left by 3",
       {1, 2},
       nullptr,
       L(l.mk(K::BV_SHL, {l.x, l.bv(8, 3)})),
       L(l.cat(l.ext(l.x, 4, 0), l.bv(3, 0)))},
      {"shift right by 1",
       {1, 2},
       nullptr,
       L(l.mk(K::BV_SHR, {l.a, l.bv(4, 1)})),
       L(l.cat(l.bv(1, 0), l.ext(l.a, 3, 1)))},
      {"shift past the width",
       {1, 2},
       nullptr,
       L(l.mk(K::BV_SHL, {l.a, l.bv(4, 9)})),
       L(l.bv(4, 0))},
      {"a 65-bit constant shift stays",
       {1, 2},
       VORX_APPLY(BV_SHL_CONST),
       L(l.mk(K::BV_SHL, {l.w65, l.bv(65, 3)})),
       nullptr},
      {"a shift by 0 is no constant slice",
       {1},
       VORX_APPLY(BV_SHR_CONST),
       L(l.mk(K::BV_SHR, {l.a, l.bv(4, 0)})),
       nullptr},
      {"a complement shifted by its operand",
       {1, 2},
       nullptr,
       L(l.mk(K::BV_SHR, {l.no(l.b), l.b})),
       L(l.mk(K::BV_SHR, {l.bv(4, 15), l.b}))},
      // comparisons
      {"nothing is above max_signed",
       {1, 2},
       nullptr,
       L(l.mk(K::BV_SLT, {l.bv(4, 7), l.a})),
       L(l.val(false))},
      {"nothing is below min_signed",
       {1, 2},
       nullptr,
       L(l.mk(K::BV_SLT, {l.a, l.bv(4, 8)})),
       L(l.val(false))},
      {"above min_signed",
       {1, 2},
       VORX_APPLY(BV_SLT_SPECIAL_CONST),
       L(l.mk(K::BV_SLT, {l.bv(4, 8), l.a})),
       L(l.no(l.mk(K::EQUAL, {l.bv(4, 8), l.a})))},
      {"below max_signed",
       {1, 2},
       VORX_APPLY(BV_SLT_SPECIAL_CONST),
       L(l.mk(K::BV_SLT, {l.a, l.bv(4, 7)})),
       L(l.no(l.mk(K::EQUAL, {l.a, l.bv(4, 7)})))},
      {"at width 1, #b0 is max_signed",
       {1, 2},
       VORX_APPLY(BV_SLT_SPECIAL_CONST),
       L(l.mk(K::BV_SLT, {l.bv(1, 0), l.x1})),
       L(l.val(false))},
      {"below 1",
       {1, 2},
       VORX_APPLY(BV_ULT_SPECIAL_CONST),
       L(l.mk(K::BV_ULT, {l.a, l.bv(4, 1)})),
       L(l.mk(K::EQUAL, {l.a, l.bv(4, 0)}))},
      {"above 0",
       {1, 2},
       VORX_APPLY(BV_ULT_SPECIAL_CONST),
       L(l.mk(K::BV_ULT, {l.bv(4, 0), l.a})),
       L(l.no(l.mk(K::EQUAL, {l.bv(4, 0), l.a})))},
      {"at width 1, below #b1",
       {1, 2},
       VORX_APPLY(BV_ULT_SPECIAL_CONST),
       L(l.mk(K::BV_ULT, {l.x1, l.bv(1, 1)})),
       L(l.mk(K::EQUAL, {l.x1, l.bv(1, 0)}))},
      {"a positive quotient",
       {2},
       VORX_APPLY(BV_SLT_BV_UDIV1),
       L(l.mk(K::BV_SLT, {l.bv(4, 0), l.mk(K::BV_UDIV, {l.bv(4, 6), l.b})})),
       L(l.mk(K::AND, {l.mk(K::BV_ULE, {l.b, l.bv(4, 6)}),
                       l.mk(K::BV_ULT, {l.bv(4, 0), l.b})}))},
      {"a dividend with the sign bit",
       {2},
       VORX_APPLY(BV_SLT_BV_UDIV1),
       L(l.mk(K::BV_SLT, {l.bv(4, 0), l.mk(K::BV_UDIV, {l.bv(4, 10), l.b})})),
       nullptr},
      {"different low parts are compared",
       {2},
       VORX_APPLY(BV_SLT_CONCAT),
       L(l.mk(K::BV_SLT, {l.cat(l.a2, l.a), l.cat(l.b2, l.b)})),
       nullptr},
      {"equal high parts drop out",
       {2},
       VORX_APPLY(BV_ULT_CONCAT),
       L(l.mk(K::BV_ULT, {l.cat(l.a2, l.a), l.cat(l.a2, l.b)})),
       L(l.mk(K::BV_ULT, {l.a, l.b}))},
      // concatenation and extraction
      {"constant low parts merge",
       {1, 2},
       VORX_APPLY(BV_CONCAT_CONST),
       L(l.cat(l.cat(l.a, l.bv(2, 1)), l.bv(1, 1))),
       L(l.cat(l.a, l.bv(3, 3)))},
      {"constant high parts merge",
       {1, 2},
       VORX_APPLY(BV_CONCAT_CONST),
       L(l.cat(l.bv(1, 1), l.cat(l.bv(1, 0), l.a))),
       L(l.cat(l.bv(2, 2), l.a))},
      {"adjacent slices join",
       {1, 2},
       nullptr,
       L(l.cat(l.ext(l.x, 7, 4), l.ext(l.x, 3, 0))),
       L(l.x)},
      {"slices with a gap stay",
       {1, 2},
       VORX_APPLY(BV_CONCAT_EXTRACT),
       L(l.cat(l.ext(l.x, 7, 5), l.ext(l.x, 3, 0))),
       nullptr},
      {"one negated slice stays",
       {1, 2},
       VORX_APPLY(BV_CONCAT_EXTRACT),
       L(l.cat(l.no(l.ext(l.x, 7, 4)), l.ext(l.x, 3, 0))),
       nullptr},
      {"concatenation over a mask",
       {2},
       VORX_APPLY(BV_CONCAT_AND),
       L(l.cat(l.mk(K::BV_AND, {l.a2, l.bv(2, 1)}), l.c)),
       L(l.mk(K::BV_AND, {l.cat(l.a2, l.c), l.cat(l.bv(2, 1), l.c)}))},
      {"concatenation over a conjunction of terms stays",
       {2},
       VORX_APPLY(BV_CONCAT_AND),
       L(l.cat(l.mk(K::BV_AND, {l.mk(K::BV_ADD, {l.a2, l.b2}),
                                l.mk(K::BV_MUL, {l.a2, l.b2})}),
               l.c)),
       nullptr},
      {"slice of a slice",
       {1, 2},
       nullptr,
       L(l.ext(l.ext(l.x, 6, 3), 2, 1)),
       L(l.ext(l.x, 5, 4))},
      {"slice of the low part",
       {2},
       nullptr,
       L(l.ext(l.cat(l.a, l.b), 2, 1)),
       L(l.ext(l.b, 2, 1))},
      {"slice of the high part",
       {2},
       nullptr,
       L(l.ext(l.cat(l.a, l.b), 6, 5)),
       L(l.ext(l.a, 2, 1))},
      {"low slice across the split",
       {2},
       nullptr,
       L(l.ext(l.cat(l.a, l.b), 5, 0)),
       L(l.cat(l.ext(l.a, 1, 0), l.b))},
      {"inner slice across the split stays",
       {1, 2, 3},
       nullptr,
       L(l.ext(l.cat(l.a, l.b), 5, 2)),
       nullptr},
      {"the whole high part",
       {1, 2},
       nullptr,
       L(l.ext(l.cat(l.a, l.b), 7, 4)),
       L(l.a)},
      {"the low part of a complement",
       {1, 2},
       nullptr,
       L(l.ext(l.no(l.cat(l.a, l.b)), 3, 0)),
       L(l.no(l.b))},
      {"a slice of a sum is no sum at level 3",
       {3},
       VORX_APPLY(BV_EXTRACT_ADD_MUL),
       L(l.ext(l.mk(K::BV_ADD, {l.x, l.y}), 3, 1)),
       nullptr},
      // normalisation
      {"a negated product with a complement",
       {3},
       VORX_APPLY(NORM_BV_ADD_MUL),
       L(l.mk(K::BV_ADD,
              {l.no(l.mk(K::BV_MUL, {l.a, l.no(l.b)})), l.bv(4, 1)})),
       L(l.mk(K::BV_ADD, {l.a, l.mk(K::BV_MUL, {l.a, l.b})}))},
      {"a negated product without a complement",
       {3},
       VORX_APPLY(NORM_BV_ADD_MUL),
       L(l.mk(K::BV_ADD, {l.no(l.mk(K::BV_MUL, {l.a, l.b})), l.bv(4, 1)})),
       nullptr},
      {"disjoint parts add up to a concatenation",
       {3},
       VORX_APPLY(NORM_BV_ADD_CONCAT),
       L(l.mk(K::BV_ADD, {l.cat(l.bv(4, 0), l.a), l.cat(l.b, l.bv(4, 0))})),
       L(l.cat(l.b, l.a))},
      {"disjoint parts, other sides",
       {3},
       VORX_APPLY(NORM_BV_ADD_CONCAT),
       L(l.mk(K::BV_ADD, {l.cat(l.a, l.bv(4, 0)), l.cat(l.bv(4, 0), l.b)})),
       L(l.cat(l.a, l.b))},
      {"parts split elsewhere",
       {3},
       VORX_APPLY(NORM_BV_ADD_CONCAT),
       L(l.mk(K::BV_ADD, {l.cat(l.bv(2, 0), l.a6), l.cat(l.b, l.bv(4, 0))})),
       nullptr},
      {"complements move out of a concatenation",
       {2},
       nullptr,
       L(l.cat(l.no(l.a), l.no(l.b))),
       L(l.no(l.cat(l.a, l.b)))},
      {"at level 1 complements stay in a concatenation",
       {1},
       nullptr,
       L(l.cat(l.no(l.a), l.no(l.b))),
       nullptr},
      {"one complement stays",
       {2},
       VORX_APPLY(NORM_BV_CONCAT_BV_NOT),
       L(l.cat(l.no(l.a), l.b)),
       nullptr},
      {"a disjunction with a shift by the other disjunct",
       {3},
       VORX_APPLY(NORM_BV_NOT_OR_SHL),
       L(l.no(l.mk(K::BV_AND, {l.no(l.mk(K::BV_SHL, {l.c, l.b})), l.no(l.b)}))),
       L(l.mk(K::BV_ADD, {l.mk(K::BV_SHL, {l.c, l.b}), l.b}))},
      {"a disjunction with another shift",
       {3},
       VORX_APPLY(NORM_BV_NOT_OR_SHL),
       L(l.no(l.mk(K::BV_AND, {l.no(l.mk(K::BV_SHL, {l.c, l.a})), l.no(l.b)}))),
       nullptr},
      {"a shifted negation",
       {3},
       VORX_APPLY(NORM_BV_SHL_NEG),
       L(l.mk(K::BV_SHL, {l.mk(K::BV_NEG, {l.a}), l.b})),
       L(l.mk(K::BV_NEG, {l.mk(K::BV_SHL, {l.a, l.b})}))},
  };
  // The slice rows follow from bit positions. Bits 2 to 1 of x[6:3] are x[5:4], both bounds moving
  // up by 3. In cat(a, b), b has 4 bits, so bits 6 to 5 are bits 2 to 1 of a, and bits 5 to 0 are
  // the low two bits of a followed by all of b. Merged constants join as bit strings: 01 and 1
  // make 011, which is 3. A sum becomes a concatenation when zeros face each part, as no carry can
  // arise; with splits at different places the parts may overlap.
  return s_cases;
}

class BvRuleCasesTest : public RewriteFixture
{
 protected:
  // The base class is constructed before the members, so d_nm can already be used to build the
  // leaves.
  BvRuleCasesTest() : d_leaves(d_nm) {}
  Leaves d_leaves;
};

TEST_F(BvRuleCasesTest, TermsRewriteToTheirExpectedResults)
{
  // The check below is an EXPECT, so a failing row does not stop the loop and one run reports the
  // other failing rows as well.
  for (const Case& c : cases())
  {
    for (uint8_t level : c.levels)
    {
      // A new rewriter per row and level keeps state from an earlier row or another level out of
      // the result. Level 3 is run with "normalize" as the last argument.
      Rewriter rw(d_env, level, level == 3 ? "normalize" : "");
      Node term = c.term(d_leaves);
      // A named rule is applied once and its result is taken as it is, while the expected term
      // below goes through the whole rewriter. The rule therefore has to return a term that is
      // already in the form the rewriter leaves at this level; a correct but unsimplified result
      // fails.
      Node got = c.rule ? c.rule(rw, term) : rw.rewrite(term);
      // Without an expected builder the comparison is with the term as built, not with a rewritten
      // copy, so the call has to hand back that very node. The comparison is on structure: an
      // equivalent term of another shape counts as a failure.
      Node expected = c.expected ? rw.rewrite(c.expected(d_leaves)) : term;
      // A uint8_t is written to a stream as a character, so the cast is what makes the level
      // appear as a number.
      EXPECT_EQ(got, expected) << c.what << " at level " << int(level);
    }
  }
}

// The rebuilt sums and products stand as the node manager builds them; only
// the slices of their leaves are rewritten.
TEST_F(BvRuleCasesTest, ExtractionMovesIntoSumsAndProducts)
{
  Leaves& l = d_leaves;
  Rewriter rw(d_env, 3, "normalize");
  // The low bits of a sum or product depend only on the low bits of the operands, because carries
  // move upwards. With x = 18, y = 3 and z = 5 the full result is 59, whose low four bits are 11;
  // the slices 2, 3 and 5 give 2 * 3 + 5 = 11 as well. A slice that starts above bit 0 would lose
  // the carry from below, which is why the table expects bits 3 to 1 of a sum to stay.
  Node term =
      l.ext(l.mk(Kind::BV_ADD, {l.mk(Kind::BV_MUL, {l.x, l.y}), l.z}), 3, 0);
  // One call has to reach through the sum into the product nested in it, down to x, y and z.
  Node got = RewriteRule<RewriteRuleKind::BV_EXTRACT_ADD_MUL>::_apply(rw, term);
  Node slice_x = rw.rewrite(l.ext(l.x, 3, 0));
  Node slice_y = rw.rewrite(l.ext(l.y, 3, 0));
  Node slice_z = rw.rewrite(l.ext(l.z, 3, 0));
  // This case is no row of the table because the table rewrites its expected terms, and at this
  // level that could reshape the sum and product whose exact form is checked here.
  EXPECT_EQ(got, l.mk(Kind::BV_ADD,
                      {l.mk(Kind::BV_MUL, {slice_x, slice_y}), slice_z}));
}

}  // namespace
}  // namespace vorx::test
