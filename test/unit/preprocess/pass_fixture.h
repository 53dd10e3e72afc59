// What the preprocessing tests share: an assertion stack with a window over
// it, an environment built from options set by the test, term makers, and
// oracles that compare windows by evaluating them under every assignment.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "backtrack/assertion_stack.h"
#include "backtrack/assertion_view.h"
#include "backtrack/backtrack_manager.h"
#include "common/oracle.h"
#include "env/env.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "option/options.h"
#include "preprocess/assertion_tracker.h"
#include "preprocess/assertion_vector.h"
#include "solver/pass_shaped_formula.h"

namespace vorx::preprocess::test {

using node::Kind;
using option::Option;
using vorx::test::Assignment;

class PassTest : public ::testing::Test
{
 protected:
  /** Built on first use, so that tests set options before. */
  Env& env()
  {
    if (!d_env) d_env = std::make_unique<Env>(d_nm, d_options);
    return *d_env;
  }

  Node bv(uint64_t width) { return d_nm.mk_const(d_nm.mk_bv_type(width)); }
  Node boolean() { return d_nm.mk_const(d_nm.mk_bool_type()); }
  Node val(uint64_t width, uint64_t value)
  {
    return d_nm.mk_value(BitVector::from_ui(width, value));
  }
  Node mk(Kind kind, std::initializer_list<Node> children,
          std::initializer_list<uint64_t> indices = {})
  {
    return d_nm.mk_node(kind, children, indices);
  }

  /** Asserts at the stack's current level. */
  void assert_all(const std::vector<Node>& assertions)
  {
    for (const Node& a : assertions) d_stack.push_back(a);
  }
  /** The window at the view's cursor, with the tracker if there is one. */
  AssertionVector window() { return AssertionVector(d_view, d_tracker.get()); }
  static std::vector<Node> contents(const AssertionVector& assertions)
  {
    std::vector<Node> res;
    for (uint64_t i = 0; i < assertions.size(); ++i)
      res.push_back(assertions[i]);
    return res;
  }

  /** The free constants of the terms, in order of first occurrence. */
  static std::vector<Node> constants(const std::vector<Node>& terms)
  {
    std::vector<Node> res;
    std::unordered_set<Node> seen;
    std::vector<Node> visit(terms.rbegin(), terms.rend());
    while (!visit.empty())
    {
      Node cur = visit.back();
      visit.pop_back();
      if (!seen.insert(cur).second) continue;
      if (cur.is_const()) res.push_back(cur);
      visit.insert(visit.end(), cur.rbegin(), cur.rend());
    }
    return res;
  }

  static uint64_t width(const Node& c)
  {
    return c.type().is_bool() ? 1 : c.type().bv_size();
  }

  /** Calls `fun` with every assignment of the constants extending `base`;
   * stops when it answers true. Answers whether it did. */
  static bool any_assignment(const std::vector<Node>& consts,
                             const Assignment& base,
                             const std::function<bool(const Assignment&)>& fun)
  {
    uint64_t bits = 0;
    for (const Node& c : consts) bits += width(c);
    EXPECT_LE(bits, 20u) << "too many bits to enumerate";
    for (uint64_t v = 0; v < (uint64_t{1} << bits); ++v)
    {
      Assignment a(base);
      uint64_t rest = v;
      for (const Node& c : consts)
      {
        a[c] = BitVector::from_ui(width(c),
                                  rest & ((uint64_t{1} << width(c)) - 1));
        rest >>= width(c);
      }
      if (fun(a)) return true;
    }
    return false;
  }

  bool holds(const std::vector<Node>& assertions, const Assignment& a)
  {
    for (const Node& f : assertions)
    {
      if (!vorx::test::evaluate_closed(d_nm, f, a).is_true()) return false;
    }
    return true;
  }

  /** Same truth value under every assignment of the constants of both. */
  void expect_equivalent(const std::vector<Node>& before,
                         const std::vector<Node>& after)
  {
    std::vector<Node> all(before);
    all.insert(all.end(), after.begin(), after.end());
    bool differ = any_assignment(constants(all), {}, [&](const Assignment& a) {
      return holds(before, a) != holds(after, a);
    });
    EXPECT_FALSE(differ) << ::testing::PrintToString(before) << " vs "
                         << ::testing::PrintToString(after);
  }

  /** Every assignment of the old constants satisfies `before` exactly when
   * some values of the fresh constants of `after` extend it to a model of
   * `after`. */
  void expect_equisatisfiable(const std::vector<Node>& before,
                              const std::vector<Node>& after)
  {
    std::vector<Node> old = constants(before);
    std::unordered_set<Node> old_set(old.begin(), old.end());
    std::vector<Node> fresh;
    for (const Node& c : constants(after))
    {
      if (!old_set.contains(c)) fresh.push_back(c);
    }
    bool differ = any_assignment(old, {}, [&](const Assignment& a) {
      bool extends = any_assignment(
          fresh, a, [&](const Assignment& b) { return holds(after, b); });
      return holds(before, a) != extends;
    });
    EXPECT_FALSE(differ) << ::testing::PrintToString(before) << " vs "
                         << ::testing::PrintToString(after);
  }

  /**
   * Runs `run` on windows of random pass-shaped assertions and checks each
   * result against the assertions before: equivalent, or with `equisat`
   * equisatisfiable over the fresh constants. Answers the windows changed.
   */
  uint64_t check_random_windows(
      const std::function<void(AssertionVector&)>& run, bool equisat,
      uint64_t max_width = 4, uint64_t num_windows = 150)
  {
    engine_test::PassShapedFormula gen(d_nm, 42, max_width);
    uint64_t num_changed = 0;
    for (uint64_t n = 0; n < num_windows && !HasFailure(); ++n)
    {
      gen.new_constants(2, 1);
      backtrack::BacktrackManager mgr;
      backtrack::AssertionStack stack(&mgr);
      backtrack::AssertionView& view = stack.view();
      std::vector<Node> before;
      for (uint64_t i = 0, k = gen.pick(1, 3); i < k; ++i)
      {
        before.push_back(gen.formula(2));
        stack.push_back(before.back());
      }
      AssertionVector assertions(view);
      run(assertions);
      std::vector<Node> after = contents(assertions);
      if (after != before) ++num_changed;
      if (equisat)
      {
        expect_equisatisfiable(before, after);
      }
      else
      {
        expect_equivalent(before, after);
      }
    }
    return num_changed;
  }

  NodeManager d_nm;
  option::Options d_options;
  std::unique_ptr<Env> d_env;
  backtrack::BacktrackManager d_stack_mgr;
  backtrack::AssertionStack d_stack{&d_stack_mgr};
  backtrack::AssertionView& d_view = d_stack.view();
  /** The manager passes register their state on. */
  backtrack::BacktrackManager d_mgr;
  std::unique_ptr<AssertionTracker> d_tracker;
};

}  // namespace vorx::preprocess::test
