/*
 * Exercises the and-inverter graph manager: node ids, structural sharing, rewriting, reference
 * counts, the unique table and printing. Handles carry a signed id whose sign marks the
 * complement, and a gate is looked up by its ordered pair of child ids, so equal structure yields
 * the same record. Records live as long as a handle or a parent gate refers to them, which the
 * tests observe through the manager's statistics. Exact ids appear in many expectations, so the
 * order in which nodes are created matters.
 */
#include "bitblast/aig_manager.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <vector>

#include "aig_truth_table.h"
#include "bitblast/aig_printer.h"

namespace vorx::bitblast::test {

// The inputs take ids 2, 3 and 4, so the first gate of a test that adds no inputs gets id 5. The
// manager is declared first and is therefore destroyed after the handles.
class AigManagerTest : public ::testing::Test
{
 protected:
  AigNode mk_and(const AigNode& a, const AigNode& b)
  {
    return d_mgr.rewrite_and(a, b);
  }

  AigManager d_mgr;
  AigNode d_p = d_mgr.mk_input();
  AigNode d_q = d_mgr.mk_input();
  AigNode d_r = d_mgr.mk_input();
};

TEST_F(AigManagerTest, ConstantsAndInputs)
{
  EXPECT_EQ(d_mgr.mk_true().get_id(), 1);
  EXPECT_EQ(d_mgr.mk_false().get_id(), -1);
  EXPECT_TRUE(d_mgr.mk_true().is_true());
  EXPECT_TRUE(d_mgr.mk_false().is_false());
  EXPECT_FALSE(d_mgr.mk_true().is_input());
  EXPECT_EQ(d_p.get_id(), 2);
  EXPECT_EQ(d_r.get_id(), 4);
  EXPECT_TRUE(d_p.is_input());
  EXPECT_FALSE(d_p.is_and());
  // Counts the three inputs; the constant true is not included.
  EXPECT_EQ(d_mgr.statistics().num_consts, 3u);
  EXPECT_EQ((~d_p).get_id(), -2);
  EXPECT_EQ(~~d_p, d_p);
  EXPECT_EQ(d_mgr.get_node(-3), ~d_q);
  EXPECT_TRUE(d_mgr.get_node(99).is_null());
  EXPECT_EQ(AigNode().get_id(), 0);
  // The hash is the signed id itself, so a node and its complement hash differently.
  EXPECT_EQ(std::hash<AigNode>()(~d_q), static_cast<size_t>(-3));
}

TEST_F(AigManagerTest, HashConsing)
{
  AigNode n = mk_and(d_q, d_p);
  ASSERT_TRUE(n.is_and());
  // The operands were given as q, p; the gate stores them by ascending id.
  EXPECT_EQ(n[0], d_p);
  EXPECT_EQ(n[1], d_q);
  EXPECT_EQ(n.get_id(), 5);
  // The sign of the id is ignored here: -5 yields the children of gate 5.
  EXPECT_EQ(d_mgr.get_children(-5), std::make_pair(int64_t{2}, int64_t{3}));
  EXPECT_EQ(d_mgr.get_children(2), std::make_pair(int64_t{0}, int64_t{0}));
  EXPECT_EQ(d_mgr.statistics().num_shared, 0u);

  AigNode m = mk_and(d_p, d_q);
  EXPECT_EQ(m, n);
  EXPECT_EQ(d_mgr.statistics().num_shared, 1u);
  EXPECT_EQ(d_mgr.statistics().num_ands, 1u);
  AigNode o = mk_and(~d_p, d_q);
  EXPECT_EQ(o.get_id(), 6);  // complemented children differ
  EXPECT_EQ(d_mgr.statistics().num_ands, 2u);
  EXPECT_EQ(d_p.get_parents(), 2u);
  // Drops the last handle of gate 6, which frees the gate at once and takes its parent count off
  // p.
  o = AigNode();
  EXPECT_EQ(d_p.get_parents(), 1u);
  EXPECT_EQ(d_mgr.statistics().num_ands, 1u);
}

TEST_F(AigManagerTest, LevelOneForEveryOperand)
{
  AigNode n = mk_and(d_p, d_q);
  const AigNode& t = d_mgr.mk_true();
  const AigNode& f = d_mgr.mk_false();
  // Covers constants, an input, a gate and complements, with the constant operand on both sides,
  // since the rules must not depend on operand order.
  for (const AigNode& a : {t, f, d_p, ~d_p, n, ~n})
  {
    EXPECT_EQ(mk_and(a, a), a);
    EXPECT_EQ(mk_and(a, ~a), f);
    EXPECT_EQ(mk_and(t, a), a);
    EXPECT_EQ(mk_and(a, t), a);
    EXPECT_EQ(mk_and(f, a), f);
    EXPECT_EQ(mk_and(a, f), f);
  }
}

TEST_F(AigManagerTest, TwoLevelRules)
{
  AigNode n = mk_and(d_p, d_q);
  AigNode m = mk_and(d_q, d_r);
  AigNode o = mk_and(d_p, ~d_q);
  AigNode s = mk_and(d_p, d_r);
  const AigNode& f = d_mgr.mk_false();

  // The shared child is dropped from the second operand.
  EXPECT_EQ(mk_and(n, m), mk_and(n, d_r));
  EXPECT_EQ(mk_and(m, n), mk_and(m, d_p));
  EXPECT_EQ(mk_and(n, s), mk_and(n, d_r));
  // (p & q) & r and (q & r) & p are equivalent but are different records: the operand that stays
  // whole is the first one, so the order of the arguments shows in the result.
  EXPECT_NE(mk_and(n, m), mk_and(m, n));

  EXPECT_EQ(mk_and(n, ~d_p), f);                  // contradiction
  EXPECT_EQ(mk_and(n, d_p), n);                   // idempotence
  EXPECT_EQ(mk_and(~n, ~d_p), ~d_p);              // subsumption
  EXPECT_EQ(mk_and(~n, d_p), mk_and(d_p, ~d_q));  // substitution
  // ~(p & q) & ~(p & ~q) leaves ~p, because with p true one of the two gates must hold whatever q
  // is.
  EXPECT_EQ(mk_and(~n, ~o), ~d_p);                // resolution
  EXPECT_EQ(mk_and(n, o), f);   // contradiction over both operands
  EXPECT_EQ(mk_and(~n, o), o);  // subsumption over both operands
  EXPECT_EQ(mk_and(o, ~n), o);
}

// Every pair of a pool of handles: the result is equivalent to the
// conjunction, an and-gate respects the record invariants, and rewriting
// never leaves more than the result alive.
TEST_F(AigManagerTest, RewritingIsSoundOnAllPairs)
{
  std::vector<AigNode> pool{d_mgr.mk_true(), d_p, d_q, d_r};
  for (size_t round = 0; round < 2; ++round)
  {
    // The size is taken before the loops because they append to the pool. It grows from 4 to 20
    // handles and then to 300; with complements that makes 600 operands and 360,000 pairs.
    size_t size = pool.size();
    for (size_t i = 0; i < size; ++i)
    {
      for (size_t j = round; j < size; j += 3)
      {
        pool.push_back(mk_and(pool[i], ~pool[j]));
        pool.push_back(mk_and(~pool[i], pool[j]));
      }
    }
  }
  std::vector<AigNode> all;
  for (const AigNode& a : pool)
  {
    all.push_back(a);
    all.push_back(~a);
  }
  // The tables are cached by id across all pairs. That holds although most results are released
  // right away, because a freed id is not handed out again.
  TruthTables tt({d_p, d_q, d_r});
  for (const AigNode& a : all)
  {
    for (const AigNode& b : all)
    {
      uint64_t ands_before = d_mgr.statistics().num_ands;
      AigNode res = mk_and(a, b);
      ASSERT_EQ(tt(res), tt(a) & tt(b)) << a.get_id() << " " << b.get_id();
      // Gates that rewriting made on the way must be released by now, so at most the result itself
      // is new.
      EXPECT_LE(d_mgr.statistics().num_ands, ands_before + 1);
      if (res.is_and())
      {
        const AigNode& l = res[0];
        const AigNode& r = res[1];
        // Strict order by absolute id also rules out a gate over twice the same node.
        EXPECT_LT(std::llabs(l.get_id()), std::llabs(r.get_id()));
        EXPECT_FALSE(l.is_true() || l.is_false() || r.is_true()
                     || r.is_false());
        EXPECT_NE(l.get_id(), -r.get_id());
      }
    }
  }
}

TEST_F(AigManagerTest, UniqueTableDoublesAtSeventeen)
{
  std::vector<AigNode> keep;
  for (size_t i = 0; i < 16; ++i)
  {
    // The temporary input handle ends with the statement; the gate keeps the input alive.
    keep.push_back(mk_and(d_p, d_mgr.mk_input()));
  }
  EXPECT_EQ(d_mgr.unique_table().size(), 16u);
  EXPECT_EQ(d_mgr.unique_table().num_buckets(), 16u);
  // The seventeenth gate exceeds one gate per bucket and doubles the table from 16 to 32.
  keep.push_back(mk_and(d_q, d_mgr.mk_input()));
  EXPECT_EQ(d_mgr.unique_table().num_buckets(), 32u);
  for (const AigNode& n : keep)
  {
    // Asking with swapped children must find the gate in its new bucket. Each hit counts as
    // shared, hence 17 below.
    EXPECT_EQ(mk_and(n[1], n[0]), n);
  }
  EXPECT_EQ(d_mgr.statistics().num_shared, 17u);
}

TEST_F(AigManagerTest, ReferenceCountsReachZero)
{
  int64_t id;
  {
    AigNode x = d_mgr.mk_input();
    AigNode n = mk_and(d_p, x);
    id = n.get_id();
    EXPECT_EQ(x.get_refs(), 2u);  // x and the child field of n
    EXPECT_EQ(x.get_parents(), 1u);
    AigNode copy = n;
    EXPECT_EQ(n.get_refs(), 2u);
    // A move hands the reference over: copy becomes null and the count stays at 2, for n and
    // moved.
    AigNode moved = std::move(copy);
    EXPECT_TRUE(copy.is_null());
    EXPECT_EQ(n.get_refs(), 2u);
    n = n;  // self-assignment keeps the record alive
    EXPECT_EQ(n.get_id(), id);
    EXPECT_EQ(n.get_refs(), 2u);
    EXPECT_EQ(d_mgr.statistics().num_consts, 4u);
  }
  // Both handles of the gate are gone, so it is freed, and with it x, which was created just
  // before and has id - 1.
  EXPECT_TRUE(d_mgr.get_node(id).is_null());
  EXPECT_TRUE(d_mgr.get_node(id - 1).is_null());
  EXPECT_EQ(d_mgr.statistics().num_ands, 0u);
  EXPECT_EQ(d_mgr.statistics().num_consts, 3u);
  // What remains is the fixture's own handle; the freed gate gave back its reference.
  EXPECT_EQ(d_p.get_refs(), 1u);
  EXPECT_EQ(d_p.get_parents(), 0u);
  EXPECT_EQ(d_mgr.unique_table().size(), 0u);
  // Ids are not handed out again.
  EXPECT_EQ(d_mgr.mk_input().get_id(), id + 1);
}

TEST_F(AigManagerTest, LongChainIsCollectedIteratively)
{
  constexpr size_t s_length = 500'000;
  // The temporary input dies here again, but its id is used up, so first_id is the id of the first
  // input made in the loop.
  int64_t first_id = d_mgr.mk_input().get_id() + 1;
  AigNode root = d_p;
  for (size_t i = 0; i < s_length; ++i)
  {
    root = mk_and(d_mgr.mk_input(), root);
  }
  EXPECT_EQ(d_mgr.statistics().num_ands, s_length);
  EXPECT_EQ(d_mgr.statistics().num_consts, s_length + 3);
  // Releases the whole chain through one handle, each gate freeing the next. Done recursively,
  // this would nest 500,000 calls deep.
  root = AigNode();
  EXPECT_EQ(d_mgr.statistics().num_ands, 0u);
  EXPECT_EQ(d_mgr.statistics().num_consts, 3u);
  EXPECT_TRUE(d_mgr.get_node(first_id).is_null());
  // Each step used two ids, one for the input and one for the gate, so one million ids were taken
  // since first_id.
  EXPECT_EQ(d_mgr.mk_input().get_id(),
            first_id + 2 * static_cast<int64_t>(s_length));
}

TEST_F(AigManagerTest, ManagerDestroysLiveGraph)
{
  auto mgr = std::make_unique<AigManager>();
  {
    AigNode a = mgr->mk_input();
    AigNode b = mgr->rewrite_and(a, mgr->mk_input());
    // The gates build on each other, so leaving the block releases c first, then b and a.
    AigNode c = mgr->rewrite_and(~b, mgr->mk_input());
  }
  std::vector<AigNode> live;
  live.push_back(mgr->rewrite_and(mgr->mk_input(), mgr->mk_input()));
  live.clear();
  // Records still alive are freed by the destructor (checked by the
  // sanitizer build).
  AigNode keep = mgr->rewrite_and(mgr->mk_input(), mgr->mk_input());
  keep = AigNode();
  mgr.reset();
}

TEST_F(AigManagerTest, Smt2Printer)
{
  AigNode n = mk_and(d_p, ~d_q);
  AigNode m = mk_and(~n, d_r);
  std::ostringstream one;
  aig::Smt2Printer::print(one, ~m);
  // A single node prints as a reference, not as its definition: gates as "a" and inputs as "x"
  // followed by the id.
  EXPECT_EQ(one.str(), "(bvnot a6)");
  std::ostringstream consts;
  aig::Smt2Printer::print(consts, d_mgr.mk_true());
  aig::Smt2Printer::print(consts, d_mgr.mk_false());
  aig::Smt2Printer::print(consts, d_p);
  EXPECT_EQ(consts.str(), "#b1#b0x2");
  std::ostringstream all;
  // The definitions come out with children first, a5 before a6, although m is listed first, and n
  // appears once although it is also reached through m.
  aig::Smt2Printer::print(all, std::vector<AigNode>{m, n});
  EXPECT_EQ(all.str(),
            "(define-fun a5 () (_ BitVec 1) (bvand x2 (bvnot x3)))\n"
            "(define-fun a6 () (_ BitVec 1) (bvand x4 (bvnot a5)))\n");
}

}  // namespace vorx::bitblast::test
