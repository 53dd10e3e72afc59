/* Term construction by kind and substitution. */
#include "harness.h"
#include "tests.h"

/* Builds terms through the makers that take a kind and rewrites terms by substitution, comparing
   each result or refusal text with the expected one. Every test makes a fixture, starts recording
   aborts before its first check, and deletes the fixture at the end, so no term passes from one
   test to another. Equal terms of one manager share a handle, which is why results are compared
   with == instead of by structure. Refusal texts quote the C signature of the refused function, so
   the strings below must match those declarations to the letter. */
static const char* s_sig_mk_term =
    "vorlanix_term_t* vorlanix_mk_term(VorlanixTermManager*, VorlanixKind, "
    "uint32_t, vorlanix_term_t**)";
static const char* s_sig_mk_term_indexed =
    "vorlanix_term_t* vorlanix_mk_term_indexed(VorlanixTermManager*, "
    "VorlanixKind, uint32_t, vorlanix_term_t**, uint32_t, const uint64_t*)";
static const char* s_sig_sub_term =
    "vorlanix_term_t* vorlanix_substitute_term(VorlanixTerm, size_t, "
    "vorlanix_term_t**, vorlanix_term_t**)";
static const char* s_sig_sub_terms =
    "void vorlanix_substitute_terms(size_t, vorlanix_term_t**, size_t, "
    "vorlanix_term_t**, vorlanix_term_t**)";

void
test_terms_builders(void)
{
  Fixture fx = fixture_new();
  VorlanixTerm args[3], t, ext;
  /* The same bounds, 7 and 0, are passed as plain arguments to the fixed-shape maker, so both
     routes must give one handle. */
  uint64_t idx[2] = {7, 0};
  uint64_t* got;
  size_t n = 0;
  VorlanixSort bv16 = vorlanix_mk_bv_sort(fx.tm, 16);
  VorlanixTerm rne = vorlanix_mk_rm_value(fx.tm, VORLANIX_RM_RNE);
  record_aborts();
  t = vorlanix_mk_term2(fx.tm, VORLANIX_KIND_BV_ADD, fx.x, fx.y);
  /* Building the sum a second time must return the first handle; the later == checks rest on this. */
  CHECK(t == vorlanix_mk_term2(fx.tm, VORLANIX_KIND_BV_ADD, fx.x, fx.y));
  args[0] = fx.x;
  args[1] = fx.y;
  CHECK(vorlanix_mk_term(fx.tm, VORLANIX_KIND_BV_ADD, 2, args) == t);
  /* With an index count of 0 the index array may be NULL, and the result is the plain term. */
  CHECK(vorlanix_mk_term_indexed(fx.tm, VORLANIX_KIND_BV_ADD, 2, args, 0, NULL)
        == t);
  /* Indices pass in order: [upper, lower]. */
  ext = vorlanix_mk_term1_indexed2(fx.tm, VORLANIX_KIND_BV_EXTRACT, fx.x, 7, 0);
  CHECK(
      vorlanix_mk_term_indexed(fx.tm, VORLANIX_KIND_BV_EXTRACT, 1, args, 2, idx)
      == ext);
  /* Bits 7 down to 0 cover the whole operand, yet the term stays an extract and reports both
     indices. */
  got = vorlanix_term_get_indices(ext, &n);
  CHECK(n == 2 && got[0] == 7 && got[1] == 0);
  ext = vorlanix_mk_term1_indexed2(fx.tm, VORLANIX_KIND_BV_EXTRACT, fx.x, 5, 2);
  /* Both bounds are included: 5 - 2 + 1 = 4 bits. */
  CHECK(vorlanix_term_bv_get_size(ext) == 4);
  /* The other shapes, each with a kind of its shape. */
  CHECK(
      vorlanix_term_get_kind(vorlanix_mk_term1(fx.tm, VORLANIX_KIND_NOT, fx.a))
      == VORLANIX_KIND_NOT);
  CHECK(vorlanix_term_get_kind(
            vorlanix_mk_term3(fx.tm, VORLANIX_KIND_ITE, fx.a, fx.x, fx.y))
        == VORLANIX_KIND_ITE);
  /* The index is the number of bits added, not the final width: 8 + 8 = 16. */
  CHECK(vorlanix_term_bv_get_size(vorlanix_mk_term1_indexed1(
            fx.tm, VORLANIX_KIND_BV_ZERO_EXTEND, fx.x, 8))
        == 16);
  /* Here the index is the width of the result itself, unlike the extension above. */
  CHECK(vorlanix_term_bv_get_size(vorlanix_mk_term2_indexed1(
            fx.tm, VORLANIX_KIND_FP_TO_SBV, rne, fx.f, 12))
        == 12);
  /* The two indices are exponent size, then significand size. The 24 counts the hidden bit, so 8
     and 24 describe the 32-bit single format, whatever the 16-bit width of the source. */
  t = vorlanix_mk_term2_indexed2(fx.tm, VORLANIX_KIND_FP_TO_FP_FROM_UBV, rne,
                                 vorlanix_mk_const(fx.tm, bv16, "w"), 8, 24);
  CHECK(vorlanix_term_fp_get_exp_size(t) == 8
        && vorlanix_term_fp_get_sig_size(t) == 24);
  /* Binders take the variables first, APPLY the function first. */
  args[0] = vorlanix_mk_var(fx.tm, fx.bv8, "q");
  /* The body must use the very handle that stands in args[0], because that is the variable the
     quantifier binds. So args[0] is filled before the body is built. */
  args[1] = vorlanix_mk_term2(fx.tm, VORLANIX_KIND_BV_ULE, args[0], fx.x);
  CHECK(vorlanix_term_is_bool(
      vorlanix_mk_term(fx.tm, VORLANIX_KIND_FORALL, 2, args)));
  args[0] = fx.fn;
  args[1] = fx.x;
  args[2] = fx.a;
  /* The count of 3 includes the function itself, followed by its two arguments. */
  CHECK(vorlanix_mk_term(fx.tm, VORLANIX_KIND_APPLY, 3, args) != NULL);
  CHECK(vorlanix_term_get_sort(
            vorlanix_mk_term(fx.tm, VORLANIX_KIND_APPLY, 3, args))
        == fx.bv4);
  EXPECT_NO_ABORT();
  fixture_delete(&fx);
}

