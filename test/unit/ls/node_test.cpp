// The node bases: ids, symbols, constant folding, the text forms, path
// selection and its settings, and tests at width 64 that allocate nothing.
#include <gtest/gtest.h>

#include "common/gmp_alloc_counter.h"
#include "ls/bitvector_nodes.h"
#include "ls/node_families.h"
#include "util/rng.h"

namespace vorx::ls {
namespace {

BitVector
bv(const std::string& bits)
{
  return BitVector(bits.size(), bits, 2);
}

/** Whether the two generators continue with the same draws. */
bool
same_state(RNG a, RNG b)
{
  for (int i = 0; i < 4; ++i)
    if (a.engine()() != b.engine()()) return false;
  return true;
}

TEST(NodeTest, KindsAndTexts)
{
  const char* texts[] = {
      "const", "and",    "eq",       "ite",       "not",   "xor",    "bvadd",
      "bvand", "bvashr", "bvconcat", "bvextract", "bvmul", "bvnot",  "bvsext",
      "bvshl", "bvshr",  "bvslt",    "bvudiv",    "bvult", "bvurem", "bvxor"};
  for (uint32_t k = 0; k < 21; ++k)
    EXPECT_EQ(std::to_string(static_cast<NodeKind>(k)), texts[k]);
  EXPECT_EQ(std::to_string(static_cast<NodeKind>(21)), "");
  EXPECT_EQ(std::to_string(static_cast<NodeKind>(1000)), "");
}

TEST(NodeTest, IdsSymbolsAndFlags)
{
  RNG rng(1);
  BitVectorNode a(&rng, 4);
  EXPECT_EQ(a.id(), 0u);
  a.set_id(7);
  EXPECT_EQ(a.id(), 7u);
  EXPECT_EQ(a.normalized_id(), 7u);
  a.set_normalized_id(3);
  EXPECT_EQ(a.id(), 7u);
  EXPECT_EQ(a.normalized_id(), 3u);
  a.set_symbol("a");
  EXPECT_EQ(a.symbol(), "a");
  a.set_symbol(std::nullopt);
  EXPECT_FALSE(a.symbol().has_value());
  EXPECT_FALSE(a.is_root());
  EXPECT_EQ(a.kind(), NodeKind::CONST);

  for (uint64_t i = 0; i < 4; ++i) a.fix_bit(i, i % 2);
  EXPECT_TRUE(a.domain().is_fixed());
  EXPECT_FALSE(a.is_value());
  EXPECT_EQ(a.assignment(), bv("0000"));

  BitVectorNode c(&rng, bv("0110"), BitVectorDomain(bv("0110")));
  EXPECT_TRUE(c.is_value());
  EXPECT_TRUE(c.all_value());
  BitVectorNode f(&rng, BitVector::mk_false(), BitVectorDomain(1, 0));
  EXPECT_TRUE(f.is_value_false());
  EXPECT_FALSE(c.is_value_false());

  // Over constants an operator is a constant of its value.
  BitVectorNode d(&rng, bv("0011"), BitVectorDomain(bv("0011")));
  BitVectorAdd sum(&rng, 4, &c, &d);
  EXPECT_TRUE(sum.all_value());
  EXPECT_TRUE(sum.is_value());
  EXPECT_EQ(sum.assignment(), bv("1001"));
  EXPECT_EQ(sum.domain().str(), "1001");
  BitVectorAdd open(&rng, 4, &a, &d);
  EXPECT_FALSE(open.all_value());
  EXPECT_FALSE(open.is_value());
  EXPECT_EQ(open.domain().str(), "xxxx");
  EXPECT_TRUE(BitVectorUlt(&rng, 1, &c, &d).is_inequality());
  EXPECT_TRUE(BitVectorSlt(&rng, 1, &c, &d).is_inequality());
  EXPECT_FALSE(sum.is_inequality());
  EXPECT_TRUE(BitVectorNot(&rng, 4, &a).is_not());
  EXPECT_FALSE(sum.is_not());
}

TEST(NodeTest, TextForms)
{
  RNG rng(1);
  BitVectorDomain d("xxx1");
  BitVectorNode a(&rng, bv("0101"), d);
  a.set_id(3);
  a.set_symbol("a");
  EXPECT_EQ(a.str(), "a [3] (3) const: xxx1 (0101)");
  std::stringstream out;
  out << a;
  EXPECT_EQ(out.str(), a.str());
  a.set_symbol(std::nullopt);
  EXPECT_EQ(a.str().front(), '[');

  BitVectorNode x(&rng, bv("00110101"), BitVectorDomain(8));
  x.set_id(2);
  BitVectorExtract e(&rng, BitVectorDomain("xx01"), &x, 5, 2, true);
  e.set_id(7);
  e.set_normalized_id(3);
  EXPECT_EQ(e.str(), "[7] (3) bvextract: [5:2]: xx01 (1101)");
  BitVectorNode y(&rng, bv("1101"), BitVectorDomain(4));
  e.normalize(&y);
  EXPECT_TRUE(e.is_normalized());
  EXPECT_EQ(e.hi_unnormalized(), 5u);
  EXPECT_EQ(e.lo_unnormalized(), 2u);
  EXPECT_EQ(e.child_unnormalized(), &x);
  EXPECT_EQ(e.str(), "[7] (3) bvextract: (normalized) [3:0]: xx01 (1101)");

  BitVectorSignExtend s(&rng, BitVectorDomain(6), &a, 2);
  s.set_id(4);
  s.set_symbol("s");
  EXPECT_EQ(s.str(), "[4] (4) bvsext: xxxxxx (000101)");

  x.update_bounds(bv("00000001"), bv("00001000"), false, false, false);
  x.update_bounds(bv("11111110"), bv("00000011"), false, false, true);
  BitVectorNode z(&rng, bv("00000000"), BitVectorDomain(8));
  z.set_id(5);
  BitVectorAdd add(&rng, 8, &x, &z);
  std::vector<std::string> lines = add.log();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "      |- node[0]: [2] (2) const: xxxxxxxx (00110101)");
  EXPECT_EQ(lines[1], "           + bounds_u: [00000001, 00001000]");
  EXPECT_EQ(lines[2], "           + bounds_s: [11111110, 00000011]");
  EXPECT_EQ(lines[3], "      |- node[1]: [5] (5) const: xxxxxxxx (00000000)");

