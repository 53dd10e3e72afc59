// Every bit-vector arithmetic, bitwise, shift, comparison, concatenation,
// extraction and normalisation rule against the oracle: one row per case of
// a pattern, both child orders where the rule tries both, both sides of the
// two-sided patterns, and the negated forms.
#include "rule_check.h"

namespace vorx::test {
namespace {

using node::Kind;

// Expands to two comma-separated initialisers, the rule's name as text and the address of its
// _apply, so one spelling of K supplies both. The pair fills the first two fields of a RuleRow, or
// two adjacent arguments of a helper such as shared_ite_rows.
#define VORX_RULE_OF(K) #K, &RewriteRule < RewriteRuleKind::K> ::_apply

// Row shapes: ONE and BOTH (also with the root's children swapped) at the
// default widths.
#define ONE(K, ...) \
  rows.push_back({VORX_RULE_OF(K), [](Slots & s) __VA_ARGS__});
// The trailing true is the field that asks for the swapped order too. The body arrives through
// __VA_ARGS__ because braces do not protect commas in macro arguments, so a body such as { return
// add(s, a, a); } would be split if its commas were not gathered again. The expansion ends in its
// own semicolon.
#define BOTH(K, ...) \
  rows.push_back({VORX_RULE_OF(K), [](Slots & s) __VA_ARGS__, true});

Node
add(Slots& s, const Node& a, const Node& b)
{
  return s.mk(Kind::BV_ADD, {a, b});
}

Node
mul(Slots& s, const Node& a, const Node& b)
{
  return s.mk(Kind::BV_MUL, {a, b});
}

Node
udiv(Slots& s, const Node& a, const Node& b)
{
  return s.mk(Kind::BV_UDIV, {a, b});
}

Node
ite(Slots& s, const Node& c, const Node& t, const Node& e)
{
  return s.mk(Kind::ITE, {c, t, e});
}

// Builds the BV_NEG node itself. neg_plus below gives the other spelling of a negation, and rules
// that look for one are given rows in both forms.
Node
bvneg(Slots& s, const Node& a)
{
  return s.mk(Kind::BV_NEG, {a});
}

// The first operand becomes the high part: 10 and 011 give 10011. Slice bounds further down count
// on b sitting at bit 0.
Node
cat(Slots& s, const Node& a, const Node& b)
{
  return s.mk(Kind::BV_CONCAT, {a, b});
}

// Both bounds are inclusive and the upper one comes first, so the result has u - l + 1 bits and
// needs l <= u < width of a.
Node
ext(Slots& s, const Node& a, uint64_t u, uint64_t l)
{
  return s.mk(Kind::BV_EXTRACT, {a}, {u, l});
}

/** x + c: with c ranging over the values, c = 1 makes it -(~x). */
Node
neg_plus(Slots& s, const Node& x)
{
  // The operand is complemented first, so the sum is a true negation of x just when the drawn
  // value is 1: at 4 bits x = 3 gives 1100 + 1 = 1101, which is 13 = -3 mod 16. For another value
  // the term is an ordinary sum, and a rewrite that took it for a negation would change its value.
  return add(s, s.neg(x), s.vbv());
}

/** The rows of a rule on (op (ite c t1 e1) (ite c t2 e2)): a shared then
 * branch, a shared else branch, and both operands negated. */
void
shared_ite_rows(std::vector<RuleRow>& rows, const char* name,
                rewrite::RuleFun apply, Kind op)
{
  for (size_t k = 0; k < 3; ++k)
  {
    // k and op are captured by copy because the builder is stored in the row and runs after this
    // loop has ended. No swap flag is set: exchanging the root's children gives the same shape
    // with e1 and e2 renamed.
    rows.push_back({name, apply, [k, op](Slots& s) {
                      Node c = s.p(), t = s.bv(), e1 = s.bv(), e2 = s.bv();
                      // With one condition and one common branch the operation can move inside:
                      // op(ite(c, t, e1), ite(c, t, e2)) equals ite(c, op(t, t), op(e1, e2)). For
                      // k = 1 the common node t sits in the else branch instead.
                      Node a = k == 1 ? ite(s, c, e1, t) : ite(s, c, t, e1);
                      Node b = k == 1 ? ite(s, c, e2, t) : ite(s, c, t, e2);
                      // Complement passes through an ite, ~ite(c, t, e1) = ite(c, ~t, ~e1), so the
                      // two operands still share a branch after negation.
                      if (k == 2) return s.mk(op, {s.neg(a), s.neg(b)});
                      return s.mk(op, {a, b});
                    }});
  }
}
#define SHARED_ITE(K, op) shared_ite_rows(rows, VORX_RULE_OF(K), op);

// Rows for rules rooted at an addition. The BV_ADD_SHL row relies on a < 2^a: a << by a clears the
// bits where a lives, so the sum has no carries and equals a bitwise or. With a = 2 and 1 shifted
// by it, 4 + 2 = 6 = 4 | 2; a shift past the width leaves 0 and the sum is a.
void
add_rows(std::vector<RuleRow>& rows)
{
  // Where a row draws its slots into locals first, the order of the draws is fixed; C++ leaves the
  // order open among the arguments of one function call.
  BOTH(BV_ADD_SPECIAL_CONST, { return add(s, s.vbv(), s.bv()); })
  BOTH(BV_ADD_CONST, { return add(s, s.vbv(), add(s, s.vbv(), s.bv())); })
  BOTH(BV_ADD_CONST, {
    Node c = s.vbv();
    Node x = s.bv();
    return add(s, c, add(s, x, s.vbv()));
  })
  ONE(BV_ADD_BV1, { return add(s, s.bv(), s.bv()); })
  ONE(BV_ADD_SAME, {
    Node a = s.bv();
    return add(s, a, a);
  })
  BOTH(BV_ADD_NOT, {
    Node a = s.bv();
    return add(s, a, s.neg(a));
  })
  BOTH(BV_ADD_NEG, {
    Node a = s.bv();
    return add(s, a, bvneg(s, a));
  })
  BOTH(BV_ADD_NEG, {
    Node a = s.bv();
    return add(s, a, neg_plus(s, a));
  })
  // BV_ADD_UREM: the negated product, then the products with a negated
  // factor, each factor order
  for (size_t k = 0; k < 7; ++k)
  {
    // The seven terms rest on x - (x / y) * y = x mod y, for example 7 - 2 * 3 = 1. Division by
    // zero fits as well: the SMT-LIB quotient is all ones, its product with 0 is 0, and x mod 0 is
    // x.
    rows.push_back({VORX_RULE_OF(BV_ADD_UREM),
                    [k](Slots& s) {
                      Node x = s.bv(), y = s.bv();
                      Node d = udiv(s, x, y);
                      Node t;
                      switch (k)
                      {
                        case 0: t = bvneg(s, mul(s, d, y)); break;
                        case 1: t = bvneg(s, mul(s, y, d)); break;
                        case 2: t = neg_plus(s, mul(s, d, y)); break;
                        // Cases 3 to 6 cross the negated factor with the factor order. Negating
                        // either factor negates the product modulo 2^w: at 4 bits, d = 2 and y = 3
                        // give 14 * 3 = 42, which is 10 = -6 mod 16.
                        case 3: t = mul(s, bvneg(s, d), y); break;
                        case 4: t = mul(s, y, bvneg(s, d)); break;
                        case 5: t = mul(s, d, bvneg(s, y)); break;
                        default: t = mul(s, bvneg(s, y), d); break;
                      }
                      return add(s, t, x);
                    },
                    true});
  }
  // Both operands are ites here, while the BV_ADD_ITE2 rows after it have one ite with a value in
  // its then branch or its else branch. A zero there removes one addition: ite(c, 0, b) + a =
  // ite(c, a, b + a).
  SHARED_ITE(BV_ADD_ITE1, Kind::BV_ADD)
  BOTH(BV_ADD_ITE2, {
    Node c = s.p();
    return add(s, ite(s, c, s.vbv(), s.bv()), s.bv());
  })
  BOTH(BV_ADD_ITE2, {
    Node c = s.p();
    Node t = s.bv();
    return add(s, ite(s, c, t, s.vbv()), s.bv());
  })
  BOTH(BV_ADD_SHL, {
    Node a = s.bv();
    return add(s, a, s.mk(Kind::BV_SHL, {s.bv(), a}));
  })
  // BV_ADD_NEG_MUL: -(a + a*b) in each operand order
  for (size_t k = 0; k < 4; ++k)
  {
    rows.push_back({VORX_RULE_OF(BV_ADD_NEG_MUL),
                    [k](Slots& s) {
                      Node a = s.bv(), b = s.bv();
                      // The low bit of k picks the factor order and k < 2 the summand order, so
                      // the lone a meets the product's a in four arrangements.
                      Node m = k % 2 ? mul(s, b, a) : mul(s, a, b);
                      Node sum = k < 2 ? add(s, a, m) : add(s, m, a);
                      // As ~b = -b - 1, the negated sum -(a + a * b) equals a * ~b. At 4 bits with
                      // a = 3 and b = 2, the sum is 9 and its negation 7; 3 * 13 = 39 is also 7
                      // mod 16.
                      return neg_plus(s, sum);
                    },
                    true});
  }
}

// Rows for products. Two negated factors cancel: at 4 bits (-3) * (-2) is 13 * 14 = 182, which is
// 6 mod 16. That row and the one with two values for BV_MUL_ONES go without the swap, which would
// rebuild the same shape.
void
mul_rows(std::vector<RuleRow>& rows)
{
  // The swap flag exchanges the root's children and nothing deeper, so a constant inside the
  // nested product or sum needs a second row with the inner order turned round.
  BOTH(BV_MUL_SPECIAL_CONST, { return mul(s, s.vbv(), s.bv()); })
  BOTH(BV_MUL_CONST, { return mul(s, s.vbv(), mul(s, s.vbv(), s.bv())); })
  BOTH(BV_MUL_CONST, {
    Node c = s.vbv();
    Node x = s.bv();
    return mul(s, c, mul(s, x, s.vbv()));
  })
  ONE(BV_MUL_BV1, { return mul(s, s.bv(), s.bv()); })
  BOTH(BV_MUL_CONST_ADD, { return mul(s, s.vbv(), add(s, s.vbv(), s.bv())); })
  BOTH(BV_MUL_CONST_ADD, {
    Node c = s.vbv();
    Node a = s.bv();
    return mul(s, c, add(s, a, s.vbv()));
  })
  BOTH(BV_MUL_ITE, {
    Node c = s.p();
    return mul(s, ite(s, c, s.vbv(), s.bv()), s.bv());
  })
  BOTH(BV_MUL_ITE, {
    Node c = s.p();
    Node t = s.bv();
    return mul(s, ite(s, c, t, s.vbv()), s.bv());
  })
  BOTH(BV_MUL_NEG, { return mul(s, bvneg(s, s.bv()), s.bv()); })
  ONE(BV_MUL_NEG, { return mul(s, bvneg(s, s.bv()), bvneg(s, s.bv())); })
  BOTH(BV_MUL_NEG, { return mul(s, neg_plus(s, s.bv()), s.bv()); })
  BOTH(BV_MUL_ONES, { return mul(s, s.vbv(), s.bv()); })
  ONE(BV_MUL_ONES, { return mul(s, s.vbv(), s.vbv()); })
}

// Division and remainder do not commute, so a value as dividend and a value as divisor are
// separate rows without the swap flag. Zero is the delicate input: in SMT-LIB a / a is 1 except at
// a = 0, where it is all ones, whereas a mod a is 0 even there.
void
div_rows(std::vector<RuleRow>& rows)
{
  ONE(BV_UDIV_SPECIAL_CONST, { return udiv(s, s.bv(), s.vbv()); })
  ONE(BV_UDIV_SPECIAL_CONST, { return udiv(s, s.vbv(), s.bv()); })
  ONE(BV_UDIV_BV1, { return udiv(s, s.bv(), s.bv()); })
  ONE(BV_UDIV_SAME, {
    Node a = s.bv();
    return udiv(s, a, a);
  })
  ONE(BV_UDIV_POW2, { return udiv(s, s.bv(), s.vbv()); })
  ONE(BV_UDIV_POW2, { return udiv(s, s.vbv(), s.vbv()); })
  SHARED_ITE(BV_UDIV_ITE, Kind::BV_UDIV)
  ONE(BV_UREM_SPECIAL_CONST, { return s.mk(Kind::BV_UREM, {s.vbv(), s.bv()}); })
  ONE(BV_UREM_SPECIAL_CONST, { return s.mk(Kind::BV_UREM, {s.bv(), s.vbv()}); })
  ONE(BV_UREM_BV1, { return s.mk(Kind::BV_UREM, {s.bv(), s.bv()}); })
  ONE(BV_UREM_SAME, {
    Node a = s.bv();
    return s.mk(Kind::BV_UREM, {a, a});
  })
}

// Rows for conjunctions. Most patterns here are Boolean identities applied bit by bit, so the
// loops vary which operand is shared and where it stands; the concatenation rows at the end also
// depend on how the operands are split.
void
bv_and_rows(std::vector<RuleRow>& rows)
{
  BOTH(BV_AND_SPECIAL_CONST, { return s.mk(Kind::BV_AND, {s.vbv(), s.bv()}); })
  BOTH(BV_AND_CONST, {
    Node c = s.vbv();
    return s.mk(Kind::BV_AND, {c, s.mk(Kind::BV_AND, {s.vbv(), s.bv()})});
  })
  BOTH(BV_AND_CONST, {
    Node c = s.vbv();
    Node x = s.bv();
    return s.mk(Kind::BV_AND, {c, s.mk(Kind::BV_AND, {x, s.vbv()})});
  })
  ONE(BV_AND_IDEM1, {
    Node a = s.bv();
    return s.mk(Kind::BV_AND, {a, a});
  })
  // AND_IDEM2: b0 equal to a0 and to a1, then b1 equal to a0 and to a1
  for (size_t k = 0; k < 4; ++k)
  {
    rows.push_back(
        {VORX_RULE_OF(BV_AND_IDEM2),
         [k](Slots& s) {
           Node a = s.bv(), b = s.bv(), c = s.bv();
           // The low bit of k selects the shared operand and k < 2 its position in the second
           // conjunction. For k = 3 the term is (a & b) & (c & b), where the second b adds
           // nothing.
           Node shared = k % 2 ? b : a;
           Node inner = k < 2 ? s.mk(Kind::BV_AND, {shared, c})
                              : s.mk(Kind::BV_AND, {c, shared});
           return s.mk(Kind::BV_AND, {s.mk(Kind::BV_AND, {a, b}), inner});
         },
         true});
  }
  for (size_t k = 0; k < 2; ++k)
  {
    rows.push_back(
        {VORX_RULE_OF(BV_AND_IDEM3),
         [k](Slots& s) {
           Node a = s.bv(), b = s.bv();
           return s.mk(Kind::BV_AND, {s.mk(Kind::BV_AND, {a, b}), k ? b : a});
         },
         true});
  }
  BOTH(BV_AND_CONTRA1, {
    Node a = s.bv();
    return s.mk(Kind::BV_AND, {a, s.neg(a)});
  })
  // AND_CONTRA2: the pairs (a0,b0), (a0,b1), (a1,b0), (a1,b1), and the
  // negation on the first conjunction's side
  for (size_t k = 0; k < 5; ++k)
  {
    rows.push_back(
        {VORX_RULE_OF(BV_AND_CONTRA2),
         [k](Slots& s) {
           Node a = s.bv(), b = s.bv(), c = s.bv();
           // Here the negation stands in the first conjunction and the plain a in the second, so a
           // match must recognise a complementary pair from either direction.
           if (k == 4)
           {
             return s.mk(Kind::BV_AND, {s.mk(Kind::BV_AND, {s.neg(a), b}),
                                        s.mk(Kind::BV_AND, {c, a})});
           }
           // k < 2 negates a, otherwise b, and odd k puts the negation second. For k = 2 the term
           // is (a & b) & (~b & c), which is 0 whatever c is.
           Node x = s.neg(k < 2 ? a : b);
           Node inner =
               k % 2 ? s.mk(Kind::BV_AND, {c, x}) : s.mk(Kind::BV_AND, {x, c});
           return s.mk(Kind::BV_AND, {s.mk(Kind::BV_AND, {a, b}), inner});
         },
         true});
  }
  for (size_t k = 0; k < 3; ++k)
  {
    rows.push_back(
        {VORX_RULE_OF(BV_AND_CONTRA3),
         [k](Slots& s) {
           Node a = s.bv(), b = s.bv();
           // As in the previous group, the last case moves the negation into the nested
           // conjunction: (~a & b) & a.
           if (k == 2)
           {
             return s.mk(Kind::BV_AND, {s.mk(Kind::BV_AND, {s.neg(a), b}), a});
           }
           return s.mk(Kind::BV_AND,
                       {s.mk(Kind::BV_AND, {a, b}), s.neg(k ? b : a)});
         },
         true});
  }
  // AND_RESOL1: a0 = b0, a0 = b1, a1 = b0, a1 = b1
  for (size_t k = 0; k < 4; ++k)
  {
    rows.push_back({VORX_RULE_OF(BV_AND_RESOL1),
                    [k](Slots& s) {
                      Node a = s.bv(), b = s.bv();
                      // The two conjunctions agree on a and differ in the sign of b, so the whole
                      // term is ~a. With a = 1100 and b = 1010 the negated halves are 0111 and
                      // 1011, and their conjunction is 0011.
                      Node left = k < 2 ? s.mk(Kind::BV_AND, {a, b})
                                        : s.mk(Kind::BV_AND, {b, a});
                      Node right = k % 2 ? s.mk(Kind::BV_AND, {s.neg(b), a})
                                         : s.mk(Kind::BV_AND, {a, s.neg(b)});
                      return s.mk(Kind::BV_AND, {s.neg(left), s.neg(right)});
                    },
                    true});
  }
  // AND_SUBSUM1: a0 or a1 as either disjunct, of OR and of its encodings
  for (size_t k = 0; k < 6; ++k)
  {
    rows.push_back(
        {VORX_RULE_OF(BV_AND_SUBSUM1),
         [k](Slots& s) {
           Node a = s.bv(), b = s.bv(), c = s.bv();
           // Whichever operand is shared, a & b already implies the disjunction, so the term
           // reduces to a & b.
           Node shared = k % 2 ? b : a;
           Node conj = s.mk(Kind::BV_AND, {a, b});
           Node disj;
           if (k < 2)
             disj = s.mk(Kind::BV_OR, {shared, c});
           else if (k < 4)
             disj = s.mk(Kind::BV_OR, {c, shared});
           else
           {
             // By De Morgan this is c | shared without a BV_OR node. The dispatch test lists
             // BV_OR_ELIM at every level, so a match on BV_OR alone would not cover terms in which
             // the disjunction has been eliminated.
             disj = s.neg(s.mk(Kind::BV_AND, {s.neg(c), s.neg(shared)}));
           }
           return s.mk(Kind::BV_AND, {conj, disj});
         },
         true});
  }
  // a disjunct that is the rewritten negation of an encoding's operand
  BOTH(BV_AND_SUBSUM1, {
    Node x = s.bv(), b = s.bv(), c = s.bv();
    Node conj = s.mk(Kind::BV_AND, {s.neg(x), b});
    return s.mk(Kind::BV_AND, {conj, s.neg(s.mk(Kind::BV_AND, {x, s.neg(c)}))});
  })
  for (size_t k = 0; k < 3; ++k)
  {
    rows.push_back({VORX_RULE_OF(BV_AND_SUBSUM2),
                    [k](Slots& s) {
                      Node a = s.bv(), c = s.bv();
                      // Absorption, a & (a | c) = a, with a as either disjunct and then with the
                      // disjunction spelled through negated conjunctions.
                      Node disj =
                          k == 0 ? s.mk(Kind::BV_OR, {a, c})
                          : k == 1
                              ? s.mk(Kind::BV_OR, {c, a})
                              : s.neg(s.mk(Kind::BV_AND, {s.neg(a), s.neg(c)}));
                      return s.mk(Kind::BV_AND, {a, disj});
                    },
                    true});
  }
  for (size_t k = 0; k < 4; ++k)
  {
    rows.push_back({VORX_RULE_OF(BV_AND_NOT_AND1),
                    [k](Slots& s) {
                      Node a = s.bv(), b = s.bv(), c = s.bv();
                      Node shared = k % 2 ? b : a;
                      // The shared operand can be dropped from under the negation, since the outer
                      // conjunction already forces it: (a & b) & ~(a & c) = (a & b) & ~c.
                      Node inner = k < 2 ? s.mk(Kind::BV_AND, {shared, c})
                                         : s.mk(Kind::BV_AND, {c, shared});
                      return s.mk(Kind::BV_AND,
                                  {s.mk(Kind::BV_AND, {a, b}), s.neg(inner)});
                    },
                    true});
  }
  for (size_t k = 0; k < 2; ++k)
  {
    rows.push_back({VORX_RULE_OF(BV_AND_NOT_AND2),
                    [k](Slots& s) {
                      Node a = s.bv(), c = s.bv();
                      Node inner = k ? s.mk(Kind::BV_AND, {c, a})
                                     : s.mk(Kind::BV_AND, {a, c});
                      // With a = 1100 and c = 1010 the inner conjunction is 1000, its complement
                      // 0111, and the result 0100, the same as a & ~c.
                      return s.mk(Kind::BV_AND, {a, s.neg(inner)});
                    },
                    true});
  }  // BV_AND_CONCAT: constant high part on one side and constant low part on
  // the other, split alike, plain and both negated
  for (size_t k = 0; k < 2; ++k)
  {
    rows.push_back({VORX_RULE_OF(BV_AND_CONCAT),
                    [k](Slots& s) {
                      // Both concatenations split after 2 high bits, so the conjunction can be
                      // taken part by part. Each part then pairs a value with a leaf: a0 with b0
                      // on the high side, a1 with b1 on the low side.
                      Node a0 = s.vbv(2), a1 = s.bv(), b0 = s.bv(2),
                           b1 = s.vbv();
                      Node a = cat(s, a0, a1), b = cat(s, b0, b1);
                      if (k) return s.mk(Kind::BV_AND, {s.neg(a), s.neg(b)});
                      return s.mk(Kind::BV_AND, {a, b});
                    },
                    true});
  }
}

// Rows for complement and exclusive or. ~(-x) equals x - 1: at 4 bits x = 3 gives -3 = 13 and ~13
// = 2. The complement of a concatenation splits into the complements of its parts, so a value on
// either side can be folded.
void
not_xor_rows(std::vector<RuleRow>& rows)
{
  ONE(BV_NOT_BV_NOT, { return s.neg(s.neg(s.bv())); })
  ONE(BV_NOT_BV_NEG, { return s.neg(bvneg(s, s.bv())); })
  ONE(BV_NOT_BV_NEG, { return s.neg(neg_plus(s, s.bv())); })
  ONE(BV_NOT_BV_CONCAT, { return s.neg(cat(s, s.vbv(2), s.bv())); })
  ONE(BV_NOT_BV_CONCAT, { return s.neg(cat(s, s.bv(2), s.vbv())); })
  ONE(BV_XOR_SAME, {
    Node a = s.bv();
    return s.mk(Kind::BV_XOR, {a, a});
  })
  BOTH(BV_XOR_SPECIAL_CONST, { return s.mk(Kind::BV_XOR, {s.vbv(), s.bv()}); })
}

void
shift_rows(std::vector<RuleRow>& rows)
{
  // RewriteRule takes its kind as a template argument, which a run-time Kind cannot supply, so the
  // three instantiations are spelled out beside their operators. The empty builders are filled in
  // by the loop.
  const std::pair<Kind, RuleRow> specials[] = {
      {Kind::BV_ASHR, {VORX_RULE_OF(BV_ASHR_SPECIAL_CONST), {}}},
      {Kind::BV_SHL, {VORX_RULE_OF(BV_SHL_SPECIAL_CONST), {}}},
      {Kind::BV_SHR, {VORX_RULE_OF(BV_SHR_SPECIAL_CONST), {}}},
  };
  for (const auto& [op, row] : specials)
  {
    for (size_t k = 0; k < 2; ++k)
    {
      // Working on a copy leaves the table entry without a builder and gives each operand order
      // its own row. The builder copies op and k because the table is local to this function.
      RuleRow r = row;
      r.build = [op, k](Slots& s) {
        Node a = k ? s.bv() : s.vbv();
        Node b = k ? s.vbv() : s.bv();
        return s.mk(op, {a, b});
      };
      rows.push_back(r);
    }
  }
  // Shift counts reach the width and beyond, where SHL and SHR give 0. In the BV_SHR_NOT rows b <
  // 2^b, so the set bits of b are shifted out and ~b >> b equals all ones >> b: at 4 bits with b =
  // 2, 1101 >> 2 = 0011. The second row is the same identity with b = ~a.
  ONE(BV_SHL_CONST, { return s.mk(Kind::BV_SHL, {s.bv(), s.vbv()}); })
  ONE(BV_SHL_CONST, { return s.mk(Kind::BV_SHL, {s.vbv(), s.vbv()}); })
  ONE(BV_SHR_CONST, { return s.mk(Kind::BV_SHR, {s.bv(), s.vbv()}); })
  ONE(BV_SHR_CONST, { return s.mk(Kind::BV_SHR, {s.vbv(), s.vbv()}); })
  ONE(BV_SHR_SAME, {
    Node a = s.bv();
    return s.mk(Kind::BV_SHR, {a, a});
  })
  ONE(BV_SHR_NOT, {
    Node b = s.bv();
    return s.mk(Kind::BV_SHR, {s.neg(b), b});
  })
  ONE(BV_SHR_NOT, {
    Node a = s.bv();
    return s.mk(Kind::BV_SHR, {a, s.neg(a)});
  })
}

void
compare_rows(std::vector<RuleRow>& rows)
{
  for (Kind op : {Kind::BV_SLT, Kind::BV_ULT})
  {
    const bool slt = op == Kind::BV_SLT;
    // The rule is a template argument, so the choice between signed and unsigned has to be made
    // between two finished rows.
    RuleRow special = slt ? RuleRow{VORX_RULE_OF(BV_SLT_SPECIAL_CONST), {}}
                          : RuleRow{VORX_RULE_OF(BV_ULT_SPECIAL_CONST), {}};
    RuleRow same = slt ? RuleRow{VORX_RULE_OF(BV_SLT_SAME), {}}
                       : RuleRow{VORX_RULE_OF(BV_ULT_SAME), {}};
    RuleRow bv1 = slt ? RuleRow{VORX_RULE_OF(BV_SLT_BV1), {}}
                      : RuleRow{VORX_RULE_OF(BV_ULT_BV1), {}};
    special.build = [op](Slots& s) { return s.mk(op, {s.vbv(), s.bv()}); };
    rows.push_back(special);
    // The row was copied into the vector, so giving special a new builder leaves the row already
    // stored as it was.
    special.build = [op](Slots& s) { return s.mk(op, {s.bv(), s.vbv()}); };
    rows.push_back(special);
    same.build = [op](Slots& s) {
      Node a = s.bv();
      return s.mk(op, {a, a});
    };
    rows.push_back(same);
    // At width 1 the two orders are opposite: unsigned holds just for 0 < 1, while signed reads 1
    // as -1 and holds just for a = 1, b = 0.
    bv1.build = [op](Slots& s) { return s.mk(op, {s.bv(), s.bv()}); };
    rows.push_back(bv1);
  }
  // In the concatenation rows after these, equal low parts cancel: 01101 < 10101 exactly when 01 <
  // 10. The signed row shares the low part, which keeps the sign bits in the parts that remain;
  // the unsigned rows share the high part and then the low part.
  SHARED_ITE(BV_SLT_ITE, Kind::BV_SLT)
  SHARED_ITE(BV_ULT_ITE, Kind::BV_ULT)
  ONE(BV_SLT_CONCAT, {
    Node a = s.bv(2), b = s.bv(2), x = s.bv();
    return s.mk(Kind::BV_SLT, {cat(s, a, x), cat(s, b, x)});
  })
  ONE(BV_SLT_BV_UDIV1, {
    Node z = s.vbv();
    return s.mk(Kind::BV_SLT, {z, udiv(s, s.vbv(), s.bv())});
  })
  ONE(BV_ULT_CONCAT, {
    Node a = s.bv(2), x = s.bv(), y = s.bv();
    return s.mk(Kind::BV_ULT, {cat(s, a, x), cat(s, a, y)});
  })
  ONE(BV_ULT_CONCAT, {
    Node x = s.bv(), y = s.bv(), b = s.bv(2);
    return s.mk(Kind::BV_ULT, {cat(s, x, b), cat(s, y, b)});
  })
}

void
concat_rows(std::vector<RuleRow>& rows)
{
  // The two constants have different widths, 2 and 1, so joining them in the wrong order shows: 10
  // before 1 must give 101, not 110.
  ONE(BV_CONCAT_CONST, {
    Node a = s.bv();
    Node c1 = s.vbv(2);
    return cat(s, cat(s, a, c1), s.vbv(1));
  })
  ONE(BV_CONCAT_CONST, {
    Node c0 = s.vbv(1);
    Node c1 = s.vbv(2);
    return cat(s, c0, cat(s, c1, s.bv()));
  })
  // BV_CONCAT_EXTRACT: adjacent slices from bit 0 and from bit 1, plain and
  // both negated
  for (size_t k = 0; k < 4; ++k)
  {
    rows.push_back({VORX_RULE_OF(BV_CONCAT_EXTRACT), [k](Slots& s) {
                      // Adding 3 keeps both slices well formed at the smallest width: s.w() = 1
                      // gives w = 4 and m = 2, so the low slice runs from bit 1 down to k % 2 and
                      // is never empty.
                      const uint64_t w = s.w() + 3, m = w / 2;
                      Node x = s.bv(w);
                      Node hi = ext(s, x, w - 1, m);
                      // The slice ends at m - 1, right below the high one, so the two join into
                      // bits w - 1 down to k % 2 of x. Ending at bit 1 catches a result that
                      // assumes the whole of x.
                      Node lo = ext(s, x, m - 1, k % 2);
                      if (k < 2) return cat(s, hi, lo);
                      return cat(s, s.neg(hi), s.neg(lo));
                    }});
  }
  // BV_CONCAT_AND: the conjunction on either side, plain and negated, over
  // leaves and over a value and a sum
  for (size_t k = 0; k < 6; ++k)
  {
    rows.push_back(
        {VORX_RULE_OF(BV_CONCAT_AND), [k](Slots& s) {
           Node a = s.bv(), b = s.bv();
           Node conj = k < 4 ? s.mk(Kind::BV_AND, {a, b})
                             : s.mk(Kind::BV_AND, {add(s, a, b), s.vbv()});
           if (k % 2) conj = s.neg(conj);
           Node y = s.bv(2);
           // Cases 2 and 3 put the conjunction in the low part; the rest, including the two with a
           // sum and a value, put it in the high part. Odd k has it negated.
           return k == 2 || k == 3 ? cat(s, y, conj) : cat(s, conj, y);
         }});
  }
}

void
extract_rows(std::vector<RuleRow>& rows)
{
  ONE(BV_EXTRACT_FULL, { return ext(s, s.bv(), s.w() - 1, 0); })
  for (size_t k = 0; k < 2; ++k)
  {
    rows.push_back({VORX_RULE_OF(BV_EXTRACT_EXTRACT), [k](Slots& s) {
                      const uint64_t w = s.w();
                      Node inner = ext(s, s.bv(w + 3), w + 2, 1);
                      // Both slices start at bit 1, so the offsets have to be added. For w = 4 the
                      // inner slice is bits 6 to 1 of the leaf, and bits 4 to 1 of that are bits 5
                      // to 2 of the leaf.
                      return ext(s, k ? s.neg(inner) : inner, w, 1);
                    }});
  }
  // The slices of (concat a b), a of 2 bits and b of w bits, each plain and
  // negated: the high part, the low part, parts of one side, across the
  // split from bit 0
  auto slice_rows = [&rows](const char* name, rewrite::RuleFun apply,
                            auto bounds) {
    for (size_t k = 0; k < 2; ++k)
    {
      rows.push_back({name, apply, [k, bounds](Slots& s) {
                        Node a = s.bv(2), b = s.bv();
                        Node c = cat(s, a, b);
                        // The bounds are computed when the row is built, since they depend on its
                        // width. They index c, where b fills bits w - 1 to 0 and a fills bits w +
                        // 1 and w.
                        auto [u, l] = bounds(s.w());
                        return ext(s, k ? s.neg(c) : c, u, l);
                      }});
    }
  };
  using Bounds = std::pair<uint64_t, uint64_t>;
  slice_rows(VORX_RULE_OF(BV_EXTRACT_CONCAT_FULL_LHS), [](uint64_t w) {
    return Bounds{w + 1, w};
  });
  slice_rows(VORX_RULE_OF(BV_EXTRACT_CONCAT_FULL_RHS), [](uint64_t w) {
    return Bounds{w - 1, 0};
  });
  // These bounds stay within b, and the next call takes the top bit of a alone. For w = 4 they are
  // bits 3 to 2 and bit 5.
  slice_rows(VORX_RULE_OF(BV_EXTRACT_CONCAT_LHS_RHS), [](uint64_t w) {
    return Bounds{w - 1, w / 2};
  });
  slice_rows(VORX_RULE_OF(BV_EXTRACT_CONCAT_LHS_RHS), [](uint64_t w) {
    return Bounds{w + 1, w + 1};
  });
  // One bit of a and the whole of b, so the slice crosses the split: for w = 4 it is bits 4 to 0.
  // The next call widens it to the full concatenation.
  slice_rows(VORX_RULE_OF(BV_EXTRACT_CONCAT), [](uint64_t w) {
    return Bounds{w, 0};
  });
  slice_rows(VORX_RULE_OF(BV_EXTRACT_CONCAT), [](uint64_t w) {
    return Bounds{w + 1, 0};
  });
  // BV_EXTRACT_AND and BV_EXTRACT_ITE: a leaf, a value or a slice beside a
  // sum, plain and negated
  for (size_t k = 0; k < 6; ++k)
  {
    rows.push_back({VORX_RULE_OF(BV_EXTRACT_AND), [k](Slots& s) {
                      // The extra bit makes room for a slice that leaves out bit 0. With s.w() = 1
                      // the bounds are 1 and 1, where without it they would be 0 and 1.
                      const uint64_t w = s.w() + 1;
                      Node x = s.bv(w), y = s.bv(w);
                      Node other = k < 2   ? s.bv(w)
                                   : k < 4 ? s.vbv(w)
                                           : ext(s, s.bv(w + 1), w, 1);
                      Node conj = s.mk(Kind::BV_AND, {add(s, x, y), other});
                      return ext(s, k % 2 ? s.neg(conj) : conj, w - 1, 1);
                    }});
    rows.push_back({VORX_RULE_OF(BV_EXTRACT_ITE), [k](Slots& s) {
                      const uint64_t w = s.w() + 1;
                      Node c = s.p(), x = s.bv(w), y = s.bv(w);
                      Node other = k < 2   ? s.bv(w)
                                   : k < 4 ? s.vbv(w)
                                           : ext(s, s.bv(w + 1), w, 1);
                      // The sum sits in the else branch and the simpler operand in the then
                      // branch, so the slice can be pushed into both: the slice of an ite is the
                      // ite of the slices.
                      Node t = ite(s, c, other, add(s, x, y));
                      return ext(s, k % 2 ? s.neg(t) : t, w - 1, 1);
                    }});
  }
  // BV_EXTRACT_ADD_MUL: sums, products and negations, a shared subterm
  for (size_t k = 0; k < 3; ++k)
  {
    rows.push_back({VORX_RULE_OF(BV_EXTRACT_ADD_MUL), [k](Slots& s) {
                      const uint64_t w = s.w() + 1;
                      Node x = s.bv(w), y = s.bv(w);
                      Node t;
                      if (k == 0) t = add(s, mul(s, x, y), s.bv(w));
                      if (k == 1) t = s.neg(mul(s, add(s, x, s.vbv(w)), y));
                      if (k == 2)
                      {
                        // xy is used as a factor and again inside the other factor, so the term
                        // holds a shared node rather than two equal copies.
                        Node xy = add(s, x, y);
                        t = mul(s, xy, s.neg(add(s, xy, s.neg(x))));
                      }
                      // The slice starts at bit 0 because carries only move upwards, so low result
                      // bits depend on low operand bits alone. At 4 bits 13 * 11 = 143 is 15, with
                      // low three bits 7; 5 * 3 = 15 is also 7 mod 8.
                      return ext(s, t, w - 2, 0);
                    }});
  }
}

void
norm_rows(std::vector<RuleRow>& rows)
{
  // With the drawn value 1 the term is -(a * ~b), which equals a * b + a. At 4 bits a = 3 and b =
  // 2 give 3 * 13 = 7 mod 16, negated 9, and 6 + 3 = 9.
  BOTH(NORM_BV_ADD_MUL, {
    Node a = s.bv();
    return neg_plus(s, mul(s, a, s.neg(s.bv())));
  })
  BOTH(NORM_BV_ADD_MUL, {
    Node nb = s.neg(s.bv());
    return neg_plus(s, mul(s, nb, s.bv()));
  })
  BOTH(NORM_BV_ADD_CONCAT, {
    Node a = cat(s, s.vbv(2), s.bv());
    Node b = cat(s, s.bv(2), s.vbv());
    return add(s, a, b);
  })
  BOTH(NORM_BV_ADD_CONCAT, {
    Node a = cat(s, s.bv(2), s.vbv());
    Node b = cat(s, s.vbv(2), s.bv());
    return add(s, a, b);
  })
  ONE(NORM_BV_CONCAT_BV_NOT, {
    Node a = s.neg(s.bv(2));
    return cat(s, a, s.neg(s.bv()));
  })
  for (size_t k = 0; k < 2; ++k)
  {
    rows.push_back({VORX_RULE_OF(NORM_BV_NOT_OR_SHL), [k](Slots& s) {
                      Node z = s.bv(), y = s.bv();
                      // y is both the shift count and the other disjunct. The complemented
                      // conjunction is x | y, and since y < 2^y the two have no common bits, so it
                      // equals x + y: z = 3 and y = 1 give 6 | 1 = 7.
                      Node x = s.mk(Kind::BV_SHL, {z, y});
                      Node conj = k ? s.mk(Kind::BV_AND, {s.neg(y), s.neg(x)})
                                    : s.mk(Kind::BV_AND, {s.neg(x), s.neg(y)});
                      return s.neg(conj);
                    }});
  }
  // A left shift multiplies by a power of two, so a negation can move outside it: at 4 bits, 13 <<
  // 1 is 10 mod 16, which is -(3 << 1).
  ONE(NORM_BV_SHL_NEG, {
    Node t = bvneg(s, s.bv());
    return s.mk(Kind::BV_SHL, {t, s.bv()});
  })
  ONE(NORM_BV_SHL_NEG, {
    Node t = neg_plus(s, s.bv());
    return s.mk(Kind::BV_SHL, {t, s.bv()});
  })
}

const std::vector<RuleRow>&
all_rows()
{
  // Built on the first call and kept, so registration and the running tests see one list and an
  // index names the same row in both. The order of the calls below fixes those indexes.
  static const std::vector<RuleRow> s_rows = [] {
    std::vector<RuleRow> rows;
    add_rows(rows);
    mul_rows(rows);
    div_rows(rows);
    bv_and_rows(rows);
    not_xor_rows(rows);
    shift_rows(rows);
    compare_rows(rows);
    concat_rows(rows);
    extract_rows(rows);
    norm_rows(rows);
    return rows;
  }();
  return s_rows;
}

class BvRuleSoundnessTest : public RewriteFixture,
                            public ::testing::WithParamInterface<size_t>
{};

TEST_P(BvRuleSoundnessTest, InputAndResultAgree)
{
  const RuleRow& row = all_rows()[GetParam()];
  RuleChecker checker(d_nm, d_env);
  RowResult res = checker.check(row);
  EXPECT_EQ(res.failure, "");
  // A rule that declines an input gives nothing to compare, so a row that no longer fits its
  // pattern would pass the check above. Requiring a match keeps such a row from succeeding without
  // testing anything.
  EXPECT_GT(res.matched, 0u) << row.rule << " never matched its row";
}

// One test per row, with indexes from 0 up to but not including the size. Several rows can belong
// to the same rule and GoogleTest needs distinct names, so row_name is given the list and the
// index, not just a rule name.
INSTANTIATE_TEST_SUITE_P(Rules, BvRuleSoundnessTest,
                         ::testing::Range(size_t{0}, all_rows().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return row_name(all_rows(), info.param);
                         });

}  // namespace
}  // namespace vorx::test
