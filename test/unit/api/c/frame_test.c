/* The error path shared by every function: the delivered text, the order of
 * checks, the enumeration ranges, fallbacks and print-and-exit. */
#define _POSIX_C_SOURCE 200809L

#include <pthread.h>
#include <string.h>

#include "harness.h"
#include "tests.h"

/* The complete delivered text, final newline included. The callback test compares it directly, and
   the child test adds one more newline because the printed form ends in two. */
static const char* s_push_text =
    "vorlanix: error:  invalid call to 'void vorlanix_push(Vorlanix*, "
    "uint64_t)', expected non-null object\n";

void
test_frame_error_text(void)
{
  Fixture fx = fixture_new();
  record_aborts();
  /* An own check: two blanks after the prefix, one newline at the end. */
  vorlanix_push(NULL, 1);
  /* Reading the count and the last text leaves both in place. The expectation that follows clears
     them, so the next error is again counted from zero. */
  CHECK(aborts() == 1);
  CHECK_STR(last_abort(), s_push_text);
  EXPECT_CHECK("void vorlanix_push(Vorlanix*, uint64_t)",
               "expected non-null object");
  /* An error of the C++ interface, with its own signature. */
  CHECK(vorlanix_sort_bv_get_size(fx.bool_sort) == 0);
  /* This count is 1 rather than 2 only because the expectation above consumed the first error. */
  CHECK(aborts() == 1);
  CHECK_STR(last_abort(),
            "vorlanix: error:  invalid call to 'uint64_t "
            "vorlanix::Sort::bv_size() const', expected bit-vector sort\n");
  /* This compares the same text as the line before, but it also resets the record. */
  EXPECT_ERROR(
      "invalid call to 'uint64_t vorlanix::Sort::bv_size() const', expected "
      "bit-vector sort");
  fixture_delete(&fx);
}

/* Each call breaks several preconditions at once. The expectations demand exactly one delivered
   text, so they show both which check comes first and that checking stops there. */
void
test_frame_first_failing_check_only(void)
{
  size_t size = 7;
  record_aborts();
  CHECK(vorlanix_mk_array_sort(NULL, NULL, NULL) == NULL);
  EXPECT_CHECK(
      "vorlanix_sort_t* vorlanix_mk_array_sort(VorlanixTermManager*, "
      "VorlanixSort, VorlanixSort)",
      "expected non-null object");
  /* Both terms are null, yet one text is expected: the second argument must not add another. */
  CHECK(vorlanix_term_is_equal_sort(NULL, NULL) == false);
  EXPECT_CHECK("bool vorlanix_term_is_equal_sort(VorlanixTerm, VorlanixTerm)",
               "invalid term");
  CHECK(vorlanix_get_unsat_core(NULL, NULL) == NULL);
  EXPECT_CHECK(
      "vorlanix_term_t* const* vorlanix_get_unsat_core(Vorlanix*, "
      "size_t*)",
      "expected non-null object");
  /* A kind check comes before the term checks. */
  CHECK(vorlanix_mk_term2(NULL, (VorlanixKind)100, NULL, NULL) == NULL);
  EXPECT_CHECK(
      "vorlanix_term_t* vorlanix_mk_term2(VorlanixTermManager*, "
      "VorlanixKind, VorlanixTerm, VorlanixTerm)",
      "expected non-null object");
  /* The call returns nothing, so the delivered text is the only thing to judge. */
  vorlanix_term_value_get_fp_ieee(NULL, NULL, NULL, NULL, 2);
  EXPECT_CHECK(
      "void vorlanix_term_value_get_fp_ieee(VorlanixTerm, const "
      "char**, const char**, const char**, uint8_t)",
      "invalid term");
  CHECK(size == 7);
}

static const char* s_sig_kind =
    "const char* vorlanix_kind_to_string(VorlanixKind)";
static const char* s_sig_mk_term =
    "vorlanix_term_t* vorlanix_mk_term(VorlanixTermManager*, VorlanixKind, "
    "uint32_t, vorlanix_term_t**)";
static const char* s_sig_rm =
    "const char* vorlanix_rm_to_string(VorlanixRoundingMode)";
static const char* s_sig_mk_rm =
    "vorlanix_term_t* vorlanix_mk_rm_value(VorlanixTermManager*, "
    "VorlanixRoundingMode)";
static const char* s_sig_result =
    "const char* vorlanix_result_to_string(VorlanixResult)";

void
test_frame_enumeration_ranges(void)
{
  /* 100 is the first value past the accepted kinds; the loop further down shows that 0 to 99 all
     have names. */
  static const int bad_kinds[] = {-1, 100, 1000, -100};
  static const int bad_rms[] = {5, -1, 100};
  /* The accepted results are 0, 10 and 20, so 1, 5 and 15 probe the gaps between them as well as
     the values outside. */
  static const int bad_results[] = {1, 5, 15, -10, 30, -1};
  static const int good_results[] = {0, 10, 20};
  Fixture fx = fixture_new();
  size_t i;
  record_aborts();
  for (i = 0; i < sizeof(bad_kinds) / sizeof(bad_kinds[0]); ++i)
  {
    /* The returned text is not judged here, only the error. Each expectation clears the record
       before the next call adds to it. */
    vorlanix_kind_to_string((VorlanixKind)bad_kinds[i]);
    EXPECT_CHECK(s_sig_kind, "invalid term kind");
    CHECK(vorlanix_mk_term(fx.tm, (VorlanixKind)bad_kinds[i], 0, NULL) == NULL);
    EXPECT_CHECK(s_sig_mk_term, "invalid term kind");
  }
  for (i = 0; i < 100; ++i)
  {
    CHECK_PREFIX(vorlanix_kind_to_string((VorlanixKind)i), "VORLANIX_KIND_");
  }
  EXPECT_NO_ABORT();
  for (i = 0; i < sizeof(bad_rms) / sizeof(bad_rms[0]); ++i)
  {
    vorlanix_rm_to_string((VorlanixRoundingMode)bad_rms[i]);
    EXPECT_CHECK(s_sig_rm, "invalid rounding mode");
    CHECK(vorlanix_mk_rm_value(fx.tm, (VorlanixRoundingMode)bad_rms[i])
          == NULL);
    EXPECT_CHECK(s_sig_mk_rm, "invalid rounding mode");
  }
  for (i = 0; i < sizeof(bad_results) / sizeof(bad_results[0]); ++i)
  {
    vorlanix_result_to_string((VorlanixResult)bad_results[i]);
    EXPECT_CHECK(s_sig_result, "invalid result");
  }
  for (i = 0; i < 3; ++i)
  {
    vorlanix_result_to_string((VorlanixResult)good_results[i]);
    EXPECT_NO_ABORT();
  }
  fixture_delete(&fx);
}