  BitVectorNode w(&rng, 4);
  w.register_extract(&e);
  w.register_extract(&e);
  EXPECT_EQ(w.extracts().size(), 2u);
}

TEST(NodeTest, PathSelection)
{
  RNG rng(9);
  BitVectorNode a(&rng, bv("0000"), BitVectorDomain(4));
  BitVectorNode b(&rng, bv("0000"), BitVectorDomain(4));
  BitVectorNode k(&rng, bv("0000"), BitVectorDomain(bv("0000")));
  std::vector<uint64_t> ess{42};

  // One operand that is not a value: forced, without draws or tests (the
  // value stored before stays, since every test discards it).
  BitVectorAnd forced(&rng, 4, &k, &a);
  ASSERT_TRUE(forced.is_invertible(bv("0000"), 1, false));
  RNG before = rng;
  SelectedPath p = forced.select_path(bv("1111"), ess);
  EXPECT_EQ(p.pos_x, 1u);
  EXPECT_TRUE(p.forced);
  EXPECT_FALSE(p.essentials_listed);
  EXPECT_TRUE(ess.empty());
  EXPECT_TRUE(same_state(before, rng));
  EXPECT_TRUE(forced.has_inverse_value());

  // Both operands essential for a t that neither alone can reach.
  PathSelectionSettings always{true, 1000};
  BitVectorAnd both(&rng, 4, &a, &b);
  both.set_path_selection(&always);
  p = both.select_path(bv("1111"), ess);
  EXPECT_FALSE(p.forced);
  EXPECT_TRUE(p.essentials_listed);
  EXPECT_EQ(ess, (std::vector<uint64_t>{0, 1}));
  EXPECT_TRUE(p.pos_x == 0 || p.pos_x == 1);

  // None essential: uniform over all, still listed.
  BitVectorAdd add(&rng, 4, &a, &b);
  add.set_path_selection(&always);
  p = add.select_path(bv("0101"), ess);
  EXPECT_TRUE(p.essentials_listed);
  EXPECT_TRUE(ess.empty());

  // Without essential selection: one draw, no test.
  PathSelectionSettings random{false, 990};
  both.set_path_selection(&random);
  ASSERT_TRUE(both.is_invertible(bv("0000"), 1, false));
  before = rng;
  p = both.select_path(bv("1111"), ess);
  before.engine()();
  EXPECT_TRUE(same_state(before, rng));
  EXPECT_FALSE(p.essentials_listed);
  EXPECT_TRUE(both.has_inverse_value());

  // Two settings records used in turn: each node follows its own.
  std::vector<uint64_t> seen;
  for (int i = 0; i < 20; ++i)
  {
    both.set_path_selection(i % 2 ? &always : &random);
    EXPECT_EQ(both.select_path(bv("1111"), ess).essentials_listed, i % 2 == 1);
  }

  // Every operand a value: no single one (the list is empty).
  BitVectorAnd none(&rng, 4, &k, &k);
  std::vector<uint64_t> inputs;
  EXPECT_EQ(none.select_path_non_const(inputs), Node<BitVector>::s_no_single);
  inputs = {5};
  EXPECT_EQ(forced.select_path_non_const(inputs), Node<BitVector>::s_no_single);
  EXPECT_EQ(inputs, (std::vector<uint64_t>{5, 1}));
}

TEST(NodeTest, IteSelectsTheEnabledBranch)
{
  RNG rng(4);
  BitVectorNode c1(&rng, bv("1"), BitVectorDomain(bv("1")));
  BitVectorNode kv(&rng, bv("0011"), BitVectorDomain(bv("0011")));
  BitVectorNode in(&rng, bv("0101"), BitVectorDomain(4));
  BitVectorNode c(&rng, bv("1"), BitVectorDomain(1));
  std::vector<uint64_t> ess;
  PathSelectionSettings always{true, 1000};

  // Condition and enabled branch constant: the disabled branch, not forced.
  BitVectorIte ite(&rng, 4, &c1, &kv, &in);
  ite.set_path_selection(&always);
  SelectedPath p = ite.select_path(bv("0101"), ess);
  EXPECT_EQ(p.pos_x, 2u);
  EXPECT_FALSE(p.forced);

  // One enabled operand that is not a value: forced, no draw.
  BitVectorIte one(&rng, 4, &c1, &in, &kv);
  RNG before = rng;
  p = one.select_path(bv("0101"), ess);
  EXPECT_EQ(p.pos_x, 1u);
  EXPECT_TRUE(p.forced);
  EXPECT_TRUE(same_state(before, rng));

  // The disabled branch is never chosen while an enabled operand can move.
  BitVectorIte free(&rng, 4, &c, &in, &in);
  for (int i = 0; i < 50; ++i)
  {
    p = free.select_path(bv("1111"), ess);
    EXPECT_NE(p.pos_x, 2u);
  }
}

TEST(NodeTest, WordWidthTestsAllocateNothing)
{
  // Every class and position at width 64 (sign extensions at 62 to 64), on
  // values that reach their t and on random t.
  RNG rng(8);
  std::vector<test::NodeFamily> families = test::node_families();
  std::vector<std::unique_ptr<BitVectorNode>> store;
  std::vector<std::pair<BitVectorNode*, BitVector>> nodes;
  for (const test::NodeFamily& fam : families)
  {
    for (const test::NodeCase& c : fam.cases(64))
    {
      if (c.name.find("bvsext") == 0) continue;  // wider than 64
      test::Operands ops;
      test::Values vals;
      for (uint64_t w : c.widths)
      {
        vals.emplace_back(w, rng);
        BitVectorDomain d(w);
        for (uint64_t i = 0; i < w; i += 5) d.fix_bit(i, vals.back().bit(i));
        store.push_back(std::make_unique<BitVectorNode>(&rng, vals.back(), d));
        ops.push_back(store.back().get());
      }
      store.push_back(c.make(&rng, ops));
      nodes.emplace_back(store.back().get(), c.eval(vals));
    }
  }
  for (uint64_t n = 0; n <= 2; ++n)
  {
    BitVector v(64 - n, rng);
    store.push_back(
        std::make_unique<BitVectorNode>(&rng, v, BitVectorDomain(64 - n)));
    BitVectorNode* y = store.back().get();
    store.push_back(std::make_unique<BitVectorSignExtend>(&rng, 64, y, n));
    nodes.emplace_back(store.back().get(), v.bvsext(n));
  }
  test::GmpAllocCounter counter;
  uint64_t answered = 0;
  for (int round = 0; round < 3; ++round)
  {
    for (auto& [node, t] : nodes)
    {
      BitVector wanted = round == 0 ? t : BitVector(t.size(), rng);
      for (uint64_t pos = 0; pos < node->arity(); ++pos)
      {
        node->is_essential(wanted, pos);
        if (node->is_invertible(wanted, pos, false))
        {
          answered += node->inverse_value(wanted, pos).size() > 0;
        }
        if (node->is_consistent(wanted, pos))
        {
          answered += node->consistent_value(wanted, pos).size() > 0;
        }
      }
    }
  }
  EXPECT_EQ(counter.count(), 0u);
  EXPECT_GT(answered, nodes.size());
}

}  // namespace
}  // namespace vorx::ls

namespace vorx::ls {
namespace {

TEST(NodeTest, RemainderDivisorKeepsFixedBits)
{
  // s urem x = 0 with x in 0x: the difference 10 does not fit, and one is
  // the only divisor that does; no draw may store a value outside 0x.
  for (uint32_t seed = 0; seed < 200; ++seed)
  {
    RNG rng(seed);
    BitVectorNode s(&rng, bv("10"), BitVectorDomain(2));
    BitVectorNode x(&rng, bv("01"), BitVectorDomain("0x"));
    BitVectorUrem urem(&rng, 2, &s, &x);
    ASSERT_TRUE(urem.is_invertible(bv("00"), 1, false));
    EXPECT_EQ(urem.inverse_value(bv("00"), 1), bv("01")) << seed;
  }
}

}  // namespace
}  // namespace vorx::ls
