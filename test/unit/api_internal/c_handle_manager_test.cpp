// The C layer's handle manager from inside: reference counts and table
// sizes after each step, and the gate that turns any exception into a
// delivered error.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/c/frame.h"
#include "api/c/term_manager.h"
#include "vorlanix/c/vorlanix.h"

namespace vorlanix::test {

namespace {

int s_aborts = 0;
std::string s_last;

void
record(const char* msg)
{
  ++s_aborts;
  s_last = msg;
}

class CHandleManagerTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    s_aborts = 0;
    vorlanix_set_abort_callback(record);
  }
  void TearDown() override
  {
    vorlanix_term_manager_delete(d_tm);
    vorlanix_set_abort_callback(nullptr);
  }

  VorlanixTermManager* d_tm = vorlanix_term_manager_new();
};

}  // namespace

TEST_F(CHandleManagerTest, CountsFollowExportsCopiesAndReleases)
{
  VorlanixSort bv8 = vorlanix_mk_bv_sort(d_tm, 8);
  VorlanixSort again = vorlanix_mk_bv_sort(d_tm, 8);
  ASSERT_EQ(bv8, again);
  EXPECT_EQ(bv8->d_refs, 2u);
  EXPECT_EQ(d_tm->d_sorts.size(), 1u);
  VorlanixTerm a = vorlanix_mk_const(d_tm, bv8, "a");
  VorlanixTerm b = vorlanix_mk_const(d_tm, bv8, "b");
  VorlanixTerm sum = vorlanix_mk_term2(d_tm, VORLANIX_KIND_BV_ADD, a, b);
  EXPECT_EQ(d_tm->d_terms.size(), 3u);
  // The term's sort is the same record, one more reference.
  EXPECT_EQ(vorlanix_term_get_sort(sum), bv8);
  EXPECT_EQ(bv8->d_refs, 3u);
  size_t n = 0;
  VorlanixTerm* kids = vorlanix_term_get_children(sum, &n);
  ASSERT_EQ(n, 2u);
  EXPECT_EQ(kids[0], a);
  EXPECT_EQ(a->d_refs, 2u);
  EXPECT_EQ(b->d_refs, 2u);
  EXPECT_EQ(vorlanix_term_copy(sum), sum);
  EXPECT_EQ(sum->d_refs, 2u);
  vorlanix_term_release(sum);
  vorlanix_term_release(sum);
  EXPECT_EQ(d_tm->d_terms.size(), 2u);
  // Handed out again: a new record with one reference.
  sum = vorlanix_mk_term2(d_tm, VORLANIX_KIND_BV_ADD, a, b);
  EXPECT_EQ(sum->d_refs, 1u);
  EXPECT_EQ(sum->d_owner, d_tm);
  EXPECT_EQ(d_tm->d_terms.size(), 3u);
  EXPECT_EQ(s_aborts, 0);
}

TEST_F(CHandleManagerTest, CountsPassThirtyTwoBits)
{
  VorlanixSort bv8 = vorlanix_mk_bv_sort(d_tm, 8);
  // As if the C program held 2^32 - 1 references already.
  bv8->d_refs = UINT32_MAX;
  EXPECT_EQ(vorlanix_sort_copy(bv8), bv8);
  EXPECT_EQ(bv8->d_refs, uint64_t{1} << 32);
  vorlanix_sort_release(bv8);
  EXPECT_EQ(bv8->d_refs, uint64_t{UINT32_MAX});
  EXPECT_EQ(d_tm->d_sorts.size(), 1u);
}

TEST_F(CHandleManagerTest, RefusedCallsMakeNoHandle)
{
  VorlanixSort bv8 = vorlanix_mk_bv_sort(d_tm, 8);
  VorlanixTerm x = vorlanix_mk_const(d_tm, bv8, "x");
  EXPECT_EQ(
      vorlanix_mk_term2(d_tm, VORLANIX_KIND_BV_ADD, x, vorlanix_mk_true(d_tm)),
      nullptr);
  EXPECT_EQ(s_aborts, 1);
  // mk_true's handle stays; the refused sum made none.
  EXPECT_EQ(d_tm->d_terms.size(), 2u);
  EXPECT_EQ(vorlanix_mk_bv_zero(d_tm, vorlanix_mk_bool_sort(d_tm)), nullptr);
  EXPECT_EQ(d_tm->d_terms.size(), 2u);
  EXPECT_EQ(d_tm->d_sorts.size(), 2u);
  EXPECT_EQ(x->d_refs, 1u);
}

TEST_F(CHandleManagerTest, ManagerReleaseEmptiesTheTables)
{
  VorlanixSort bv8 = vorlanix_mk_bv_sort(d_tm, 8);
  vorlanix_mk_const(d_tm, bv8, "x");
  vorlanix_mk_bv_value_uint64(d_tm, bv8, 3);
  vorlanix_mk_bv_value_uint64(d_tm, bv8, 3);
  EXPECT_EQ(d_tm->d_terms.size(), 2u);
  vorlanix_term_manager_release(d_tm);
  EXPECT_TRUE(d_tm->d_terms.empty());
  EXPECT_TRUE(d_tm->d_sorts.empty());
  VorlanixTerm three =
      vorlanix_mk_bv_value_uint64(d_tm, vorlanix_mk_bv_sort(d_tm, 8), 3);
  EXPECT_EQ(three->d_refs, 1u);
  EXPECT_EQ(d_tm->d_sorts.begin()->second.d_refs, 1u);
}