void
test_terms_builder_refusals(void)
{
  Fixture fx = fixture_new();
  VorlanixTerm args[3];
  record_aborts();
  /* The kind comes before any argument. */
  CHECK(vorlanix_mk_term(fx.tm, (VorlanixKind)100, 3, NULL) == NULL);
  EXPECT_CHECK(s_sig_mk_term, "invalid term kind");
  /* A negative value tests the other end of the kind range; both ends must give the same text. */
  CHECK(vorlanix_mk_term(fx.tm, (VorlanixKind)-1, 3, NULL) == NULL);
  EXPECT_CHECK(s_sig_mk_term, "invalid term kind");
  /* Manager, kind and array are all bad here. The text about the null object shows that the
     manager is tested before the kind. */
  CHECK(vorlanix_mk_term(NULL, (VorlanixKind)-1, 3, NULL) == NULL);
  EXPECT_CHECK(s_sig_mk_term, "expected non-null object");
  /* A positive count needs an array; count 0 reaches the maker. */
  CHECK(vorlanix_mk_term(fx.tm, VORLANIX_KIND_NOT, 1, NULL) == NULL);
  EXPECT_CHECK(s_sig_mk_term, "expected non-null object");
  /* A NULL array with count 0 gets past the array test, so it is the arity of NOT that refuses the
     call. */
  CHECK(vorlanix_mk_term(fx.tm, VORLANIX_KIND_NOT, 0, NULL) == NULL);
  EXPECT_PUBLIC_PREFIX("invalid number of arguments for kind 'NOT'");
  args[0] = fx.x;
  args[1] = NULL;
  args[2] = fx.y;
  /* Only the middle element is null, so the text must name index 1, not the first or last
     position. */
  CHECK(vorlanix_mk_term(fx.tm, VORLANIX_KIND_BV_ADD, 3, args) == NULL);
  EXPECT_CHECK(s_sig_mk_term, "invalid term at index 1");
  /* args[1] is still NULL, but the count of 1 keeps it out of reach. The refusal therefore comes
     from the missing index array. */
  CHECK(vorlanix_mk_term_indexed(fx.tm, VORLANIX_KIND_BV_EXTRACT, 1, args, 2,
                                 NULL)
        == NULL);
  EXPECT_CHECK(s_sig_mk_term_indexed, "expected non-null object");
  CHECK(vorlanix_mk_term_indexed(fx.tm, VORLANIX_KIND_BV_EXTRACT, 1, args, 0,
                                 NULL)
        == NULL);
  EXPECT_PUBLIC_PREFIX("invalid number of indices for kind 'BV_EXTRACT'");
  /* CONSTANT lies within the kind range, so it passes the range test and is refused later for not
     being an operator. */
  CHECK(vorlanix_mk_term1(fx.tm, VORLANIX_KIND_CONSTANT, fx.x) == NULL);
  EXPECT_PUBLIC("unexpected operator kind 'CONSTANT'");
  /* Makers with fixed parameters report a null term without an index, unlike the array forms
     above. */
  CHECK(vorlanix_mk_term1(fx.tm, VORLANIX_KIND_NOT, NULL) == NULL);
  EXPECT_CHECK(
      "vorlanix_term_t* vorlanix_mk_term1(VorlanixTermManager*, "
      "VorlanixKind, VorlanixTerm)",
      "invalid term");
  CHECK(vorlanix_mk_term3(fx.tm, VORLANIX_KIND_ITE, fx.a, fx.x, NULL) == NULL);
  EXPECT_CHECK(
      "vorlanix_term_t* vorlanix_mk_term3(VorlanixTermManager*, "
      "VorlanixKind, VorlanixTerm, VorlanixTerm, VorlanixTerm)",
      "invalid term");
  CHECK(vorlanix_mk_term2(fx.tm, VORLANIX_KIND_BV_ADD, fx.x, fx.other_x)
        == NULL);
  EXPECT_PUBLIC("mismatching term manager for term at index 1");
  CHECK(vorlanix_mk_term2(fx.tm, VORLANIX_KIND_BV_ADD, fx.x, fx.z) == NULL);
  EXPECT_PUBLIC_PREFIX("terms with mismatching sort at indices 0 and 1");
  /* 8 is the first upper bound out of range; the builder test takes 7 on the same operand. */
  CHECK(vorlanix_mk_term1_indexed2(fx.tm, VORLANIX_KIND_BV_EXTRACT, fx.x, 8, 0)
        == NULL);
  EXPECT_PUBLIC(
      "upper index must be less than the bit-vector size of given term");
  CHECK(vorlanix_mk_term1_indexed1(NULL, VORLANIX_KIND_BV_REPEAT, fx.x, 2)
        == NULL);
  EXPECT_CHECK(
      "vorlanix_term_t* vorlanix_mk_term1_indexed1("
      "VorlanixTermManager*, VorlanixKind, VorlanixTerm, uint64_t)",
      "expected non-null object");
  /* Both terms are null as well, so this shows that the kind is tested before the terms here too. */
  CHECK(vorlanix_mk_term2_indexed1(fx.tm, (VorlanixKind)100, NULL, NULL, 1)
        == NULL);
  EXPECT_CHECK(
      "vorlanix_term_t* vorlanix_mk_term2_indexed1("
      "VorlanixTermManager*, VorlanixKind, VorlanixTerm, "
      "VorlanixTerm, uint64_t)",
      "invalid term kind");
  CHECK(vorlanix_mk_term2_indexed2(fx.tm, VORLANIX_KIND_FP_TO_FP_FROM_FP, fx.r,
                                   NULL, 8, 24)
        == NULL);
  EXPECT_CHECK(
      "vorlanix_term_t* vorlanix_mk_term2_indexed2("
      "VorlanixTermManager*, VorlanixKind, VorlanixTerm, "
      "VorlanixTerm, uint64_t, uint64_t)",
      "invalid term");
  CHECK(vorlanix_mk_term1_indexed2(fx.tm, (VorlanixKind)-5, fx.x, 1, 0)
        == NULL);
  EXPECT_CHECK(
      "vorlanix_term_t* vorlanix_mk_term1_indexed2("
      "VorlanixTermManager*, VorlanixKind, VorlanixTerm, uint64_t, "
      "uint64_t)",
      "invalid term kind");
  fixture_delete(&fx);
}

