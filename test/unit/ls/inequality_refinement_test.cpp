// The inequalities over concatenation and sign-extension operands: with the
// refinement on, every value found matches the operand's domain and reaches
// t (a solution may be missed: counted); with it off, the answers are
// exact.
#include <gtest/gtest.h>

#include <iostream>

#include "ls/bitvector_nodes.h"
#include "ls/domain_texts.h"
#include "util/rng.h"

namespace vorx::test {
namespace {

struct Shape
{
  const char* name;
  uint64_t high;  // concatenation: width of the high part; 0: sign extension
  uint64_t low;   // concatenation: low part; sign extension: operand width
  uint64_t n;     // sign extension: added bits
};

/** x built over inputs so that its value is a member of the domain text
 *  where the shape allows; the inputs are kept in store. */
ls::BitVectorNode*
make_x(RNG& rng, const Shape& sh, const std::string& text,
       std::vector<std::unique_ptr<ls::BitVectorNode>>& store)
{
  BitVectorDomain d(text);
  uint64_t w = text.size();
  auto input = [&](const BitVectorDomain& di) {
    BitVector v =
        BitVectorDomain(di).get_copy_with_fixed_bits(BitVector(di.size(), rng));
    store.push_back(std::make_unique<ls::BitVectorNode>(&rng, v, di));
    return store.back().get();
  };
  if (sh.high > 0)
  {
    ls::BitVectorNode* hi = input(d.bvextract(w - 1, sh.low));
    ls::BitVectorNode* lo = input(d.bvextract(sh.low - 1, 0));
    store.push_back(std::make_unique<ls::BitVectorConcat>(&rng, d, hi, lo));
  }
  else
  {
    ls::BitVectorNode* y = input(d.bvextract(sh.low - 1, 0));
    store.push_back(
        std::make_unique<ls::BitVectorSignExtend>(&rng, d, y, sh.n));
  }
  return store.back().get();
}

template <class Node>
void
check_refinement(BitVector (BitVector::*op)(const BitVector&) const, bool opt)
{
  const Shape shapes[] = {{"concat 1 1", 1, 1, 0},  {"concat 2 2", 2, 2, 0},
                          {"concat 1 3", 1, 3, 0},  {"concat 3 1", 3, 1, 0},
                          {"sext 1 by 1", 0, 1, 1}, {"sext 2 by 2", 0, 2, 2},
                          {"sext 3 by 1", 0, 3, 1}, {"sext 1 by 3", 0, 1, 3}};
  RNG rng(5);
  uint64_t solvable = 0, misses = 0;
  for (const Shape& sh : shapes)
  {
    uint64_t w = sh.high + sh.low + sh.n;
    // Off, the bounds of a sign extension assume a domain of that shape, as
    // bit-blasting finds; on, every domain.
    std::vector<std::string> texts;
    for (const std::string& t : all_texts(sh.high > 0 || opt ? w : sh.low))
      texts.push_back(sh.high > 0 || opt ? t : std::string(sh.n, t[0]) + t);
    for (const std::string& made_with : texts)
    {
      for (uint64_t pos = 0; pos < 2; ++pos)
      {
        for (uint64_t sv = 0; sv < (uint64_t{1} << w); ++sv)
        {
          std::vector<std::unique_ptr<ls::BitVectorNode>> store;
          ls::BitVectorNode* x = make_x(rng, sh, made_with, store);
          // Over constant operands x is a constant of its own value.
          std::string text = x->domain().str();
          SCOPED_TRACE(std::string(sh.name) + " x in " + text + " pos "
                       + std::to_string(pos) + " s " + std::to_string(sv));
          BitVector s = BitVector::from_ui(w, sv);
          ls::BitVectorNode other(&rng, s, BitVectorDomain(w));
          Node node(&rng, 1, pos == 0 ? x : &other, pos == 0 ? &other : x, opt);
          for (bool tv : {false, true})
          {
            BitVector t = tv ? BitVector::mk_true() : BitVector::mk_false();
            auto gives_t = [&](uint64_t v) {
              BitVector xv = BitVector::from_ui(w, v);
              return (pos == 0 ? (xv.*op)(s) : (s.*op)(xv)) == t;
            };
            // A sign extension only takes values with its top n + 1 bits
            // equal.
            auto takes = [&](uint64_t v) {
              if (sh.high > 0) return true;
              BitVector top =
                  BitVector::from_ui(w, v).bvextract(w - 1, sh.low - 1);
              return top.is_zero() || top.is_ones();
            };
            bool exists = false;
            for (uint64_t v : text_members(text, 0, (uint64_t{1} << w) - 1))
              exists |= takes(v) && gives_t(v);
            solvable += exists;
            if (node.is_invertible(t, pos, false))
            {
              uint64_t v = node.inverse_value(t, pos).to_uint64();
              ASSERT_TRUE(text_admits(text, v)) << v;
              ASSERT_TRUE(gives_t(v)) << v;
            }
            else if (opt)
            {
              misses += exists;
            }
            else
            {
              ASSERT_FALSE(exists);
            }
          }
        }
      }
    }
  }
  std::cout << "refinement " << (opt ? "on" : "off") << ": " << misses << " of "
            << solvable << " solvable tests missed\n";
  EXPECT_LT(misses * 4, solvable);
}

TEST(InequalityRefinementTest, Unsigned)
{
  check_refinement<ls::BitVectorUlt>(&BitVector::bvult, true);
  check_refinement<ls::BitVectorUlt>(&BitVector::bvult, false);
}

TEST(InequalityRefinementTest, Signed)
{
  check_refinement<ls::BitVectorSlt>(&BitVector::bvslt, true);
  check_refinement<ls::BitVectorSlt>(&BitVector::bvslt, false);
}

}  // namespace
}  // namespace vorx::test
