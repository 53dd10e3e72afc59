// The abstraction module inside the engine: which terms it abstracts, that
// answers and models agree with solving without abstraction, and that every
// lemma it sends holds once abstractions stand for what they replace.
#include "solver/abstract/abstraction_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <unordered_set>

#include "backtrack/backtrack_manager.h"
#include "common/oracle.h"
#include "common/random_check.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
#include "option/options.h"
#include "rewrite/rewriter.h"
#include "solver/solver_engine.h"
#include "solver/solving_context.h"
#include "util/histogram_statistic.h"
#include "util/statistics.h"

namespace vorx::abstract {

/** Reads the module's bookkeeping. */
class AbstractionModuleTestAccess
{
 public:
  explicit AbstractionModuleTestAccess(AbstractionModule& m) : d_m(m) {}
  std::vector<Node> added_lemmas() const
  {
    // Copies the lemmas out, so the caller can walk them independently of the module's own
    // container.
    return {d_m.d_added_lemmas.begin(), d_m.d_added_lemmas.end()};
  }
  /** What an abstraction term or constant stands for; null if nothing. */
  Node stands_for(const Node& n) const
  {
    auto it = d_m.d_abstractions_rev.find(n);
    return it == d_m.d_abstractions_rev.end() ? Node() : it->second;
  }
  // The fresh constants recorded for an abstracted term, or null if there is no entry. The pointer
  // leads into the module's own map, so it must not be used after that entry is gone.
  const std::vector<Node>* fresh_consts(const Node& term) const
  {
    auto it = d_m.d_fresh_consts.find(term);
    return it == d_m.d_fresh_consts.end() ? nullptr : &it->second;
  }
  const std::unordered_map<Node, std::vector<Node>>& all_fresh_consts() const
  {
    return d_m.d_fresh_consts;
  }
  uint64_t minimum_size() const { return d_m.d_minimum_size; }

