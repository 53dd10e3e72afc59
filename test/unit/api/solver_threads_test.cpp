// Independent solvers, each over a term manager of its own, run on several
// threads at once, through the C++ and the C interface. Answers and models
// are checked against exhaustive search; the sanitizer builds watch the
// shared state.
#include <gtest/gtest.h>

#include <bitset>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "vorlanix/c/vorlanix.h"
#include "vorlanix/solver.h"
#include "vorlanix/term_manager.h"
#include "vorlanix/terminator.h"

namespace vorlanix::test {

namespace {

// Number of workers per interface; the test starts twice as many threads.
constexpr int s_threads = 4;
// Below the ten entries of the target table, so no thread meets the same target twice.
constexpr uint64_t s_rounds = 6;

/** Whether x * y = target (mod 256) has a solution with x, y both > 1 and
 * x <= y. */
bool
factorable(uint64_t target)
{
  // Starting y at x matches the assertion x <= y and skips mirrored pairs. The wrap counts: for
  // 143 the search already stops at 3 * 133 = 399, which is 143 mod 256, before it gets to 11 *
  // 13.
  for (uint64_t x = 2; x < 256; ++x)
  {
    for (uint64_t y = x; y < 256; ++y)
    {
      if (x * y % 256 == target) return true;
    }
  }
  return false;
}

/** Targets of one thread: odd and even, factorable and not. */
uint64_t
target_of(int thread, uint64_t round)
{
  static const uint64_t targets[] = {143, 1, 255, 6, 77, 3, 200, 129, 15, 2};
  // Each thread starts three entries after the one before and wraps at the end of the table:
  // thread 2 in round 5 gets entry (6 + 5) % 10 = 1.
  return targets[(thread * 3 + round) % (sizeof(targets) / sizeof(*targets))];
}

// Lets the solver run on and counts how often it was asked, so the worker can show that polling
// took place.
class CountingTerminator : public Terminator
{
 public:
  bool terminate() override
  {
    ++d_calls;
    return false;
  }
  uint64_t d_calls = 0;
};

/** Reports of one thread, read by the main thread after joining. */
struct Report
{
  int wrong = 0;
  int checked = 0;
  // Text of the first failure only; later ones just raise the count.
  std::string first_error;
};

// Workers collect their results here and leave the gtest checks to the main thread. The
// post-increment makes the inner condition true for the first failure alone.
void
note(Report& report, bool ok, const std::string& what)
{
  ++report.checked;
  if (ok) return;
  if (report.wrong++ == 0) report.first_error = what;
}

// Makes everything, the manager included, inside the thread, so workers share no terms. The
// assertions 1 < x, 1 < y and x <= y are the limits that factorable() searches, which is what
// makes the two answers comparable.
void
cpp_worker(int thread, Report& report)
{
  // Declared first and so destroyed last, after the solver, sorts and terms that refer to it.
  TermManager tm;
  Options options;
  options.set(Option::PRODUCE_MODELS, 1);
  Vorlanix solver(tm, options);
  CountingTerminator terminator;
  solver.configure_terminator(&terminator);
  Sort bv8 = tm.mk_bv_sort(8);
  Term x = tm.mk_const(bv8, "x");
  Term y = tm.mk_const(bv8, "y");
  Term one = tm.mk_bv_one(bv8);
  solver.assert_formula(tm.mk_term(Kind::BV_ULT, {one, x}));
  solver.assert_formula(tm.mk_term(Kind::BV_ULT, {one, y}));
  solver.assert_formula(tm.mk_term(Kind::BV_ULE, {x, y}));
  for (uint64_t round = 0; round < s_rounds; ++round)
  {
    uint64_t target = target_of(thread, round);
    Term product = tm.mk_term(
        Kind::EQUAL,
        {tm.mk_term(Kind::BV_MUL, {x, y}), tm.mk_bv_value_uint64(bv8, target)});
    // The equation is assumed, not asserted: two different targets asserted together would
    // contradict each other and spoil the later rounds.
    Result res = solver.check_sat({product});
    std::string what = "C++ thread " + std::to_string(thread) + " target "
                       + std::to_string(target);
    note(report, res == (factorable(target) ? Result::SAT : Result::UNSAT),
         what + " answered " + std::to_string(res));
    if (res != Result::SAT) continue;
    uint64_t xv = std::stoull(solver.get_value(x).value<std::string>(10));
    uint64_t yv = std::stoull(solver.get_value(y).value<std::string>(10));
    // yv > 1 needs no test of its own, as it follows from xv > 1 and xv <= yv.
    note(report, xv * yv % 256 == target && xv > 1 && xv <= yv, what);
  }
  note(report, terminator.d_calls > 0, "terminator never polled");
}

// One string per thread, so a refusal on one thread cannot overwrite the text another is about to
// check.
thread_local std::string s_c_error;

void
record(const char* msg)
{
  s_c_error = msg;
}

// Parses the C string as base 2, unlike the C++ worker, which asks for decimal text: "00001101"
// gives 13.
uint64_t
c_value(::Vorlanix* solver, VorlanixTerm term)
{
  return std::stoull(
      vorlanix_term_value_get_str(vorlanix_get_value(solver, term)), nullptr,
      2);
}

// state is the address of the worker's own counter, handed over at registration. Returning 0 lets
// the solver go on.
int32_t
count_polls(void* state)
{
  ++*static_cast<uint64_t*>(state);
  return 0;
}

// Poses the same problem as cpp_worker through the C functions, where the objects have to be
// deleted by hand.
void
c_worker(int thread, Report& report)
{
  vorlanix_set_abort_callback(record);
  VorlanixTermManager* tm = vorlanix_term_manager_new();
  VorlanixOptions* options = vorlanix_options_new();
  vorlanix_set_option(options, VORLANIX_OPT_PRODUCE_MODELS, 1);
  ::Vorlanix* solver = vorlanix_new(tm, options);
  // Must stay alive as long as the solver may poll, because the callback writes through its
  // address.
  uint64_t polls = 0;
  vorlanix_set_termination_callback(solver, count_polls, &polls);
  VorlanixSort bv8 = vorlanix_mk_bv_sort(tm, 8);
  VorlanixTerm x = vorlanix_mk_const(tm, bv8, "x");
  VorlanixTerm y = vorlanix_mk_const(tm, bv8, "y");
  VorlanixTerm one = vorlanix_mk_bv_one(tm, bv8);
  vorlanix_assert(solver, vorlanix_mk_term2(tm, VORLANIX_KIND_BV_ULT, one, x));
  vorlanix_assert(solver, vorlanix_mk_term2(tm, VORLANIX_KIND_BV_ULT, one, y));
  vorlanix_assert(solver, vorlanix_mk_term2(tm, VORLANIX_KIND_BV_ULE, x, y));
  for (uint64_t round = 0; round < s_rounds; ++round)
  {
    uint64_t target = target_of(thread, round);
    VorlanixTerm product =
        vorlanix_mk_term2(tm, VORLANIX_KIND_EQUAL,
                          vorlanix_mk_term2(tm, VORLANIX_KIND_BV_MUL, x, y),
                          vorlanix_mk_bv_value_uint64(tm, bv8, target));
    std::string what = "C thread " + std::to_string(thread) + " target "
                       + std::to_string(target);
    // The text buffer is this thread's: another thread's terms never show.
    note(report,
         std::string(vorlanix_term_to_string(product))
             == "(= (bvmul x y) #b" + std::bitset<8>(target).to_string() + ")",
         what + " printed " + vorlanix_term_to_string(product));
    VorlanixResult res = vorlanix_check_sat_assuming(solver, 1, &product);
    note(report, res == (factorable(target) ? VORLANIX_SAT : VORLANIX_UNSAT),
         what + " answered " + std::to_string(res));
    if (res != VORLANIX_SAT) continue;
    uint64_t xv = c_value(solver, x);
    uint64_t yv = c_value(solver, y);
    note(report, xv * yv % 256 == target && xv > 1 && xv <= yv, what);
  }
  // A refusal goes to this thread's callback only.
  vorlanix_pop(solver, 5);
  // This worker pushed no level, so popping 5 is refused. The recorded text names the C++ method
  // although the call came through C.
  note(report, s_c_error.find("vorlanix::Vorlanix::pop") != std::string::npos,
       "abort text " + s_c_error);
  note(report, polls > 0, "termination callback never polled");
  // The solver goes first and the term manager last, since the solver works on the manager's
  // terms.
  vorlanix_delete(solver);
  vorlanix_options_delete(options);
  vorlanix_term_manager_delete(tm);
  vorlanix_set_abort_callback(nullptr);
}

}  // namespace

TEST(SolverThreads, IndependentSolversRunInParallel)
{
  // Sized before any thread starts and not resized later, because the workers hold references to
  // its elements. C++ worker i writes slot i and C worker i writes slot 4 + i, so no two threads
  // share a report.
  std::vector<Report> reports(2 * s_threads);
  std::vector<std::thread> threads;
  for (int i = 0; i < s_threads; ++i)
  {
    threads.emplace_back(cpp_worker, i, std::ref(reports[i]));
    threads.emplace_back(c_worker, i, std::ref(reports[s_threads + i]));
  }
  for (std::thread& t : threads) t.join();
  for (const Report& report : reports)
  {
    // A worker that checked nothing would also have no wrong answers, so the count is tested too.
    EXPECT_GT(report.checked, 0);
    EXPECT_EQ(report.wrong, 0) << report.first_error;
  }
  // The main thread's abort callback was never set by the workers.
  s_c_error.clear();
  vorlanix_set_abort_callback(record);
  // The null solver is refused through the callback just set, which writes to the main thread's
  // own string.
  vorlanix_push(nullptr, 1);
  EXPECT_NE(s_c_error.find("vorlanix_push"), std::string::npos);
  vorlanix_set_abort_callback(nullptr);
}

}  // namespace vorlanix::test
