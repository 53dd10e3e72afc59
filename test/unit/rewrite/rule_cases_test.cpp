// Rewrite results of given terms: a term, the levels it is rewritten at, and
// the expected result, written unrewritten and rewritten at the same level
// (the operand order of commutative nodes is the rewriter's to choose, the
// nesting is not). A case naming a rule calls that rule alone.
#include <functional>

#include "fp/symfpu_nm.h"
#include "rewrite_test_util.h"
#include "util/statistics.h"

namespace vorx::test {
namespace {

using node::Kind;

/** The leaves the cases are built from. */
struct Leaves
{
  // The constants are made in the order listed, so earlier leaves have smaller ids. The rewriter
  // sorts commutative operands by id, which puts a before b and p before q in its results. Moving
  // a leaf can therefore change the operand order that a rule meets.
  explicit Leaves(NodeManager& nm)
      : nm(nm),
        p(nm.mk_const(nm.mk_bool_type())),
        q(nm.mk_const(nm.mk_bool_type())),
        r(nm.mk_const(nm.mk_bool_type())),
        a(nm.mk_const(nm.mk_bv_type(4))),
        b(nm.mk_const(nm.mk_bv_type(4))),
        c(nm.mk_const(nm.mk_bv_type(4))),
        d(nm.mk_const(nm.mk_bv_type(4))),
        x1(nm.mk_const(nm.mk_bv_type(1))),
        y1(nm.mk_const(nm.mk_bv_type(1))),
        z1(nm.mk_const(nm.mk_bv_type(1))),
        w1(nm.mk_const(nm.mk_bv_type(1))),
        v1(nm.mk_const(nm.mk_bv_type(1))),
        a2(nm.mk_const(nm.mk_bv_type(2))),
        b2(nm.mk_const(nm.mk_bv_type(2))),
        c2(nm.mk_const(nm.mk_bv_type(2))),
        d2(nm.mk_const(nm.mk_bv_type(2))),
        e2(nm.mk_const(nm.mk_bv_type(2))),
        arr(nm.mk_const(nm.mk_array_type(nm.mk_bv_type(2), nm.mk_bv_type(4)))),
        fun(nm.mk_const(nm.mk_fun_type({nm.mk_bv_type(4), nm.mk_bv_type(4)}))),
        f(nm.mk_const(nm.mk_fp_type(8, 24))),
        g(nm.mk_const(nm.mk_fp_type(8, 24))),
        h(nm.mk_const(nm.mk_fp_type(8, 24))),
        rm(nm.mk_const(nm.mk_rm_type()))
  {
  }

  // The indices belong to the operator and are not operands: the bounds of an extraction, for
  // instance, or the exponent and significand sizes of a conversion.
  Node mk(Kind kind, std::initializer_list<Node> children,
          std::initializer_list<uint64_t> indices = {})
  {
    return nm.mk_node(kind, children, indices);
  }
  Node mk(Kind kind, const std::vector<Node>& children)
  {
    return nm.mk_node(kind, children);
  }
  // Picks the negation by type. It builds a node each time through mk_node and strips nothing, so
  // the cases control exactly how many negations a rule gets to see.
  Node no(const Node& x)
  {
    return mk(x.type().is_bool() ? Kind::NOT : Kind::BV_NOT, {x});
  }
  // The width comes first: bv(4, 6) is #b0110.
  Node bv(uint64_t w, uint64_t v)
  {
    return nm.mk_value(BitVector::from_ui(w, v));
  }
  Node val(bool v) { return nm.mk_value(v); }
  // Both bounds are included, the upper one first. For a 4-bit x, ext(x, 2, 1) is the two middle
  // bits and ext(x, 3, 3) the top bit alone.
  Node ext(const Node& x, uint64_t u, uint64_t l)
  {
    return mk(Kind::BV_EXTRACT, {x}, {u, l});
  }

