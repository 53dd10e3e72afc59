#include <regex>
#include <sstream>

#include "env/terminator.h"
#include "pass_fixture.h"
#include "solver/solving_context.h"
#include "util/error.h"

namespace vorx::preprocess::test {
namespace {

class StopAlways : public Terminator
{
 public:
  bool terminate() override { return true; }
};

class PreprocessorTest : public PassTest
{
 protected:
  SolvingContext& context()
  {
    if (!d_ctx)
      d_ctx = std::make_unique<SolvingContext>(d_nm, d_options, "main");
    return *d_ctx;
  }

  /** The statistics lines that one preprocess call prints, split into
   * their first words: header lines give "header". */
  std::vector<std::string> printed_ids()
  {
    testing::internal::CaptureStdout();
    d_result = context().preprocess();
    std::istringstream out(testing::internal::GetCapturedStdout());
    std::vector<std::string> ids;
    for (std::string line; std::getline(out, line);)
    {
      std::istringstream words(line);
      std::string prefix, first;
      words >> prefix >> first;
      if (first == "pass") ids.push_back("header");
      if (first.size() <= 4 && first != "pass" && !first.empty())
        ids.push_back(first);
    }
    return ids;
  }

  /** The pass ids of one round, without the header and the tag lines. */
  static std::vector<std::string> passes(const std::vector<std::string>& ids)
  {
    std::vector<std::string> res;
    for (const auto& id : ids)
    {
      if (id != "header" && id != "--" && id != "**") res.push_back(id);
    }
    return res;
  }

  Node lambda_app(const Node& arg)
  {
    Node x = d_nm.mk_var(arg.type());
    return mk(Kind::APPLY, {mk(Kind::LAMBDA, {x, mk(Kind::BV_NOT, {x})}), arg});
  }