void
test_frame_version_texts(void)
{
  /* This pointer is kept so that a later call can be compared with it by address and not just by
     content. */
  const char* version = vorlanix_version();
  record_aborts();
  CHECK(version != NULL && strlen(version) > 10);
  if (version != NULL && strlen(version) > 10)
  {
    /* The version text carries ten characters before the identifier. The length test above keeps
       the offset inside the string. */
    CHECK_STR(vorlanix_git_id(), version + 10);
  }
  CHECK(vorlanix_copyright() != NULL && strlen(vorlanix_copyright()) > 0);
  /* Static texts: a second call gives the same storage. */
  CHECK(vorlanix_version() == version);
  EXPECT_NO_ABORT();
}

/* The first failure on a fresh thread returns the empty text. */
static void*
fallback_on_fresh_thread(void* arg)
{
  /* The caller passes an array of two flags, one for each text function tried here. */
  bool* empty = (bool*)arg;
  const char* text;
  /* The callback is installed per thread, so this thread needs its own installation even though
     the counter it feeds is shared by the process. */
  record_aborts();
  text = vorlanix_term_value_get_str(NULL);
  empty[0] = text != NULL && text[0] == '\0';
  text = vorlanix_term_to_string(NULL);
  empty[1] = text != NULL && text[0] == '\0';
  return NULL;
}

void
test_frame_text_fallbacks(void)
{
  Fixture fx = fixture_new();
  bool empty[2] = {false, false};
  const char* kept;
  const char* fmt;
  pthread_t thread;
  CHECK(pthread_create(&thread, NULL, fallback_on_fresh_thread, empty) == 0);
  /* Joining first makes the flags and the shared counter safe to read, because the thread has
     finished writing them. */
  pthread_join(thread, NULL);
  CHECK(empty[0] && empty[1]);
  CHECK(aborts() == 2);
  /* Two errors are on record, and the next single-error expectation would fail unless they were
     dropped. */
  forget_aborts();
  record_aborts();
  /* The pointer is held across later calls on purpose: the checks below read the function's own
     buffer again through it. */
  kept = vorlanix_term_value_get_str(bv(&fx, fx.bv4, 5));
  CHECK_STR(kept, "0101");
  /* Another function's buffer leaves this one alone. */
  fmt = vorlanix_term_value_get_str_fmt(bv(&fx, fx.bv8, 200), 10);
  CHECK_STR(fmt, "200");
  CHECK_STR(kept, "0101");
  /* A failure returns the last successful text of the function. */
  CHECK_STR(vorlanix_term_value_get_str(fx.x), "0101");
  EXPECT_PUBLIC("expected value term");
  /* A null term fails an earlier check than a constant does, but it falls back to the same kept
     text. */
  CHECK_STR(vorlanix_term_value_get_str(NULL), "0101");
  EXPECT_CHECK("const char* vorlanix_term_value_get_str(VorlanixTerm)",
               "invalid term");
  /* A success after failures replaces the kept text. */
  CHECK_STR(vorlanix_term_value_get_str(bv(&fx, fx.bv4, 9)), "1001");
  fixture_delete(&fx);
}

/* Children: one misuse each, run by run_child. */

int
child_push_null(void)
{
  /* Nothing allocated: the process ends before any object exists. */
  vorlanix_push(NULL, 1);
  /* Reached only if the misuse returns. Status 0 then fails the parent's check for status 1. */
  return 0;
}

static void
ignore(const char* msg)
{
  (void)msg;
}

int
child_callback_reset(void)
{
  /* The first error goes to a callback that prints nothing. Clearing the callback restores
     print-and-exit, so the parent must see just the text of the second error. */
  vorlanix_set_abort_callback(ignore);
  vorlanix_push(NULL, 1);
  vorlanix_set_abort_callback(NULL);
  vorlanix_push(NULL, 2);
  return 0;
}

void
test_frame_without_callback_exits(void)
{
  static const char* modes[] = {"push_null", "callback_reset"};
  char expected[1024];
  size_t i;
  /* The text already ends in a newline and the printed form adds another. */
  snprintf(expected, sizeof(expected), "%s\n", s_push_text);
  for (i = 0; i < 2; ++i)
  {
    ChildResult res = run_child(modes[i], false);
    /* Both modes must end with status 1 and identical output. An unknown mode would give status 2
       instead. */
    CHECK(res.status == 1);
    CHECK_STR(res.err, expected);
  }
}
