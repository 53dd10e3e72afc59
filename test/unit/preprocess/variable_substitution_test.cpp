#include <algorithm>
#include <cstring>
#include <random>
#include <sstream>

#include "pass_fixture.h"
#include "preprocess/pass/variable_substitution.h"
#include "rewrite/rewriter.h"

namespace vorx::preprocess::test {
namespace {

using pass::PassVariableSubstitution;

class VariableSubstitutionTest : public PassTest
{
 protected:
  PassVariableSubstitution& vs()
  {
    if (!d_vs) d_vs = std::make_unique<PassVariableSubstitution>(env(), &d_mgr);
    return *d_vs;
  }
  Rewriter& rw() { return env().rewriter(); }
  /** The definitions in force: constant -> term. */
  PassVariableSubstitution::NodeMap terms()
  {
    PassVariableSubstitution::NodeMap res;
    for (const auto& [var, def] : vs().substitutions())
    {
      res.emplace(var, def.first);
    }
    return res;
  }

  /** Runs the pass like the preprocessor: again while it changes the
   * window; the map is checked after every call. */
  void run(AssertionVector& w)
  {
    do
    {
      w.reset_modified();
      vs().apply(w);
      EXPECT_FALSE(reaches_itself(terms()));
    } while (w.modified() && !w.is_inconsistent());
  }

  /** Whether some key leads back to itself through the terms of the map:
   * a walk of the test's own, apart from the pass's. */
  static bool reaches_itself(const PassVariableSubstitution::NodeMap& map)
  {
    for (const auto& [key, term] : map)
    {
      std::unordered_set<Node> seen;
      std::vector<Node> visit{term};
      while (!visit.empty())
      {
        Node cur = visit.back();
        visit.pop_back();
        if (cur == key) return true;
        if (!seen.insert(cur).second) continue;
        auto it = map.find(cur);
        if (it != map.end()) visit.push_back(it->second);
        visit.insert(visit.end(), cur.begin(), cur.end());
      }
    }
    return false;
  }

  /** The assertions before and after the pass say the same: every model of
   * `before` satisfies `after` for some values of the fresh constants,
   * and every model of `after`, with each defined constant given the
   * value of its definition, satisfies `before`. Answers false without
   * checking when there are too many bits to enumerate. */
  bool expect_sound(const std::vector<Node>& before,
                    const std::vector<Node>& after)
  {
    std::vector<Node> old = constants(before);
    std::unordered_set<Node> old_set(old.begin(), old.end());
    std::vector<Node> fresh;
    std::vector<Node> all(after);
    for (const auto& [var, term] : terms()) all.push_back(term);
    for (const Node& c : constants(all))
    {
      if (!old_set.contains(c)) fresh.push_back(c);
    }
    uint64_t bits = 0;
    for (const Node& c : old) bits += width(c);
    for (const Node& c : fresh) bits += width(c);
    if (bits > 12) return false;
    bool lost = any_assignment(old, {}, [&](const Assignment& a) {
      if (!holds(before, a)) return false;
      return !any_assignment(
          fresh, a, [&](const Assignment& b) { return holds(after, b); });
    });
    EXPECT_FALSE(lost) << "a model of " << ::testing::PrintToString(before)
                       << " is lost in " << ::testing::PrintToString(after);
    std::vector<Node> after_consts(old);
    after_consts.insert(after_consts.end(), fresh.begin(), fresh.end());
    bool wrong = any_assignment(after_consts, {}, [&](const Assignment& a) {
      if (!holds(after, a)) return false;
      Assignment model(a);
      for (const Node& c : old)
      {
        if (vs().substitutions().contains(c))
        {
          model[c] = vorx::test::evaluate_closed(d_nm, vs().process(c), a);
        }
      }
      return !holds(before, model);
    });
    EXPECT_FALSE(wrong) << "a model of " << ::testing::PrintToString(after)
                        << " is none of " << ::testing::PrintToString(before);
    return true;
  }

  Node eq(const Node& a, const Node& b) { return mk(Kind::EQUAL, {a, b}); }
  Node add(const Node& a, const Node& b) { return mk(Kind::BV_ADD, {a, b}); }
  Node mul(const Node& a, const Node& b) { return mk(Kind::BV_MUL, {a, b}); }
  Node not_(const Node& a) { return d_nm.invert_node(a); }

