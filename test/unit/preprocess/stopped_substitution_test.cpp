// A check stopped inside variable substitution: the pass's result cache
// outlives the check, so whatever the point of the stop, later substitutions
// give the results of a pass that was never stopped.
#include "env/terminator_poll.h"
#include "pass_fixture.h"
#include "preprocess/pass/variable_substitution.h"

namespace vorx::preprocess::test {
namespace {

using pass::PassVariableSubstitution;

/** Says stop at its n-th question. */
class StopAt : public Terminator
{
 public:
  explicit StopAt(uint64_t n) : d_left(n) {}
  bool terminate() override { return d_left == 0 || --d_left == 0; }

 private:
  uint64_t d_left;
};

class StoppedSubstitutionTest : public PassTest
{
 protected:
  /** v_k = v_(k-1) + v_(k-1) * k, and a last term over v_n. */
  void build(uint64_t n)
  {
    std::vector<Node>& v = d_vars;
    v = {bv(16)};
    for (uint64_t k = 1; k <= n; ++k)
    {
      v.push_back(bv(16));
      Node prev = v[k - 1];
      d_defs.push_back(
          mk(Kind::EQUAL,
             {v[k],
              mk(Kind::BV_ADD, {prev, mk(Kind::BV_MUL, {prev, val(16, k)})})}));
    }
    d_last = mk(Kind::BV_ULT, {v.back(), v[n / 2]});
  }
  /** One apply of `vs` on fresh assertions, with the last term among them
   * if `with_last`. */
  void run(PassVariableSubstitution& vs, bool with_last = false)
  {
    run_on(vs, d_defs, with_last ? d_last : Node());
  }
  void run_on(PassVariableSubstitution& vs, const std::vector<Node>& defs,
              const Node& extra)
  {
    backtrack::BacktrackManager mgr;
    backtrack::AssertionStack stack(&mgr);
    for (const Node& d : defs) stack.push_back(d);
    if (!extra.is_null()) stack.push_back(extra);
    AssertionVector w(stack.view());
    vs.apply(w);
  }
  /** An assertion over every constant whose terms the cache has not seen:
   * substituting it takes a few thousand steps. */
  Node fresh_assertion()
  {
    Node acc = val(16, 1);
    for (uint64_t k = 0; k < d_vars.size(); ++k)
    {
      Node prod = mk(Kind::BV_MUL, {d_vars[k], val(16, 7 * k + 3)});
      acc = mk(Kind::BV_XOR, {acc, mk(Kind::BV_ADD, {prod, val(16, k)})});
    }
    return mk(Kind::BV_ULT, {acc, d_vars[1]});
  }
  std::vector<Node> d_vars;
  std::vector<Node> d_defs;
  Node d_last;
  backtrack::BacktrackManager d_mgr;
};

TEST_F(StoppedSubstitutionTest, StopAnywhereLeavesTheCacheWhole)
{
  build(1500);
  Node expected;
  {
    PassVariableSubstitution vs(env(), &d_mgr);
    run(vs);
    ASSERT_FALSE(vs.substitutions().empty());
    expected = vs.process(d_last);
  }
  uint64_t stopped_in_force = 0;
  for (uint64_t n = 1;; ++n)
  {
    PassVariableSubstitution vs(env(), &d_mgr);
    StopAt stop(n);
    env().poll().set_terminator(&stop);
    bool finished = true;
    try
    {
      run(vs);
    }
    catch (const Terminated&)
    {
      finished = false;
    }
    env().poll().set_terminator(nullptr);
    if (finished) break;
    if (vs.substitutions().empty()) continue;
    ++stopped_in_force;
    EXPECT_EQ(vs.process(d_last), expected) << "stopped at question " << n;
  }
  EXPECT_GT(stopped_in_force, 2u);
}

// Inside a push the cache logs what it adds so that pop can take it back:
// a stop must leave no log entry for the unfinished results it drops.
TEST_F(StoppedSubstitutionTest, StopInsideAPushThenPop)
{
  build(300);
  uint64_t stopped = 0;
  for (uint64_t n = 1;; ++n)
  {
    PassVariableSubstitution vs(env(), &d_mgr);
    Node before = vs.process(d_last);
    d_mgr.push();
    StopAt stop(n);
    env().poll().set_terminator(&stop);
    bool finished = true;
    try
    {
      run(vs, true);
    }
    catch (const Terminated&)
    {
      finished = false;
    }
    env().poll().set_terminator(nullptr);
    if (!finished) ++stopped;
    d_mgr.pop();
    EXPECT_TRUE(vs.substitutions().empty()) << "stopped at question " << n;
    EXPECT_EQ(vs.process(d_last), before) << "stopped at question " << n;
    if (finished) break;
  }
  EXPECT_GT(stopped, 2u);
}

// The level finds nothing new to substitute, so pop takes back the results it
// added one by one through the level's log instead of restoring a saved map.
TEST_F(StoppedSubstitutionTest, StopInsideAPushWithSubstitutionsBelow)
{
  build(300);
  Node fresh = fresh_assertion();
  Node expected;
  {
    PassVariableSubstitution vs(env(), &d_mgr);
    run(vs);
    expected = vs.process(fresh);
  }
  uint64_t stopped = 0;
  for (uint64_t n = 1;; ++n)
  {
    PassVariableSubstitution vs(env(), &d_mgr);
    run(vs);
    ASSERT_FALSE(vs.substitutions().empty());
    d_mgr.push();
    StopAt stop(n);
    env().poll().set_terminator(&stop);
    bool finished = true;
    try
    {
      run_on(vs, {}, fresh);
    }
    catch (const Terminated&)
    {
      finished = false;
    }
    env().poll().set_terminator(nullptr);
    if (!finished) ++stopped;
    d_mgr.pop();
    EXPECT_EQ(vs.process(fresh), expected) << "stopped at question " << n;
    if (finished) break;
  }
  EXPECT_GT(stopped, 1u);
}

}  // namespace
}  // namespace vorx::preprocess::test