void
test_terms_substitute_term(void)
{
  Fixture fx = fixture_new();
  /* Needed only to simplify the substituted sum to a value. It is made on the fixture's manager,
     so it is deleted before the fixture. */
  Vorlanix* eval = vorlanix_new(fx.tm, NULL);
  VorlanixTerm keys[2], values[2], sum, res;
  record_aborts();
  sum = vorlanix_mk_term2(fx.tm, VORLANIX_KIND_BV_ADD, fx.x, fx.y);
  keys[0] = fx.x;
  keys[1] = fx.y;
  values[0] = bv(&fx, fx.bv8, 200);
  values[1] = bv(&fx, fx.bv8, 100);
  res = vorlanix_substitute_term(sum, 2, keys, values);
  /* The sum wraps at 8 bits: 200 + 100 = 300, and 300 - 256 = 44. */
  CHECK(vorlanix_simplify_term(eval, res) == bv(&fx, fx.bv8, 44));
  /* A repeated key: the first pair holds. */
  keys[1] = fx.x;
  /* values[0] is still 200, so a result of 1 would mean that the later pair had won. */
  values[1] = bv(&fx, fx.bv8, 1);
  res = vorlanix_substitute_term(fx.x, 2, keys, values);
  CHECK(res == values[0]);
  EXPECT_NO_ABORT();
  CHECK(vorlanix_substitute_term(NULL, 2, keys, values) == NULL);
  EXPECT_CHECK(s_sig_sub_term, "invalid term");
  CHECK(vorlanix_substitute_term(sum, 0, keys, values) == NULL);
  EXPECT_CHECK(s_sig_sub_term, "argument 'map_size' must be > 0");
  CHECK(vorlanix_substitute_term(sum, 2, NULL, values) == NULL);
  EXPECT_CHECK(s_sig_sub_term, "expected non-null object");
  CHECK(vorlanix_substitute_term(sum, 2, keys, NULL) == NULL);
  EXPECT_CHECK(s_sig_sub_term, "expected non-null object");
  values[0] = NULL;
  CHECK(vorlanix_substitute_term(sum, 2, keys, values) == NULL);
  EXPECT_CHECK(s_sig_sub_term, "invalid term at index 0");
  values[0] = fx.a;
  /* A map size of 1 leaves the second pair unread, so the refusal can only come from the pair x ->
     a. */
  CHECK(vorlanix_substitute_term(sum, 1, keys, values) == NULL);
  EXPECT_PUBLIC("invalid term substitution, mismatching sorts: x -> a");
  values[0] = fx.other_x;
  CHECK(vorlanix_substitute_term(sum, 1, keys, values) == NULL);
  EXPECT_PUBLIC("mismatching term manager for term");
  vorlanix_delete(eval);
  fixture_delete(&fx);
}

