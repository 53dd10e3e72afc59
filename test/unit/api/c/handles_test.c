/* Handles: one record per term or sort while it is held, so equal objects
 * have identical handles; counts follow copies and releases. The exact
 * counts are checked white-box; here a handle is used after each step that
 * must keep it alive, which the sanitizers watch. */
#include "harness.h"
#include "tests.h"

void
test_handles_identity(void)
{
  Fixture fx = fixture_new();
  VorlanixSort s1, s2;
  VorlanixTerm t1, t2, sum, *kids;
  size_t n = 0;
  record_aborts();
  s1 = vorlanix_mk_bool_sort(fx.tm);
  s2 = vorlanix_mk_bool_sort(fx.tm);
  CHECK(s1 == s2 && s1 == fx.bool_sort);
  /* Two references now: after one release the handle still works. */
  vorlanix_sort_release(s1);
  CHECK(vorlanix_sort_is_bool(s2));
  vorlanix_sort_release(s2);
  CHECK(vorlanix_sort_is_bool(fx.bool_sort));

  t1 = vorlanix_mk_bv_value_uint64(fx.tm, fx.bv8, 42);
  t2 = vorlanix_mk_bv_value(fx.tm, fx.bv8, "101010", 2);
  CHECK(t1 == t2);
  CHECK(vorlanix_term_copy(t1) == t1);
  vorlanix_term_release(t1);
  vorlanix_term_release(t1);
  CHECK_STR(vorlanix_term_value_get_str_fmt(t2, 10), "42");
  vorlanix_term_release(t2);

  /* Children are the very handles the term was built from. */
  sum = vorlanix_mk_term2(fx.tm, VORLANIX_KIND_BV_ADD, fx.x, fx.y);
  kids = vorlanix_term_get_children(sum, &n);
  CHECK(n == 2 && kids != NULL && kids[0] == fx.x && kids[1] == fx.y);
  vorlanix_term_release(kids[0]);
  vorlanix_term_release(kids[1]);
  CHECK(vorlanix_term_is_const(fx.x) && vorlanix_term_is_const(fx.y));
  /* Released to nothing, then handed out again: a valid new handle. */
  vorlanix_term_release(sum);
  sum = vorlanix_mk_term2(fx.tm, VORLANIX_KIND_BV_ADD, fx.x, fx.y);
  CHECK(vorlanix_term_get_kind(sum) == VORLANIX_KIND_BV_ADD);
  CHECK_STR(vorlanix_term_to_string(sum), "(bvadd x y)");
  /* Handles of one manager are not those of another. */
  CHECK(vorlanix_mk_bv_sort(fx.other, 8) == fx.other_bv8);
  CHECK(fx.other_bv8 != fx.bv8);
  EXPECT_NO_ABORT();
  fixture_delete(&fx);
}

void
test_handles_manager_release(void)
{
  Fixture fx = fixture_new();
  Vorlanix* solver;
  VorlanixTerm eq;
  vorlanix_term_t* const* asserted;
  VorlanixSort bv8;
  size_t n = 0;
  record_aborts();
  solver = vorlanix_new(fx.tm, NULL);
  /* Not a definition, which preprocessing would replace by true. */
  eq = vorlanix_mk_term2(fx.tm, VORLANIX_KIND_BV_ULT, fx.x, bv(&fx, fx.bv8, 3));
  vorlanix_assert(solver, eq);
  vorlanix_term_manager_release(fx.tm);
  /* Every old handle is gone; the terms live on inside the solver. */
  CHECK(vorlanix_check_sat(solver) == VORLANIX_SAT);
  asserted = vorlanix_get_assertions(solver, &n);
  CHECK(n == 1 && vorlanix_term_get_kind(asserted[0]) == VORLANIX_KIND_BV_ULT);
  bv8 = vorlanix_mk_bv_sort(fx.tm, 8);
  CHECK(vorlanix_sort_bv_get_size(bv8) == 8);
  /* The new handle holds one reference: one release frees it. */
  vorlanix_sort_release(bv8);
  bv8 = vorlanix_mk_bv_sort(fx.tm, 8);
  CHECK(vorlanix_sort_bv_get_size(bv8) == 8);
  EXPECT_NO_ABORT();
  vorlanix_delete(solver);
  vorlanix_term_manager_delete(fx.tm);
  vorlanix_term_manager_delete(fx.other);
}

