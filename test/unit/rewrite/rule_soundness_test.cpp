// Every Boolean, equality, if-then-else, distinct, array and floating-point
// rule against the oracle: one row per case and side condition of a pattern,
// both child orders where the rule tries both, the negated forms included.
#include "rule_check.h"

namespace vorx::test {
namespace {

using node::Kind;

// Expands to two initializers, the enumerator's name as a string and the address of the rule's
// function, so it fills the first two fields of RuleRow and likewise of the local tables further
// down.
#define VORX_RULE_OF(K) #K, &RewriteRule < RewriteRuleKind::K> ::_apply

// Row shapes: ONE and BOTH (also with the root's children swapped) at the
// default widths, BOOL1 and BOOL2 likewise at width 1 only (for terms
// without bit-vector leaves), FP at the floating-point formats.
#define ONE(K, ...) \
  rows.push_back({VORX_RULE_OF(K), [](Slots & s) __VA_ARGS__});
// The body is passed as variadic arguments because its commas outside parentheses would otherwise
// split it. The lambda captures nothing, so a row that depends on a loop variable has to be
// written out with push_back.
#define BOTH(K, ...) \
  rows.push_back({VORX_RULE_OF(K), [](Slots & s) __VA_ARGS__, true});
// The trailing initializers are positional: false is both_orders and {1} is widths. Reordering the
// fields of RuleRow would change what these macros set.
#define BOOL1(K, ...) \
  rows.push_back({VORX_RULE_OF(K), [](Slots & s) __VA_ARGS__, false, {1}});
#define BOOL2(K, ...) \
  rows.push_back({VORX_RULE_OF(K), [](Slots & s) __VA_ARGS__, true, {1}});
// The empty widths list is only a filler to reach the fp field; check ignores widths once fp is
// set.
#define FP(K, ...) \
  rows.push_back({VORX_RULE_OF(K), [](Slots & s) __VA_ARGS__, false, {}, true});

// The checker can swap the two children of the root but not those of an inner node, so the loops
// over k spell out the inner orders and both_orders adds the outer one.
void
and_rows(std::vector<RuleRow>& rows)
{
  // Elements of a braced list are evaluated left to right, so vp is slot 0 and p is slot 1 on each
  // build. The same leaves as plain function arguments would have no fixed order.
  BOOL2(AND_SPECIAL_CONST, { return s.mk(Kind::AND, {s.vp(), s.p()}); })
  BOOL2(AND_CONST, {
    Node c = s.vp();
    return s.mk(Kind::AND, {c, s.mk(Kind::AND, {s.vp(), s.p()})});
  })
  BOOL2(AND_CONST, {
    Node c = s.vp();
    Node x = s.p();
    return s.mk(Kind::AND, {c, s.mk(Kind::AND, {x, s.vp()})});
  })
  BOOL1(AND_IDEM1, {
    Node a = s.p();
    return s.mk(Kind::AND, {a, a});
  })
  // AND_IDEM2: b0 equal to a0 and to a1, then b1 equal to a0 and to a1
  for (size_t k = 0; k < 4; ++k)
  {
    // Bit 0 of k picks the shared operand and k >= 2 moves it to the second place: k = 2 gives
    // AND(AND(a, b), AND(c, a)), k = 3 gives AND(AND(a, b), AND(c, b)).
    rows.push_back({VORX_RULE_OF(AND_IDEM2),
                    [k](Slots& s) {
                      Node a = s.p(), b = s.p(), c = s.p();
                      Node shared = k % 2 ? b : a;
                      Node inner = k < 2 ? s.mk(Kind::AND, {shared, c})
                                         : s.mk(Kind::AND, {c, shared});
                      return s.mk(Kind::AND, {s.mk(Kind::AND, {a, b}), inner});
                    },
                    true,
                    {1}});
  }
  for (size_t k = 0; k < 2; ++k)
  {
    // k is captured by value because the builder runs long after this loop has ended.
    rows.push_back(
        {VORX_RULE_OF(AND_IDEM3),
         [k](Slots& s) {
           Node a = s.p(), b = s.p();
           return s.mk(Kind::AND, {s.mk(Kind::AND, {a, b}), k ? b : a});
         },
         true,
         {1}});
  }
  BOOL2(AND_CONTRA1, {
    Node a = s.p();
    return s.mk(Kind::AND, {a, s.neg(a)});
  })
  // AND_CONTRA2: the pairs (a0,b0), (a0,b1), (a1,b0), (a1,b1), and the
  // negation on the first conjunction's side
  for (size_t k = 0; k < 5; ++k)
  {
    // For k below 4, k < 2 negates a and otherwise b, and an odd k puts the negation second: k = 1
    // is AND(AND(a, b), AND(c, NOT a)). Leaf c is requested in all five forms, so the slots do not
    // depend on k.
    rows.push_back({VORX_RULE_OF(AND_CONTRA2),
                    [k](Slots& s) {
                      Node a = s.p(), b = s.p(), c = s.p();
                      if (k == 4)
                      {
                        return s.mk(Kind::AND, {s.mk(Kind::AND, {s.neg(a), b}),
                                                s.mk(Kind::AND, {c, a})});
                      }
                      Node x = s.neg(k < 2 ? a : b);
                      Node inner = k % 2 ? s.mk(Kind::AND, {c, x})
                                         : s.mk(Kind::AND, {x, c});
                      return s.mk(Kind::AND, {s.mk(Kind::AND, {a, b}), inner});
                    },
                    true,
                    {1}});
  }
  for (size_t k = 0; k < 3; ++k)
  {
    // The forms are a AND b with NOT a, a AND b with NOT b, and NOT a AND b with a. None can be
    // true, so a changed term has to evaluate to false under all four assignments.
    rows.push_back(
        {VORX_RULE_OF(AND_CONTRA3),
         [k](Slots& s) {
           Node a = s.p(), b = s.p();
           if (k == 2)
           {
             return s.mk(Kind::AND, {s.mk(Kind::AND, {s.neg(a), b}), a});
           }
           return s.mk(Kind::AND, {s.mk(Kind::AND, {a, b}), s.neg(k ? b : a)});
         },
         true,
         {1}});
  }
  // AND_RESOL1: a0 = b0, a0 = b1, a1 = b0, a1 = b1
  for (size_t k = 0; k < 4; ++k)
  {
    // The term says NOT (a AND b) and NOT (a AND NOT b), which together mean NOT a: with a true,
    // one of the two conjunctions holds whatever b is. For k = 3 both inner conjunctions have a in
    // second place.
    rows.push_back({VORX_RULE_OF(AND_RESOL1),
                    [k](Slots& s) {
                      Node a = s.p(), b = s.p();
                      Node left = k < 2 ? s.mk(Kind::AND, {a, b})
                                        : s.mk(Kind::AND, {b, a});
                      Node right = k % 2 ? s.mk(Kind::AND, {s.neg(b), a})
                                         : s.mk(Kind::AND, {a, s.neg(b)});
                      return s.mk(Kind::AND, {s.neg(left), s.neg(right)});
                    },
                    true,
                    {1}});
  }
  // AND_SUBSUM1: a0 or a1 as either disjunct, of OR and of its encodings
  for (size_t k = 0; k < 6; ++k)
  {
    // For k = 4 and 5 the disjunction is written as NOT (NOT c AND NOT shared), with a and then b
    // as the shared operand. In all six forms conj already implies disj, so the term has the value
    // of conj.
    rows.push_back(
        {VORX_RULE_OF(AND_SUBSUM1),
         [k](Slots& s) {
           Node a = s.p(), b = s.p(), c = s.p();
           Node shared = k % 2 ? b : a;
           Node conj = s.mk(Kind::AND, {a, b});
           Node disj;
           if (k < 2)
             disj = s.mk(Kind::OR, {shared, c});
           else if (k < 4)
             disj = s.mk(Kind::OR, {c, shared});
           else
           {
             disj = s.neg(s.mk(Kind::AND, {s.neg(c), s.neg(shared)}));
           }
           return s.mk(Kind::AND, {conj, disj});
         },
         true,
         {1}});
  }
  // a disjunct that is the rewritten negation of an encoding's operand
  BOOL2(AND_SUBSUM1, {
    Node x = s.p(), b = s.p(), c = s.p();
    Node conj = s.mk(Kind::AND, {s.neg(x), b});
    return s.mk(Kind::AND, {conj, s.neg(s.mk(Kind::AND, {x, s.neg(c)}))});
  })
  for (size_t k = 0; k < 3; ++k)
  {
    // Here a stands alone instead of inside a conjunction, and a AND (a OR c) has the value of a.
    // k = 2 builds the disjunction from AND and NOT.
    rows.push_back({VORX_RULE_OF(AND_SUBSUM2),
                    [k](Slots& s) {
                      Node a = s.p(), c = s.p();
                      Node disj =
                          k == 0 ? s.mk(Kind::OR, {a, c})
                          : k == 1
                              ? s.mk(Kind::OR, {c, a})
                              : s.neg(s.mk(Kind::AND, {s.neg(a), s.neg(c)}));
                      return s.mk(Kind::AND, {a, disj});
                    },
                    true,
                    {1}});
  }
  for (size_t k = 0; k < 4; ++k)
  {
    // Whenever a AND b holds, the shared operand is true, so NOT (shared AND c) comes down to NOT
    // c. With k = 3 the inner conjunction is AND(c, b).
    rows.push_back(
        {VORX_RULE_OF(AND_NOT_AND1),
         [k](Slots& s) {
           Node a = s.p(), b = s.p(), c = s.p();
           Node shared = k % 2 ? b : a;
           Node inner = k < 2 ? s.mk(Kind::AND, {shared, c})
                              : s.mk(Kind::AND, {c, shared});
           return s.mk(Kind::AND, {s.mk(Kind::AND, {a, b}), s.neg(inner)});
         },
         true,
         {1}});
  }
  for (size_t k = 0; k < 2; ++k)
  {
    // The same reasoning with a single a: a AND NOT (a AND c) is true just for a true and c false.
    rows.push_back(
        {VORX_RULE_OF(AND_NOT_AND2),
         [k](Slots& s) {
           Node a = s.p(), c = s.p();
           Node inner = k ? s.mk(Kind::AND, {c, a}) : s.mk(Kind::AND, {a, c});
           return s.mk(Kind::AND, {a, s.neg(inner)});
         },
         true,
         {1}});
  }
  // Both comparisons are strict but order the values differently: at width 1, 0 is below 1
  // unsigned, while signed 1 means -1 and is below 0.
  for (Kind lt : {Kind::BV_ULT, Kind::BV_SLT})
  {
    // Swapping the root would only exchange the names a and b, so one order is enough. The default
    // widths are kept because the leaves are bit-vectors.
    rows.push_back(
        {VORX_RULE_OF(AND_BV_LT_FALSE), [lt](Slots& s) {
           Node a = s.bv(), b = s.bv();
           return s.mk(Kind::AND, {s.mk(lt, {a, b}), s.mk(lt, {b, a})});
         }});
    // With neither a below b nor b below a, the operands must be equal, so this term is true
    // exactly on the diagonal of the enumerated pairs.
    rows.push_back({VORX_RULE_OF(AND_BV_LT), [lt](Slots& s) {
                      Node a = s.bv(), b = s.bv();
                      return s.mk(Kind::AND, {s.neg(s.mk(lt, {a, b})),
                                              s.neg(s.mk(lt, {b, a}))});
                    }});
  }
}

// The roots here are negations with a single child. both_orders has to stay false for them, since
// the swapped build reads term[1].
void
not_rows(std::vector<RuleRow>& rows)
{
  BOOL1(NOT_NOT, { return s.neg(s.neg(s.p())); })
  BOOL1(NOT_XOR, { return s.neg(s.mk(Kind::XOR, {s.p(), s.p()})); })
  // the encodings of exclusive or, in both conjunct and operand orders
  for (size_t k = 0; k < 4; ++k)
  {
    // k = 0 is NOT (OR(a, b) AND NOT AND(a, b)), and odd k writes the OR with AND and NOT. For a =
    // b = true the second conjunct fails and the whole term is true, as it is for a = b = false.
    rows.push_back({VORX_RULE_OF(NOT_XOR),
                    [k](Slots& s) {
                      Node a = s.p(), b = s.p();
                      Node disj =
                          k % 2 ? s.neg(s.mk(Kind::AND, {s.neg(a), s.neg(b)}))
                                : s.mk(Kind::OR, {a, b});
                      Node both = s.neg(k < 2 ? s.mk(Kind::AND, {a, b})
                                              : s.mk(Kind::AND, {b, a}));
                      return s.neg(k < 2 ? s.mk(Kind::AND, {disj, both})
                                         : s.mk(Kind::AND, {both, disj}));
                    },
                    false,
                    {1}});
  }
  BOOL1(NOT_EQUAL_BV1_BOOL, {
    return s.neg(s.mk(Kind::EQUAL, {s.vp(), s.p()}));
  })
  BOOL1(NOT_EQUAL_BV1_BOOL, {
    return s.neg(s.mk(Kind::EQUAL, {s.p(), s.vp()}));
  })
  BOOL1(NOT_EQUAL_BV1_BOOL, {
    return s.neg(s.mk(Kind::EQUAL, {s.vbv(1), s.bv(1)}));
  })
  BOOL1(NOT_EQUAL_BV1_BOOL, {
    return s.neg(s.mk(Kind::EQUAL, {s.bv(1), s.vbv(1)}));
  })
}

// Rows at the default widths must stay within s_max_assignments at width 4. Four bit-vector leaves
// give 16^4 = 65536, and one Boolean more gives 131072, exactly the limit; a fifth bit-vector leaf
// would make check_at report a failure.
void
equal_rows(std::vector<RuleRow>& rows)
{
  BOTH(EQUAL_SPECIAL_CONST, { return s.mk(Kind::EQUAL, {s.vp(), s.p()}); })
  BOTH(EQUAL_SPECIAL_CONST, {
    Node c = s.vbv();
    return s.mk(Kind::EQUAL, {c, s.mk(Kind::BV_XOR, {s.bv(), s.bv()})});
  })
  BOTH(EQUAL_SPECIAL_CONST, {
    Node c = s.vbv();
    return s.mk(Kind::EQUAL, {c, s.neg(s.mk(Kind::BV_AND, {s.bv(), s.bv()}))});
  })
  // a leaf reached twice, and a tree of a single leaf
  BOTH(EQUAL_SPECIAL_CONST, {
    Node c = s.vbv(), x = s.bv(), y = s.bv();
    Node tree = s.mk(Kind::BV_AND, {x, s.mk(Kind::BV_AND, {y, x})});
    return s.mk(Kind::EQUAL, {c, s.neg(tree)});
  })
  BOTH(EQUAL_SPECIAL_CONST, {
    Node c = s.vbv(), x = s.bv(), y = s.bv(), z = s.bv();
    Node tree = s.mk(Kind::BV_AND, {x, s.mk(Kind::BV_AND, {y, z})});
    return s.mk(Kind::EQUAL, {c, tree});
  })
  BOTH(EQUAL_SPECIAL_CONST, {
    Node c = s.vbv(), x = s.bv();
    return s.mk(Kind::EQUAL, {c, s.mk(Kind::BV_AND, {x, x})});
  })
  BOTH(EQUAL_SPECIAL_CONST, {
    Node c = s.vbv();
    return s.mk(Kind::EQUAL, {c, s.mk(Kind::BV_XNOR, {s.bv(), s.bv()})});
  })
  BOTH(EQUAL_SPECIAL_CONST, {
    Node c = s.vbv();
    return s.mk(Kind::EQUAL, {c, s.neg(s.mk(Kind::BV_XOR, {s.bv(), s.bv()}))});
  })
  BOTH(EQUAL_CONST, {
    Node c = s.vbv();
    return s.mk(Kind::EQUAL, {c, s.mk(Kind::BV_AND, {s.bv(), s.bv()})});
  })
  BOTH(EQUAL_CONST, {
    Node c = s.vbv();
    return s.mk(Kind::EQUAL, {c, s.mk(Kind::BV_OR, {s.bv(), s.bv()})});
  })
  BOTH(EQUAL_CONST, {
    Node c = s.vbv(), x = s.bv(), y = s.bv();
    return s.mk(Kind::EQUAL,
                {c, s.neg(s.mk(Kind::BV_AND, {s.neg(x), s.neg(y)}))});
  })
  BOTH(EQUAL_CONST, {
    Node c = s.vbv(), x = s.bv(), y = s.bv();
    return s.mk(Kind::EQUAL, {c, s.neg(s.mk(Kind::BV_AND, {x, s.neg(y)}))});
  })
  BOOL2(EQUAL_EQUAL_CONST_BV1, {
    Node eq = s.mk(Kind::EQUAL, {s.vbv(1), s.bv(1)});
    return s.mk(Kind::EQUAL, {eq, s.p()});
  })
  BOOL2(EQUAL_EQUAL_CONST_BV1, {
    Node eq = s.mk(Kind::EQUAL, {s.bv(1), s.vbv(1)});
    return s.mk(Kind::EQUAL, {eq, s.p()});
  })
  ONE(EQUAL_TRUE, {
    Node x = s.bv();
    return s.mk(Kind::EQUAL, {x, x});
  })
  BOOL1(EQUAL_TRUE, {
    Node x = s.p();
    return s.mk(Kind::EQUAL, {x, x});
  })
  ONE(EQUAL_TRUE, {
    Node a = s.arr(s.bv_type(), s.bv_type(1));
    return s.mk(Kind::EQUAL, {a, a});
  })
  // EQUAL_ITE: equal then-branches, equal else-branches, negated sides
  for (size_t k = 0; k < 5; ++k)
  {
    // k = 0 shares the then-branch x and k = 1 the else-branch. k = 2 negates the first
    // conditional, k = 3 both, and k = 4 is the k = 2 form over Booleans.
    rows.push_back({VORX_RULE_OF(EQUAL_ITE),
                    [k](Slots& s) {
                      Node c = s.p();
                      Node x, y, z;
                      // The comma operator evaluates left to right, which keeps x, y and z in
                      // consecutive slots, after c in slot 0.
                      if (k == 4)
                        x = s.p(), y = s.p(), z = s.p();
                      else
                        x = s.bv(), y = s.bv(), z = s.bv();
                      Node p = k == 1 ? s.mk(Kind::ITE, {c, y, x})
                                      : s.mk(Kind::ITE, {c, x, y});
                      Node q = k == 1 ? s.mk(Kind::ITE, {c, z, x})
                                      : s.mk(Kind::ITE, {c, x, z});
                      if (k >= 2) p = s.neg(p);
                      if (k == 3) q = s.neg(q);
                      return s.mk(Kind::EQUAL, {p, q});
                    },
                    true});
  }
  // x and its negation differ in all bits, so this equality cannot hold. The rows with addends
  // also range over the zero constant, where c + x equals x; a rule that answered false there
  // would be caught as a disagreement.
  BOTH(EQUAL_FALSE, {
    Node x = s.bv();
    return s.mk(Kind::EQUAL, {x, s.neg(x)});
  })
  BOOL2(EQUAL_FALSE, {
    Node x = s.p();
    return s.mk(Kind::EQUAL, {x, s.neg(x)});
  })
  BOTH(EQUAL_FALSE, {
    Node c = s.vbv(), x = s.bv();
    return s.mk(Kind::EQUAL, {s.mk(Kind::BV_ADD, {c, x}), x});
  })
  BOTH(EQUAL_FALSE, {
    Node c = s.vbv(), x = s.bv();
    return s.mk(Kind::EQUAL, {s.mk(Kind::BV_ADD, {x, c}), x});
  })
  BOTH(EQUAL_FALSE, {
    Node c = s.vbv(), x = s.bv();
    return s.mk(Kind::EQUAL, {s.neg(s.mk(Kind::BV_ADD, {c, x})), s.neg(x)});
  })
  BOTH(EQUAL_FALSE, {
    Node c = s.vbv(), x = s.bv(), d = s.vbv();
    return s.mk(Kind::EQUAL,
                {s.mk(Kind::BV_ADD, {c, x}), s.mk(Kind::BV_ADD, {x, d})});
  })
  BOTH(EQUAL_FALSE, {
    Node c = s.vbv(), x = s.bv(), d = s.vbv();
    return s.mk(Kind::EQUAL, {s.neg(s.mk(Kind::BV_ADD, {c, x})),
                              s.neg(s.mk(Kind::BV_ADD, {d, x}))});
  })
  BOOL1(EQUAL_INV, { return s.mk(Kind::EQUAL, {s.neg(s.p()), s.neg(s.p())}); })
  ONE(EQUAL_INV, { return s.mk(Kind::EQUAL, {s.neg(s.bv()), s.neg(s.bv())}); })
  ONE(EQUAL_INV, {
    return s.mk(Kind::EQUAL,
                {s.mk(Kind::BV_NEG, {s.bv()}), s.mk(Kind::BV_NEG, {s.bv()})});
  })
  FP(EQUAL_INV, {
    return s.mk(Kind::EQUAL,
                {s.mk(Kind::FP_NEG, {s.fp()}), s.mk(Kind::FP_NEG, {s.fp()})});
  })
  const RuleRow solved[] = {{VORX_RULE_OF(EQUAL_CONST_BV_ADD), {}},
                            {VORX_RULE_OF(EQUAL_CONST_BV_MUL), {}}};
  for (Kind op : {Kind::BV_ADD, Kind::BV_MUL})
  {
    // The comparison serves as the index: false picks the addition rule at 0, true the
    // multiplication rule at 1. Only the name and function of these entries are used; their
    // builders are empty.
    const RuleRow& r = solved[op == Kind::BV_MUL];
    for (size_t k = 0; k < 2; ++k)
    {
      // An added constant can always be undone modulo 2^w, a factor only if it is odd. At 4 bits 3
      // * x = 6 holds just for x = 2, since 11 * 6 = 66 leaves 2 modulo 16, but 2 * x = 6 holds
      // for 3 and for 11.
      rows.push_back({r.rule, r.apply,
                      [op, k](Slots& s) {
                        Node v = s.vbv(), x = s.bv();
                        Node t = k ? s.mk(op, {x, v}) : s.mk(op, {v, x});
                        return s.mk(Kind::EQUAL, {t, s.vbv()});
                      },
                      true});
    }
  }
  // The equality c = NOT x holds for one x only, the complement of c: at 4 bits c = 0101 needs x =
  // 1010.
  BOTH(EQUAL_CONST_BV_NOT, {
    Node c = s.vbv();
    return s.mk(Kind::EQUAL, {c, s.neg(s.bv())});
  })
  for (size_t k = 0; k < 2; ++k)
  {
    // Addition wraps, yet x + y = x still holds exactly when y is zero, and for k = 1 the compared
    // operand is y, so x must be zero.
    rows.push_back(
        {VORX_RULE_OF(EQUAL_BV_ADD),
         [k](Slots& s) {
           Node x = s.bv(), y = s.bv();
           return s.mk(Kind::EQUAL, {s.mk(Kind::BV_ADD, {x, y}), k ? y : x});
         },
         true});
  }
  for (size_t k = 0; k < 4; ++k)
  {
    // The shared addend x cancels modulo 2^w, leaving y = z. k >= 2 puts it second in the left sum
    // and an odd k puts it second in the right one, so k = 3 is y + x = z + x.
    rows.push_back({VORX_RULE_OF(EQUAL_BV_ADD_ADD),
                    [k](Slots& s) {
                      Node x = s.bv(), y = s.bv(), z = s.bv();
                      Node a = k < 2 ? s.mk(Kind::BV_ADD, {x, y})
                                     : s.mk(Kind::BV_ADD, {y, x});
                      Node b = k % 2 ? s.mk(Kind::BV_ADD, {z, x})
                                     : s.mk(Kind::BV_ADD, {x, z});
                      return s.mk(Kind::EQUAL, {a, b});
                    },
                    true});
  }
  // EQUAL_BV_CONCAT splits where one side's halves simplify
  BOTH(EQUAL_BV_CONCAT, {
    Node z = s.mk(Kind::BV_CONCAT, {s.bv(), s.bv(1)});
    return s.mk(Kind::EQUAL, {z, s.vbv(s.w() + 1)});
  })
  BOTH(EQUAL_BV_SUB, {
    return s.mk(Kind::EQUAL, {s.mk(Kind::BV_SUB, {s.bv(), s.bv()}), s.bv()});
  })
  for (size_t k = 0; k < 2; ++k)
  {
    // The declarators are evaluated in turn, so x is slot 0 and the negated leaf is slot 1. The
    // two forms are x + (-y) = z and (-y) + x = z.
    rows.push_back({VORX_RULE_OF(EQUAL_BV_SUB),
                    [k](Slots& s) {
                      Node x = s.bv(), ny = s.mk(Kind::BV_NEG, {s.bv()});
                      Node sub = k ? s.mk(Kind::BV_ADD, {ny, x})
                                   : s.mk(Kind::BV_ADD, {x, ny});
                      return s.mk(Kind::EQUAL, {sub, s.bv()});
                    },
                    true});
  }
  // x + (~y + 1): the negation read from a sum with one
  BOTH(EQUAL_BV_SUB, {
    Node x = s.bv();
    Node ny = s.mk(Kind::BV_ADD, {s.neg(s.bv()), s.vbv()});
    return s.mk(Kind::EQUAL, {s.mk(Kind::BV_ADD, {x, ny}), s.bv()});
  })
  for (size_t k = 0; k < 3; ++k)
  {
    // With x in the then-branch the equality holds if c is true or x equals y; k = 1 moves x to
    // the else-branch, so c must be false instead. k = 2 repeats k = 0 with Boolean branches.
    rows.push_back({VORX_RULE_OF(EQUAL_ITE_SAME),
                    [k](Slots& s) {
                      Node c = s.p();
                      Node x = k == 2 ? s.p() : s.bv();
                      Node y = k == 2 ? s.p() : s.bv();
                      Node ite = k == 1 ? s.mk(Kind::ITE, {c, y, x})
                                        : s.mk(Kind::ITE, {c, x, y});
                      return s.mk(Kind::EQUAL, {ite, x});
                    },
                    true});
  }
  for (size_t k = 0; k < 3; ++k)
  {
    // Where the conditional selects x, NOT x = x cannot hold. For k = 0 this leaves just the
    // assignments with c false and y equal to NOT x, and for k = 1 those with c true.
    rows.push_back({VORX_RULE_OF(EQUAL_ITE_INVERTED),
                    [k](Slots& s) {
                      Node c = s.p();
                      Node x = k == 2 ? s.p() : s.bv();
                      Node y = k == 2 ? s.p() : s.bv();
                      Node ite = k == 1 ? s.mk(Kind::ITE, {c, y, x})
                                        : s.mk(Kind::ITE, {c, x, y});
                      return s.mk(Kind::EQUAL, {s.neg(ite), x});
                    },
                    true});
  }
  for (size_t k = 0; k < 3; ++k)
  {
    // The negation sits on a branch for k = 0 and 1 and on the other side of the equality for k =
    // 2. For k = 0 a true c compares NOT x with x, so the term means c false and y = x.
    rows.push_back(
        {VORX_RULE_OF(EQUAL_ITE_DIS_BV1),
         [k](Slots& s) {
           Node c = s.p(), x = s.p(), y = s.p();
           if (k == 2)
           {
             return s.mk(Kind::EQUAL, {s.mk(Kind::ITE, {c, x, y}), s.neg(x)});
           }
           Node ite = k ? s.mk(Kind::ITE, {c, y, s.neg(x)})
                        : s.mk(Kind::ITE, {c, s.neg(x), y});
           return s.mk(Kind::EQUAL, {ite, x});
         },
         true,
         {1}});
  }
  // All three constants are values, so enumeration covers k equal to both branches, to one of them
  // and to neither. At width 4 that is 16 * 2 * 16 * 16 = 8192 assignments.
  BOTH(EQUAL_ITE_LIFT_COND, {
    Node k = s.vbv(), c = s.p();
    return s.mk(Kind::EQUAL, {k, s.mk(Kind::ITE, {c, s.vbv(), s.vbv()})});
  })
  BOOL2(EQUAL_ITE_LIFT_COND, {
    Node k = s.vp(), c = s.p();
    return s.mk(Kind::EQUAL, {k, s.mk(Kind::ITE, {c, s.vp(), s.vp()})});
  })
  BOTH(EQUAL_BV_UDIV1, {
    Node z = s.vbv();
    return s.mk(Kind::EQUAL, {z, s.mk(Kind::BV_UDIV, {s.vbv(), s.bv()})});
  })
}

// The roots here have three children, so no row sets both_orders: the swapped build would pass
// only two children to ITE.
void
ite_rows(std::vector<RuleRow>& rows)
{
  ONE(ITE_SAME, {
    Node x = s.bv();
    return s.mk(Kind::ITE, {s.p(), x, x});
  })
  // the nested conditional in a branch: plain, negated, and for the rules
  // that compare it with the other branch, negated over that branch's
  // negation (form 2) and under a negated other branch (form 3)
  struct Nest
  {
    const char* rule;
    rewrite::RuleFun apply;
    bool in_else;
    int shape;  // 1: the same condition; 2: t2, 3: e2 is the other branch
  };
  // The then and else rules mirror each other: in_else decides which branch of the outer
  // conditional receives the nested one, and shape has the same meaning in both halves.
  const Nest nests[] = {
      {VORX_RULE_OF(ITE_THEN_ITE1), false, 1},
      {VORX_RULE_OF(ITE_THEN_ITE2), false, 2},
      {VORX_RULE_OF(ITE_THEN_ITE3), false, 3},
      {VORX_RULE_OF(ITE_ELSE_ITE1), true, 1},
      {VORX_RULE_OF(ITE_ELSE_ITE2), true, 2},
      {VORX_RULE_OF(ITE_ELSE_ITE3), true, 3},
  };
  for (const Nest& n : nests)
  {
    // Shape 1 runs forms 0, 1 and 2; shapes 2 and 3 run forms 0, 2 and 3. That makes three rows
    // per rule and 18 in all.
    for (int form = 0; form < 4; ++form)
    {
      // the same-condition rules have no other branch to compare
      if (form == (n.shape == 1 ? 3 : 1)) continue;
      // n is a reference into a local array, but capturing it by value copies the entry, so the
      // builder stays valid after this function returns.
      rows.push_back({n.rule, n.apply, [n, form](Slots& s) {
                        // form 2 of the same-condition rules: Booleans
                        const bool boolean = n.shape == 1 && form >= 2;
                        auto leaf = [&] { return boolean ? s.p() : s.bv(); };
                        Node c = s.p();
                        Node c2 = n.shape == 1 ? c : s.p();
                        Node o = leaf(), x = leaf();
                        // In shape 1 nothing is shared, so this is a third independent leaf. In
                        // shapes 2 and 3 it is the other branch, and no new slot is requested.
                        Node shared = n.shape == 1 ? leaf() : o;
                        // Form 2 hides the match under two negations: for shape 2 the inner part
                        // becomes NOT ITE(c2, NOT o, x), which has the value of o when c2 is true.
                        if (n.shape != 1 && form == 2) shared = s.neg(o);
                        Node inner = n.shape == 3
                                         ? s.mk(Kind::ITE, {c2, x, shared})
                                         : s.mk(Kind::ITE, {c2, shared, x});
                        if (form >= 1) inner = s.neg(inner);
                        // Form 3 puts the negation on the other side: the inner part NOT ITE(c2,
                        // o, x) yields NOT o when c2 is true, the same as this branch.
                        Node other = n.shape != 1 && form == 3 ? s.neg(o) : o;
                        return n.in_else ? s.mk(Kind::ITE, {c, other, inner})
                                         : s.mk(Kind::ITE, {c, inner, other});
                      }});
    }
  }
  BOOL1(ITE_BOOL, { return s.mk(Kind::ITE, {s.p(), s.p(), s.p()}); })
  for (size_t k = 0; k < 5; ++k)
  {
    // Even cases below 4 share the upper half x and case 1 the lower half. Case 3 relies on NOT
    // (x, y) having NOT x as its upper half, and the default case on NOT (z, NOT x) having x as
    // its lower half.
    rows.push_back(
        {VORX_RULE_OF(ITE_BV_CONCAT), [k](Slots& s) {
           Node c = s.p(), x = s.bv(), y = s.bv(), z = s.bv();
           auto cat = [&](const Node& a, const Node& b) {
             return s.mk(Kind::BV_CONCAT, {a, b});
           };
           switch (k)
           {
             case 0: return s.mk(Kind::ITE, {c, cat(x, y), cat(x, z)});
             case 1: return s.mk(Kind::ITE, {c, cat(y, x), cat(z, x)});
             case 2:
               return s.mk(Kind::ITE, {c, s.neg(cat(x, y)), s.neg(cat(x, z))});
             case 3:
               return s.mk(Kind::ITE, {c, s.neg(cat(x, y)), cat(s.neg(x), z)});
             default:
               return s.mk(Kind::ITE, {c, cat(y, x), s.neg(cat(z, s.neg(x)))});
           }
         }});
  }
  for (Kind op :
       {Kind::BV_ADD, Kind::BV_AND, Kind::BV_MUL, Kind::BV_UDIV, Kind::BV_UREM})
  {
    // For division and remainder the shared operand has to be the dividend in both branches or the
    // divisor in both, so only k = 0 and 1 are built.
    const bool comm = op != Kind::BV_UDIV && op != Kind::BV_UREM;
    // the shared operand at (0,0), (1,1), and on the commutative kinds also
    // at (0,1) and (1,0)
    for (size_t k = 0; k < (comm ? 4 : 2); ++k)
    {
      rows.push_back(
          {VORX_RULE_OF(ITE_BV_OP), [op, k](Slots& s) {
             Node c = s.p(), x = s.bv(), y = s.bv(), z = s.bv();
             // k = 2 gives x op y against z op x, and k = 3 gives y op x against x op z. Zero
             // divisors are included, since the leaves range over zero as well.
             Node t = k == 0 || k == 2 ? s.mk(op, {x, y}) : s.mk(op, {y, x});
             Node e = k == 0 || k == 3 ? s.mk(op, {x, z}) : s.mk(op, {z, x});
             return s.mk(Kind::ITE, {c, t, e});
           }});
    }
  }
}

void
other_rows(std::vector<RuleRow>& rows)
{
  // more terms than values: three of one bit, five of two bits, and, over
  // format (3,3), 65 floating-point terms (NaN is one value of 64 patterns)
  rows.push_back({VORX_RULE_OF(DISTINCT_CARD),
                  [](Slots& s) {
                    // Three terms over two values must repeat one, so the result has to be false;
                    // the middle operand is a constant to cover a mix of free and value operands.
                    return s.mk(Kind::DISTINCT, {s.bv(1), s.vbv(1), s.bv(1)});
                  },
                  false,
                  {1}});
  rows.push_back({VORX_RULE_OF(DISTINCT_CARD),
                  [](Slots& s) {
                    std::vector<Node> args;
                    // Five leaves of four values make 4^5 = 1024 assignments, so this row is still
                    // enumerated in full.
                    for (int i = 0; i < 5; ++i) args.push_back(s.bv(2));
                    return s.mk(Kind::DISTINCT, args);
                  },
                  false,
                  {1}});
  rows.push_back({VORX_RULE_OF(DISTINCT_CARD),
                  [](Slots& s) {
                    std::vector<Node> args;
                    // 65 leaves of 64 patterns are far beyond the enumeration limit, so the row
                    // sets sample, the last initializer. fp stays false: the width branch of check
                    // already passes format (3,3), and width 1 makes it run once.
                    for (int i = 0; i < 65; ++i) args.push_back(s.fp());
                    return s.mk(Kind::DISTINCT, args);
                  },
                  false,
                  {1},
                  false,
                  true});
  // ARRAY_PROP_SELECT: through one and two stores at value indices, stopped
  // by a store at a free index, over a constant array, at floating-point
  // indices (NaN, both zeros)
  for (size_t k = 0; k < 4; ++k)
  {
    // k = 0 has a single store and the others have two. The array is the first slot, or for k = 3
    // the constant array's element value is.
    rows.push_back({VORX_RULE_OF(ARRAY_PROP_SELECT), [k](Slots& s) {
                      Type t = s.nm().mk_array_type(s.bv_type(), s.bv_type(1));
                      Node a = k == 3 ? s.nm().mk_const_array(t, s.vbv(1))
                                      : s.arr(s.bv_type(), s.bv_type(1));
                      // For k = 2 the inner index is a free leaf, so whether it equals the index
                      // read is known only under an assignment.
                      Node inner = k == 2 ? s.bv() : s.vbv();
                      Node e = s.bv(1);
                      // The outer store writes NOT e over e, so the two stored elements always
                      // differ. If both stores and the read use index 1, the answer must be NOT e;
                      // taking the inner store instead would show up as a disagreement.
                      Node st = s.mk(Kind::STORE, {a, inner, e});
                      if (k >= 1)
                        st = s.mk(Kind::STORE, {st, s.vbv(), s.neg(e)});
                      return s.mk(Kind::SELECT, {st, s.vbv()});
                    }});
  }
  // The two stored and read indices are compared as values, so +0 and -0 are separate places
  // although floating-point comparison calls them equal. Format (3,3) gives 4 * 64 * 2 * 64 =
  // 32768 assignments, within the limit.
  FP(ARRAY_PROP_SELECT, {
    Node a = s.arr(s.fp_type(), s.nm().mk_bv_type(1));
    Node st = s.mk(Kind::STORE, {a, s.vfp(), s.bv(1)});
    return s.mk(Kind::SELECT, {st, s.vfp()});
  })
}

void
fp_rows(std::vector<RuleRow>& rows)
{
  struct Unary
  {
    const char* rule;
    rewrite::RuleFun apply;
    Kind kind;
  };
  // These outer operators do not look at the sign of their argument, so an absolute value or
  // negation directly below them cannot change the answer, not even for zeros or NaN.
  const Unary sign_blind[] = {
      {VORX_RULE_OF(FP_ABS_ABS_NEG), Kind::FP_ABS},
      {VORX_RULE_OF(FP_IS_INF_ABS_NEG), Kind::FP_IS_INF},
      {VORX_RULE_OF(FP_IS_NAN_ABS_NEG), Kind::FP_IS_NAN},
      {VORX_RULE_OF(FP_IS_NORM_ABS_NEG), Kind::FP_IS_NORMAL},
      {VORX_RULE_OF(FP_IS_SUBNORM_ABS_NEG), Kind::FP_IS_SUBNORMAL},
      {VORX_RULE_OF(FP_IS_ZERO_ABS_NEG), Kind::FP_IS_ZERO},
  };
  for (const Unary& u : sign_blind)
  {
    // Pairing the six outer operators with both inner ones gives 12 rows. They have one leaf, so
    // format (3,3) takes 64 assignments and (4,4) takes s_num_samples draws.
    for (Kind inner : {Kind::FP_ABS, Kind::FP_NEG})
    {
      rows.push_back({u.rule,
                      u.apply,
                      [u, inner](Slots& s) {
                        return s.mk(u.kind, {s.mk(inner, {s.fp()})});
                      },
                      false,
                      {},
                      true});
    }
  }
  // The free leaf also ranges over NaN, for which a <= a is false, so replacing this term by plain
  // true would fail. The strict comparison in the next row is false for all values.
  FP(FP_LEQ_EQ, {
    Node a = s.fp();
    return s.mk(Kind::FP_LEQ, {a, a});
  })
  FP(FP_LT_EQ, {
    Node a = s.fp();
    return s.mk(Kind::FP_LT, {a, a});
  })
  FP(FP_MIN_EQ, {
    Node a = s.fp();
    return s.mk(Kind::FP_MIN, {a, a});
  })
  FP(FP_MAX_EQ, {
    Node a = s.fp();
    return s.mk(Kind::FP_MAX, {a, a});
  })
  FP(FP_NEG_NEG, { return s.mk(Kind::FP_NEG, {s.mk(Kind::FP_NEG, {s.fp()})}); })
  FP(FP_REM_SAME_DIV, {
    Node a = s.fp(), b = s.fp();
    return s.mk(Kind::FP_REM, {s.mk(Kind::FP_REM, {a, b}), b});
  })
  FP(FP_REM_ABS_NEG, {
    return s.mk(Kind::FP_REM, {s.fp(), s.mk(Kind::FP_ABS, {s.fp()})});
  })
  FP(FP_REM_ABS_NEG, {
    return s.mk(Kind::FP_REM, {s.fp(), s.mk(Kind::FP_NEG, {s.fp()})});
  })
  FP(FP_REM_NEG, {
    return s.mk(Kind::FP_REM, {s.mk(Kind::FP_NEG, {s.fp()}), s.fp()});
  })
  FP(FP_TO_FP_FROM_SBV_BV1_ELIM, {
    const Type& t = s.fp_type();
    return s.mk(Kind::FP_TO_FP_FROM_SBV, {s.rm(), s.bv(1)},
                {t.fp_exp_size(), t.fp_sig_size()});
  })
}

const std::vector<RuleRow>&
all_rows()
{
  // A function-local static is built on first use, so it is ready whenever test registration asks
  // for it. Rows hold no nodes, only builders, and therefore need no node manager at this point.
  // Their order must stay stable during a run because tests refer to them by index.
  static const std::vector<RuleRow> s_rows = [] {
    std::vector<RuleRow> rows;
    and_rows(rows);
    not_rows(rows);
    equal_rows(rows);
    ite_rows(rows);
    other_rows(rows);
    fp_rows(rows);
    return rows;
  }();
  return s_rows;
}

// The parameter is an index into all_rows rather than a row, which lets the test body and the name
// generator look up the same entry.
class RuleSoundnessTest : public RewriteFixture,
                          public ::testing::WithParamInterface<size_t>
{
 protected:
  // d_nm comes from the base class, which is constructed before d_guard and destroyed after it. As
  // a member, the guard lives through the whole test body.
  RuleSoundnessTest() : d_guard(d_nm) {}
  fp::SymFpuNM d_guard;
};

TEST_P(RuleSoundnessTest, InputAndResultAgree)
{
  const RuleRow& row = all_rows()[GetParam()];
  RuleChecker checker(d_nm, d_env);
  RowResult res = checker.check(row);
  EXPECT_EQ(res.failure, "");
  // A row whose terms the rule leaves alone would agree trivially, so at least one changed term is
  // required. matched counts distinct terms, not assignments.
  EXPECT_GT(res.matched, 0u) << row.rule << " never matched its row";
}

// Range excludes its end, so the indices run from 0 to size - 1. The name generator adds a counter
// to the rule name because several rows test the same rule and test names must be unique.
INSTANTIATE_TEST_SUITE_P(Rules, RuleSoundnessTest,
                         ::testing::Range(size_t{0}, all_rows().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return row_name(all_rows(), info.param);
                         });

}  // namespace
}  // namespace vorx::test