void
test_terms_substitute_terms(void)
{
  Fixture fx = fixture_new();
  VorlanixTerm keys[2], values[2], terms[2], before[2], t1, t2;
  record_aborts();
  /* The key occurs twice in this product, and both places must be replaced. */
  t1 = vorlanix_mk_term2(fx.tm, VORLANIX_KIND_BV_MUL, fx.x, fx.x);
  t2 = vorlanix_mk_term1(fx.tm, VORLANIX_KIND_BV_NOT, fx.y);
  keys[0] = fx.x;
  keys[1] = fx.x;
  values[0] = bv(&fx, fx.bv8, 3);
  values[1] = bv(&fx, fx.bv8, 4);
  terms[0] = t1;
  terms[1] = t2;
  /* Results overwrite the input array, so t1 and t2 keep the original handles for the checks that
     follow. */
  vorlanix_substitute_terms(2, terms, 2, keys, values);
  CHECK(
      terms[0]
      == vorlanix_mk_term2(fx.tm, VORLANIX_KIND_BV_MUL, values[0], values[0]));
  /* Untouched: the same handle with one more reference. */
  CHECK(terms[1] == t2);
  /* This gives back the reference added by the call. t2 must stay usable afterwards, since its
     first reference still stands. */
  vorlanix_term_release(terms[1]);
  CHECK(vorlanix_term_get_kind(t2) == VORLANIX_KIND_BV_NOT);
  EXPECT_NO_ABORT();
  /* Refusals leave the array as it was. */
  terms[0] = t1;
  terms[1] = t2;
  before[0] = t1;
  before[1] = t2;
  /* Array and count are both bad; the text shows that the array is tested first. */
  vorlanix_substitute_terms(0, NULL, 2, keys, values);
  EXPECT_CHECK(s_sig_sub_terms, "expected non-null object");
  vorlanix_substitute_terms(0, terms, 2, keys, values);
  EXPECT_CHECK(s_sig_sub_terms, "argument 'terms_size' must be > 0");
  vorlanix_substitute_terms(2, terms, 0, keys, values);
  EXPECT_CHECK(s_sig_sub_terms, "argument 'map_size' must be > 0");
  vorlanix_substitute_terms(2, terms, 2, NULL, values);
  EXPECT_CHECK(s_sig_sub_terms, "expected non-null object");
  vorlanix_substitute_terms(2, terms, 2, keys, NULL);
  EXPECT_CHECK(s_sig_sub_terms, "expected non-null object");
  keys[1] = fx.y;
  values[1] = fx.a;
  /* The first pair is valid and would change terms[0]. The comparison below thus shows that no
     element is rewritten before the whole map has been accepted. */
  vorlanix_substitute_terms(2, terms, 2, keys, values);
  EXPECT_PUBLIC("invalid term substitution, mismatching sorts: y -> a");
  CHECK(terms[0] == before[0] && terms[1] == before[1]);
  values[1] = NULL;
  vorlanix_substitute_terms(2, terms, 2, keys, values);
  EXPECT_CHECK(s_sig_sub_terms, "invalid term at index 1");
  /* A null map value and a null term give the same text, so the map is made valid again before the
     terms are tested. */
  values[1] = bv(&fx, fx.bv8, 4);
  /* Every element is tested: null, or of another manager. */
  terms[1] = NULL;
  vorlanix_substitute_terms(2, terms, 2, keys, values);
  EXPECT_CHECK(s_sig_sub_terms, "invalid term at index 1");
  terms[1] = fx.other_x;
  vorlanix_substitute_terms(2, terms, 2, keys, values);
  EXPECT_CHECK(s_sig_sub_terms, "mismatching term manager for term at index 1");
  /* terms[0] is valid and comes first, yet it must keep its handle when the element after it is
     refused. */
  CHECK(terms[0] == before[0] && terms[1] == fx.other_x);
  fixture_delete(&fx);
}