  std::unique_ptr<SolvingContext> d_ctx;
  Result d_result = Result::UNKNOWN;
};

using Ids = std::vector<std::string>;

TEST_F(PreprocessorTest, EarlyAnswersPrintNothing)
{
  d_options.set(Option::VERBOSITY, uint64_t{1});
  EXPECT_TRUE(printed_ids().empty());
  EXPECT_EQ(d_result, Result::UNKNOWN);
  // That call used up the first one: normalisation never runs.
  context().assert_formula(mk(Kind::EQUAL, {bv(4), val(4, 1)}));
  Ids ids = printed_ids();
  // The definition changes the window, so substitution runs once more.
  EXPECT_EQ(passes(ids), (Ids{"rw", "fa", "vs", "vs", "sp", "ec", "el"}));
  context().assert_formula(d_nm.mk_value(false));
  EXPECT_TRUE(printed_ids().empty());
  EXPECT_EQ(d_result, Result::UNSAT);
}

TEST_F(PreprocessorTest, RoundsFollowTheOptions)
{
  d_options.set(Option::VERBOSITY, uint64_t{1});
  Node x = bv(4);
  struct Case
  {
    const char* name;
    std::vector<std::pair<Option, bool>> options;
    Ids first, second;
  } cases[] = {
      // Only rewriting and lambda elimination; a change repeats the round.
      {"off",
       {{Option::PREPROCESS, false}},
       {"rw", "el", "rw", "el", "rw", "el"},
       {"rw", "el"}},
      // Normalisation in the first call only, skeleton simplification only
      // for the window at the bottom of the stack.
      {"default",
       {},
       // Lambda elimination leaves x = 14, a definition, to the second round.
       {"rw", "fa", "vs", "sp", "ec", "el", "no", "rw", "fa", "vs", "vs", "ec",
        "el", "no"},
       // x = 14 defines x: substitution runs again after the change.
       {"rw", "fa", "vs", "vs", "ec", "el"}},
      {"all",
       {{Option::PP_CONTR_ANDS, true},
        {Option::PP_ELIM_BVUDIV, true},
        {Option::PP_ELIM_EXTRACTS, true}},
       {"rw", "fa", "vs", "sp", "ec", "ca", "el", "eud", "no", "ee",
        "rw", "fa", "vs", "vs", "ec", "ca", "el", "eud", "no", "ee"},
       {"rw", "fa", "vs", "vs", "ec", "ca", "el", "eud", "ee"}},
  };
  for (const Case& c : cases)
  {
    d_ctx.reset();
    d_options = option::Options();
    d_options.set(Option::VERBOSITY, uint64_t{1});
    for (auto [opt, value] : c.options) d_options.set(opt, value);
    context().assert_formula(mk(Kind::EQUAL, {lambda_app(x), val(4, 1)}));
    EXPECT_EQ(passes(printed_ids()), c.first) << c.name;
    context().assert_formula(mk(Kind::EQUAL, {x, val(4, 14)}));
    EXPECT_EQ(passes(printed_ids()), c.second) << c.name;
  }
}

TEST_F(PreprocessorTest, SkeletonForTheFirstWindowAtAnyLevel)
{
  d_options.set(Option::VERBOSITY, uint64_t{1});
  context().push();
  context().assert_formula(boolean());
  Ids ids = passes(printed_ids());
  EXPECT_NE(std::find(ids.begin(), ids.end(), "sp"), ids.end());
  context().assert_formula(boolean());
  ids = passes(printed_ids());
  EXPECT_EQ(std::find(ids.begin(), ids.end(), "sp"), ids.end());
}

TEST_F(PreprocessorTest, StatisticsTableRepeatsItsHeader)
{
  d_options.set(Option::VERBOSITY, uint64_t{1});
  for (int level = 0; level < 4; ++level)
  {
    context().assert_formula(mk(Kind::EQUAL, {lambda_app(bv(4)), val(4, 1)}));
    context().push();
  }
  testing::internal::CaptureStdout();
  context().preprocess();
  std::istringstream out(testing::internal::GetCapturedStdout());
  std::vector<std::string> lines;
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  auto pad = [](const std::string& text, size_t width) {
    return text + std::string(width - text.size(), ' ');
  };
  const std::vector<std::string> header = {
      "[vorx] ",
      "[vorx] " + pad("preprocessing", 36) + pad(" assertions", 24)
          + pad("     nodes", 18),
      "[vorx] pass seconds     sum       %      MB process changed    simp     "
      "alloc   dealloc      MB",
      "[vorx] "};
  // Table lines are the lines that are not part of a header.
  std::vector<size_t> table;
  std::vector<size_t> header_before;
  for (size_t i = 0; i < lines.size();)
  {
    if (std::equal(header.begin(), header.end(), lines.begin() + i,
                   lines.begin() + std::min(lines.size(), i + header.size())))
    {
      header_before.push_back(table.size());
      i += header.size();
      continue;
    }
    table.push_back(i++);
  }
  ASSERT_GT(table.size(), 21u);
  std::vector<size_t> every_20;
  for (size_t k = 0; k < table.size(); k += 20) every_20.push_back(k);
  EXPECT_EQ(header_before, every_20);
  std::regex pass_line(
      R"(\[vorx\] [ a-z]{2}[ a-z*][a-z*](( +[0-9]+\.[0-9]){4}|( +[0-9]+\.[0-9]){2}        ( +[0-9]+\.[0-9]))( +[0-9]+){3}( +[0-9]+){2} +[0-9]+\.[0-9])");
  std::regex tag_line(
      R"(\[vorx\]   (--|\*\*)( +[0-9]+\.[0-9]){2}        ( +[0-9]+\.[0-9]) +[0-9]+                 ( +[0-9]+){2} +[0-9]+\.[0-9])");
  for (size_t k = 0; k < table.size(); ++k)
  {
    const std::string& line = lines[table[k]];
    EXPECT_EQ(line.size(), 7u + 4 + 8 * 8 + 2 * 10) << line;
    bool tag = k == 0 || k + 1 == table.size();
    EXPECT_TRUE(std::regex_match(line, tag ? tag_line : pass_line)) << line;
  }
}

TEST_F(PreprocessorTest, TerminatorEndsTheLoopAfterOneRoundAndRewrites)
{
  d_options.set(Option::VERBOSITY, uint64_t{1});
  StopAlways stop;
  context().env().configure_terminator(&stop);
  context().assert_formula(mk(Kind::EQUAL, {lambda_app(bv(4)), val(4, 1)}));
  EXPECT_EQ(passes(printed_ids()),
            (Ids{"rw", "fa", "vs", "sp", "ec", "el", "no", "rw"}));
  EXPECT_EQ(d_result, Result::UNKNOWN);
}

TEST_F(PreprocessorTest, AStoppedWindowKeepsItsConstantsSeen)
{
  // The first check stops its window after the round in which division
  // elimination made the quotient q of a / b, before substitution saw q.
  // The second check defines q from a new assertion; q's constraints in
  // the first window must then keep q = 5 as an assertion: a = 7 and b = 1
  // make it unsatisfiable.
  class StopOnce : public Terminator
  {
   public:
    bool terminate() override { return d_calls++ == 0; }
    uint64_t d_calls = 0;
  };
  d_options.set(Option::PP_ELIM_BVUDIV, true);
  // So that the end of the first round asks first: the skeleton's SAT
  // solver and normalisation would ask before.
  d_options.set(Option::PP_SKELETON_PREPROC, false);
  d_options.set(Option::PP_NORMALIZE, false);
  Node a = bv(3), b = bv(3);
  Node div = mk(Kind::BV_UDIV, {a, b});
  SolvingContext& ctx = context();
  for (const Node& f :
       {mk(Kind::BV_UGT, {a, val(3, 6)}), mk(Kind::BV_ULT, {b, val(3, 2)}),
        mk(Kind::BV_UGT, {b, val(3, 0)}), mk(Kind::DISTINCT, {div, val(3, 3)})})
  {
    ctx.assert_formula(f);
  }
  StopOnce stop;
  ctx.env().configure_terminator(&stop);
  // The stop ends the check; the terminator is asked once.
  EXPECT_EQ(ctx.solve(), Result::UNKNOWN);
  EXPECT_EQ(stop.d_calls, 1u);
  ctx.env().configure_terminator(nullptr);
  ctx.assert_formula(mk(Kind::EQUAL, {div, val(3, 5)}));
  EXPECT_EQ(ctx.solve(), Result::UNSAT);
}

TEST_F(PreprocessorTest, InsertedAssertionsOfALowerLevelCountAsSeen)
{
  Node a = boolean(), b = boolean();
  context().assert_formula(mk(Kind::AND, {a, b}));
  context().push();
  context().assert_formula(mk(Kind::NOT, {a}));
  EXPECT_EQ(context().solve(), Result::UNSAT);
  context().pop();
  EXPECT_EQ(context().solve(), Result::SAT);
}

TEST_F(PreprocessorTest, PopsWhileTheOwnManagerLags)
{
  d_options.set(Option::PRODUCE_MODELS, true);
  Node p = boolean(), x = bv(4), y = bv(4);
  SolvingContext& ctx = context();
  ctx.push();
  ctx.push();
  ctx.assert_formula(p);
  ASSERT_EQ(ctx.solve(), Result::SAT);
  EXPECT_EQ(ctx.get_value(p), d_nm.mk_value(true));
  ctx.pop();
  ctx.pop();
  ctx.push();
  ASSERT_EQ(ctx.solve(), Result::SAT);  // nothing new: the manager lags
  ctx.pop();
  // The record p -> true is gone: the value of p follows the model.
  ctx.assert_formula(mk(Kind::EQUAL, {p, mk(Kind::BV_ULT, {x, y})}));
  ctx.assert_formula(mk(Kind::EQUAL, {x, val(4, 1)}));
  ctx.assert_formula(mk(Kind::EQUAL, {y, val(4, 0)}));
  ASSERT_EQ(ctx.solve(), Result::SAT);
  EXPECT_EQ(ctx.get_value(p), d_nm.mk_value(false));
}

TEST_F(PreprocessorTest, PoppedDivisionsGetTheirConstraintsAgain)
{
  d_options.set(Option::PP_ELIM_BVUDIV, true);
  d_options.set(Option::PP_CONTR_ANDS, true);
  Node x = bv(8), y = bv(8), z = bv(8);
  Node div = mk(Kind::BV_UDIV, {x, y});
  Node contradicting = mk(Kind::BV_AND, {z, mk(Kind::BV_NOT, {z})});
  SolvingContext& ctx = context();
  ctx.push();
  ctx.push();
  ctx.assert_formula(mk(Kind::EQUAL, {div, val(8, 3)}));
  ctx.assert_formula(mk(Kind::EQUAL, {contradicting, y}));
  ASSERT_EQ(ctx.solve(), Result::UNSAT);  // y = 0 gives a quotient of ones
  ctx.pop();
  ctx.pop();
  ctx.push();
  ASSERT_EQ(ctx.solve(), Result::SAT);
  ctx.pop();
  ctx.assert_formula(mk(Kind::BV_ULE, {x, val(8, 4)}));
  ctx.assert_formula(mk(Kind::EQUAL, {div, val(8, 5)}));
  ctx.assert_formula(
      mk(Kind::DISTINCT, {mk(Kind::BV_OR, {contradicting, y}), val(8, 0)}));
  EXPECT_EQ(ctx.solve(), Result::UNSAT);
}

TEST_F(PreprocessorTest, CoreQueryWithoutTrackerIsAnInternalError)
{
  context().assert_formula(d_nm.mk_value(false));
  ASSERT_EQ(context().solve(), Result::UNSAT);
  EXPECT_THROW(context().get_unsat_core(), Error);
}

TEST_F(PreprocessorTest, CoresMapBackThroughPasses)
{
  d_options.set(Option::PRODUCE_UNSAT_CORES, true);
  Node x = bv(4), a = boolean(), b = boolean();
  Node f1 = mk(Kind::AND, {a, mk(Kind::EQUAL, {lambda_app(x), val(4, 1)})});
  Node f2 = mk(Kind::EQUAL, {x, val(4, 3)});
  Node f3 = b;
  SolvingContext& ctx = context();
  for (const Node& f : {f1, f2, f3}) ctx.assert_formula(f);
  ASSERT_EQ(ctx.solve(), Result::UNSAT);
  std::vector<Node> core = ctx.get_unsat_core();
  std::sort(core.begin(), core.end());
  EXPECT_EQ(core, (std::vector<Node>{f1, f2}));
}

}  // namespace
}  // namespace vorx::preprocess::test
