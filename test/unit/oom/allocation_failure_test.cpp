// An allocation failure at any point of a check ends it with unknown and the
// warning "out of memory"; outside of a check the call raises Exception
// "out of memory" and changes nothing. Either way the solver object goes on
// answering correctly. Collections allocate nothing, so a failure may unwind
// through the destructors of nodes, sorts and graph nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bitblast/aig_manager.h"
#include "common/failing_allocator.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "vorlanix/exception.h"
#include "vorlanix/solver.h"
#include "vorlanix/term_manager.h"

namespace vorx::test {
namespace {

using vorlanix::Kind;
using vorlanix::Result;
using vorlanix::Term;

constexpr uint64_t s_width = 6;

uint64_t
value_of(vorlanix::Vorlanix& solver, const Term& term)
{
  return std::stoull(solver.get_value(term).value<std::string>(10));
}

/** x differs from a udiv b; answers checked by machine arithmetic. */
class AllocationFailureTest : public ::testing::Test
{
 protected:
  AllocationFailureTest()
  {
    d_options.set(vorlanix::Option::PRODUCE_MODELS, true);
    vorlanix::Sort bv = d_tm.mk_bv_sort(s_width);
    d_x = d_tm.mk_const(bv, "x");
    d_a = d_tm.mk_const(bv, "a");
    d_b = d_tm.mk_const(bv, "b");
    Term div = d_tm.mk_term(Kind::BV_UDIV, {d_a, d_b});
    d_differs = d_tm.mk_term(Kind::DISTINCT, {d_x, div});
    d_equals = d_tm.mk_term(Kind::EQUAL, {d_x, div});
  }

  /** Sat with a model that holds, then unsat one level up, then sat. */
  void expect_sound(vorlanix::Vorlanix& solver)
  {
    ASSERT_EQ(solver.check_sat(), Result::SAT);
    uint64_t x = value_of(solver, d_x), a = value_of(solver, d_a);
    uint64_t b = value_of(solver, d_b);
    uint64_t div = b == 0 ? (uint64_t{1} << s_width) - 1 : a / b;
    EXPECT_NE(x, div) << x << " " << a << " " << b;
    solver.push(1);
    solver.assert_formula(d_equals);
    EXPECT_EQ(solver.check_sat(), Result::UNSAT);
    solver.pop(1);
    EXPECT_EQ(solver.check_sat(), Result::SAT);
  }

  /** The check with every allocation from the `fail_from`-th on failing. */
  Result failing_check(vorlanix::Vorlanix& solver, uint64_t fail_from,
                       std::string& output)
  {
    ::testing::internal::CaptureStdout();
    Result res = Result::SAT;
    {
      Armed armed(fail_from);
      res = solver.check_sat();
    }
    output = ::testing::internal::GetCapturedStdout();
    return res;
  }

  /** The allocations of the first check of a fresh solver. */
  uint64_t allocations_of_a_check()
  {
    vorlanix::Vorlanix solver(d_tm, d_options);
    solver.assert_formula(d_differs);
    FailingAllocator::arm(0);
    EXPECT_EQ(solver.check_sat(), Result::SAT);
    return FailingAllocator::disarm();
  }

