/*
 * Tests the pass that replaces an unsigned division or remainder by a quotient and a remainder
 * constant and conjoins constraints on the two to the assertion. Small widths are checked
 * exhaustively, and the layout of the conjuncts is compared term by term. The last tests solve
 * through a SolvingContext, where the constraints have to hold up across a pop and an interrupted
 * solve.
 */
#include "preprocess/pass/elim_udiv.h"
#include "env/terminator.h"
#include "pass_fixture.h"
#include "solver/solving_context.h"

namespace vorx::preprocess::test {
namespace {

class ElimUdivTest : public PassTest
{
 protected:
  Node udiv(const Node& a, const Node& b) { return mk(Kind::BV_UDIV, {a, b}); }
  Node urem(const Node& a, const Node& b) { return mk(Kind::BV_UREM, {a, b}); }
  /** The conjuncts of a left-nested conjunction, in order. */
  static std::vector<Node> conjuncts(const Node& conjunction)
  {
    std::vector<Node> res;
    Node cur = conjunction;
    // Follows the left spine and collects right-hand sides from last to first, so the result is
    // reversed at the end: ((c0 and c1) and c2) gives c0, c1, c2.
    for (; cur.kind() == Kind::AND; cur = cur[0]) res.push_back(cur[1]);
    res.push_back(cur);
    return std::vector<Node>(res.rbegin(), res.rend());
  }
};

TEST_F(ElimUdivTest, ConstraintsAdmitExactlyQuotientAndRemainder)
{
  for (uint64_t w = 1; w <= 4; ++w)
  {
    Node a = bv(w), b = bv(w);
    pass::PassElimUdiv eud(env(), &d_mgr);
    Node div = udiv(a, b);
    Node top = mk(Kind::EQUAL, {div, div});
    std::vector<Node> parts = conjuncts(eud.process(top));
    // Six constraints come first and the rewritten assertion last. The division occurs twice in
    // top but has one pair.
    ASSERT_EQ(parts.size(), 7u);
    std::vector<Node> constraints(parts.begin(), parts.end() - 1);
    Node q = eud.quotient(div), r = eud.remainder(div);
    EXPECT_EQ(parts.back(), mk(Kind::EQUAL, {q, q}));
    // Up to 16 values for each of the four constants, which makes 65536 assignments at width 4.
    uint64_t n = uint64_t{1} << w;
    for (uint64_t va = 0; va < n; ++va)
    {
      for (uint64_t vb = 0; vb < n; ++vb)
      {
        BitVector ba = BitVector::from_ui(w, va),
                  bb = BitVector::from_ui(w, vb);
        for (uint64_t vq = 0; vq < n; ++vq)
        {
          for (uint64_t vr = 0; vr < n; ++vr)
          {
            BitVector bq = BitVector::from_ui(w, vq);
            BitVector br = BitVector::from_ui(w, vr);
            Assignment m{{a, ba}, {b, bb}, {q, bq}, {r, br}};
            // The expected values come from BitVector itself, so the zero divisor, vb = 0, is
            // covered too.
            bool expected = bq == ba.bvudiv(bb) && br == ba.bvurem(bb);
            // The right pair must be admitted and every other pair refused. Wraparound makes this
            // matter: at width 4, 1 / 3 with q = 11 and r = 0 satisfies q * 3 + r = 1, as 33 is 1
            // modulo 16, and r is below the divisor, yet the pair is wrong.
            ASSERT_EQ(holds(constraints, m), expected)
                << "width " << w << ": " << va << " / " << vb << " = " << vq
                << " rem " << vr;
          }
        }
      }
    }
  }
}

TEST_F(ElimUdivTest, KeepsTheWindowEquisatisfiable)
{
  uint64_t changed = check_random_windows(
      [&](AssertionVector& w) { pass::PassElimUdiv(env(), &d_mgr).apply(w); },
      true, 2, 400);
  // A minimum of changed windows shows that enough of them contained something to eliminate.
  EXPECT_GT(changed, 40u);
}

TEST_F(ElimUdivTest, PairsAndTheirConstraints)
{
  Node x = bv(4), y = bv(4), z = bv(4);
  Node zero = val(4, 0);
  pass::PassElimUdiv eud(env(), &d_mgr);

  // A signed remainder is not this pass's business, so the term comes back without constraints.
  Node plain = mk(Kind::BV_ULT, {x, mk(Kind::BV_SREM, {y, z})});
  EXPECT_EQ(eud.process(plain), plain);

  // One pair for both kinds; its constraints twice.
  Node both = mk(Kind::EQUAL, {udiv(x, y), urem(x, y)});
  std::vector<Node> parts = conjuncts(eud.process(both));
  // Two blocks of six constraints, one for each of the two terms, and the rewritten assertion.
  ASSERT_EQ(parts.size(), 13u);
  Node q = eud.quotient(udiv(x, y)), r = eud.remainder(udiv(x, y));
  EXPECT_EQ(eud.quotient(urem(x, y)), q);
  EXPECT_EQ(eud.remainder(urem(x, y)), r);
  // The quotient is a constant without a symbol, which sets it apart from named ones.
  EXPECT_TRUE(q.is_const() && !q.symbol());
  EXPECT_EQ(std::vector<Node>(parts.begin(), parts.begin() + 6),
            std::vector<Node>(parts.begin() + 6, parts.end() - 1));
  EXPECT_EQ(parts.back(), mk(Kind::EQUAL, {q, r}));
  EXPECT_EQ(parts[0],
            mk(Kind::IMPLIES,
               {mk(Kind::DISTINCT, {y, zero}),
                mk(Kind::EQUAL,
                   {mk(Kind::BV_ADD, {mk(Kind::BV_MUL, {q, y}), r}), x})}));
  // Processing it again, or a later assertion with the same division, adds
  // no constraints.
  EXPECT_EQ(conjuncts(eud.process(both)).size(), 13u);
  Node later = mk(Kind::BV_ULT, {udiv(x, y), z});
  EXPECT_EQ(eud.process(later), mk(Kind::BV_ULT, {q, z}));

  // Nested: the inner constraints first; the outer dividend is the inner
  // quotient, its key the unprocessed inner division.
  Node nested = mk(Kind::EQUAL, {udiv(udiv(y, z), x), z});
  parts = conjuncts(eud.process(nested));
  ASSERT_EQ(parts.size(), 13u);
  Node qi = eud.quotient(udiv(y, z));
  // The lookup takes the division as first written, with the inner division still in it, although
  // the constraints mention qi instead.
  Node qo = eud.quotient(udiv(udiv(y, z), x));
  Node ri = eud.remainder(udiv(y, z));
  Node ro = eud.remainder(udiv(udiv(y, z), x));
  // For a zero divisor the remainder equals the dividend. Index 3 is in the inner block, and index
  // 9 is the same constraint in the outer block.
  EXPECT_EQ(parts[3], mk(Kind::IMPLIES, {mk(Kind::EQUAL, {z, zero}),
                                         mk(Kind::EQUAL, {ri, y})}));
  EXPECT_EQ(parts[9], mk(Kind::IMPLIES, {mk(Kind::EQUAL, {x, zero}),
                                         mk(Kind::EQUAL, {ro, qi})}));
  EXPECT_EQ(parts.back(), mk(Kind::EQUAL, {qo, z}));
}

TEST_F(ElimUdivTest, BindersStayAsTheyAre)
{
  Node x = bv(4), y = bv(4);
  Node v = d_nm.mk_var(d_nm.mk_bv_type(4));
  pass::PassElimUdiv eud(env(), &d_mgr);
  // The quotient depends on the bound v, and one constant outside the quantifier could not stand
  // for its value at every v.
  Node forall = mk(Kind::FORALL, {v, mk(Kind::EQUAL, {udiv(v, y), x})});
  Node lambda = mk(Kind::LAMBDA, {v, udiv(v, y)});
  Node app = mk(Kind::EQUAL, {mk(Kind::APPLY, {lambda, x}), y});
  EXPECT_EQ(eud.process(forall), forall);
  EXPECT_EQ(eud.process(app), app);
}

TEST_F(ElimUdivTest, DivisionReusedAfterPopGetsItsConstraintsAgain)
{
  for (bool cores : {false, true})
  {
    option::Options options;
    options.set(Option::PP_ELIM_BVUDIV, true);
    options.set(Option::PRODUCE_UNSAT_CORES, cores);
    SolvingContext ctx(d_nm, options, "main");
    Node x = bv(8), y = bv(8);
    ctx.push();
    // Solved and popped, so the constraints added at this level are gone when the same division
    // returns below.
    ctx.assert_formula(mk(Kind::EQUAL, {udiv(x, y), val(8, 3)}));
    ASSERT_EQ(ctx.solve(), Result::SAT);
    ctx.pop();
    Node f1 = mk(Kind::BV_ULE, {x, val(8, 4)});
    // Conflicts with f1 only through the constraints: with x at most 4, a nonzero y gives at most
    // 4 and a zero y gives 255, never 5. An unconstrained quotient would make this satisfiable.
    Node f2 = mk(Kind::EQUAL, {udiv(x, y), val(8, 5)});
    ctx.assert_formula(f1);
    ctx.assert_formula(f2);
    EXPECT_EQ(ctx.solve(), Result::UNSAT);
    if (cores)
    {
      std::vector<Node> core = ctx.get_unsat_core();
      // Makes the comparison independent of the order in the core. The expected list relies on f1,
      // which is created first, sorting before f2.
      std::sort(core.begin(), core.end());
      EXPECT_EQ(core, (std::vector<Node>{f1, f2}));
    }
  }
}

// Asks to stop at every query, so that a solve is cut off as early as the solver polls.
class StopAlways : public Terminator
{
 public:
  bool terminate() override { return true; }
};

TEST_F(ElimUdivTest, StoppedLoopStillRewritesTheConstraints)
{
  option::Options options;
  options.set(Option::PP_ELIM_BVUDIV, true);
  SolvingContext ctx(d_nm, options, "main");
  StopAlways stop;
  ctx.env().configure_terminator(&stop);
  Node x = bv(8), y = bv(8);
  ctx.assert_formula(mk(Kind::EQUAL, {udiv(x, y), val(8, 3)}));
  EXPECT_EQ(ctx.solve(), Result::UNKNOWN);
  // Lets the second solve run to its end. It also drops the pointer to stop, which is declared
  // after ctx and destroyed before it.
  ctx.env().configure_terminator(nullptr);
  ctx.assert_formula(mk(Kind::BV_ULT, {x, val(8, 3)}));
  ctx.assert_formula(mk(Kind::DISTINCT, {y, val(8, 0)}));
  // With x below 3 and y nonzero the quotient is at most 2, not 3. The answer needs the division
  // constraints from the interrupted solve; without them the quotient could simply be 3.
  EXPECT_EQ(ctx.solve(), Result::UNSAT);
}

}  // namespace
}  // namespace vorx::preprocess::test
