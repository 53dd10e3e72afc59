/*
 * Checks the helpers that every preprocessing pass inherits: the processed-assertion cache,
 * substitution, parent counting and map lookup. A pass with an empty apply() makes the inherited
 * helpers callable, and the fixture builds it on first use. Each test then calls the helpers
 * directly on small terms, without an assertion window.
 */
#include "pass_fixture.h"
#include "preprocess/preprocessing_pass.h"
#include "util/error.h"

namespace vorx::preprocess::test {
namespace {

class ExposedPass : public PreprocessingPass
{
 public:
  ExposedPass(Env& env, backtrack::BacktrackManager* mgr)
      : PreprocessingPass(env, mgr, "xp", "exposed")
  {
  }
  void apply(AssertionVector&) override {}
  using PreprocessingPass::lookup;
  using PreprocessingPass::substitute;
  using PreprocessingPass::substitute_once;
};

class PassBaseTest : public PassTest
{
 protected:
  ExposedPass& pass()
  {
    // Building the pass also builds env(), so options must be set before the first call.
    if (!d_pass) d_pass = std::make_unique<ExposedPass>(env(), &d_mgr);
    return *d_pass;
  }
  std::unique_ptr<ExposedPass> d_pass;
};

TEST_F(PassBaseTest, ProcessedSet)
{
  Node p = boolean();
  EXPECT_FALSE(pass().processed(p));
  EXPECT_TRUE(pass().cache_assertion(p));
  EXPECT_FALSE(pass().cache_assertion(p));
  EXPECT_TRUE(pass().processed(p));
  pass().clear_cache();
  EXPECT_FALSE(pass().processed(p));
  EXPECT_EQ(pass().process(p), p);
  // The key contains the name given to the constructor; this test never calls apply() itself.
  EXPECT_EQ(env().statistics().get().count("preprocess::exposed::time_apply"),
            1u);
}

TEST_F(PassBaseTest, SubstituteOnceTakesMappedTermsAsTheyAre)
{
  Node x = bv(4), y = bv(4), z = bv(4), w = bv(4);
  PreprocessingPass::BacktrackNodeMap map(&d_mgr);
  map.insert(x, y);
  map.insert(y, z);
  PreprocessingPass::NodeMap cache;

  // Without any key: the identical node, nothing counted.
  Node term = mk(Kind::BV_ADD, {w, val(4, 3)});
  auto [same, none] = pass().substitute_once(term, map, cache);
  EXPECT_EQ(same, term);
  EXPECT_EQ(none, 0u);

  // With x -> y and y -> z, x + x * y must become y + y * z. Following the chain would give z + z
  // * z.
  Node sum = mk(Kind::BV_ADD, {x, mk(Kind::BV_MUL, {x, y})});
  auto [result, count] = pass().substitute_once(sum, map, cache);
  EXPECT_EQ(result, mk(Kind::BV_ADD, {y, mk(Kind::BV_MUL, {y, z})}));
  EXPECT_EQ(count, 2u);  // x and y, each once
  // The same cache again: nothing replaced anew.
  auto [again, recount] = pass().substitute_once(sum, map, cache);
  EXPECT_EQ(again, result);
  EXPECT_EQ(recount, 0u);

  // The plain-map form follows the chain.
  PreprocessingPass::NodeMap plain{{x, y}, {y, z}}, plain_cache;
  EXPECT_EQ(pass().substitute(x, plain, plain_cache), z);
}

TEST_F(PassBaseTest, CountParentsCountsEachNodeOnce)
{
  Node x = bv(4), y = bv(4);
  Node s = mk(Kind::BV_ADD, {x, x});
  Node t = mk(Kind::BV_MUL, {s, mk(Kind::BV_ADD, {s, y})});
  std::unordered_map<Node, uint64_t> parents;
  std::unordered_set<Node> visited;
  PreprocessingPass::count_parents(t, parents, visited);
  // The shared visited set already holds s, so this call adds nothing; counting again would raise
  // x to 4.
  PreprocessingPass::count_parents(s, parents, visited);
  EXPECT_EQ(parents.at(t), 0u);
  // One parent is the product t, the other the inner sum.
  EXPECT_EQ(parents.at(s), 2u);
  EXPECT_EQ(parents.at(x), 2u);  // both operands of s
  EXPECT_EQ(parents.at(y), 1u);
}

TEST_F(PassBaseTest, MissingEntryIsAnInternalError)
{
  Node x = bv(4);
  // The key exists but maps to a null node, which must fail just like the absent key below.
  PreprocessingPass::NodeMap map{{x, Node()}};
  EXPECT_THROW(ExposedPass::lookup(map, x), Error);
  EXPECT_THROW(ExposedPass::lookup({}, x), Error);
}

}  // namespace
}  // namespace vorx::preprocess::test