 private:
  AbstractionModule& d_m;
};

namespace {

using node::Kind;
using option::Option;

/** Whether `term` holds under every assignment of its constants (or, past
 * 2^14 assignments, under as many random ones). */
bool
valid(const Node& term)
{
  std::vector<Node> consts = test::constants_of({term});
  // Total number of input bits over all constants, a Boolean counting as one. It decides between
  // enumeration and sampling.
  uint64_t bits = 0;
  for (const Node& k : consts)
  {
    bits += k.type().is_bool() ? 1 : k.type().bv_size();
  }
  // The fixed seed makes the random assignments the same in every run, so a failure can be
  // reproduced.
  std::mt19937_64 rng(1);
  // Three 4-bit variables and a Boolean take 13 bits, so their 8192 assignments are all tried.
  bool exhaustive = bits <= 14;
  uint64_t count = exhaustive ? uint64_t{1} << bits : 1u << 14;
  for (uint64_t i = 0; i < count; ++i)
  {
    test::Assignment as;
    // In exhaustive mode the loop counter itself encodes the assignment. Each constant takes its
    // low w bits and the rest is shifted down: for widths 3 and 1, code 13 (binary 1101) gives 5
    // and then 1.
    uint64_t code = exhaustive ? i : rng();
    for (const Node& k : consts)
    {
      uint64_t w = k.type().is_bool() ? 1 : k.type().bv_size();
      // The mask and the shift below need w to be less than 64, since shifting a 64-bit value by
      // its full width is undefined.
      BitVector value = BitVector::from_ui(w, code & ((uint64_t{1} << w) - 1));
      code >>= w;
      as.emplace(k, value);
    }
    if (!test::evaluate(term, as).is_true()) return false;
  }
  return true;
}

/** Every lemma the module sent, with abstraction terms replaced by their
 * operators and slice and assertion constants by their formulas, holds for
 * every assignment. The branch constant of an if-then-else stands for one
 * of the branches: some choice must make every lemma hold. */
void
expect_lemmas_valid(NodeManager& nm, AbstractionModule& m,
                    const std::unordered_set<Node>& vars)
{
  // Works in three steps: find the branch constants, define how a term is turned back into its
  // real operators, then search for a choice of branches under which all lemmas are valid.
  AbstractionModuleTestAccess access(m);
  // A branch constant shows in the expansion lemma beside the abstraction
  // of its if-then-else (the refinement step drops it from the module).
  std::vector<Node> lemmas = access.added_lemmas();
  // Pairs a branch constant with the if-then-else it was introduced for. Its size is the number of
  // choice bits used further down.
  std::vector<std::pair<Node, Node>> branch_consts;
  std::unordered_set<Node> seen_consts;
  for (const Node& lemma : lemmas)
  {
    // The scan of one lemma gathers the if-then-else whose abstraction occurs in it and the
    // constants nobody accounts for. They are paired only after the whole lemma was walked,
    // because either may turn up first.
    Node ite;
    std::vector<Node> fresh;
    std::unordered_set<Node> seen;
    std::vector<Node> visit{lemma};
    while (!visit.empty())
    {
      Node cur = visit.back();
      visit.pop_back();
      // Terms are shared graphs, so a node reached through several parents is expanded once.
      if (!seen.insert(cur).second) continue;
      Node stands = access.stands_for(cur);
      if (cur.kind() == Kind::APPLY && stands.kind() == Kind::ITE) ite = stands;
      // What passes this filter is neither known to the module, nor the function symbol of an
      // abstraction, nor a variable of the problem. In a lemma with an abstracted if-then-else
      // that leaves the branch constant.
      if (cur.is_const() && stands.is_null() && !cur.type().is_fun()
          && !vars.count(cur))
      {
        fresh.push_back(cur);
      }
      visit.insert(visit.end(), cur.begin(), cur.end());
    }
    if (ite.is_null()) continue;
    for (const Node& k : fresh)
    {
      // A constant that occurs in several lemmas is recorded once. A second entry would add a
      // choice bit of its own and could ask for the other branch of the same constant.
      if (seen_consts.insert(k).second) branch_consts.emplace_back(k, ite);
    }
  }
  // Turns a term back into one over the real operators, bottom-up with an explicit stack. A node
  // is met first to push its children and again, once these are done, to be built from their
  // cached results.
  std::function<Node(const Node&)> real = [&](const Node& n) -> Node {
    node::utils::NodeMap cache;
    std::vector<Node> visit{n};
    while (!visit.empty())
    {
      Node cur = visit.back();
      auto [it, inserted] = cache.try_emplace(cur);
      // On the first meeting the cache entry stays null and the node stays on the stack, below its
      // children, so they are finished before it comes up again.
      if (inserted)
      {
        for (const Node& c : cur) visit.push_back(c);
        continue;
      }
      visit.pop_back();
      // A shared node can be on the stack more than once; the later copies find the result in
      // place and are dropped.
      if (!it->second.is_null()) continue;
      Node stands = access.stands_for(cur);
      Node res;
      if (!stands.is_null() && cur.kind() == Kind::APPLY)
      {
        // Child 0 is the function symbol, so the operands start at 1. They are taken from the
        // cache and not from the recorded term, because an operand may be an abstraction itself: a
        // product over an abstracted quotient becomes a product over the real quotient.
        std::vector<Node> children(cur.begin() + 1, cur.end());
        for (Node& c : children) c = cache.at(c);
        res = nm.mk_node(stands.kind(), children);
      }
      else if (!stands.is_null() && cur.is_const())
      {
        // The formula behind a slice or assertion constant can contain abstractions again, so it
        // is converted in turn. The recursive call has its own cache and leaves the iterators of
        // this one alone.
        res = real(stands);
      }
      else
      {
        res = node::utils::rebuild_node(nm, cur, cache);
      }
      cache.at(cur) = res;
    }
    return cache.at(n);
  };
  // One bit per branch constant. Without any there is a single choice with an empty substitution,
  // and the loop is a plain validity check.
  size_t choices = size_t{1} << branch_consts.size();
  bool any = false;
  for (size_t choice = 0; choice < choices && !any; ++choice)
  {
    node::utils::NodeMap subst;
    for (size_t i = 0; i < branch_consts.size(); ++i)
    {
      const auto& [k, term] = branch_consts[i];
      // Child 0 of the if-then-else is the condition, 1 the then branch and 2 the else branch.
      // With two constants, choice 2 (binary 10) gives the first its then branch and the second
      // its else branch.
      subst.emplace(k, real(term[(choice >> i) & 1 ? 2 : 1]));
    }
    bool all = true;
    for (const Node& lemma : lemmas)
    {
      node::utils::NodeMap cache;
      // The branch constants survive the conversion, as they stand for nothing in the module, and
      // are replaced afterwards by branches that are already converted.
      Node r = node::utils::substitute(nm, real(lemma), subst, cache);
      if (!valid(r))
      {
        all = false;
        // With a single choice an invalid lemma is a definite failure and is reported by itself.
        // With several, another choice may still succeed, so the verdict is left to the final
        // check.
        if (choices == 1)
        {
          ADD_FAILURE() << "invalid lemma: " << lemma << " as " << real(lemma);
        }
        break;
      }
    }
    any = all;
  }
  EXPECT_TRUE(any) << lemmas.size() << " lemmas";
}

// Common ground of the tests below: a node manager, options with abstraction and models turned on,
// and helpers to build terms and inspect a solved context. A test changes d_options before it
// builds its context, as the context is constructed from them.
class AbstractionModuleTest : public ::testing::Test,
                              protected test::TermBuilder
{
 protected:
  // Base classes are constructed before members, so TermBuilder is handed a reference to a manager
  // that is built after it and must not use it in its constructor.
  AbstractionModuleTest() : TermBuilder(d_nm)
  {
    d_options.set(Option::ABSTRACTION, true);
    d_options.set(Option::PRODUCE_MODELS, true);
  }

  Node mk(Kind kind, std::initializer_list<Node> children)
  {
    return d_nm.mk_node(kind, children);
  }
  Node v(uint64_t width, uint64_t value) { return bv_value(width, value); }

  // The module pointer is dereferenced unchecked, so this is meant for contexts whose options turn
  // abstraction on.
  static AbstractionModule& module(SolvingContext& ctx)
  {
    return *ctx.engine().abstraction_module();
  }
  static uint64_t lemma_count(SolvingContext& ctx, LemmaKind kind)
  {
    // Registering under the module's own name is how the tests get at the histogram the module
    // fills.
    auto& h =
        ctx.env().statistics().register_statistic<util::HistogramStatistic>(
            "solver::abstract::lemmas");
    size_t i = static_cast<size_t>(kind);
    // The histogram can be shorter than the number of kinds, so an index past its end counts as
    // zero.
    return i < h.counts().size() ? h.counts()[i] : 0;
  }

  /** Solves the assertions with the options, checks a model against the
   * original assertions, and returns the answer. */
  Result solve(const option::Options& options,
               const std::vector<Node>& assertions,
               const std::vector<Node>& vars)
  {
    // A context of its own per call, so no lemma or abstraction carries over from one option set
    // to the next. The nodes belong to the shared manager and stay usable.
    SolvingContext ctx(d_nm, options);
    for (const Node& a : assertions) ctx.assert_formula(a);
    Result res = ctx.solve();
    // Reading values needs PRODUCE_MODELS in the given options, also for the run without
    // abstraction.
    if (res == Result::SAT) expect_model(ctx, assertions, vars);
    return res;
  }

  void expect_model(SolvingContext& ctx, const std::vector<Node>& assertions,
                    const std::vector<Node>& vars)
  {
    test::Assignment assignment;
    for (const Node& x : vars)
    {
      // Values are read for the listed variables alone, so callers list each constant that their
      // assertions use.
      assignment.emplace(x, test::to_bv(ctx.get_value(x)));
    }
    for (const Node& a : assertions)
    {
      // The assertions are evaluated by the test oracle in the form the test wrote them, so a
      // model that only fits the abstracted form is caught.
      EXPECT_TRUE(test::evaluate(a, assignment).is_true()) << a;
    }
  }

  // Outlives the contexts, which are locals of the tests, and lets several contexts share the same
  // terms.
  NodeManager d_nm;
  option::Options d_options;
};

TEST_F(AbstractionModuleTest, ProcessReplacesWideOperators)
{
  SolvingContext ctx(d_nm, d_options);
  AbstractionModule& m = module(ctx);
  Node x = bv_const(32), y = bv_const(32), z = bv_const(32);
  Node mul = mk(Kind::BV_MUL, {x, y});
  Node a = mk(Kind::EQUAL, {mul, z});
  const Node p = m.process(a, false);
  ASSERT_EQ(p.kind(), Kind::EQUAL);
  // The abstraction may end up on either side of the equality, so both are accepted.
  Node t = p[0].kind() == Kind::APPLY ? p[0] : p[1];
  ASSERT_EQ(t.kind(), Kind::APPLY);
  EXPECT_EQ(t[0].symbol()->get(), "BV_MUL_32");
  // The last type in the list is the result: two 32-bit operands and a 32-bit product.
  EXPECT_EQ(t[0].type(), d_nm.mk_fun_type({x.type(), x.type(), x.type()}));
  EXPECT_EQ(t[1], x);
  EXPECT_EQ(t[2], y);
  EXPECT_TRUE(m.is_abstraction(t));
  EXPECT_EQ(m.get_abstraction(mul), t);
  EXPECT_TRUE(m.is_processed_assertion(p));
  EXPECT_EQ(m.get_original_assertion(p), a);
  // The same product elsewhere gets the same abstraction.
  Node p2 = m.process(mk(Kind::BV_ULT, {mul, x}), false);
  // Equal terms are the same node, so finding t again shows that the module reused the abstraction
  // and did not make a second one.
  EXPECT_TRUE(p2[0] == t || p2[1] == t) << p2;

  // Narrow operators and quantified bodies stay.
  Node a16 = bv_const(16), b16 = bv_const(16);
  // Assertions reach the module rewritten.
  Node narrow = ctx.env().rewriter().rewrite(
      mk(Kind::EQUAL, {mk(Kind::BV_MUL, {a16, b16}), a16}));
  // At 16 bits the product stays while the 32-bit one above was replaced, so the default minimum
  // size lies above 16 and is at most 32.
  Node narrow_p = m.process(narrow, false);
  EXPECT_EQ(narrow_p, narrow);
  // A formula that comes back unchanged is not entered as processed, so there is no original to
  // look up for it.
  EXPECT_FALSE(m.is_processed_assertion(narrow_p));
  Node q = d_nm.mk_var(x.type());
  Node forall =
      mk(Kind::FORALL, {q, mk(Kind::EQUAL, {mk(Kind::BV_MUL, {q, y}), z})});
  // The product is 32 bits wide and would qualify by size, but it uses the bound variable q.
  EXPECT_EQ(m.process(forall, false), forall);

  // A product over a quotient takes the quotient's abstraction.
  Node div = mk(Kind::BV_UDIV, {x, y});
  Node nest =
      m.process(mk(Kind::EQUAL, {mk(Kind::BV_MUL, {div, z}), x}), false);
  Node outer = nest[0].kind() == Kind::APPLY ? nest[0] : nest[1];
  ASSERT_EQ(outer.kind(), Kind::APPLY);
  EXPECT_EQ(outer[0].symbol()->get(), "BV_MUL_32");
  // The operand of the outer application is the quotient's abstraction and not the quotient, so
  // the two are refined separately.
  EXPECT_EQ(outer[1], m.get_abstraction(div));
  EXPECT_EQ(outer[1][0].symbol()->get(), "BV_UDIV_32");
}

TEST_F(AbstractionModuleTest, OptionsChooseWhatIsAbstracted)
{
  d_options.set(Option::ABSTRACTION_EQ, true);
  d_options.set(Option::ABSTRACTION_ITE, true);
  d_options.set(Option::ABSTRACTION_BV_SIZE, uint64_t{0});
  SolvingContext ctx(d_nm, d_options);
  AbstractionModule& m = module(ctx);
  // A requested size of 0 is raised to 3, the width from which the lemma schemas hold for all
  // operands.
  EXPECT_EQ(AbstractionModuleTestAccess(m).minimum_size(), 3u);
  Node x = bv_const(3), y = bv_const(3), c = bool_const();
  Node eq = m.process(mk(Kind::EQUAL, {x, y}), false);
  // An equality is Boolean, so its abstraction can be the whole assertion.
  ASSERT_EQ(eq.kind(), Kind::APPLY);
  EXPECT_EQ(eq[0].symbol()->get(), "EQUAL_3");
  EXPECT_EQ(eq.type(), d_nm.mk_bool_type());
  Node ite = m.process(mk(Kind::BV_ULT, {mk(Kind::ITE, {c, x, y}), y}), false);
  ASSERT_EQ(ite[0].kind(), Kind::APPLY) << ite;
  EXPECT_EQ(ite[0][0].symbol()->get(), "ITE_3");
  // The condition is an ordinary first argument of the function, before the two branches.
  EXPECT_EQ(ite[0][0].type(),
            d_nm.mk_fun_type({c.type(), x.type(), x.type(), x.type()}));
  // Below three bits nothing is abstracted, whatever the option says.
  Node a = bv_const(2), b = bv_const(2);
  Node narrow = mk(Kind::BV_ULT, {mk(Kind::BV_MUL, {a, b}), a});
  EXPECT_FALSE(test::contains_kind(m.process(narrow, false), {Kind::APPLY}));

  option::Options big = d_options;
  big.set(Option::ABSTRACTION_BV_SIZE, uint64_t{64});
  SolvingContext ctx64(d_nm, big);
  // Sizes above three are taken as given.
  EXPECT_EQ(AbstractionModuleTestAccess(module(ctx64)).minimum_size(), 64u);
}

TEST_F(AbstractionModuleTest, AssertionAbstractionUsesOneConstantPerForm)
{
  d_options.set(Option::ABSTRACTION_ASSERT, true);
  SolvingContext ctx(d_nm, d_options);
  AbstractionModule& m = module(ctx);
  Node x = bv_const(8);
  Node a = mk(Kind::BV_ULT, {x, v(8, 3)});
  // Nothing in this comparison is an abstracted operator, so the change comes from assertion
  // abstraction alone.
  Node b1 = m.process(a, false);
  Node b2 = m.process(a, false);
  EXPECT_TRUE(b1.is_const());
  EXPECT_EQ(b1.type(), d_nm.mk_bool_type());
  EXPECT_EQ(b1, b2);
  EXPECT_TRUE(m.is_processed_assertion(b1));
  EXPECT_EQ(m.get_original_assertion(b1), a);
  // Lemmas are never replaced by a constant.
  EXPECT_EQ(m.process(a, true), a);
}

TEST_F(AbstractionModuleTest, CheckWithoutAbstractionsLogsAndCounts)
{
  // Set before the context is built, so that the logger sees it.
  d_options.set(Option::LOG_LEVEL, uint64_t{1});
  SolvingContext ctx(d_nm, d_options);
  testing::internal::CaptureStdout();
  module(ctx).check();
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("*** check abstractions"), std::string::npos) << out;
  // The header line and one more; with no abstraction registered there is nothing else to report.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;
  EXPECT_EQ(ctx.env().statistics().register_statistic<uint64_t>(
                "solver::abstract::num_checks"),
            1u);
  // The round is counted although there was nothing to refine, and it must not leave a lemma
  // behind.
  EXPECT_TRUE(ctx.engine().take_lemmas().empty());
}

// Assertions whose first abstract model is wrong in the ways the refinement
// steps exist for.
struct Problem
{
  std::vector<Node> assertions;
  std::vector<Node> vars;
};

// Supplies small problems and the option sets to solve them under. The tests cross the two, so a
// new entry in either list is tried against all of the other.
class AbstractionAnswerTest : public AbstractionModuleTest
{
 protected:
  std::vector<Problem> problems(uint64_t w)
  {
    // New constants for each call, so the problems of different widths share no variables. The
    // width must be at least 3 for constants such as 6 to fit.
    Node x = bv_const(w), y = bv_const(w), z = bv_const(w);
    Node c = bool_const();
    std::vector<Problem> res;
    auto add = [&](std::vector<Node> as) { res.push_back({as, {x, y, z, c}}); };
    Node mul = mk(Kind::BV_MUL, {x, y});
    Node div = mk(Kind::BV_UDIV, {x, y});
    Node rem = mk(Kind::BV_UREM, {x, y});
    // Below, x + y = z and z + y = x with y not 0 force 2y = 0, so y is the top bit alone: 4 at
    // width 3.
    Node sum = mk(Kind::BV_ADD, {x, y});
    // Factoring, with and without a solution.
    add({mk(Kind::EQUAL, {mul, v(w, 6)}), mk(Kind::BV_ULT, {v(w, 1), x}),
         mk(Kind::BV_ULT, {v(w, 1), y})});
    // Products wrap around, which matters for the answer: at width 8, x = 3 and y = 87 give 261,
    // which is 5. No expected answers are stored here; the run without abstraction supplies them.
    add({mk(Kind::EQUAL, {mul, v(w, 5)}), mk(Kind::BV_ULT, {v(w, 1), x}),
         mk(Kind::BV_ULT, {v(w, 1), y}), mk(Kind::BV_ULT, {x, v(w, 5)})});
    // Division and remainder tie the dividend down.
    add({mk(Kind::EQUAL,
            {x, mk(Kind::BV_ADD, {mk(Kind::BV_MUL, {div, y}), rem})}),
         mk(Kind::NOT, {mk(Kind::EQUAL, {y, v(w, 0)})})});
    // Rounding down gives at most x, and y = 0 makes the product 0 whatever the quotient is, so
    // this has no solution.
    add({mk(Kind::BV_ULT, {x, mk(Kind::BV_MUL, {div, y})})});
    // A remainder by a nonzero y is below y, which is below x, so it cannot equal x.
    add({mk(Kind::EQUAL, {rem, x}), mk(Kind::BV_ULT, {y, x}),
         mk(Kind::NOT, {mk(Kind::EQUAL, {y, v(w, 0)})})});
    // Division by zero gives all ones and its remainder is the dividend. At width 3 that is the
    // one way out: y = 0 and x = z = 7.
    add({mk(Kind::EQUAL, {div, z}), mk(Kind::EQUAL, {rem, z}),
         mk(Kind::BV_ULT, {v(w, 2), z})});
    // Commutativity and a square.
    add({mk(Kind::NOT, {mk(Kind::EQUAL, {mul, mk(Kind::BV_MUL, {y, x})})})});
    add({mk(Kind::EQUAL, {mk(Kind::BV_MUL, {x, x}), v(w, 4)}),
         mk(Kind::BV_ULT, {x, v(w, 3)})});
    // Sums, equalities and if-then-else terms when those are abstracted.
    add({mk(Kind::EQUAL, {sum, z}),
         mk(Kind::EQUAL, {mk(Kind::BV_ADD, {z, y}), x}),
         mk(Kind::NOT, {mk(Kind::EQUAL, {y, v(w, 0)})})});
    // Unsatisfiable only because equality and order are tied together, which an abstracted
    // equality does not know at first.
    add({mk(Kind::NOT, {mk(Kind::EQUAL, {x, y})}),
         mk(Kind::NOT, {mk(Kind::BV_ULT, {x, y})}),
         mk(Kind::NOT, {mk(Kind::BV_ULT, {y, x})})});
    // The result must be one of the two branches, and z is kept apart from both.
    add({mk(Kind::EQUAL, {mk(Kind::ITE, {c, x, y}), z}),
         mk(Kind::NOT, {mk(Kind::EQUAL, {z, x})}),
         mk(Kind::NOT, {mk(Kind::EQUAL, {z, y})})});
    // Abstractions nested in an abstraction: both branches are replaced as well as the
    // if-then-else around them.
    add({mk(Kind::EQUAL, {mk(Kind::ITE, {c, mul, div}), z}), c,
         mk(Kind::BV_ULT, {v(w, 3), z})});
    return res;
  }