  vorlanix::TermManager d_tm;
  vorlanix::Options d_options;
  Term d_x, d_a, d_b, d_differs, d_equals;
};

/** The first allocations one by one, then points spread over the rest. */
std::vector<uint64_t>
failure_points(uint64_t total)
{
  std::vector<uint64_t> points;
  for (uint64_t k = 1; k <= std::min<uint64_t>(total, 20); ++k)
    points.push_back(k);
  uint64_t stride = std::max<uint64_t>(1, total / 60);
  for (uint64_t k = 21; k <= total; k += stride) points.push_back(k);
  points.push_back(total);
  return points;
}

TEST_F(AllocationFailureTest, EveryPointOfACheckAnswersUnknownAndGoesOn)
{
  uint64_t total = allocations_of_a_check();
  ASSERT_GT(total, 100u);
  uint64_t failed = 0;
  for (uint64_t k : failure_points(total))
  {
    SCOPED_TRACE("allocation " + std::to_string(k) + " of "
                 + std::to_string(total));
    vorlanix::Vorlanix solver(d_tm, d_options);
    solver.assert_formula(d_differs);
    std::string output;
    Result res = failing_check(solver, k, output);
    // A failure that the standard library absorbs (a smaller buffer) may
    // let the check finish; then the answer must be the right one.
    if (res == Result::UNKNOWN)
    {
      ++failed;
      EXPECT_NE(output.find("out of memory"), std::string::npos) << output;
    }
    else
    {
      EXPECT_EQ(res, Result::SAT);
    }
    expect_sound(solver);
  }
  EXPECT_GT(failed, 0u);
}

TEST_F(AllocationFailureTest, FailureInALaterCheckKeepsWhatWasEncoded)
{
  // Permanent clauses of the first check must reach the fresh SAT solver.
  vorlanix::Vorlanix probe(d_tm, d_options);
  probe.assert_formula(d_differs);
  ASSERT_EQ(probe.check_sat(), Result::SAT);
  Term extra = d_tm.mk_term(Kind::BV_ULT, {d_a, d_b});
  probe.assert_formula(extra);
  FailingAllocator::arm(0);
  ASSERT_EQ(probe.check_sat(), Result::SAT);
  uint64_t total = FailingAllocator::disarm();
  for (uint64_t k : failure_points(total))
  {
    SCOPED_TRACE("allocation " + std::to_string(k));
    vorlanix::Vorlanix solver(d_tm, d_options);
    solver.assert_formula(d_differs);
    ASSERT_EQ(solver.check_sat(), Result::SAT);
    solver.assert_formula(extra);
    std::string output;
    Result res = failing_check(solver, k, output);
    EXPECT_TRUE(res == Result::UNKNOWN || res == Result::SAT);
    // a < b makes a udiv b zero, so x must not be zero.
    ASSERT_EQ(solver.check_sat(), Result::SAT);
    EXPECT_LT(value_of(solver, d_a), value_of(solver, d_b));
    EXPECT_NE(value_of(solver, d_x), 0u);
    solver.assert_formula(d_tm.mk_term(
        Kind::EQUAL, {d_x, d_tm.mk_bv_zero(d_tm.mk_bv_sort(s_width))}));
    EXPECT_EQ(solver.check_sat(), Result::UNSAT);
  }
}

TEST_F(AllocationFailureTest, FailuresOutsideOfChecksRaiseAndChangeNothing)
{
  // Made before any failure: only the library's allocations may fail.
  const std::vector<Term> mul_args{
      d_x,
      d_tm.mk_term(Kind::BV_ADD, {d_a, d_tm.mk_term(Kind::BV_NOT, {d_b})})};
  const std::optional<std::string> symbol = "c";
  const std::string bits = "101011";
  const vorlanix::Sort bv = d_x.sort();
  struct Call
  {
    const char* name;
    std::function<void(vorlanix::Vorlanix&)> call;
  };
  const std::vector<Call> calls = {
      {"push", [](vorlanix::Vorlanix& s) { s.push(50); }},
      {"assert_formula",
       [&](vorlanix::Vorlanix& s) { s.assert_formula(d_differs); }},
      {"simplify", [&](vorlanix::Vorlanix& s) { s.simplify(d_differs); }},
      {"mk_term",
       [&](vorlanix::Vorlanix&) { d_tm.mk_term(Kind::BV_MUL, mul_args); }},
      // Makers other than mk_term go through the same gate.
      {"mk_bv_sort", [&](vorlanix::Vorlanix&) { d_tm.mk_bv_sort(37); }},
      {"mk_const", [&](vorlanix::Vorlanix&) { d_tm.mk_const(bv, symbol); }},
      {"mk_array_sort",
       [&](vorlanix::Vorlanix&) { d_tm.mk_array_sort(bv, bv); }},
      {"mk_bv_value_uint64",
       [&](vorlanix::Vorlanix&) { d_tm.mk_bv_value_uint64(bv, 41); }},
      {"mk_bv_value",
       [&](vorlanix::Vorlanix&) { d_tm.mk_bv_value(bv, bits, 2); }},
  };
  for (const Call& c : calls)
  {
    for (uint64_t k = 1; k <= 30; ++k)
    {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(k));
      vorlanix::Vorlanix solver(d_tm, d_options);
      std::string error;
      try
      {
        Armed armed(k);
        c.call(solver);
      }
      catch (const vorlanix::Exception& e)
      {
        error = e.msg();
      }
      catch (const std::bad_alloc&)
      {
        ADD_FAILURE() << "bad_alloc leaked";
      }
      EXPECT_TRUE(error.empty() || error == "out of memory") << error;
      if (std::string(c.name) == "push" && !error.empty())
      {
        // No level was left pushed.
        EXPECT_THROW(solver.pop(1), vorlanix::Exception);
      }
      solver.assert_formula(d_differs);
      expect_sound(solver);
    }
  }
}

TEST(CollectionTest, FreesWithoutAllocating)
{
  NodeManager nm;
  Type bv8 = nm.mk_bv_type(8);
  Node sum = nm.mk_const(bv8);
  for (int i = 0; i < 20000; ++i)
  {
    sum = nm.mk_node(node::Kind::BV_ADD, {sum, nm.mk_const(bv8)});
  }
  Type arr = nm.mk_array_type(nm.mk_array_type(bv8, bv8), nm.mk_bv_type(5));
  Node a = nm.mk_const(arr);
  bitblast::AigManager aig;
  bitblast::AigNode gate = aig.mk_input();
  for (int i = 0; i < 20000; ++i) gate = aig.rewrite_and(gate, aig.mk_input());
  uint64_t live = nm.num_live_nodes();
  ASSERT_GT(live, 40000u);
  ASSERT_GT(aig.statistics().num_ands, 19000u);
  {
    // Every allocation fails: a collection that needed one would end the
    // process from a destructor.
    Armed armed(1);
    sum = Node();
    a = Node();
    arr = Type();
    bv8 = Type();
    gate = bitblast::AigNode();
    EXPECT_EQ(FailingAllocator::count(), 0u);
  }
  EXPECT_LT(nm.num_live_nodes(), live / 100);
  EXPECT_LT(aig.statistics().num_ands, 100u);
}

}  // namespace
}  // namespace vorx::test