  std::unique_ptr<PassVariableSubstitution> d_vs;
};

TEST_F(VariableSubstitutionTest, DefinitionsOfEachShape)
{
  Node x = bv(4), y = bv(4), b = boolean();
  Node t = d_nm.mk_value(true), f = d_nm.mk_value(false);
  Node y1 = add(y, val(4, 1));
  // The defining assertion becomes t = t, which the pass reduces to true.
  Node x_x1 = eq(x, add(x, val(4, 1)));
  struct Case
  {
    std::vector<Node> assertions;
    std::vector<std::pair<Node, Node>> definitions;
    std::vector<Node> after;
  } cases[] = {
      {{eq(x, y1)}, {{x, y1}}, {t}},
      {{eq(y1, x)}, {{x, y1}}, {t}},
      {{b}, {{b, t}}, {t}},
      {{not_(b)}, {{b, f}}, {t}},
      // x occurs in its own term: no definition.
      {{x_x1}, {}, {x_x1}},
      // The first definition of x wins; the second becomes 1 = 2.
      {{eq(x, val(4, 1)), eq(x, val(4, 2))}, {{x, val(4, 1)}}, {t, f}},
  };
  for (const Case& c : cases)
  {
    d_vs.reset();
    backtrack::BacktrackManager mgr;
    backtrack::AssertionStack stack(&mgr);
    for (const Node& a : c.assertions) stack.push_back(a);
    AssertionVector w(stack.view());
    run(w);
    PassVariableSubstitution::NodeMap defined = terms();
    std::vector<std::pair<Node, Node>> found(defined.begin(), defined.end());
    EXPECT_EQ(found, c.definitions) << c.assertions[0];
    for (const auto& [var, term] : c.definitions)
    {
      EXPECT_EQ(vs().substitution_assertion(var), c.assertions[0]);
    }
    EXPECT_EQ(vs().substitution_assertion(y), Node());
    EXPECT_TRUE(expect_sound(c.assertions, contents(w)));
    EXPECT_EQ(w.is_inconsistent(), c.assertions.size() == 2);
    EXPECT_EQ(contents(w), c.after);
  }
}

TEST_F(VariableSubstitutionTest, LogLines)
{
  d_options.set(Option::LOG_LEVEL, uint64_t{2});
  Node x = bv(4), y = bv(4);
  Node fy = add(y, val(4, 3)), gx = mul(x, val(4, 5));
  assert_all({eq(x, fy), eq(y, gx), eq(x, add(x, val(4, 1)))});
  AssertionVector w = window();
  testing::internal::CaptureStdout();
  vs().apply(w);
  std::string out = testing::internal::GetCapturedStdout();
  auto count = [&](const std::string& text) {
    uint64_t n = 0;
    for (size_t pos = out.find(text); pos != std::string::npos;
         pos = out.find(text, pos + 1))
    {
      ++n;
    }
    return n;
  };
  EXPECT_EQ(count("Apply variable substitution"), 1u) << out;
  // The self-referencing x = x + 1 is no candidate; the other two are.
  EXPECT_EQ(count("Add substitution: "), 2u) << out;
  EXPECT_EQ(count("Found 2 new substitutions"), 1u) << out;
  EXPECT_EQ(count("Remove cyclic substitution: "), 1u) << out;
  EXPECT_EQ(count("1 substitutions after cycle removal"), 1u) << out;
  EXPECT_EQ(vs().substitutions().size(), 1u);
  EXPECT_EQ(env().statistics().get().at("preprocess::varsubst::num_substs"),
            "1");

  // Every assertion examined before: nothing found, all still substituted.
  testing::internal::CaptureStdout();
  w.reset_modified();
  vs().apply(w);
  out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Found 0 new substitutions"), std::string::npos) << out;
  EXPECT_NE(out.find("0 substitutions after cycle removal"), std::string::npos);
  EXPECT_FALSE(w.modified());
}

TEST_F(VariableSubstitutionTest, AnAlreadyDefinedConstantDefinesTheOther)
{
  Node x = bv(4), y = bv(4), z = bv(4);
  Node z2 = add(z, val(4, 2));
  // Same call: x is a candidate, so x = y defines y as x.
  assert_all({eq(x, z2), eq(x, y)});
  AssertionVector w = window();
  vs().apply(w);
  EXPECT_EQ(vs().substitutions().at(y).first, x);
  EXPECT_EQ(vs().process(y), rw().rewrite(z2));

  // Committed by an earlier call: y's term is x's with every definition.
  d_vs.reset();
  backtrack::BacktrackManager mgr;
  backtrack::AssertionStack stack(&mgr);
  stack.push_back(eq(x, z2));
  AssertionVector w1(stack.view());
  vs().apply(w1);
  stack.push_back(eq(x, y));
  stack.view().set_index(1);
  AssertionVector w2(stack.view());
  vs().apply(w2);
  EXPECT_EQ(vs().substitutions().at(y).first, rw().rewrite(z2));
}

TEST_F(VariableSubstitutionTest, NoConstantReachesItself)
{
  Node a = bv(2), b = bv(2), c = bv(2), d = bv(2), e = bv(2);
  Node shared = add(d, e);
  struct Case
  {
    const char* name;
    std::vector<Node> assertions;
  } cases[] = {
      {"chain",
       {eq(a, add(b, val(2, 1))), eq(b, add(c, val(2, 1))),
        eq(c, add(d, val(2, 1)))}},
      {"shared",
       {eq(a, mul(shared, b)), eq(b, add(shared, c)),
        eq(d, add(c, val(2, 2)))}},
      // Two cycles through a: a -> b -> a and a -> c -> a.
      {"two cycles",
       {eq(a, add(b, c)), eq(b, add(a, val(2, 1))), eq(c, mul(a, val(2, 3)))}},
      {"long cycle",
       {eq(a, add(b, val(2, 1))), eq(b, add(c, val(2, 1))),
        eq(c, add(d, val(2, 1))), eq(d, add(a, e))}},
  };
  for (const Case& c : cases)
  {
    d_vs.reset();
    backtrack::BacktrackManager mgr;
    backtrack::AssertionStack stack(&mgr);
    for (const Node& n : c.assertions) stack.push_back(n);
    AssertionVector w(stack.view());
    run(w);
    EXPECT_FALSE(vs().substitutions().empty()) << c.name;
    EXPECT_TRUE(vs().is_acyclic()) << c.name;
    EXPECT_TRUE(expect_sound(c.assertions, contents(w))) << c.name;
  }
}

TEST_F(VariableSubstitutionTest, LaterWindowsKeepDefinitionsOfSeenConstants)
{
  Node x = bv(4), y = bv(4), z = bv(4), t = d_nm.mk_value(true);
  Node bound = mk(Kind::BV_ULT, {x, val(4, 9)});
  assert_all({bound});
  AssertionVector w1 = window();
  vs().apply(w1);
  d_view.set_index(w1.start_index() + w1.size());

  // x occurs in the first window, z does not.
  Node defx = eq(x, add(z, y)), defz = eq(z, val(4, 3));
  assert_all({defx, defz});
  AssertionVector w2 = window();
  EXPECT_FALSE(w2.initial_assertions());
  run(w2);
  EXPECT_EQ(contents(w2),
            (std::vector<Node>{rw().rewrite(eq(x, add(val(4, 3), y))), t}));
  EXPECT_EQ(w1[0], bound);
  EXPECT_EQ(vs().process(x), rw().rewrite(add(val(4, 3), y)));
  // The first window's assertion stays constrained through x's definition.
  EXPECT_TRUE(expect_sound({bound, defx, defz}, {bound, contents(w2)[0]}));
}

TEST_F(VariableSubstitutionTest, LaterDefinitionBetweenConstantsReplacesNewer)
{
  // Windows of one assertion each but the last; a definition a = b or
  // b = a there defines the constant earlier windows hold the least.
  Node t = d_nm.mk_value(true);
  struct Case
  {
    const char* name;
    bool earlier_b;  // a window before the last holds b
    bool swapped;    // b = a instead of a = b
    bool defines_a;
  } cases[] = {
      {"a new, b seen", true, false, true},
      {"a new, b seen, swapped", true, true, true},
      {"both new", false, false, true},
      {"both new, swapped", false, true, false},
  };
  for (const Case& c : cases)
  {
    d_vs.reset();
    backtrack::BacktrackManager mgr;
    backtrack::AssertionStack stack(&mgr);
    backtrack::AssertionView& view = stack.view();
    Node a = bv(4), b = bv(4), p = bv(4);
    auto next = [&](const std::vector<Node>& assertions) {
      uint64_t start = stack.size();
      for (const Node& n : assertions) stack.push_back(n);
      view.set_index(start);
      AssertionVector w(view);
      run(w);
      vs().clear_cache();
      return contents(w);
    };
    next({mk(Kind::BV_ULT, {p, val(4, 9)})});
    if (c.earlier_b) next({mk(Kind::BV_ULT, {b, mul(p, p)})});
    Node def = c.swapped ? eq(b, a) : eq(a, b);
    std::vector<Node> last = next({def, mk(Kind::BV_UGT, {add(a, b), p})});
    Node defined = c.defines_a ? a : b;
    EXPECT_EQ(vs().substitutions().at(defined).first, c.defines_a ? b : a)
        << c.name;
    EXPECT_EQ(last[0], t) << c.name;
    // The definition's assertion went; nothing else holds the defined one.
    EXPECT_EQ(constants(last).size(), 2u) << c.name;
  }

  // Both held before: the one first held later is replaced.
  d_vs.reset();
  backtrack::BacktrackManager mgr;
  backtrack::AssertionStack stack(&mgr);
  backtrack::AssertionView& view = stack.view();
  Node a = bv(4), b = bv(4);
  stack.push_back(mk(Kind::BV_ULT, {b, val(4, 9)}));
  AssertionVector w1(view);
  run(w1);
  stack.push_back(mk(Kind::BV_ULT, {a, val(4, 3)}));
  view.set_index(1);
  AssertionVector w2(view);
  run(w2);
  stack.push_back(eq(b, a));
  view.set_index(2);
  AssertionVector w3(view);
  run(w3);
  EXPECT_EQ(vs().substitutions().at(a).first, b);
  EXPECT_TRUE(expect_sound({mk(Kind::BV_ULT, {b, val(4, 9)}),
                            mk(Kind::BV_ULT, {a, val(4, 3)}), eq(b, a)},
                           {w1[0], w2[0], w3[0]}));
}

TEST_F(VariableSubstitutionTest, KeptDefinitionMovedByAnotherPass)
{
  // x is held by the first window, so its definition keeps it. Another
  // pass then rewrites that assertion and moves its content to the end
  // of the window (as AND-flattening does with the conjunction division
  // elimination makes of it): x must stay in place there.
  Node x = bv(4), y = bv(4), z = bv(4), t = d_nm.mk_value(true);
  Node bound = mk(Kind::BV_ULT, {x, val(4, 9)});
  assert_all({bound});
  AssertionVector w1 = window();
  run(w1);
  d_view.set_index(1);
  Node defx = eq(x, add(z, y)), other = mk(Kind::BV_ULT, {y, x});
  assert_all({defx, other});
  AssertionVector w2 = window();
  run(w2);
  Node kept = w2[0];
  ASSERT_NE(kept, t);
  w2.replace(0, t);
  w2.push_back(mk(Kind::AND, {mk(Kind::BV_ULT, {z, val(4, 15)}), kept}), kept);
  w2.push_back(kept, kept);
  vs().clear_cache();
  run(w2);
  std::vector<Node> after{bound};
  for (const Node& n : contents(w2)) after.push_back(n);
  EXPECT_TRUE(expect_sound({bound, defx, other}, after));
  EXPECT_EQ(w2[w2.size() - 1], kept);
}

TEST_F(VariableSubstitutionTest, PopRemovesDefinitions)
{
  Node x = bv(4), y = bv(4);
  Node sum = add(x, y);
  // One window per preprocessing call, which forgets what it examined.
  auto next_window = [&](const std::vector<Node>& assertions) {
    assert_all(assertions);
    AssertionVector w = window();
    vs().apply(w);
    vs().clear_cache();
    d_view.set_index(w.start_index() + w.size());
    return contents(w);
  };
  next_window({mk(Kind::BV_ULT, {y, val(4, 3)})});
  Node before = vs().process(sum);

  d_stack_mgr.push();
  d_mgr.push();
  Node defx = eq(x, val(4, 5));
  next_window({mk(Kind::BV_ULT, {x, val(4, 7)}), defx});
  EXPECT_EQ(vs().substitutions().size(), 1u);
  EXPECT_EQ(vs().process(sum), rw().rewrite(add(val(4, 5), y)));
  EXPECT_EQ(vs().substitution_assertion(x), defx);

  d_stack_mgr.pop();
  d_mgr.pop();
  EXPECT_TRUE(vs().substitutions().empty());
  EXPECT_EQ(vs().substitution_assertion(x), Node());
  EXPECT_EQ(vs().process(sum), before);
  EXPECT_EQ(vs().process(x), x);
  // x's first occurrence went with the level: it is new to a later window.
  next_window({mk(Kind::BV_ULT, {y, val(4, 9)})});
  EXPECT_EQ(next_window({defx}), std::vector<Node>{d_nm.mk_value(true)});
}

TEST_F(VariableSubstitutionTest, StoppedWindowRecordsFirstOccurrences)
{
  // A constant that only an unexamined assertion of a stopped window holds
  // must not look new to the next window.
  Node x = bv(4), y = bv(4);
  Node bound = mk(Kind::BV_ULT, {x, y});
  assert_all({bound});
  AssertionVector w1 = window();
  vs().window_stopped(w1);
  d_view.set_index(1);
  Node defx = eq(x, add(y, val(4, 1)));
  assert_all({defx});
  AssertionVector w2 = window();
  vs().apply(w2);
  EXPECT_EQ(contents(w2), std::vector<Node>{rw().rewrite(defx)});
}

TEST_F(VariableSubstitutionTest, NormalFormTable)
{
  d_options.set(Option::PP_VARIABLE_SUBST_NORM_DISEQ, true);
  d_options.set(Option::PP_VARIABLE_SUBST_NORM_BV_INEQ, true);
  Node x = bv(8), b = boolean(), c = boolean(), p = boolean(), q = boolean();
  Node a3 = bv(3), b5 = bv(5), u = bv(8), v = bv(8);
  auto ult = [&](const Node& l, const Node& r) {
    return mk(Kind::BV_ULT, {l, r});
  };
  auto slt = [&](const Node& l, const Node& r) {
    return mk(Kind::BV_SLT, {l, r});
  };
  auto bits = [&](const char* text) {
    return d_nm.mk_value(BitVector(std::strlen(text), text, 2));
  };
  struct Case
  {
    Node assertion;
    /** The prefix of x = (concat prefix fresh); null: none derived. */
    Node prefix;
    uint64_t ult, slt;
  } ineqs[] = {
      {ult(x, bits("00010000")), bits("000"), 1, 0},
      {ult(x, bits("00000000")), Node(), 0, 0},
      {ult(x, bits("10000000")), Node(), 0, 0},
      {ult(bits("00010000"), x), Node(), 0, 0},
      {slt(x, bits("10010000")), bits("100"), 0, 1},
      {slt(x, bits("00010000")), Node(), 0, 0},
      {slt(x, bits("10000000")), Node(), 0, 1},
      {not_(slt(x, bits("01110000"))), bits("0111"), 0, 1},
      {ult(x, mk(Kind::BV_NOT, {bits("11101111")})), bits("000"), 1, 0},
  };
  vs();
  const auto stats = [&](const char* name) {
    return std::stoull(env().statistics().get().at(
        std::string("preprocess::varsubst::normalize_bv_ineq::") + name));
  };
  for (const Case& c : ineqs)
  {
    uint64_t ult0 = stats("num_ult"), slt0 = stats("num_slt");
    std::vector<Node> derived = vs().normalize_for_substitution(c.assertion);
    EXPECT_EQ(stats("num_ult") - ult0, c.ult) << c.assertion;
    EXPECT_EQ(stats("num_slt") - slt0, c.slt) << c.assertion;
    if (c.prefix.is_null())
    {
      EXPECT_TRUE(derived.empty()) << c.assertion;
      continue;
    }
    ASSERT_EQ(derived.size(), 1u) << c.assertion;
    const Node& d = derived[0];
    ASSERT_EQ(d.kind(), Kind::EQUAL);
    EXPECT_EQ(d[0], x);
    ASSERT_EQ(d[1].kind(), Kind::BV_CONCAT);
    EXPECT_EQ(d[1][0], c.prefix);
    EXPECT_TRUE(d[1][1].is_const());
    EXPECT_FALSE(d[1][1].symbol().has_value());
  }
  // 1-bit signed inequalities with a suitable sign count but derive nothing.
  Node x1 = bv(1);
  for (const Node& a : {slt(x1, val(1, 1)), not_(slt(x1, val(1, 0)))})
  {
    uint64_t slt0 = stats("num_slt");
    EXPECT_TRUE(vs().normalize_for_substitution(a).empty()) << a;
    EXPECT_EQ(stats("num_slt") - slt0, 1u) << a;
  }

  // Disequalities of Booleans or single bits.
  Node bv1a = bv(1), bv1b = bv(1);
  EXPECT_EQ(vs().normalize_for_substitution(not_(eq(b, c))),
            std::vector<Node>{eq(b, not_(c))});
  EXPECT_EQ(vs().normalize_for_substitution(not_(eq(mk(Kind::AND, {p, q}), b))),
            std::vector<Node>{eq(b, not_(mk(Kind::AND, {p, q})))});
  EXPECT_EQ(vs().normalize_for_substitution(not_(eq(bv1a, bv1b))),
            std::vector<Node>{eq(bv1a, not_(bv1b))});
  EXPECT_EQ(vs().normalize_for_substitution(not_(eq(p, mk(Kind::OR, {q, c})))),
            std::vector<Node>{eq(p, not_(mk(Kind::OR, {q, c})))});
  EXPECT_TRUE(vs().normalize_for_substitution(
                      not_(eq(mk(Kind::AND, {p, q}), mk(Kind::OR, {p, q}))))
                  .empty());

  // Concatenations split into their parts over constants only.
  vs();
  const auto concat_count = [&]() {
    return std::stoull(env().statistics().get().at(
        "preprocess::varsubst::normalize_eq::num_bv_concat"));
  };
  uint64_t n0 = concat_count();
  std::vector<Node> parts =
      vs().normalize_for_substitution(eq(mk(Kind::BV_CONCAT, {a3, b5}), x));
  std::vector<Node> expected{
      rw().mk_node(Kind::EQUAL,
                   {b5, rw().mk_node(Kind::BV_EXTRACT, {x}, {4, 0})}),
      rw().mk_node(Kind::EQUAL,
                   {a3, rw().mk_node(Kind::BV_EXTRACT, {x}, {7, 5})})};
  // The parts are the extracts of the concatenation as the rewriter
  // returns them: without its extract rules they stay extracts of a
  // concatenation, and nothing splits.
  Node high =
      rw().mk_node(Kind::BV_EXTRACT, {mk(Kind::BV_CONCAT, {a3, b5})}, {7, 5});
  if (high != a3) expected.clear();
  EXPECT_EQ(std::unordered_set<Node>(parts.begin(), parts.end()),
            std::unordered_set<Node>(expected.begin(), expected.end()));
  EXPECT_EQ(concat_count() - n0, expected.size());
  EXPECT_TRUE(vs().normalize_for_substitution(
                      eq(mk(Kind::BV_CONCAT, {a3, b5}), add(u, v)))
                  .empty());
  EXPECT_EQ(concat_count() - n0, expected.size());

  // With the options off none of the optional forms applies.
  d_vs.reset();
  d_env.reset();
  d_options = option::Options();
  EXPECT_TRUE(vs().normalize_for_substitution(not_(eq(b, c))).empty());
  EXPECT_TRUE(
      vs().normalize_for_substitution(ult(x, bits("00010000"))).empty());
}

TEST_F(VariableSubstitutionTest, LinearEquationTable)
{
  Node x = bv(4), z = bv(4), p = bv(4), q = bv(4);
  Node pq = mul(p, q);
  const auto count = [&](const char* name) {
    return std::stoull(env().statistics().get().at(
        std::string("preprocess::varsubst::normalize_eq::") + name));
  };
  auto [var, term] =
      vs().normalize_substitution_eq(eq(add(mul(val(4, 3), x), z), pq));
  EXPECT_EQ(var, x);
  Node rest = add(z, mul(val(4, 3), val(4, 0)));
  EXPECT_EQ(term, mul(mk(Kind::BV_SUB, {pq, rest}), val(4, 11)));
  EXPECT_EQ(count("num_linear_eq"), 1u);
  EXPECT_EQ(count("num_gauss_elim"), 1u);

  auto [nvar, nterm] =
      vs().normalize_substitution_eq(eq(mk(Kind::BV_NOT, {x}), add(p, q)));
  EXPECT_EQ(nvar, x);
  EXPECT_EQ(nterm,
            mul(mk(Kind::BV_SUB, {add(p, q), mk(Kind::BV_NOT, {val(4, 0)})}),
                val(4, 15)));

  EXPECT_TRUE(vs().normalize_substitution_eq(eq(mul(val(4, 2), x), pq))
                  .first.is_null());
  // A constant deeper than the step budget is not found.
  Node deep = x;
  for (int i = 0; i < 120; ++i) deep = add(deep, z);
  EXPECT_TRUE(vs().normalize_substitution_eq(eq(deep, pq)).first.is_null());
  Node shallow = x;
  for (int i = 0; i < 40; ++i) shallow = add(shallow, z);
  EXPECT_EQ(vs().normalize_substitution_eq(eq(shallow, pq)).first, x);
  EXPECT_EQ(count("num_linear_eq"), 3u);
}

/** Small random terms over the given constants, with linear shapes. */
class TermGen
{
 public:
  TermGen(NodeManager& nm, uint32_t seed) : d_nm(nm), d_rng(seed) {}