  /** The option sets the checks are run under. */
  std::vector<option::Options> settings(uint64_t w)
  {
    std::vector<option::Options> res;
    option::Options base = d_options;
    // Equal to the width of the variables, so that their terms are just wide enough to be
    // abstracted.
    base.set(Option::ABSTRACTION_BV_SIZE, w);
    // On in all sets, because they are also used for the test that asks for unsat cores.
    base.set(Option::PRODUCE_UNSAT_CORES, true);
    res.push_back(base);
    option::Options all = base;
    for (Option o : {Option::ABSTRACTION_BVADD, Option::ABSTRACTION_EQ,
                     Option::ABSTRACTION_ITE})
    {
      all.set(o, true);
    }
    res.push_back(all);
    for (Option o :
         {Option::ABSTRACTION_ASSERT, Option::ABSTRACTION_VALUE_ONLY,
          Option::ABSTRACTION_EAGER_REFINE, Option::ABSTRACTION_INC_BITBLAST,
          Option::ABSTRACTION_INITIAL_LEMMAS})
    {
      // Starts again from the common set, so these options are tried one at a time.
      option::Options one = all;
      one.set(o, true);
      res.push_back(one);
    }
    option::Options no_values = all;
    // Without value lemmas a term goes on to its definition as soon as no schema helps.
    no_values.set(Option::ABSTRACTION_VALUE_LIMIT, uint64_t{0});
    res.push_back(no_values);
    option::Options one_ref = all;
    one_ref.set(Option::ABSTRACTION_ASSERT, true);
    one_ref.set(Option::ABSTRACTION_ASSERT_REFS, uint64_t{1});
    res.push_back(one_ref);
    return res;
  }
};

TEST_F(AbstractionAnswerTest, AnswersAndModelsAgreeWithoutAbstraction)
{
  for (uint64_t w : {3, 5, 8})
  {
    option::Options plain;
    plain.set(Option::PRODUCE_MODELS, true);
    for (const Problem& p : problems(w))
    {
      // The reference answer. Its model is checked too, so a wrong reference of SAT does not pass
      // unnoticed.
      Result expected = solve(plain, p.assertions, p.vars);
      for (const option::Options& opts : settings(w))
      {
        EXPECT_EQ(solve(opts, p.assertions, p.vars), expected)
            << "width " << w << ": " << p.assertions[0];
      }
    }
  }
}

TEST_F(AbstractionAnswerTest, UnsatCoresNameOriginalAssertions)
{
  // The bounds leave 2, 3 and 4 for x. Even factors cannot give 5, and x = 3 needs y = 87 in eight
  // bits, which the bound of 80 on y excludes.
  Node x = bv_const(8), y = bv_const(8);
  std::vector<Node> as = {
      mk(Kind::EQUAL, {mk(Kind::BV_MUL, {x, y}), v(8, 5)}),
      mk(Kind::BV_ULT, {v(8, 1), x}), mk(Kind::BV_ULT, {v(8, 1), y}),
      mk(Kind::BV_ULT, {x, v(8, 5)}), mk(Kind::BV_ULT, {y, v(8, 80)})};
  for (option::Options opts : settings(8))
  {
    SolvingContext ctx(d_nm, opts);
    for (const Node& a : as) ctx.assert_formula(a);
    ASSERT_EQ(ctx.solve(), Result::UNSAT);
    std::vector<Node> core = ctx.get_unsat_core();
    // Each element is an assertion, and the core alone is unsat.
    option::Options plain;
    // A separate context with default options solves the core afresh, so nothing learned in the
    // first one can help.
    SolvingContext check(d_nm, plain);
    for (const Node& a : core)
    {
      EXPECT_NE(std::find(as.begin(), as.end(), a), as.end()) << a;
      check.assert_formula(a);
    }
    EXPECT_EQ(check.solve(), Result::UNSAT);
  }
}

TEST_F(AbstractionAnswerTest, IncrementalAnswersAgree)
{
  // The first two steps have the solution x = 17, y = 12: 204 wraps to 12 in six bits, and 17
  // leaves remainder 5. With y below 5 a remainder of 5 needs y = 0, which makes the product 0 and
  // contradicts the first step.
  Node x = bv_const(6), y = bv_const(6);
  Node mul = mk(Kind::BV_MUL, {x, y});
  Node rem = mk(Kind::BV_UREM, {x, y});
  std::vector<std::pair<Node, Result>> steps = {
      {mk(Kind::EQUAL, {mul, v(6, 12)}), Result::SAT},
      {mk(Kind::EQUAL, {rem, v(6, 5)}), Result::SAT},
      {mk(Kind::BV_ULT, {y, v(6, 5)}), Result::UNSAT},
  };
  for (option::Options opts : settings(6))
  {
    SolvingContext ctx(d_nm, opts);
    std::vector<Node> asserted;
    for (const auto& [a, res] : steps)
    {
      // One level per assertion, so that a pop below takes back exactly one of them.
      ctx.push();
      ctx.assert_formula(a);
      asserted.push_back(a);
      ASSERT_EQ(ctx.solve(), res) << a;
      // The model has to satisfy all assertions made so far and not just the newest.
      if (res == Result::SAT) expect_model(ctx, asserted, {x, y});
    }
    // After the pops the earlier levels answer as before.
    ctx.pop();
    // Keeps the list in step with the context, since the model is checked against it.
    asserted.pop_back();
    EXPECT_EQ(ctx.solve(), Result::SAT);
    expect_model(ctx, asserted, {x, y});
    ctx.pop();
    // Back at the base level, new assertions use the same product and remainder terms as the
    // popped ones. A remainder of 7 needs a divisor of 8 or more, or 0, and both are excluded.
    ctx.pop();
    ctx.assert_formula(mk(Kind::EQUAL, {rem, v(6, 7)}));
    ctx.assert_formula(mk(Kind::BV_ULT, {y, v(6, 8)}));
    ctx.assert_formula(mk(Kind::NOT, {mk(Kind::EQUAL, {y, v(6, 0)})}));
    EXPECT_EQ(ctx.solve(), Result::UNSAT);
  }
}

/** Each lemma the module sent holds for every assignment once abstraction
 * terms are replaced by their operators and fresh constants by what they
 * stand for. */
TEST_F(AbstractionAnswerTest, EveryLemmaHoldsForTheRealOperators)
{
  // Three variables and a Boolean take 10 or 13 bits at these widths, within the limit up to which
  // validity is checked exhaustively.
  for (uint64_t w : {3, 4})
  {
    for (const option::Options& opts : settings(w))
    {
      for (const Problem& p : problems(w))
      {
        SolvingContext ctx(d_nm, opts);
        for (const Node& a : p.assertions) ctx.assert_formula(a);
        // The answer does not matter here; solving serves to make the module send lemmas.
        ctx.solve();
        expect_lemmas_valid(d_nm, module(ctx), {p.vars.begin(), p.vars.end()});
      }
    }
  }
}

TEST_F(AbstractionModuleTest, DefinitionKeepsTheRealOperator)
{
  d_options.set(Option::ABSTRACTION_BV_SIZE, uint64_t{8});
  d_options.set(Option::ABSTRACTION_VALUE_ONLY, true);
  // Together with the option above this rules out schemas and value lemmas, so the definition is
  // the one step left. A solution exists, as 143 is 11 times 13.
  d_options.set(Option::ABSTRACTION_VALUE_LIMIT, uint64_t{0});
  SolvingContext ctx(d_nm, d_options);
  Node x = bv_const(8), y = bv_const(8);
  Node a = mk(Kind::EQUAL, {mk(Kind::BV_MUL, {x, y}), v(8, 143)});
  ctx.assert_formula(a);
  ctx.assert_formula(mk(Kind::BV_ULT, {v(8, 1), x}));
  ctx.assert_formula(mk(Kind::BV_ULT, {v(8, 1), y}));
  ASSERT_EQ(ctx.solve(), Result::SAT);
  expect_model(ctx, {a}, {x, y});
  EXPECT_EQ(lemma_count(ctx, LemmaKind::BITBLAST_BV_MUL), 1u);
  EXPECT_EQ(lemma_count(ctx, LemmaKind::MUL_VALUE), 0u);
  AbstractionModule& m = module(ctx);
  std::vector<Node> lemmas = AbstractionModuleTestAccess(m).added_lemmas();
  ASSERT_EQ(lemmas.size(), 1u);
  EXPECT_TRUE(test::contains_kind(lemmas[0], {Kind::BV_MUL}));
  // What the engine registers is the lemma itself.
  EXPECT_EQ(m.process(lemmas[0], true), lemmas[0]);
}

TEST_F(AbstractionModuleTest, EqualitySlicesAreSixteenBitsWide)
{
  d_options.set(Option::ABSTRACTION_EQ, true);
  // 40 bits give the slices 0 to 15, 16 to 31 and a shorter one from 32 to 39; 8 bits give a
  // single slice.
  for (uint64_t w : {40, 8})
  {
    d_options.set(Option::ABSTRACTION_BV_SIZE, uint64_t{8});
    SolvingContext ctx(d_nm, d_options);
    Node x = bv_const(w), y = bv_const(w);
    // With neither order between x and y they must be equal, so the contradiction shows only once
    // the abstracted equality is tied to all of its bits.
    ctx.assert_formula(mk(Kind::NOT, {mk(Kind::EQUAL, {x, y})}));
    ctx.assert_formula(mk(Kind::NOT, {mk(Kind::BV_ULT, {x, y})}));
    ctx.assert_formula(mk(Kind::NOT, {mk(Kind::BV_ULT, {y, x})}));
    EXPECT_EQ(ctx.solve(), Result::UNSAT);
    AbstractionModuleTestAccess access(module(ctx));
    ASSERT_EQ(access.all_fresh_consts().size(), 1u);
    // Every slice was needed: the list is empty, the slices are recorded.
    std::vector<std::pair<uint64_t, uint64_t>> slices;
    for (const auto& [term, consts] : access.all_fresh_consts())
    {
      EXPECT_EQ(term.kind(), Kind::EQUAL);
      (void)consts;
    }
    for (uint64_t lo = 0; lo < w; lo += 16)
    {
      // The top slice stops at the last bit: for width 40 and lo = 32 this is 39 and not 47.
      uint64_t hi = std::min(w - 1, lo + 15);
      Node e = mk(Kind::EQUAL, {d_nm.mk_node(Kind::BV_EXTRACT, {x}, {hi, lo}),
                                d_nm.mk_node(Kind::BV_EXTRACT, {y}, {hi, lo})});
      EXPECT_TRUE(module(ctx).get_abstraction(e).is_const()) << e;
    }
    EXPECT_GE(lemma_count(ctx, LemmaKind::BITBLAST_FULL), 2u);
  }
}

TEST_F(AbstractionModuleTest, IteIsExpandedThenRefined)
{
  d_options.set(Option::ABSTRACTION_ITE, true);
  d_options.set(Option::ABSTRACTION_BV_SIZE, uint64_t{8});
  // Substitution would put the ite in place of z.
  d_options.set(Option::PP_VARIABLE_SUBST, false);
  SolvingContext ctx(d_nm, d_options);
  Node x = bv_const(8), y = bv_const(8), z = bv_const(8), c = bool_const();
  ctx.assert_formula(mk(Kind::EQUAL, {mk(Kind::ITE, {c, x, y}), z}));
  ctx.assert_formula(mk(Kind::NOT, {mk(Kind::EQUAL, {z, x})}));
  ctx.assert_formula(mk(Kind::NOT, {mk(Kind::EQUAL, {z, y})}));
  EXPECT_EQ(ctx.solve(), Result::UNSAT);
  // Refinement of an if-then-else has two stages: the expansion brings in the branch constant, and
  // the second lemma settles what it stands for. One round of each is enough here.
  EXPECT_EQ(lemma_count(ctx, LemmaKind::ITE_EXPAND), 1u);
  EXPECT_EQ(lemma_count(ctx, LemmaKind::ITE_REFINE), 1u);
}

TEST_F(AbstractionModuleTest, DivisionSpendsItsValueBudgetThenIsDefined)
{
  d_options.set(Option::ABSTRACTION_VALUE_ONLY, true);
  // The per-term messages counted below need this level.
  d_options.set(Option::LOG_LEVEL, uint64_t{2});
  SolvingContext ctx(d_nm, d_options);
  Node x = bv_const(32), y = bv_const(32);
  // x / y = x + 1 has no solution with y != 0, and no schema is tried.
  ctx.assert_formula(mk(Kind::EQUAL, {mk(Kind::BV_UDIV, {x, y}),
                                      mk(Kind::BV_ADD, {x, v(32, 1)})}));
  // With y at least 1 the quotient is at most x. It could equal x + 1 only if the sum wraps to 0,
  // but then x is all ones and the quotient is not 0.
  ctx.assert_formula(mk(Kind::NOT, {mk(Kind::EQUAL, {y, v(32, 0)})}));
  testing::internal::CaptureStdout();
  Result res = ctx.solve();
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(res, Result::UNSAT);
  // 32 bits over the default limit of 8: four value instantiations.
  EXPECT_EQ(lemma_count(ctx, LemmaKind::UDIV_VALUE), 4u);
  // Once the budget is used up the division is defined by its real operator, which ends the
  // search.
  EXPECT_EQ(lemma_count(ctx, LemmaKind::BITBLAST_BV_UDIV), 1u);
  auto count = [&](const std::string& text) {
    size_t n = 0;
    for (size_t pos = out.find(text); pos != std::string::npos;
         pos = out.find(text, pos + 1))
    {
      ++n;
    }
    return n;
  };
  EXPECT_EQ(count("UDIV_VALUE inconsistent"), 4u) << out;
  EXPECT_GE(count("check abstraction: "), 5u);
  EXPECT_GE(count("register abstraction term: "), 1u);
  // Four checks that each add a value lemma and a fifth that adds the definition.
  EXPECT_EQ(count("*** check abstractions"), 5u);
  util::Statistics& stats = ctx.env().statistics();
  EXPECT_EQ(stats.register_statistic<uint64_t>("solver::abstract::num_checks"),
            5u);
  // Only the division counts; the sum stays as it is because its option is off.
  EXPECT_EQ(
      stats.register_statistic<uint64_t>("solver::abstract::terms::total"), 1u);
  auto& terms = stats.register_statistic<util::HistogramStatistic>(
      "solver::abstract::terms");
  EXPECT_EQ(terms.counts().at(static_cast<size_t>(Kind::BV_UDIV)), 1u);
  EXPECT_EQ(terms.names().at(static_cast<size_t>(Kind::BV_UDIV)), "BV_UDIV");
}

TEST_F(AbstractionModuleTest,
       IncrementalDefinitionCoversBitsAboveTheFirstWrongOne)
{
  d_options.set(Option::ABSTRACTION_VALUE_ONLY, true);
  d_options.set(Option::ABSTRACTION_VALUE_LIMIT, uint64_t{0});
  d_options.set(Option::ABSTRACTION_INC_BITBLAST, true);
  // Substitution would put the product in place of z.
  d_options.set(Option::PP_VARIABLE_SUBST, false);
  // The product of 3 and 5 is 15; the model's low bits are forced to differ
  // from it first at bit `wrong`.
  for (auto [wrong, kind, hi] :
       {std::tuple{3u, LemmaKind::BITBLAST_INC, 34u},
        std::tuple{40u, LemmaKind::BITBLAST_FULL, 63u}})
  {
    // The expected top bits match a slice reaching 31 bits above the first wrong one: 3 + 31 = 34.
    // From bit 40 that would be 71, past the last bit 63, so the full definition is expected.
    SolvingContext ctx(d_nm, d_options);
    Node x = bv_const(64), y = bv_const(64), z = bv_const(64);
    ctx.assert_formula(mk(Kind::EQUAL, {mk(Kind::BV_MUL, {x, y}), z}));
    // x = 3 and y = 5, by bounds that no substitution takes out.
    ctx.assert_formula(mk(Kind::BV_ULT, {v(64, 2), x}));
    ctx.assert_formula(mk(Kind::BV_ULT, {x, v(64, 4)}));
    ctx.assert_formula(mk(Kind::BV_ULT, {v(64, 4), y}));
    ctx.assert_formula(mk(Kind::BV_ULT, {y, v(64, 6)}));
    // Flips one bit of the true product. For bit 3 this is 15 ^ 8 = 7, so the low four bits of z
    // are 0111 and not 1111; for bit 40 all lower bits agree with 15.
    uint64_t low = 15 ^ (uint64_t{1} << wrong);
    ctx.assert_formula(mk(
        Kind::EQUAL,
        {d_nm.mk_node(Kind::BV_EXTRACT, {z}, {wrong, 0}), v(wrong + 1, low)}));
    EXPECT_EQ(ctx.solve(), Result::UNSAT);
    EXPECT_EQ(lemma_count(ctx, kind), 1u);
    bool found = false;
    for (const Node& l :
         AbstractionModuleTestAccess(module(ctx)).added_lemmas())
    {
      std::vector<Node> visit{l};
      while (!visit.empty())
      {
        Node cur = visit.back();
        visit.pop_back();
        // Looks for the slice from bit 0 up to the expected top bit anywhere inside the lemma.
        if (cur.kind() == Kind::BV_EXTRACT && cur.index(0) == hi
            && cur.index(1) == 0)
        {
          found = true;
        }
        visit.insert(visit.end(), cur.begin(), cur.end());
      }
      // The full definition need not contain a slice, so there the real product is sufficient
      // evidence.
      found = found || (hi == 63 && test::contains_kind(l, {Kind::BV_MUL}));
    }
    EXPECT_TRUE(found) << "slice up to " << hi;
  }
}

}  // namespace

}  // namespace vorx::abstract
