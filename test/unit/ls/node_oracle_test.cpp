// Every node class and operand position against enumeration: for each domain
// of the operand x, each value of the other operands and each wanted value
// t, the tests' answers and values are checked against the operator's
// values computed with BitVector arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "ls/domain_texts.h"
#include "ls/node_families.h"
#include "util/rng.h"

namespace vorx::test {
namespace {

/** The operator's values at one position: value[s][x], and for each x the
 *  values of t reachable with the other operands free. */
struct Table
{
  uint64_t wt = 0;
  std::vector<std::vector<uint64_t>> value;
  std::vector<std::vector<bool>> reach;
};

/** The values of the other operands for combination index k. */
Values
others_of(const std::vector<uint64_t>& widths, uint64_t pos, uint64_t k)
{
  Values vals(widths.size());
  for (uint64_t i = 0; i < widths.size(); ++i)
  {
    if (i == pos) continue;
    vals[i] =
        BitVector::from_ui(widths[i], k & ((uint64_t{1} << widths[i]) - 1));
    k >>= widths[i];
  }
  return vals;
}

uint64_t
num_others(const std::vector<uint64_t>& widths, uint64_t pos)
{
  uint64_t bits = 0;
  for (uint64_t i = 0; i < widths.size(); ++i)
    if (i != pos) bits += widths[i];
  return uint64_t{1} << bits;
}

Table
tabulate(const NodeCase& c, uint64_t pos)
{
  Table tab;
  uint64_t wx = c.widths[pos];
  uint64_t nx = uint64_t{1} << wx;
  uint64_t ns = num_others(c.widths, pos);
  for (uint64_t k = 0; k < ns; ++k)
  {
    Values vals = others_of(c.widths, pos, k);
    std::vector<uint64_t> row;
    for (uint64_t x = 0; x < nx; ++x)
    {
      vals[pos] = BitVector::from_ui(wx, x);
      BitVector r = c.eval(vals);
      tab.wt = r.size();
      row.push_back(r.to_uint64());
    }
    tab.value.push_back(row);
  }
  tab.reach.assign(nx, std::vector<bool>(uint64_t{1} << tab.wt, false));
  for (const auto& row : tab.value)
    for (uint64_t x = 0; x < nx; ++x) tab.reach[x][row[x]] = true;
  return tab;
}

bool
contains(const std::vector<uint64_t>& v, uint64_t x)
{
  return std::find(v.begin(), v.end(), x) != v.end();
}

struct Counts
{
  uint64_t tests = 0;
  uint64_t inverse_misses = 0;
  uint64_t consistent_misses = 0;
  uint64_t solvable = 0;
};

/** One node over x (domain text) and the other operands (combination k),
 *  tested for every t. */
void
check_node(const NodeFamily& fam, const NodeCase& c, uint64_t pos,
           const Table& tab, const std::string& text, uint64_t k, RNG& rng,
           Counts& counts)
{
  uint64_t wx = c.widths[pos];
  std::vector<uint64_t> members =
      text_members(text, 0, (uint64_t{1} << wx) - 1);
  Values vals = others_of(c.widths, pos, k);
  std::vector<std::unique_ptr<ls::BitVectorNode>> inputs;
  Operands ops;
  for (uint64_t i = 0; i < c.widths.size(); ++i)
  {
    if (i == pos)
    {
      BitVector xv = BitVector::from_ui(
          wx, members[rng.pick_uniform<size_t>(0, members.size() - 1)]);
      inputs.push_back(
          std::make_unique<ls::BitVectorNode>(&rng, xv, BitVectorDomain(text)));
    }
    else
    {
      inputs.push_back(std::make_unique<ls::BitVectorNode>(
          &rng, vals[i], BitVectorDomain(c.widths[i])));
    }
    ops.push_back(inputs.back().get());
  }
  std::unique_ptr<ls::BitVectorNode> node = c.make(&rng, ops);
  bool exact_inv = !contains(fam.inexact_inverse, pos);
  bool exact_cons = !contains(fam.inexact_consistent, pos);
  const std::vector<uint64_t>& row = tab.value[k];
  for (uint64_t tv = 0; tv < (uint64_t{1} << tab.wt); ++tv)
  {
    SCOPED_TRACE("t = " + std::to_string(tv));
    BitVector t = BitVector::from_ui(tab.wt, tv);
    bool solvable = false, reachable = false;
    for (uint64_t m : members)
    {
      solvable |= row[m] == tv;
      reachable |= tab.reach[m][tv];
    }
    ++counts.tests;
    counts.solvable += solvable;

    bool ess = node->is_invertible(t, pos, true);
    if (!contains(fam.stores_when_essential, pos))
    {
      ASSERT_FALSE(node->has_inverse_value()) << "stored in an essential test";
    }
    bool inv = node->is_invertible(t, pos, false);
    if (inv)
    {
      uint64_t v = node->inverse_value(t, pos).to_uint64();
      ASSERT_TRUE(text_admits(text, v)) << "inverse " << v;
      ASSERT_EQ(row[v], tv) << "inverse " << v;
    }
    else if (exact_inv)
    {
      ASSERT_FALSE(solvable) << "not invertible, yet solvable";
    }
    else
    {
      counts.inverse_misses += solvable;
    }
    if (exact_inv)
    {
      ASSERT_EQ(ess, inv) << "essential test differs";
    }

    bool cons = node->is_consistent(t, pos);
    if (cons)
    {
      uint64_t v = node->consistent_value(t, pos).to_uint64();
      ASSERT_TRUE(text_admits(text, v)) << "consistent " << v;
      ASSERT_TRUE(tab.reach[v][tv]) << "consistent " << v;
    }
    else if (exact_cons)
    {
      ASSERT_FALSE(reachable) << "not consistent, yet reachable";
    }
    else
    {
      counts.consistent_misses += reachable;
    }
  }
}

class NodeOracleTest : public ::testing::TestWithParam<size_t>
{};

TEST_P(NodeOracleTest, EveryDomainValueAndTarget)
{
  NodeFamily fam = node_families()[GetParam()];
  Counts counts;
  // Every domain up to width 4, with three seeds up to width 3; free domains
  // only at widths 5 and 6.
  for (uint64_t w = 1; w <= 6; ++w)
  {
    for (const NodeCase& c : fam.cases(w))
    {
      for (uint64_t pos = 0; pos < c.widths.size(); ++pos)
      {
        SCOPED_TRACE(c.name + " pos " + std::to_string(pos));
        Table tab = tabulate(c, pos);
        uint64_t wx = c.widths[pos];
        std::vector<std::string> texts =
            w <= 4 ? all_texts(wx)
                   : std::vector<std::string>{std::string(wx, 'x')};
        uint64_t ns = num_others(c.widths, pos);
        for (uint32_t seed = 1; seed <= (w <= 3 ? 3u : 1u); ++seed)
        {
          RNG rng(seed);
          for (const std::string& text : texts)
          {
            SCOPED_TRACE("x in " + text);
            for (uint64_t k = 0; k < ns; ++k)
            {
              SCOPED_TRACE("others #" + std::to_string(k));
              check_node(fam, c, pos, tab, text, k, rng, counts);
              if (HasFatalFailure()) return;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(counts.solvable, 0u);
  // The sampling tests may miss: reported, and bounded well below all.
  std::cout << fam.name << ": " << counts.tests << " tests, "
            << counts.inverse_misses << " inverse and "
            << counts.consistent_misses << " consistent values missed of "
            << counts.solvable << " solvable\n";
  EXPECT_LT(counts.inverse_misses * 10, counts.solvable);
}

/** A random domain around v: each bit fixed to v's with probability p. */
BitVectorDomain
domain_around(RNG& rng, const BitVector& v, uint32_t p)
{
  BitVectorDomain d(v.size());
  for (uint64_t i = 0; i < v.size(); ++i)
    if (rng.pick_with_prob(p)) d.fix_bit(i, v.bit(i));
  return d;
}

TEST_P(NodeOracleTest, WideValuesReachTheirTargets)
{
  // t made from a member v of x's domain is reachable: the exact tests must
  // find a value, and every value found must match the domain (and, for the
  // inverse, give t).
  NodeFamily fam = node_families()[GetParam()];
  RNG rng(42);
  for (uint64_t w : {64, 65, 128})
  {
    for (const NodeCase& c : fam.cases(w))
    {
      if (c.name.find("bvextract") == 0 && rng.pick_with_prob(980)) continue;
      for (uint64_t pos = 0; pos < c.widths.size(); ++pos)
      {
        SCOPED_TRACE(c.name + " pos " + std::to_string(pos));
        for (int round = 0; round < 40; ++round)
        {
          Values vals;
          for (uint64_t width : c.widths) vals.emplace_back(width, rng);
          // Small and extreme values make the special cases likely.
          for (BitVector& v : vals)
          {
            uint32_t pick = rng.pick_uniform<uint32_t>(0, 9);
            if (pick == 0) v = BitVector::mk_zero(v.size());
            if (pick == 1) v = BitVector::mk_ones(v.size());
            if (pick == 2) v = BitVector::from_ui(v.size(), pick);
            if (pick == 3) v.ibvshl(rng.pick_uniform<uint64_t>(0, v.size()));
          }
          BitVectorDomain d =
              domain_around(rng, vals[pos], rng.pick_uniform<uint32_t>(0, 600));
          BitVector t = c.eval(vals);
          std::vector<std::unique_ptr<ls::BitVectorNode>> inputs;
          Operands ops;
          for (uint64_t i = 0; i < vals.size(); ++i)
          {
            BitVectorDomain di = i == pos ? d : BitVectorDomain(vals[i].size());
            inputs.push_back(
                std::make_unique<ls::BitVectorNode>(&rng, vals[i], di));
            ops.push_back(inputs.back().get());
          }
          std::unique_ptr<ls::BitVectorNode> node = c.make(&rng, ops);
          bool inv = node->is_invertible(t, pos, false);
          ASSERT_TRUE(inv || contains(fam.inexact_inverse, pos));
          if (inv)
          {
            Values with = vals;
            with[pos] = node->inverse_value(t, pos);
            ASSERT_TRUE(d.match_fixed_bits(with[pos])) << d << " " << with[pos];
            ASSERT_EQ(c.eval(with), t) << with[pos];
          }
          bool cons = node->is_consistent(t, pos);
          ASSERT_TRUE(cons || contains(fam.inexact_consistent, pos));
          if (cons)
          {
            const BitVector& v = node->consistent_value(t, pos);
            ASSERT_TRUE(d.match_fixed_bits(v)) << d << " " << v;
          }
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Families, NodeOracleTest,
                         ::testing::Range<size_t>(0, node_families().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return node_families()[info.param].name;
                         });

}  // namespace
}  // namespace vorx::test