  uint64_t pick(uint64_t lo, uint64_t hi)
  {
    return std::uniform_int_distribution<uint64_t>(lo, hi)(d_rng);
  }
  Node value(uint64_t w)
  {
    return d_nm.mk_value(BitVector::from_ui(
        w, std::uniform_int_distribution<uint64_t>()(d_rng)));
  }
  /** A term in which `x` occurs linearly, possibly with an odd factor. */
  Node linear(const Node& x, const std::vector<Node>& others, uint64_t depth)
  {
    uint64_t w = x.type().bv_size();
    if (depth == 0) return x;
    Node sub = linear(x, others, depth - 1);
    switch (pick(0, 3))
    {
      case 0: return d_nm.mk_node(Kind::BV_NOT, {sub});
      case 1: {
        BitVector odd = value(w).value<BitVector>();
        odd.set_bit(0, true);
        Node f = d_nm.mk_value(odd);
        return pick(0, 1) ? d_nm.mk_node(Kind::BV_MUL, {f, sub})
                          : d_nm.mk_node(Kind::BV_MUL, {sub, f});
      }
      default: {
        Node o = other(others, w, 1);
        return pick(0, 1) ? d_nm.mk_node(Kind::BV_ADD, {o, sub})
                          : d_nm.mk_node(Kind::BV_ADD, {sub, o});
      }
    }
  }
  Node other(const std::vector<Node>& others, uint64_t w, uint64_t depth)
  {
    if (depth == 0 || pick(0, 2) == 0)
    {
      return pick(0, 2) ? others[pick(0, others.size() - 1)] : value(w);
    }
    static constexpr Kind kinds[] = {Kind::BV_ADD, Kind::BV_MUL, Kind::BV_AND,
                                     Kind::BV_XOR};
    return d_nm.mk_node(kinds[pick(0, 3)], {other(others, w, depth - 1),
                                            other(others, w, depth - 1)});
  }