  // Has to stay the first member. Members are initialised in the order of their declaration, and
  // this list must also keep the order used in the constructor.
  NodeManager& nm;
  Node p, q, r, a, b, c, d, x1, y1, z1, w1, v1, a2, b2, c2, d2, e2, arr, fun, f,
      g, h, rm;
};

using Build = std::function<Node(Leaves&)>;

// One row of the table. The test builds the term, rewrites it at each listed level or applies the
// named rule to it, and compares the result with the expected term or, if there is none, with the
// term itself.
struct Case
{
  // Printed with a mismatch together with the level, and the only thing that tells which row
  // failed.
  const char* what;
  // Rows that name a rule need a level as well: the rule is handed a rewriter of that level, and
  // the expected term is rewritten by it. An empty list would make the row check nothing.
  std::vector<uint8_t> levels;
  /** The rule to call alone; null for the whole rewriter. */
  rewrite::RuleFun rule;
  // A function and not a node, because the table outlives a single test while nodes belong to the
  // node manager of one fixture.
  Build term;
  /** Null: the term comes back unchanged. */
  Build expected;
};

// Gives the address of the rule's static entry point, which takes a rewriter and a node and
// returns a node. K is the macro's parameter here, so the rule's name is pasted behind
// RewriteRuleKind::, and the alias K inside cases() plays no part.
#define VORX_APPLY(K) &RewriteRule<RewriteRuleKind::K>::_apply
// Wraps an expression over the leaves l into a lambda without captures. Nothing is built when the
// table is set up; each call builds the term from the leaves it is given.
#define L(...) [](Leaves& l) { return __VA_ARGS__; }

// Rows come in two forms. With a null rule, the whole rewriter must reach the expected normal
// form, whichever rules lead there. With a named rule, only that rule is tried, so a null
// expectation states that it must decline, even if some other rule would apply to the same term.
const std::vector<Case>&
cases()
{
  using K = Kind;
  // Numbers behind some rows: 3 * a = 1 gives a = 11, as 33 is 1 modulo 16, while an even factor
  // has no inverse. 1 + a = 0 gives a = 15. #b0110 = a & b splits into bit 3, bits 2 to 1 and bit
  // 0: the run of ones forces both operands to ones there, while a run of zeros only says that the
  // conjunction of the slices is zero. With 2 bits there are four values, so four terms may be
  // distinct and five may not.
  static const std::vector<Case> s_cases = {
      // connectives
      {"two values are left to AND_EVAL",
       {1},
       VORX_APPLY(AND_SPECIAL_CONST),
       L(l.mk(K::AND, {l.val(true), l.val(false)})),
       nullptr},
      {"and over values folds",
       {1, 2},
       nullptr,
       L(l.mk(K::AND, {l.val(true), l.val(false)})),
       L(l.val(false))},
      {"AND_CONST merges constants",
       {1, 2},
       nullptr,
       L(l.mk(K::AND, {l.val(true), l.mk(K::AND, {l.val(false), l.p})})),
       L(l.val(false))},
      {"resolution",
       {1, 2},
       nullptr,
       L(l.mk(K::AND, {l.no(l.mk(K::AND, {l.p, l.q})),
                       l.no(l.mk(K::AND, {l.p, l.no(l.q)}))})),
       L(l.no(l.p))},
      {"resolution, other operand orders",
       {1, 2},
       nullptr,
       L(l.mk(K::AND, {l.no(l.mk(K::AND, {l.q, l.p})),
                       l.no(l.mk(K::AND, {l.no(l.q), l.p}))})),
       L(l.no(l.p))},
      {"mixed comparisons are not contradictory",
       {1},
       VORX_APPLY(AND_BV_LT_FALSE),
       L(l.mk(K::AND,
              {l.mk(K::BV_ULT, {l.a, l.b}), l.mk(K::BV_SLT, {l.b, l.a})})),
       nullptr},
      {"negated comparisons of other operands",
       {1},
       VORX_APPLY(AND_BV_LT),
       L(l.mk(K::AND, {l.no(l.mk(K::BV_ULT, {l.a, l.b})),
                       l.no(l.mk(K::BV_ULT, {l.c, l.d}))})),
       nullptr},
      {"negated comparisons of swapped operands",
       {1, 2},
       VORX_APPLY(AND_BV_LT),
       L(l.mk(K::AND, {l.no(l.mk(K::BV_ULT, {l.a, l.b})),
                       l.no(l.mk(K::BV_ULT, {l.b, l.a}))})),
       L(l.mk(K::EQUAL, {l.a, l.b}))},
      {"comparisons of swapped operands",
       {1, 2},
       VORX_APPLY(AND_BV_LT_FALSE),
       L(l.mk(K::AND,
              {l.mk(K::BV_SLT, {l.a, l.b}), l.mk(K::BV_SLT, {l.b, l.a})})),
       L(l.val(false))},
      {"negated 1-bit equality flips its value",
       {1, 2},
       nullptr,
       L(l.no(l.mk(K::EQUAL, {l.bv(1, 1), l.x1}))),
       L(l.mk(K::EQUAL, {l.bv(1, 0), l.x1}))},
      {"negated 2-bit equality is no flip",
       {1, 2},
       VORX_APPLY(NOT_EQUAL_BV1_BOOL),
       L(l.no(l.mk(K::EQUAL, {l.bv(2, 1), l.a2}))),
       nullptr},
      {"xor in and-not form",
       {1, 2},
       nullptr,
       L(l.mk(K::XOR, {l.p, l.q})),
       L(l.mk(K::AND, {l.no(l.mk(K::AND, {l.no(l.p), l.no(l.q)})),
                       l.no(l.mk(K::AND, {l.p, l.q}))}))},
      {"negated xor of its encoding",
       {1, 2},
       VORX_APPLY(NOT_XOR),
       L(l.no(l.mk(K::AND,
                   {l.mk(K::OR, {l.p, l.q}), l.no(l.mk(K::AND, {l.q, l.p}))}))),
       L(l.mk(K::EQUAL, {l.p, l.q}))},
      {"the inner conjunction holds one disjunct twice",
       {1, 2},
       VORX_APPLY(NOT_XOR),
       L(l.no(l.mk(K::AND,
                   {l.mk(K::OR, {l.p, l.q}), l.no(l.mk(K::AND, {l.p, l.p}))}))),
       nullptr},
      {"AND_IDEM2 drops the shared conjunct",
       {1},
       VORX_APPLY(AND_IDEM2),
       L(l.mk(K::AND, {l.mk(K::AND, {l.p, l.q}), l.mk(K::AND, {l.q, l.r})})),
       L(l.mk(K::AND, {l.mk(K::AND, {l.p, l.q}), l.r}))},
      // equalities
      {"x = x of arrays",
       {1, 2},
       nullptr,
       L(l.mk(K::EQUAL, {l.arr, l.arr})),
       L(l.val(true))},
      {"x = x of functions",
       {1, 2},
       nullptr,
       L(l.mk(K::EQUAL, {l.fun, l.fun})),
       L(l.val(true))},
      {"#b0110 = a & b by runs",
       {1, 2},
       VORX_APPLY(EQUAL_CONST),
       L(l.mk(K::EQUAL, {l.bv(4, 6), l.mk(K::BV_AND, {l.a, l.b})})),
       L(l.mk(K::AND,
              {l.mk(K::AND,
                    {l.mk(K::AND,
                          {l.mk(K::EQUAL,
                                {l.bv(1, 0),
                                 l.mk(K::BV_AND,
                                      {l.ext(l.a, 3, 3), l.ext(l.b, 3, 3)})}),
                           l.mk(K::EQUAL, {l.bv(2, 3), l.ext(l.a, 2, 1)})}),
                     l.mk(K::EQUAL, {l.bv(2, 3), l.ext(l.b, 2, 1)})}),
               l.mk(K::EQUAL,
                    {l.bv(1, 0), l.mk(K::BV_AND, {l.ext(l.a, 0, 0),
                                                  l.ext(l.b, 0, 0)})})}))},
      {"#b1001 = a | b by runs",
       {1, 2},
       VORX_APPLY(EQUAL_CONST),
       L(l.mk(K::EQUAL, {l.bv(4, 9), l.mk(K::BV_OR, {l.a, l.b})})),
       L(l.mk(K::AND,
              {l.mk(K::AND,
                    {l.mk(K::AND,
                          {l.mk(K::EQUAL, {l.bv(1, 1),
                                           l.mk(K::BV_OR, {l.ext(l.a, 3, 3),
                                                           l.ext(l.b, 3, 3)})}),
                           l.mk(K::EQUAL, {l.bv(2, 0), l.ext(l.a, 2, 1)})}),
                     l.mk(K::EQUAL, {l.bv(2, 0), l.ext(l.b, 2, 1)})}),
               l.mk(K::EQUAL,
                    {l.bv(1, 1),
                     l.mk(K::BV_OR, {l.ext(l.a, 0, 0), l.ext(l.b, 0, 0)})})}))},
      {"0 = a & b is not split",
       {1},
       VORX_APPLY(EQUAL_CONST),
       L(l.mk(K::EQUAL, {l.bv(4, 0), l.mk(K::BV_AND, {l.a, l.b})})),
       nullptr},
      {"ones = a | b is not split",
       {1},
       VORX_APPLY(EQUAL_CONST),
       L(l.mk(K::EQUAL, {l.bv(4, 15), l.mk(K::BV_OR, {l.a, l.b})})),
       nullptr},
      {"ones = a & (b & c), child 1 first",
       {1, 2},
       VORX_APPLY(EQUAL_SPECIAL_CONST),
       L(l.mk(K::EQUAL, {l.bv(4, 15),
                         l.mk(K::BV_AND, {l.a, l.mk(K::BV_AND, {l.b, l.c})})})),
       L(l.mk(K::AND, {l.mk(K::AND, {l.mk(K::EQUAL, {l.c, l.bv(4, 15)}),
                                     l.mk(K::EQUAL, {l.b, l.bv(4, 15)})}),
                       l.mk(K::EQUAL, {l.a, l.bv(4, 15)})}))},
      {"a leaf reached twice gives one equality",
       {1, 2},
       VORX_APPLY(EQUAL_SPECIAL_CONST),
       L(l.mk(K::EQUAL, {l.bv(4, 15),
                         l.mk(K::BV_AND, {l.a, l.mk(K::BV_AND, {l.b, l.a})})})),
       L(l.mk(K::AND, {l.mk(K::EQUAL, {l.a, l.bv(4, 15)}),
                       l.mk(K::EQUAL, {l.b, l.bv(4, 15)})}))},
      {"a tree of one leaf gives its equality",
       {1, 2},
       VORX_APPLY(EQUAL_SPECIAL_CONST),
       L(l.mk(K::EQUAL, {l.bv(4, 15), l.mk(K::BV_AND, {l.a, l.a})})),
       L(l.mk(K::EQUAL, {l.a, l.bv(4, 15)}))},
      {"0 = ~(a & b) is every leaf all ones",
       {1, 2},
       VORX_APPLY(EQUAL_SPECIAL_CONST),
       L(l.mk(K::EQUAL, {l.bv(4, 0), l.no(l.mk(K::BV_AND, {l.a, l.b}))})),
       L(l.mk(K::AND, {l.mk(K::EQUAL, {l.b, l.bv(4, 15)}),
                       l.mk(K::EQUAL, {l.a, l.bv(4, 15)})}))},
      {"even factor",
       {1},
       VORX_APPLY(EQUAL_CONST_BV_MUL),
       L(l.mk(K::EQUAL, {l.mk(K::BV_MUL, {l.bv(4, 2), l.a}), l.b})),
       nullptr},
      {"odd factor",
       {1, 2},
       nullptr,
       L(l.mk(K::EQUAL, {l.mk(K::BV_MUL, {l.bv(4, 3), l.a}), l.bv(4, 1)})),
       L(l.mk(K::EQUAL, {l.a, l.bv(4, 11)}))},
      {"solved sum",
       {1, 2},
       nullptr,
       L(l.mk(K::EQUAL, {l.mk(K::BV_ADD, {l.bv(4, 1), l.a}), l.bv(4, 0)})),
       L(l.mk(K::EQUAL, {l.a, l.bv(4, 15)}))},
      {"a 1-bit conditional is not Boolean",
       {2},
       VORX_APPLY(EQUAL_ITE_DIS_BV1),
       L(l.mk(K::EQUAL, {l.mk(K::ITE, {l.p, l.no(l.x1), l.y1}), l.x1})),
       nullptr},
      {"condition read from the value",
       {2},
       nullptr,
       L(l.mk(K::EQUAL,
              {l.bv(2, 1), l.mk(K::ITE, {l.p, l.bv(2, 1), l.bv(2, 2)})})),
       L(l.p)},
      {"negated condition read from the value",
       {2},
       nullptr,
       L(l.mk(K::EQUAL,
              {l.bv(2, 2), l.mk(K::ITE, {l.p, l.bv(2, 1), l.bv(2, 2)})})),
       L(l.no(l.p))},
      {"a value of neither branch",
       {2},
       VORX_APPLY(EQUAL_ITE_LIFT_COND),
       L(l.mk(K::EQUAL,
              {l.bv(2, 3), l.mk(K::ITE, {l.p, l.bv(2, 1), l.bv(2, 2)})})),
       nullptr},
      {"one value in both branches says nothing of the condition",
       {2},
       VORX_APPLY(EQUAL_ITE_LIFT_COND),
       L(l.mk(K::EQUAL,
              {l.bv(2, 1), l.mk(K::ITE, {l.p, l.bv(2, 1), l.bv(2, 1)})})),
       nullptr},
      {"false = x",
       {1, 2},
       nullptr,
       L(l.mk(K::EQUAL, {l.val(false), l.p})),
       L(l.no(l.p))},
      {"true = x",
       {1, 2},
       nullptr,
       L(l.mk(K::EQUAL, {l.val(true), l.p})),
       L(l.p)},
      // if-then-else
      {"nested conditionals of one condition",
       {1, 2},
       nullptr,
       L(l.mk(K::ITE, {l.p, l.mk(K::ITE, {l.p, l.a, l.b}),
                       l.mk(K::ITE, {l.p, l.c, l.d})})),
       L(l.mk(K::ITE, {l.p, l.a, l.d}))},
      {"then-branch conditional with the else value",
       {1, 2},
       nullptr,
       L(l.mk(K::ITE, {l.p, l.mk(K::ITE, {l.q, l.a, l.b}), l.a})),
       L(l.mk(K::ITE, {l.mk(K::AND, {l.p, l.no(l.q)}), l.b, l.a}))},
      {"else-branch conditional with the then value",
       {1, 2},
       nullptr,
       L(l.mk(K::ITE, {l.p, l.a, l.mk(K::ITE, {l.q, l.b, l.a})})),
       L(l.mk(K::ITE, {l.mk(K::AND, {l.no(l.p), l.q}), l.b, l.a}))},
      {"shared summand moves out",
       {2},
       nullptr,
       L(l.mk(K::ITE,
              {l.p, l.mk(K::BV_ADD, {l.a, l.b}), l.mk(K::BV_ADD, {l.c, l.a})})),
       L(l.mk(K::BV_ADD, {l.a, l.mk(K::ITE, {l.p, l.b, l.c})}))},
      {"division shares no swapped operand",
       {2},
       VORX_APPLY(ITE_BV_OP),
       L(l.mk(K::ITE, {l.p, l.mk(K::BV_UDIV, {l.a, l.b}),
                       l.mk(K::BV_UDIV, {l.c, l.a})})),
       nullptr},
      {"shared high part",
       {2},
       nullptr,
       L(l.mk(K::ITE, {l.p, l.mk(K::BV_CONCAT, {l.a, l.b}),
                       l.mk(K::BV_CONCAT, {l.a, l.c})})),
       L(l.mk(K::BV_CONCAT, {l.a, l.mk(K::ITE, {l.p, l.b, l.c})}))},
      // distinctness and arrays
      {"three terms of one bit",
       {1, 2},
       nullptr,
       L(l.mk(K::DISTINCT, {l.x1, l.y1, l.z1})),
       L(l.val(false))},
      {"four terms of two bits fit",
       {1},
       VORX_APPLY(DISTINCT_CARD),
       L(l.mk(K::DISTINCT, {l.a2, l.b2, l.c2, l.d2})),
       nullptr},
      {"five terms of two bits",
       {1, 2},
       VORX_APPLY(DISTINCT_CARD),
       L(l.mk(K::DISTINCT, {l.a2, l.b2, l.c2, l.d2, l.e2})),
       L(l.val(false))},
      {"two terms of one bit",
       {1},
       VORX_APPLY(DISTINCT_CARD),
       L(l.mk(K::DISTINCT, {l.x1, l.y1})),
       nullptr},
      {"read at the inner store",
       {1, 2},
       nullptr,
       L(l.mk(K::SELECT,
              {l.mk(K::STORE, {l.mk(K::STORE, {l.arr, l.bv(2, 1), l.a}),
                               l.bv(2, 2), l.b}),
               l.bv(2, 1)})),
       L(l.a)},
      {"read past a store",
       {1, 2},
       nullptr,
       L(l.mk(K::SELECT,
              {l.mk(K::STORE, {l.arr, l.bv(2, 2), l.b}), l.bv(2, 1)})),
       L(l.mk(K::SELECT, {l.arr, l.bv(2, 1)}))},
      {"stopped at a free index",
       {1, 2},
       nullptr,
       L(l.mk(K::SELECT, {l.mk(K::STORE, {l.mk(K::STORE, {l.arr, l.a2, l.a}),
                                          l.bv(2, 2), l.b}),
                          l.bv(2, 1)})),
       L(l.mk(K::SELECT, {l.mk(K::STORE, {l.arr, l.a2, l.a}), l.bv(2, 1)}))},
      {"free read index",
       {1, 2},
       nullptr,
       L(l.mk(K::SELECT, {l.mk(K::STORE, {l.arr, l.bv(2, 2), l.b}), l.a2})),
       nullptr},
      {"constant array",
       {1, 2},
       nullptr,
       L(l.mk(K::SELECT, {l.nm.mk_const_array(l.arr.type(), l.a), l.bv(2, 1)})),
       nullptr},
      // floating point
      {"a < a",
       {1, 2},
       nullptr,
       L(l.mk(K::FP_LT, {l.f, l.f})),
       L(l.val(false))},
      {"a <= a",
       {1, 2},
       nullptr,
       L(l.mk(K::FP_LEQ, {l.f, l.f})),
       L(l.no(l.mk(K::FP_IS_NAN, {l.f})))},
      {"a <= b of distinct terms",
       {1},
       VORX_APPLY(FP_LEQ_EQ),
       L(l.mk(K::FP_LEQ, {l.f, l.g})),
       nullptr},
      {"the sign test sees the sign",
       {1, 2},
       nullptr,
       L(l.mk(K::FP_IS_NEG, {l.mk(K::FP_NEG, {l.f})})),
       nullptr},
      {"two sign changes under a zero test",
       {1, 2},
       nullptr,
       L(l.mk(K::FP_IS_ZERO, {l.mk(K::FP_NEG, {l.mk(K::FP_ABS, {l.f})})})),
       L(l.mk(K::FP_IS_ZERO, {l.f}))},
      {"remainder by another divisor",
       {1},
       VORX_APPLY(FP_REM_SAME_DIV),
       L(l.mk(K::FP_REM, {l.mk(K::FP_REM, {l.f, l.g}), l.h})),
       nullptr},
      {"1-bit signed conversion",
       {1, 2},
       nullptr,
       L(l.mk(K::FP_TO_FP_FROM_SBV, {l.rm, l.x1}, {8, 24})),
       L(l.mk(K::ITE, {l.mk(K::EQUAL, {l.x1, l.bv(1, 1)}),
                       l.mk(K::FP_NEG, {l.mk(K::FP_TO_FP_FROM_UBV, {l.rm, l.x1},
                                             {8, 24})}),
                       l.mk(K::FP_TO_FP_FROM_UBV, {l.rm, l.x1}, {8, 24})}))},
      {"2-bit signed conversion",
       {1, 2},
       nullptr,
       L(l.mk(K::FP_TO_FP_FROM_SBV, {l.rm, l.a2}, {8, 24})),
       nullptr},
  };
  return s_cases;
}

class RuleCasesTest : public RewriteFixture
{
 protected:
  // The members follow the fixture's base class, so d_nm is there when the leaves are made. On the
  // way out the leaves are destroyed first, before the node manager that their nodes belong to.
  RuleCasesTest() : d_guard(d_nm), d_leaves(d_nm) {}
  fp::SymFpuNM d_guard;
  Leaves d_leaves;
};

TEST_F(RuleCasesTest, TermsRewriteToTheirExpectedResults)
{
  // All rows share one set of leaves, so a row must not depend on a leaf being new or unused.
  for (const Case& c : cases())
  {
    for (uint8_t level : c.levels)
    {
      // New for every row and level, so that a result cached by one row cannot answer for another.
      Rewriter rw(d_env, level);
      Node term = c.term(d_leaves);
      // A named rule is applied once, at the root only. Its operands are not rewritten beforehand,
      // so the rule meets them in exactly the order and shape that the row gives.
      Node got = c.rule ? c.rule(rw, term) : rw.rewrite(term);
      // The expected term goes through the same rewriter, so a row may write it in any operand
      // order and with kinds that get eliminated, such as OR. For the odd factor this compares the
      // rewritten 3 * a = 1 with the rewritten a = 11. Without an expectation, the result must be
      // the input node itself.
      Node expected = c.expected ? rw.rewrite(c.expected(d_leaves)) : term;
      // A mismatch does not stop the loop, so one run reports every failing row.
      EXPECT_EQ(got, expected) << c.what << " at level " << int(level);
    }
  }
}

TEST_F(RuleCasesTest, MinAndMaxOfValuesHaveNoEvaluation)
{
  Rewriter rw(d_env, 2);
  // Both operands are values, this one a zero and the other an infinity. A rule that folds values
  // would thus find all it needs in the term below.
  Node one = d_nm.mk_value(FloatingPoint::fpzero(d_nm.mk_fp_type(3, 3), true));
  Node other =
      d_nm.mk_value(FloatingPoint::fpinf(d_nm.mk_fp_type(3, 3), false));
  for (Kind kind : {Kind::FP_MIN, Kind::FP_MAX})
  {
    Node term = d_nm.mk_node(kind, {one, other});
    // Two different values stay as they are, although both are known.
    EXPECT_EQ(rw.rewrite(term), term);
    // The same operand twice still collapses to that operand. This is the work of the same-operand
    // rules counted below, not of an evaluation.
    EXPECT_EQ(rw.rewrite(d_nm.mk_node(kind, {one, one})), one);
  }
  auto stats = d_env.statistics().get();
  // Absence is checked with count, since operator[] would insert an empty entry for a missing
  // name.
  EXPECT_EQ(stats.count("rewriter::rewrite::FP_MIN_EVAL"), 0u);
  EXPECT_EQ(stats.count("rewriter::rewrite::FP_MAX_EVAL"), 0u);
  // Each kind had one term with equal operands in the loop above, so each of the two rules has
  // fired exactly once.
  EXPECT_EQ(stats["rewriter::rewrite::FP_MIN_EQ"], "1");
  EXPECT_EQ(stats["rewriter::rewrite::FP_MAX_EQ"], "1");
}

}  // namespace
}  // namespace vorx::test
