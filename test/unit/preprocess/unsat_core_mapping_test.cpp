#include "preprocess/unsat_core_mapping.h"
#include "pass_fixture.h"
#include "util/error.h"

namespace vorx::preprocess::test {
namespace {

class UnsatCoreMappingTest : public PassTest
{
 protected:
  UnsatCoreMappingTest()
  {
    d_tracker = std::make_unique<AssertionTracker>(&d_mgr);
  }

  std::vector<Node> map(const std::vector<Node>& core,
                        const std::unordered_set<Node>& inputs)
  {
    return map_unsat_core(
        *d_tracker, core, inputs,
        [this](const Node& var) -> const std::pair<Node, Node>* {
          auto it = d_substs.find(var);
          return it == d_substs.end() ? nullptr : &it->second;
        });
  }
  Node eq(const Node& a, const Node& b) { return mk(Kind::EQUAL, {a, b}); }

  /** Key -> (term, defining assertion). */
  std::unordered_map<Node, std::pair<Node, Node>> d_substs;
};

TEST_F(UnsatCoreMappingTest, JustificationsFollowTheInputs)
{
  Node x = bv(4), y = bv(4), z = bv(4);
  Node i1 = mk(Kind::BV_ULT, {x, val(4, 3)});  // uses x
  Node i2 = eq(x, mk(Kind::BV_ADD, {y, val(4, 1)}));
  Node i3 = eq(y, z);
  Node i4 = eq(z, val(4, 7));
  // x -> y + 1 from i2, y -> z from i3: an input uses x only.
  d_substs = {{x, {mk(Kind::BV_ADD, {y, val(4, 1)}), i2}}, {y, {z, i3}}};
  Node c1 = mk(Kind::BV_ULT, {mk(Kind::BV_ADD, {z, val(4, 1)}), val(4, 3)});
  d_tracker->track(c1, i1);
  EXPECT_EQ(map({c1, i1}, {i1, i2, i3, i4}), (std::vector<Node>{i1, i2, i3}));
}

TEST_F(UnsatCoreMappingTest, FreshKeysOnTheWayAreFound)
{
  // q is a fresh constant that only a derived assertion holds; its
  // definition comes from i2.
  Node x = bv(4), q = bv(4), a = bv(4);
  Node i1 = eq(x, mk(Kind::BV_UDIV, {a, val(4, 2)}));
  Node d1 = eq(x, q);
  Node c1 = eq(x, val(4, 9));
  Node i2 = eq(a, val(4, 3));
  Node s2 = eq(q, val(4, 1));
  d_tracker->track(d1, i1);
  d_tracker->track(c1, d1);
  d_tracker->track(s2, i2);
  d_substs = {{q, {val(4, 1), s2}}};
  EXPECT_EQ(map({c1}, {i1, i2}), (std::vector<Node>{i1, i2}));

  // A key in the term of another key: x -> q from i1's derived form.
  Node i3 = mk(Kind::BV_ULT, {x, val(4, 1)});
  d_substs = {{x, {q, d1}}, {q, {val(4, 1), s2}}};
  EXPECT_EQ(map({i3}, {i1, i2, i3}), (std::vector<Node>{i3, i1, i2}));
}

TEST_F(UnsatCoreMappingTest, KeyWithoutDefiningAssertionIsAnInternalError)
{
  Node x = bv(4);
  Node i1 = eq(x, val(4, 1));
  d_substs = {{x, {val(4, 1), Node()}}};
  EXPECT_THROW(map({i1}, {i1}), Error);
}

}  // namespace
}  // namespace vorx::preprocess::test