 private:
  using Kind = node::Kind;
  NodeManager& d_nm;
  std::mt19937 d_rng;
};

/** Assignments to check at a width: every one up to width 4, random above. */
std::vector<uint64_t>
samples(uint64_t width, std::mt19937& rng, uint64_t n)
{
  std::vector<uint64_t> res;
  if (width <= 4)
  {
    for (uint64_t v = 0; v < (uint64_t{1} << width); ++v) res.push_back(v);
    return res;
  }
  for (uint64_t i = 0; i < n; ++i) res.push_back(rng());
  return res;
}

TEST_F(VariableSubstitutionTest, LinearDefinitionsSolveTheirEquation)
{
  TermGen gen(d_nm, 7);
  std::mt19937 rng(11);
  uint64_t num_solved = 0;
  for (uint64_t width : {1, 2, 3, 4, 8, 64})
  {
    Node x = bv(width), y = bv(width), z = bv(width);
    for (int round = 0; round < 40; ++round)
    {
      Node lhs = gen.linear(x, {y, z}, gen.pick(1, 4));
      Node rhs = gen.other({y, z}, width, 2);
      Node e = gen.pick(0, 1) ? eq(lhs, rhs) : eq(rhs, lhs);
      auto [var, term] = vs().normalize_substitution_eq(e);
      if (var.is_null()) continue;
      // The constant found may be one of the other side; one that occurs
      // in its own term is for the cycle check to reject.
      std::vector<Node> in_term = constants({term});
      if (std::find(in_term.begin(), in_term.end(), var) != in_term.end())
      {
        continue;
      }
      ++num_solved;
      std::vector<Node> rest;
      for (const Node& c : {x, y, z})
      {
        if (c != var) rest.push_back(c);
      }
      // The equation holds exactly when var has the definition's value.
      for (uint64_t v0 : samples(width, rng, 20))
      {
        for (uint64_t v1 : samples(width, rng, 3))
        {
          Assignment a{{rest[0], BitVector::from_ui(width, v0)},
                       {rest[1], BitVector::from_ui(width, v1)}};
          BitVector def = vorx::test::evaluate(term, a);
          for (uint64_t v : samples(width, rng, 3))
          {
            a[var] = BitVector::from_ui(width, v);
            EXPECT_EQ(vorx::test::evaluate(e, a).is_true(), a[var] == def) << e;
          }
          a[var] = def;
          ASSERT_TRUE(vorx::test::evaluate(e, a).is_true()) << e;
        }
      }
    }
  }
  EXPECT_GT(num_solved, 120u);
}

TEST_F(VariableSubstitutionTest, DerivedAssertionsFollowFromTheirParent)
{
  d_options.set(Option::PP_VARIABLE_SUBST_NORM_DISEQ, true);
  d_options.set(Option::PP_VARIABLE_SUBST_NORM_BV_INEQ, true);
  std::mt19937 rng(3);
  uint64_t num_derived = 0;
  const Kind ineqs[] = {Kind::BV_ULT, Kind::BV_SLT};
  for (uint64_t w : {1, 2, 3, 4, 8, 64})
  {
    Node x = bv(w);
    for (uint64_t vb : samples(w, rng, 40))
    {
      for (Kind k : ineqs)
      {
        for (int variant = 0; variant < 8; ++variant)
        {
          Node bound = val(w, vb);
          if (variant & 4) bound = mk(Kind::BV_NOT, {bound});
          Node a = variant & 1 ? mk(k, {bound, x}) : mk(k, {x, bound});
          if (variant & 2) a = not_(a);
          std::vector<Node> derived = vs().normalize_for_substitution(a);
          if (derived.empty()) continue;
          ASSERT_EQ(derived.size(), 1u);
          ++num_derived;
          const Node& d = derived[0];
          Node fresh = d[1][1];
          uint64_t wf = fresh.type().bv_size();
          // Every x that satisfies a has a fresh value that gives d: its
          // own low bits. Above 4 bits, also the values around the bound.
          std::vector<uint64_t> xs = samples(w, rng, 60);
          if (w > 4)
          {
            uint64_t v = vb & (w == 64 ? ~uint64_t{0} : (uint64_t{1} << w) - 1);
            for (uint64_t e :
                 {v, v - 1, v + 1, v ^ 1, uint64_t{0}, ~uint64_t{0},
                  uint64_t{1} << (w - 1), (uint64_t{1} << (w - 1)) - 1})
            {
              xs.push_back(e);
            }
          }
          for (uint64_t vx : xs)
          {
            Assignment as{{x, BitVector::from_ui(w, vx)}};
            if (!vorx::test::evaluate(a, as).is_true()) continue;
            as[fresh] = as[x].bvextract(wf - 1, 0);
            EXPECT_TRUE(vorx::test::evaluate(d, as).is_true()) << a << " " << d;
          }
        }
      }
    }
  }
  EXPECT_GT(num_derived, 100u);

  // Concatenations and disequalities: implied, checked exhaustively.
  Node a2 = bv(2), b2 = bv(2), x4 = bv(4), y4 = bv(4), c1 = bv(1), d1 = bv(1);
  Node p = boolean(), q = boolean();
  Node cat = mk(Kind::BV_CONCAT, {a2, b2});
  std::vector<Node> parents{
      eq(cat, x4),
      eq(x4, cat),
      not_(eq(cat, x4)),
      eq(cat, mk(Kind::BV_CONCAT, {mk(Kind::BV_EXTRACT, {y4}, {1, 0}), b2})),
      eq(mk(Kind::BV_CONCAT, {c1, mk(Kind::BV_CONCAT, {d1, a2})}), x4),
      not_(eq(c1, d1)),
      not_(eq(p, mk(Kind::AND, {p, q}))),
      not_(eq(mk(Kind::BV_CONCAT, {c1, d1}),
              mk(Kind::BV_EXTRACT, {x4}, {2, 1}))),
  };
  for (const Node& parent : parents)
  {
    std::vector<Node> derived = vs().normalize_for_substitution(parent);
    num_derived += derived.size();
    std::vector<Node> all{parent};
    all.insert(all.end(), derived.begin(), derived.end());
    bool broken = any_assignment(constants(all), {}, [&](const Assignment& as) {
      return holds({parent}, as) && !holds(derived, as);
    });
    EXPECT_FALSE(broken) << parent;
  }
}

/** Random windows of definitions, chains and cycles, odd-coefficient linear
 * equations, concatenation equations, inequalities against values and
 * Boolean disequalities, with each normal form on and off. */
TEST_F(VariableSubstitutionTest, RandomWindowsKeepTheirModels)
{
  std::mt19937 rng(99);
  auto pick = [&](uint64_t lo, uint64_t hi) {
    return std::uniform_int_distribution<uint64_t>(lo, hi)(rng);
  };
  TermGen gen(d_nm, 5);
  uint64_t num_defined = 0, num_checked = 0;
  for (int config = 0; config < 4; ++config)
  {
    d_vs.reset();
    d_env.reset();
    d_options = option::Options();
    d_options.set(Option::PP_VARIABLE_SUBST_NORM_EQ, config != 1);
    d_options.set(Option::PP_VARIABLE_SUBST_NORM_DISEQ, config >= 2);
    d_options.set(Option::PP_VARIABLE_SUBST_NORM_BV_INEQ, config >= 2);
    for (int round = 0; round < 50 && !HasFailure(); ++round)
    {
      d_vs.reset();
      uint64_t w = pick(1, 3);
      std::vector<Node> xs{bv(w), bv(w), bv(w)};
      Node b = boolean(), c = boolean();
      auto any = [&]() { return xs[pick(0, 2)]; };
      std::vector<Node> before;
      for (uint64_t i = 0, n = pick(2, 5); i < n; ++i)
      {
        switch (pick(0, 7))
        {
          case 0: before.push_back(eq(any(), gen.other(xs, w, 2))); break;
          case 1: before.push_back(eq(gen.other(xs, w, 2), any())); break;
          case 2:
            before.push_back(
                eq(gen.linear(any(), xs, pick(1, 3)), gen.other(xs, w, 1)));
            break;
          case 3:
            if (w >= 2)
            {
              Node hi = bv(1), lo = bv(w - 1);
              before.push_back(eq(mk(Kind::BV_CONCAT, {hi, lo}), any()));
              break;
            }
            [[fallthrough]];
          case 4: {
            Kind k = pick(0, 1) ? Kind::BV_ULT : Kind::BV_SLT;
            Node v = gen.value(w);
            Node a = pick(0, 1) ? mk(k, {any(), v}) : mk(k, {v, any()});
            before.push_back(pick(0, 1) ? not_(a) : a);
            break;
          }
          case 5:
            before.push_back(not_(eq(b, pick(0, 1) ? c : not_(c))));
            break;
          case 6: before.push_back(pick(0, 1) ? b : not_(b)); break;
          default: before.push_back(mk(Kind::OR, {eq(any(), any()), c}));
        }
      }
      backtrack::BacktrackManager mgr;
      backtrack::AssertionStack stack(&mgr);
      for (const Node& a : before) stack.push_back(a);
      AssertionVector win(stack.view());
      run(win);
      num_defined += vs().substitutions().size();
      if (expect_sound(before, contents(win))) ++num_checked;
    }
  }
  EXPECT_GT(num_defined, 200u);
  EXPECT_GT(num_checked, 120u);
}

// Definitions over many push levels, pushed several at a time and popped
// partly: after each pop the definitions and the substituted forms are the
// ones recorded when the matching level was pushed, with their assertions,
// as if every level had kept a copy of the maps.
TEST_F(VariableSubstitutionTest, PopRestoresTheMapsOfItsPush)
{
  struct Snapshot
  {
    std::unordered_map<Node, std::pair<Node, Node>> map;
    std::vector<Node> processed;
  };
  std::mt19937 rng(11);
  std::vector<Node> xs;
  for (int i = 0; i < 10; ++i) xs.push_back(bv(4));
  std::vector<Node> probes;
  for (int i = 0; i < 10; ++i) probes.push_back(add(xs[i], xs[(i + 3) % 10]));
  auto snapshot = [&] {
    Snapshot res{{vs().substitutions().begin(), vs().substitutions().end()},
                 {}};
    for (const Node& p : probes) res.processed.push_back(vs().process(p));
    return res;
  };
  auto expect_equal = [&](const Snapshot& want, int step) {
    const PassVariableSubstitution::Substitutions& got = vs().substitutions();
    ASSERT_EQ(got.size(), want.map.size()) << "step " << step;
    for (const auto& [var, def] : want.map)
    {
      auto it = got.find(var);
      ASSERT_TRUE(it != got.end()) << "step " << step;
      ASSERT_EQ(it->second, def) << "step " << step;
    }
    for (size_t i = 0; i < probes.size(); ++i)
    {
      ASSERT_EQ(vs().process(probes[i]), want.processed[i]) << "step " << step;
    }
  };
  std::vector<Snapshot> saved;
  for (int step = 0; step < 400; ++step)
  {
    uint32_t op = rng() % 8;
    if (op < 2)
    {
      uint64_t n = 1 + rng() % 3;
      Snapshot now = snapshot();
      saved.insert(saved.end(), n, now);
      d_stack_mgr.push(n);
      d_mgr.push(n);
    }
    else if (op < 4 && !saved.empty())
    {
      uint64_t n = 1 + rng() % std::min<size_t>(saved.size(), 3);
      d_stack_mgr.pop(n);
      d_mgr.pop(n);
      Snapshot want = saved[saved.size() - n];
      saved.resize(saved.size() - n);
      ASSERT_NO_FATAL_FAILURE(expect_equal(want, step));
    }
    else
    {
      Node x = xs[rng() % xs.size()];
      Node t = rng() % 2 ? val(4, rng() % 16)
                         : add(xs[rng() % xs.size()], val(4, 1 + rng() % 15));
      assert_all({eq(x, t)});
      AssertionVector w = window();
      run(w);
      vs().clear_cache();
      d_view.set_index(w.start_index() + w.size());
    }
  }
}

}  // namespace
}  // namespace vorx::preprocess::test
