/*
 * Checks how and-inverter graphs become CNF, first by exact clause lists and then by solving. The
 * fixture builds small graphs, encodes them into a recording sink and compares the clauses it
 * took, so these tests also pin clause order and literal order. Node ids serve directly as SAT
 * variables, which is why expected clauses mix fixed numbers with ids read from the gates. The
 * solver tests encode random graphs into a real SAT solver and compare its models with
 * independently computed truth tables.
 */
#include "bitblast/aig_cnf_encoder.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "aig_truth_table.h"
#include "bitblast/aig_manager.h"
#include "cadical_sink.h"

namespace vorx::bitblast::test {

using Clauses = std::vector<std::vector<int64_t>>;

// Id 1 is the constant true, so the four inputs get ids 2 to 5, as their names say, and the clause
// lists rely on that. The manager is declared before the nodes, and the sink before the encoder,
// so that each outlives what uses it.
class AigCnfEncoderTest : public ::testing::Test
{
 protected:
  AigNode mk_and(const AigNode& a, const AigNode& b)
  {
    return d_mgr.rewrite_and(a, b);
  }

  AigManager d_mgr;
  AigNode d_x2 = d_mgr.mk_input();
  AigNode d_x3 = d_mgr.mk_input();
  AigNode d_x4 = d_mgr.mk_input();
  AigNode d_x5 = d_mgr.mk_input();
  RecordingSink d_sink;
  AigCnfEncoder d_encoder{d_sink};
};

TEST_F(AigCnfEncoderTest, AndGate)
{
  AigNode n = mk_and(d_x2, d_x3);
  int64_t id = n.get_id();
  d_encoder.encode(n);
  EXPECT_EQ(d_sink.take(), (Clauses{{-id, 2}, {-id, 3}, {id, -2, -3}}));
  EXPECT_EQ(d_encoder.statistics().num_vars, 3u);
  EXPECT_EQ(d_encoder.statistics().num_clauses, 3u);
  // Two binary clauses and one ternary clause: 2 + 2 + 3 = 7.
  EXPECT_EQ(d_encoder.statistics().num_literals, 7u);
  EXPECT_TRUE(d_encoder.is_encoded(n));
  EXPECT_TRUE(d_encoder.is_encoded(~d_x2));
  EXPECT_FALSE(d_encoder.is_encoded(d_x4));

  // The gate already has its definition, and its complement shares the same variable, so neither
  // call may send anything.
  d_encoder.encode(n);
  d_encoder.encode(~n);
  EXPECT_TRUE(d_sink.take().empty());
  EXPECT_EQ(d_encoder.statistics().num_vars, 3u);
}

TEST_F(AigCnfEncoderTest, ComplementSendsTheSameClauses)
{
  AigNode n = mk_and(~d_x2, d_x3);
  int64_t id = n.get_id();
  // The clauses define n itself, not ~n; a complement is just the negated literal of the same
  // variable.
  d_encoder.encode(~n);
  EXPECT_EQ(d_sink.take(), (Clauses{{-id, -2}, {-id, 3}, {id, 2, -3}}));
}

TEST_F(AigCnfEncoderTest, IteShape)
{
  AigNode x = mk_and(d_x2, d_x3);
  AigNode y = mk_and(~d_x2, d_x4);
  // n is ~(x2 & x3) & ~(~x2 & x4), which is "if x2 then ~x3 else ~x4". Four ternary clauses
  // describe that directly, so x and y need no variables. The handles x and y do not count as
  // parents and thus do not prevent the shape.
  AigNode n = mk_and(~x, ~y);
  int64_t id = n.get_id();
  d_encoder.encode(n);
  EXPECT_EQ(d_sink.take(),
            (Clauses{{-id, 2, -4}, {-id, -2, -3}, {id, 2, 4}, {id, -2, 3}}));
  EXPECT_FALSE(d_encoder.is_encoded(x));
  EXPECT_FALSE(d_encoder.is_encoded(y));
  EXPECT_EQ(d_encoder.statistics().num_vars, 4u);
  EXPECT_EQ(d_encoder.statistics().num_clauses, 4u);
  EXPECT_EQ(d_encoder.statistics().num_literals, 12u);
}

TEST_F(AigCnfEncoderTest, IteShapeNeedsSingleParents)
{
  AigNode x = mk_and(d_x2, d_x3);
  AigNode y = mk_and(~d_x2, d_x4);
  AigNode n = mk_and(~x, ~y);
  // Gives x a second parent, so x can no longer be absorbed into n. All three gates are then
  // defined separately with 3 clauses each, and the handle must stay alive during encoding because
  // releasing it would lower the parent count again.
  AigNode other = mk_and(x, d_x5);
  d_encoder.encode(n);
  int64_t xi = x.get_id(), yi = y.get_id(), ni = n.get_id();
  EXPECT_EQ(d_sink.take(), (Clauses{{-yi, -2},
                                    {-yi, 4},
                                    {yi, 2, -4},
                                    {-xi, 2},
                                    {-xi, 3},
                                    {xi, -2, -3},
                                    {-ni, -xi},
                                    {-ni, -yi},
                                    {ni, xi, yi}}));
  // Inputs 2, 3 and 4 plus the gates x, y and n; x5 and other lie outside the cone of n.
  EXPECT_EQ(d_encoder.statistics().num_vars, 6u);
}

TEST_F(AigCnfEncoderTest, XorShapeTakesFirstChildAsCondition)
{
  AigNode x = mk_and(d_x2, d_x3);
  AigNode y = mk_and(~d_x2, ~d_x3);
  // Neither both nor none of x2 and x3, hence their exclusive or. Either input could act as the
  // condition, so the test fixes which one is taken.
  AigNode n = mk_and(~x, ~y);
  int64_t id = n.get_id();
  d_encoder.encode(n);
  // c = 2, t = 3, e = -3.
  EXPECT_EQ(d_sink.take(),
            (Clauses{{-id, 2, 3}, {-id, -2, -3}, {id, 2, -3}, {id, -2, 3}}));
}

TEST_F(AigCnfEncoderTest, TopLevelConstants)
{
  d_encoder.encode(d_mgr.mk_true(), true);
  // The first unit defines variable 1 as true, the second is the assertion itself.
  EXPECT_EQ(d_sink.take(), (Clauses{{1}, {1}}));
  // What has been encoded is tracked per encoder, so a new one sends the definition of variable 1
  // again. Together with {-1} the clauses are unsatisfiable, as asserting false requires.
  AigCnfEncoder fresh(d_sink);
  fresh.encode(d_mgr.mk_false(), true);
  EXPECT_EQ(d_sink.take(), (Clauses{{1}, {-1}}));
  EXPECT_EQ(fresh.statistics().num_clauses, 2u);
  // The defining unit counts as one literal; a unit asserted at the top adds to the clauses but
  // not to the literals.
  EXPECT_EQ(fresh.statistics().num_literals, 1u);
}

TEST_F(AigCnfEncoderTest, TopLevelConjunctionBecomesUnits)
{
  AigNode l = mk_and(d_x2, d_x3);
  AigNode r = mk_and(~d_x4, d_x5);
  AigNode n = mk_and(l, r);
  d_encoder.encode(n, true);
  // Both levels of the conjunction are split into their four leaves, so neither n nor its child l
  // gets a variable.
  EXPECT_EQ(d_sink.take(), (Clauses{{2}, {3}, {-4}, {5}}));
  EXPECT_FALSE(d_encoder.is_encoded(n));
  EXPECT_FALSE(d_encoder.is_encoded(n[0]));
  EXPECT_EQ(d_encoder.statistics().num_vars, 4u);
  EXPECT_EQ(d_encoder.statistics().num_clauses, 4u);
  EXPECT_EQ(d_encoder.statistics().num_literals, 0u);

  // A complemented conjunct is defined and asserted as one literal.
  AigNode m = mk_and(~mk_and(d_x2, d_x4), d_x3);
  d_encoder.encode(m, true);
  // Children are ordered by id, so m[0] is input 3 and m[1] the complemented gate. Negating its
  // negative id gives the gate's variable.
  int64_t inner = -m[1].get_id();
  EXPECT_EQ(
      d_sink.take(),
      (Clauses{{-inner, 2}, {-inner, 4}, {inner, -2, -4}, {3}, {-inner}}));
}

TEST_F(AigCnfEncoderTest, UnencodedNodeReadsFalse)
{
  EXPECT_EQ(d_encoder.value(d_x5), -1);
  EXPECT_EQ(d_encoder.value(~d_x5), 1);
  EXPECT_EQ(d_encoder.value(d_mgr.mk_true()), 1);
  EXPECT_EQ(d_encoder.value(d_mgr.mk_false()), -1);
}

TEST_F(AigCnfEncoderTest, DeepChainIsEncodedIteratively)
{
  // Counts clauses without storing them, which keeps the long chain cheap.
  class CountingSink : public SatInterface
  {
   public:
    void add(int64_t) override {}
    void add_clause(const std::initializer_list<int64_t>&) override
    {
      ++d_clauses;
    }
    bool value(int64_t) override { return false; }
    uint64_t d_clauses = 0;
  };
  // Recursion over the children would go 300,000 calls deep here and could exhaust the call stack.
  constexpr uint64_t s_length = 300'000;
  AigNode root = d_x2;
  for (uint64_t i = 0; i < s_length; ++i)
  {
    AigNode input = d_mgr.mk_input();
    root = mk_and(~root, input);
  }
  CountingSink sink;
  AigCnfEncoder encoder(sink);
  encoder.encode(root);
  EXPECT_EQ(sink.d_clauses, 3 * s_length);
  // One variable per gate, one per new input, and one for x2: 600,001.
  EXPECT_EQ(encoder.statistics().num_vars, 2 * s_length + 1);
}

// Random graphs with many multiplexers: under every input assignment the
// model value of every node equals its truth table.
TEST(AigCnfEncoderSolveTest, ModelsMatchTruthTables)
{
  std::mt19937_64 rng(7);
  for (size_t round = 0; round < 20; ++round)
  {
    AigManager mgr;
    std::vector<AigNode> inputs;
    for (size_t i = 0; i < 4; ++i)
    {
      inputs.push_back(mgr.mk_input());
    }
    std::vector<AigNode> pool = inputs;
    // Returns a copy, not a reference into the pool, so the handle stays valid when a later
    // push_back moves the elements.
    auto pick = [&]() {
      const AigNode& n = pool[rng() % pool.size()];
      return rng() % 2 ? ~n : n;
    };
    for (size_t i = 0; i < 40; ++i)
    {
      AigNode a = pick(), b = pick(), c = pick();
      if (rng() % 2)
      {
        AigNode ct = mgr.rewrite_and(c, a);
        AigNode ce = mgr.rewrite_and(~c, b);
        // Builds "if c then ~a else ~b", the shape that the encoder can turn into four clauses.
        pool.push_back(mgr.rewrite_and(~ct, ~ce));
      }
      else
      {
        pool.push_back(mgr.rewrite_and(a, b));
      }
    }
    CadicalSink sink;
    AigCnfEncoder encoder(sink);
    // Goes from the newest gate down to index 4, leaving out the inputs. Parents thus tend to be
    // encoded before the gates below them, which gives multiplexers a chance to absorb their inner
    // gates first.
    for (size_t i = pool.size(); i-- > 4;)
    {
      encoder.encode(pool[i]);
    }
    TruthTables tt(inputs);
    for (uint32_t assignment = 0; assignment < 16; ++assignment)
    {
      for (size_t i = 0; i < 4; ++i)
      {
        bool bit = (assignment >> i) & 1;
        int32_t lit = static_cast<int32_t>(inputs[i].get_id());
        // Assumptions hold for one solve() only, so the same clauses serve all 16 assignments.
        sink.solver().assume(bit ? lit : -lit);
      }
      ASSERT_EQ(sink.solver().solve(), Result::SAT);
      for (const AigNode& n : pool)
      {
        // Bit i of the assignment is input i, the numbering of the truth tables, so the table bit
        // at position assignment is the node's value.
        bool expected = (tt(n) >> assignment) & 1;
        // A gate without a variable reads as false whatever the inputs are, so it cannot be
        // compared.
        if (n.is_input() || encoder.is_encoded(n))
        {
          ASSERT_EQ(encoder.value(n), expected ? 1 : -1) << n.get_id();
          ASSERT_EQ(encoder.value(~n), expected ? -1 : 1) << n.get_id();
        }
      }
    }
  }
}

// Asserting a node at the top makes the clause set satisfiable exactly when
// its truth table is not zero, and every model satisfies it.
TEST(AigCnfEncoderSolveTest, TopLevelAssertionsMatchTruthTables)
{
  std::mt19937_64 rng(11);
  for (size_t round = 0; round < 200; ++round)
  {
    AigManager mgr;
    std::vector<AigNode> inputs;
    for (size_t i = 0; i < 3; ++i)
    {
      inputs.push_back(mgr.mk_input());
    }
    std::vector<AigNode> pool = inputs;
    for (size_t i = 0; i < 6; ++i)
    {
      const AigNode& a = pool[rng() % pool.size()];
      const AigNode& b = pool[rng() % pool.size()];
      pool.push_back(mgr.rewrite_and(rng() % 2 ? ~a : a, rng() % 3 ? ~b : b));
    }
    AigNode root = rng() % 4 ? pool.back() : ~pool.back();
    CadicalSink sink;
    AigCnfEncoder encoder(sink);
    encoder.encode(root, true);
    TruthTables tt(inputs);
    // Three inputs have 8 assignments; the rest of the 64-bit table only repeats these low 8 bits.
    uint64_t table = tt(root) & 0xFF;
    Result res = sink.solver().solve();
    ASSERT_EQ(res, table != 0 ? Result::SAT : Result::UNSAT);
    if (res != Result::SAT)
    {
      continue;
    }
    uint32_t assignment = 0;
    for (size_t i = 0; i < 3; ++i)
    {
      // An input that got no variable reads as -1 and counts as 0. With inputs 0 and 2 true the
      // assignment is 0b101 = 5, and bit 5 of the table must be set.
      assignment |= (encoder.value(inputs[i]) == 1 ? 1u : 0u) << i;
    }
    EXPECT_TRUE((table >> assignment) & 1);
  }
}

}  // namespace vorx::bitblast::test