void
test_handles_null_and_refusals(void)
{
  static const char* sig_release =
      "void vorlanix_term_manager_release(VorlanixTermManager*)";
  static const char* sig_delete =
      "void vorlanix_term_manager_delete(VorlanixTermManager*)";
  Fixture fx = fixture_new();
  Vorlanix* solver;
  VorlanixOptions* options = vorlanix_options_new();
  VorlanixParser* parser;
  record_aborts();
  /* Null handles are tolerated by copy and release. */
  vorlanix_term_release(NULL);
  vorlanix_sort_release(NULL);
  CHECK(vorlanix_term_copy(NULL) == NULL);
  CHECK(vorlanix_sort_copy(NULL) == NULL);
  CHECK(vorlanix_get_term_mgr(NULL) == NULL);
  EXPECT_NO_ABORT();
  vorlanix_term_manager_release(NULL);
  EXPECT_CHECK(sig_release, "expected non-null object");
  vorlanix_term_manager_delete(NULL);
  EXPECT_CHECK(sig_delete, "expected non-null object");
  /* A manager in use by a solver record or a parser stays. */
  solver = vorlanix_new(fx.tm, NULL);
  CHECK(vorlanix_get_term_mgr(solver) == fx.tm);
  vorlanix_term_manager_delete(fx.tm);
  EXPECT_CHECK(sig_delete, "term manager still in use by a solver or parser");
  CHECK(vorlanix_sort_is_bv(fx.bv8));
  vorlanix_delete(solver);
  parser = vorlanix_parser_new(fx.tm, options, "smt2", 2, "<stdout>");
  vorlanix_term_manager_delete(fx.tm);
  EXPECT_CHECK(sig_delete, "term manager still in use by a solver or parser");
  vorlanix_parser_delete(parser);
  EXPECT_NO_ABORT();
  vorlanix_options_delete(options);
  fixture_delete(&fx);
  EXPECT_NO_ABORT();
}

/* A release or copy past the last reference is refused while the manager
 * can tell the handle is gone; the live handles are untouched. */
void
test_handles_stale_refused(void)
{
  static const char* stale =
      "invalid handle, released more often than it was made or copied";
  static const char* sig_term_release =
      "void vorlanix_term_release(VorlanixTerm)";
  static const char* sig_term_copy =
      "vorlanix_term_t* vorlanix_term_copy(VorlanixTerm)";
  static const char* sig_sort_release =
      "void vorlanix_sort_release(VorlanixSort)";
  static const char* sig_sort_copy =
      "vorlanix_sort_t* vorlanix_sort_copy(VorlanixSort)";
  Fixture fx = fixture_new();
  VorlanixTerm t, kept;
  VorlanixSort s;
  record_aborts();
  /* Made once and copied once: two releases, the third is refused. */
  t = vorlanix_mk_term2(fx.tm, VORLANIX_KIND_BV_ADD, fx.x, fx.y);
  CHECK(vorlanix_term_copy(t) == t);
  vorlanix_term_release(t);
  vorlanix_term_release(t);
  EXPECT_NO_ABORT();
  vorlanix_term_release(t);
  EXPECT_CHECK(sig_term_release, stale);
  CHECK(vorlanix_term_copy(t) == NULL);
  EXPECT_CHECK(sig_term_copy, stale);
  s = vorlanix_mk_bv_sort(fx.tm, 5);
  vorlanix_sort_release(s);
  vorlanix_sort_release(s);
  EXPECT_CHECK(sig_sort_release, stale);
  CHECK(vorlanix_sort_copy(s) == NULL);
  EXPECT_CHECK(sig_sort_copy, stale);
  /* The same term handed out again: a new handle that counts from 1. */
  t = vorlanix_mk_term2(fx.tm, VORLANIX_KIND_BV_ADD, fx.x, fx.y);
  CHECK_STR(vorlanix_term_to_string(t), "(bvadd x y)");
  vorlanix_term_release(t);
  EXPECT_NO_ABORT();
  /* After the manager let go of all handles, each one is refused. */
  kept = fx.x;
  vorlanix_term_manager_release(fx.tm);
  vorlanix_term_release(kept);
  EXPECT_CHECK(sig_term_release, stale);
  vorlanix_sort_release(fx.bv8);
  EXPECT_CHECK(sig_sort_release, stale);
  CHECK(vorlanix_sort_is_bv(vorlanix_mk_bv_sort(fx.tm, 8)));
  EXPECT_NO_ABORT();
  vorlanix_term_manager_delete(fx.tm);
  vorlanix_term_manager_delete(fx.other);
}