// A long-lived manager must not keep memory for every handle that was ever
// live: the tables' buckets follow the live handles, and the handles that
// stay live keep their records (and so their addresses and counts).
TEST_F(CHandleManagerTest, TablesShrinkWithTheLiveHandles)
{
  VorlanixSort bv8 = vorlanix_mk_bv_sort(d_tm, 8);
  VorlanixTerm kept = vorlanix_mk_const(d_tm, bv8, "kept");
  VorlanixTerm sum = vorlanix_mk_term2(d_tm, VORLANIX_KIND_BV_ADD, kept, kept);
  const size_t empty_buckets = d_tm->d_terms.bucket_count();
  for (int round = 0; round < 3; ++round)
  {
    std::vector<VorlanixTerm> fresh;
    for (int i = 0; i < 50000; ++i)
    {
      fresh.push_back(vorlanix_mk_const(d_tm, bv8, nullptr));
    }
    ASSERT_EQ(d_tm->d_terms.size(), 50002u);
    size_t full_buckets = d_tm->d_terms.bucket_count();
    for (VorlanixTerm t : fresh) vorlanix_term_release(t);
    EXPECT_EQ(d_tm->d_terms.size(), 2u);
    // Kept, the buckets would be 8 bytes for each handle once live.
    EXPECT_LE(d_tm->d_terms.bucket_count(),
              std::max<size_t>(empty_buckets, 1024));
    EXPECT_LT(d_tm->d_terms.bucket_count(), full_buckets / 8);
  }
  auto it = d_tm->d_terms.find(VorlanixTermManager::import_term(kept));
  ASSERT_NE(it, d_tm->d_terms.end());
  EXPECT_EQ(&it->second, kept);
  EXPECT_EQ(kept->d_refs, 1u);
  EXPECT_EQ(vorlanix_mk_term2(d_tm, VORLANIX_KIND_BV_ADD, kept, kept), sum);
  EXPECT_EQ(sum->d_refs, 2u);
}

// A released record stays readable, without its term, so that a stale
// handle is refused; only the latest ones are kept.
TEST_F(CHandleManagerTest, RetiredRecordsLetGoOfTheirTermsAndStayBounded)
{
  VorlanixSort bv8 = vorlanix_mk_bv_sort(d_tm, 8);
  std::vector<VorlanixTerm> fresh;
  for (int i = 0; i < 3000; ++i)
  {
    fresh.push_back(vorlanix_mk_const(d_tm, bv8, nullptr));
  }
  for (VorlanixTerm t : fresh) vorlanix_term_release(t);
  EXPECT_EQ(d_tm->d_retired_terms.size(), 1024u);
  VorlanixTerm last = fresh.back();
  EXPECT_FALSE(VorlanixTermManager::live(last));
  EXPECT_TRUE(VorlanixTermManager::import_term(last).is_null());
  EXPECT_EQ(s_aborts, 0);
  vorlanix_term_release(last);
  EXPECT_EQ(s_aborts, 1);
  EXPECT_NE(s_last.find("void vorlanix_term_release(VorlanixTerm)', invalid "
                        "handle"),
            std::string::npos)
      << s_last;
  // Nothing else changed: the sort is live with its one reference.
  EXPECT_TRUE(VorlanixTermManager::live(bv8));
  EXPECT_EQ(bv8->d_refs, 1u);
  vorlanix_term_manager_release(d_tm);
  EXPECT_EQ(d_tm->d_retired_sorts.size(), 1u);
  EXPECT_TRUE(VorlanixTermManager::import_sort(bv8).is_null());
}

TEST_F(CHandleManagerTest, SolverRecordsAndParsersAreCounted)
{
  VorlanixOptions* options = vorlanix_options_new();
  Vorlanix* solver = vorlanix_new(d_tm, nullptr);
  VorlanixParser* parser =
      vorlanix_parser_new(d_tm, options, "smt2", 2, "<stdout>");
  EXPECT_EQ(d_tm->d_users, 2u);
  // A refused parser gives its count back.
  EXPECT_EQ(
      vorlanix_parser_new(d_tm, options, "smt2", 2, "/nonexistent-dir/out.txt"),
      nullptr);
  EXPECT_EQ(s_aborts, 1);
  EXPECT_EQ(d_tm->d_users, 2u);
  vorlanix_delete(solver);
  vorlanix_parser_delete(parser);
  EXPECT_EQ(d_tm->d_users, 0u);
  vorlanix_options_delete(options);
}

TEST_F(CHandleManagerTest, EveryExceptionIsDelivered)
{
  struct Case
  {
    void (*raise)();
    const char* text;
  };
  static const Case s_cases[] = {
      {[] { throw vorlanix::Exception("public"); },
       "vorlanix: error:  public\n"},
      {[] { throw std::out_of_range("table"); }, "vorlanix: error:  table\n"},
      {[] { throw 42; }, "vorlanix: error:  unknown exception\n"},
  };
  for (const Case& c : s_cases)
  {
    s_aborts = 0;
    int res = vorx::capi::guarded(7, [&] {
      c.raise();
      return 1;
    });
    EXPECT_EQ(res, 7);
    EXPECT_EQ(s_aborts, 1);
    EXPECT_EQ(s_last, c.text);
  }
}

}  // namespace vorlanix::test
