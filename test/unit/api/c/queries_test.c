/* Sort and term queries and the values of value terms. */
#include <stdio.h>
#include <string.h>

#include "harness.h"
#include "tests.h"

/* Checks the term, sort and value queries of the C API on handles taken from a fixture. The
   predicate test crosses a table of function pointers with a table of terms, where a string per
   term lists the predicates that must hold. The other tests compare single queries with fixed
   answers or with text built locally. Each test creates its fixture, turns on abort recording,
   runs valid calls first and then refused ones, and matches a refusal's message right after the
   call that caused it. The fixture is deleted last, since the handles are used until then. */
typedef struct Predicate
{
  /* Points into the full function name, past the prefix: "vorlanix_term_is_bv" is stored as
     "is_bv". The same text is searched for in a row and used to rebuild the signature of the null
     check. */
  const char* name;
  bool (*test)(VorlanixTerm);
} Predicate;

/* The full names, so that a search finds every function. */
#define PRED(fun) {#fun + sizeof("vorlanix_term_") - 1, fun},
/* Name and pointer come from one macro argument, so they cannot drift apart. The prefix is 14
   characters and sizeof counts its terminator too, hence the - 1. A new predicate added here is
   tested against every row at once, so the rows where it holds must list it. */
static const Predicate s_predicates[] = {
    PRED(vorlanix_term_is_array) PRED(vorlanix_term_is_const) PRED(
        vorlanix_term_is_fun) PRED(vorlanix_term_is_var) PRED(vorlanix_term_is_value)
        PRED(vorlanix_term_is_bv_value) PRED(vorlanix_term_is_fp_value) PRED(
            vorlanix_term_is_rm_value) PRED(vorlanix_term_is_bool)
            PRED(vorlanix_term_is_bv) PRED(vorlanix_term_is_fp) PRED(
                vorlanix_term_is_rm) PRED(vorlanix_term_is_uninterpreted)
                PRED(vorlanix_term_is_true) PRED(vorlanix_term_is_false) PRED(
                    vorlanix_term_is_bv_value_zero)
                    PRED(vorlanix_term_is_bv_value_one) PRED(
                        vorlanix_term_is_bv_value_ones)
                        PRED(vorlanix_term_is_bv_value_min_signed) PRED(
                            vorlanix_term_is_bv_value_max_signed)
                            PRED(vorlanix_term_is_fp_value_pos_zero) PRED(
                                vorlanix_term_is_fp_value_neg_zero)
                                PRED(vorlanix_term_is_fp_value_pos_inf) PRED(
                                    vorlanix_term_is_fp_value_neg_inf)
                                    PRED(vorlanix_term_is_fp_value_nan) PRED(
                                        vorlanix_term_is_rm_value_rna)
                                        PRED(vorlanix_term_is_rm_value_rne) PRED(
                                            vorlanix_term_is_rm_value_rtn)
                                            PRED(vorlanix_term_is_rm_value_rtp) PRED(
                                                vorlanix_term_is_rm_value_rtz)
                                                PRED(vorlanix_term_is_indexed)};
#undef PRED

/* One term with its full expected outcome. A predicate not listed must be false, so an omission is
   a claim as well. */
typedef struct Row
{
  VorlanixTerm term;
  const char* holds; /* the predicates that hold, each followed by ' ' */
} Row;

/* Finds name as a whole word in the list. Searching "is_value is_bv_value is_bv " for "is_bv"
   first hits is_bv_value, which is followed by '_' and rejected, and then the last word, which is
   followed by ' ' and accepted. */
static bool
listed(const char* holds, const char* name)
{
  size_t n = strlen(name);
  const char* p;
  for (p = strstr(holds, name); p != NULL; p = strstr(p + 1, name))
  {
    /* The test for the start of the list comes first, so p[-1] is not read before the string. p[n]
       is at worst the terminator, which means that a last name without its trailing space would
       count as missing. */
    if ((p == holds || p[-1] == ' ') && p[n] == ' ') return true;
  }
  return false;
}

void
test_queries_term_predicates(void)
{
  Fixture fx = fixture_new();
  VorlanixSort u = vorlanix_mk_uninterpreted_sort(fx.tm, "U");
  /* The ROW lines below fill all 24 slots and the macro checks no bound, so a further row needs a
     larger array. */
  Row rows[24];
  size_t n = 0, i, j;
  record_aborts();
/* A comma expression, so that each use is one statement. n moves on only after both fields of the
   slot are set. */
#define ROW(t, h) rows[n].term = (t), rows[n].holds = (h), ++n
  ROW(vorlanix_mk_true(fx.tm), "is_value is_bool is_true ");
  ROW(vorlanix_mk_false(fx.tm), "is_value is_bool is_false ");
  ROW(fx.a, "is_const is_bool ");
  ROW(fx.x, "is_const is_bv ");
  /* A variable and a constant of the same sort differ in just is_var against is_const. */
  ROW(vorlanix_mk_var(fx.tm, fx.bv8, "v"), "is_var is_bv ");
  ROW(bv(&fx, fx.bv8, 0), "is_value is_bv_value is_bv is_bv_value_zero ");
  ROW(bv(&fx, fx.bv8, 1), "is_value is_bv_value is_bv is_bv_value_one ");
  /* In 8 bits, 255 is 11111111, 128 is 10000000 and 127 is 01111111. Each of them meets one
     special-value predicate and must fail the other four. */
  ROW(bv(&fx, fx.bv8, 255), "is_value is_bv_value is_bv is_bv_value_ones ");
  ROW(bv(&fx, fx.bv8, 128),
      "is_value is_bv_value is_bv is_bv_value_min_signed ");
  ROW(bv(&fx, fx.bv8, 127),
      "is_value is_bv_value is_bv is_bv_value_max_signed ");
  /* Width 1: 1 is one, all ones and the signed minimum at once. */
  ROW(bv(&fx, fx.bv1, 1),
      "is_value is_bv_value is_bv is_bv_value_one "
      "is_bv_value_ones is_bv_value_min_signed ");
  ROW(vorlanix_mk_fp_pos_zero(fx.tm, fx.fp16),
      "is_value is_fp_value is_fp is_fp_value_pos_zero ");
  ROW(vorlanix_mk_fp_neg_zero(fx.tm, fx.fp16),
      "is_value is_fp_value is_fp is_fp_value_neg_zero ");
  ROW(vorlanix_mk_fp_pos_inf(fx.tm, fx.fp16),
      "is_value is_fp_value is_fp is_fp_value_pos_inf ");
  ROW(vorlanix_mk_fp_neg_inf(fx.tm, fx.fp16),
      "is_value is_fp_value is_fp is_fp_value_neg_inf ");
  ROW(vorlanix_mk_fp_nan(fx.tm, fx.fp16),
      "is_value is_fp_value is_fp is_fp_value_nan ");
  /* A constant of floating-point sort: is_fp holds, but is_fp_value and the special-value
     predicates must not. */
  ROW(fx.f, "is_const is_fp ");
  ROW(vorlanix_mk_rm_value(fx.tm, VORLANIX_RM_RNA),
      "is_value is_rm_value is_rm is_rm_value_rna ");
  ROW(vorlanix_mk_rm_value(fx.tm, VORLANIX_RM_RNE),
      "is_value is_rm_value is_rm is_rm_value_rne ");
  ROW(vorlanix_mk_rm_value(fx.tm, VORLANIX_RM_RTN),
      "is_value is_rm_value is_rm is_rm_value_rtn ");
  ROW(vorlanix_mk_rm_value(fx.tm, VORLANIX_RM_RTP),
      "is_value is_rm_value is_rm is_rm_value_rtp ");
  ROW(vorlanix_mk_rm_value(fx.tm, VORLANIX_RM_RTZ),
      "is_value is_rm_value is_rm is_rm_value_rtz ");
  ROW(fx.m, "is_const is_array ");
  /* Bits 3 down to 0 of x. The two indices make the term indexed, and as an operator applied to a
     constant it is itself neither constant nor value. */
  ROW(vorlanix_mk_term1_indexed2(fx.tm, VORLANIX_KIND_BV_EXTRACT, fx.x, 3, 0),
      "is_bv is_indexed ");
#undef ROW
  /* Every row meets every predicate, 24 times 31 or 744 calls, so a predicate that holds too often
     is caught as well as one that holds too seldom. */
  for (i = 0; i < n; ++i)
  {
    for (j = 0; j < sizeof(s_predicates) / sizeof(s_predicates[0]); ++j)
    {
      bool expected = listed(rows[i].holds, s_predicates[j].name);
      if (s_predicates[j].test(rows[i].term) != expected)
      {
        /* The message names the predicate and the term, because file and line are the same for all
           pairs. snprintf cuts a long term to the buffer. */
        char what[256];
        snprintf(what, sizeof(what), "%s of %s", s_predicates[j].name,
                 vorlanix_term_to_string(rows[i].term));
        harness_fail(__FILE__, __LINE__, what);
      }
    }
  }
  /* No row lists is_fun or is_uninterpreted, so the loop sees them only as false. These two lines
     supply the cases where they hold. */
  CHECK(vorlanix_term_is_fun(fx.fn) && vorlanix_term_is_const(fx.fn));
  CHECK(vorlanix_term_is_uninterpreted(vorlanix_mk_const(fx.tm, u, NULL)));
  /* Stands before the null calls, which are meant to be refused. */
  EXPECT_NO_ABORT();
  /* Every predicate refuses a null term, with its own signature. */
  for (j = 0; j < sizeof(s_predicates) / sizeof(s_predicates[0]); ++j)
  {
    char sig[256];
    CHECK(!s_predicates[j].test(NULL));
    /* Puts the prefix back: "is_array" gives "bool vorlanix_term_is_array(VorlanixTerm)". */
    snprintf(sig, sizeof(sig), "bool vorlanix_term_%s(VorlanixTerm)",
             s_predicates[j].name);
    EXPECT_CHECK(sig, "invalid term");
  }
  fixture_delete(&fx);
}

/* Covers the sort accessors and predicates. A refused accessor returns 0 or NULL, which alone says
   little, so the message is matched too: a null argument is reported with the function's
   signature, a sort of the wrong kind with a plain text. */
void
test_queries_sorts(void)
{
  Fixture fx = fixture_new();
  VorlanixSort* domain;
  VorlanixSort u = vorlanix_mk_uninterpreted_sort(fx.tm, "U");
  size_t n = 0;
  record_aborts();
  CHECK(vorlanix_sort_bv_get_size(fx.bv8) == 8);
  CHECK(vorlanix_sort_fp_get_exp_size(fx.fp16) == 5);
  /* The significand size counts the hidden bit: 5 exponent bits and 11 here make 16 together with
     no separate sign bit, and only 10 significand digits are stored. */
  CHECK(vorlanix_sort_fp_get_sig_size(fx.fp16) == 11);
  CHECK(vorlanix_sort_fun_get_arity(fx.fun) == 2);
  /* Sorts are compared as handles, so the accessor has to return the very handle the fixture
     holds. */
  CHECK(vorlanix_sort_array_get_index(fx.arr) == fx.bv8);
  CHECK(vorlanix_sort_array_get_element(fx.arr) == fx.bv4);
  CHECK(vorlanix_sort_fun_get_codomain(fx.fun) == fx.bv4);
  domain = vorlanix_sort_fun_get_domain_sorts(fx.fun, &n);
  /* The domain keeps argument order and leaves out the codomain, so its length equals the arity. */
  CHECK(n == 2 && domain[0] == fx.bv8 && domain[1] == fx.bool_sort);
  CHECK(vorlanix_sort_is_array(fx.arr) && !vorlanix_sort_is_array(fx.bv8));
  /* A bit-vector of width 1 must not pass for a Boolean, although both have two values. */
  CHECK(vorlanix_sort_is_bool(fx.bool_sort) && !vorlanix_sort_is_bool(fx.bv1));
  CHECK(vorlanix_sort_is_bv(fx.bv1) && !vorlanix_sort_is_bv(fx.fp16));
  CHECK(vorlanix_sort_is_fp(fx.fp16) && !vorlanix_sort_is_fp(fx.rm_sort));
  CHECK(vorlanix_sort_is_fun(fx.fun) && !vorlanix_sort_is_fun(fx.arr));
  CHECK(vorlanix_sort_is_rm(fx.rm_sort) && !vorlanix_sort_is_rm(fx.fp16));
  CHECK(vorlanix_sort_is_uninterpreted(u)
        && !vorlanix_sort_is_uninterpreted(fx.bool_sort));
  /* Hashes are ids: equal for one sort, different for two. */
  CHECK(vorlanix_sort_hash(fx.bv8)
        == vorlanix_sort_hash(vorlanix_mk_bv_sort(fx.tm, 8)));
  CHECK(vorlanix_sort_hash(fx.bv8) != vorlanix_sort_hash(fx.bv4));
  EXPECT_NO_ABORT();
  /* 7 is no possible answer here; finding it again shows that a refused call leaves the count
     alone. */
  n = 7;
  CHECK(vorlanix_sort_fun_get_domain_sorts(fx.bv8, &n) == NULL && n == 7);
  EXPECT_PUBLIC("expected function sort");
  CHECK(vorlanix_sort_fun_get_domain_sorts(fx.fun, NULL) == NULL);
  EXPECT_CHECK(
      "vorlanix_sort_t** vorlanix_sort_fun_get_domain_sorts("
      "VorlanixSort, size_t*)",
      "expected non-null object");
  CHECK(vorlanix_sort_fun_get_arity(fx.bv8) == 0);
  EXPECT_PUBLIC("expected function sort");
  CHECK(vorlanix_sort_fp_get_exp_size(fx.bv8) == 0);
  EXPECT_PUBLIC("expected floating-point sort");
  CHECK(vorlanix_sort_fp_get_sig_size(NULL) == 0);
  EXPECT_CHECK("uint64_t vorlanix_sort_fp_get_sig_size(VorlanixSort)",
               "invalid sort");
  CHECK(vorlanix_sort_array_get_index(fx.bv8) == NULL);
  EXPECT_PUBLIC("expected array sort");
  CHECK(vorlanix_sort_array_get_element(NULL) == NULL);
  EXPECT_CHECK("vorlanix_sort_t* vorlanix_sort_array_get_element(VorlanixSort)",
               "invalid sort");
  CHECK(vorlanix_sort_fun_get_codomain(fx.arr) == NULL);
  EXPECT_PUBLIC("expected function sort");
  CHECK_STR(vorlanix_sort_get_uninterpreted_symbol(u), "U");
  CHECK(vorlanix_sort_get_uninterpreted_symbol(fx.bv8) == NULL);
  EXPECT_PUBLIC("expected uninterpreted sort");
  CHECK(vorlanix_sort_hash(NULL) == 0);
  EXPECT_CHECK("size_t vorlanix_sort_hash(VorlanixSort)", "invalid sort");
  CHECK(!vorlanix_sort_is_bv(NULL));
  EXPECT_CHECK("bool vorlanix_sort_is_bv(VorlanixSort)", "invalid sort");
  fixture_delete(&fx);
}

/* Covers the queries on terms, including those that pass through to the term's sort. Some answers
   are NULL without any refusal, so the valid part ends with a check that nothing was reported. */
void
test_queries_terms(void)
{
  Fixture fx = fixture_new();
  VorlanixSort* domain;
  uint64_t* idx;
  VorlanixTerm app;
  VorlanixTerm args[3];
  size_t n = 5;
  record_aborts();
  CHECK(vorlanix_term_get_sort(fx.x) == fx.bv8);
  CHECK(vorlanix_term_bv_get_size(fx.z) == 4);
  CHECK(vorlanix_term_fp_get_exp_size(fx.f) == 5);
  CHECK(vorlanix_term_fp_get_sig_size(fx.f) == 11);
  CHECK(vorlanix_term_fun_get_arity(fx.fn) == 2);
  CHECK(vorlanix_term_array_get_index_sort(fx.m) == fx.bv8);
  CHECK(vorlanix_term_array_get_element_sort(fx.m) == fx.bv4);
  CHECK(vorlanix_term_fun_get_codomain_sort(fx.fn) == fx.bv4);
  domain = vorlanix_term_fun_get_domain_sorts(fx.fn, &n);
  CHECK(n == 2 && domain[0] == fx.bv8 && domain[1] == fx.bool_sort);
  CHECK(vorlanix_term_get_kind(fx.x) == VORLANIX_KIND_CONSTANT);
  CHECK(vorlanix_term_get_kind(bv(&fx, fx.bv8, 3)) == VORLANIX_KIND_VALUE);
  /* The function is itself the first child of an application, so arity 2 needs three arguments. */
  args[0] = fx.fn;
  args[1] = fx.x;
  args[2] = fx.a;
  app = vorlanix_mk_term(fx.tm, VORLANIX_KIND_APPLY, 3, args);
  CHECK(vorlanix_term_get_kind(app) == VORLANIX_KIND_APPLY);
  CHECK(vorlanix_term_is_equal_sort(fx.x, fx.y));
  CHECK(!vorlanix_term_is_equal_sort(fx.x, fx.z));
  /* An application has the codomain of its function as its sort, here 4 bits like z. */
  CHECK(vorlanix_term_is_equal_sort(app, fx.z));
  CHECK(vorlanix_term_hash(fx.x) != vorlanix_term_hash(fx.y));
  /* A value has no symbol. NULL is a regular answer here, unlike the refused null term at the end
     of this test. */
  CHECK(vorlanix_term_get_symbol(bv(&fx, fx.bv8, 3)) == NULL);
  /* Starting from 5 shows that a valid query without results does write the count, as 0. */
  n = 5;
  idx = vorlanix_term_get_indices(fx.x, &n);
  CHECK(idx == NULL && n == 0);
  n = 5;
  CHECK(vorlanix_term_get_children(fx.x, &n) == NULL && n == 0);
  EXPECT_NO_ABORT();
  /* A refused call still has to return some kind, and the test pins it to this number. */
  CHECK(vorlanix_term_get_kind(NULL) == (VorlanixKind)100);
  EXPECT_CHECK("VorlanixKind vorlanix_term_get_kind(VorlanixTerm)",
               "invalid term");
  /* The second argument is checked as well, not just the first. */
  CHECK(!vorlanix_term_is_equal_sort(fx.x, NULL));
  EXPECT_CHECK("bool vorlanix_term_is_equal_sort(VorlanixTerm, VorlanixTerm)",
               "invalid term");
  CHECK(vorlanix_term_get_indices(fx.x, NULL) == NULL);
  EXPECT_CHECK("uint64_t* vorlanix_term_get_indices(VorlanixTerm, size_t*)",
               "expected non-null object");
  CHECK(vorlanix_term_get_children(NULL, &n) == NULL);
  EXPECT_CHECK(
      "vorlanix_term_t** vorlanix_term_get_children(VorlanixTerm, "
      "size_t*)",
      "invalid term");
  /* The term is valid but its sort does not fit, so the message speaks of the sort. */
  CHECK(vorlanix_term_fun_get_domain_sorts(fx.x, &n) == NULL);
  EXPECT_PUBLIC("expected function sort");
  CHECK(vorlanix_term_bv_get_size(fx.a) == 0);
  EXPECT_PUBLIC("expected bit-vector sort");
  CHECK(vorlanix_term_array_get_index_sort(fx.x) == NULL);
  EXPECT_PUBLIC("expected array sort");
  CHECK(vorlanix_term_fun_get_codomain_sort(NULL) == NULL);
  EXPECT_CHECK(
      "vorlanix_sort_t* vorlanix_term_fun_get_codomain_sort("
      "VorlanixTerm)",
      "invalid term");
  CHECK(vorlanix_term_hash(NULL) == 0);
  EXPECT_CHECK("size_t vorlanix_term_hash(VorlanixTerm)", "invalid term");
  CHECK(vorlanix_term_get_sort(NULL) == NULL);
  EXPECT_CHECK("vorlanix_sort_t* vorlanix_term_get_sort(VorlanixTerm)",
               "invalid term");
  CHECK(vorlanix_term_get_symbol(NULL) == NULL);
  EXPECT_CHECK("const char* vorlanix_term_get_symbol(VorlanixTerm)",
               "invalid term");
  fixture_delete(&fx);
}

/* The digits of v in base 2 with exactly `width` digits. */
static void
binary(uint64_t v, unsigned width, char* out)
{
  unsigned i;
  /* Most significant digit first: v = 5 and width 4 shift by 3, 2, 1 and 0 and give "0101". The
     shift is at most width - 1, so width 64 stays defined. out needs width + 1 characters. */
  for (i = 0; i < width; ++i)
    out[i] = (char)('0' + ((v >> (width - 1 - i)) & 1));
  out[width] = '\0';
}

/* Covers the text and the native values read back from value terms. Expected strings are built
   here without the library, so that a formatting error cannot confirm itself. */
void
test_queries_values(void)
{
  static const unsigned widths[] = {1, 3, 8, 13, 32, 63, 64};
  Fixture fx = fixture_new();
  const char *sign = NULL, *exp = NULL, *sig = NULL;
  uint64_t v = 0x9e3779b97f4a7c15ull;
  size_t i, k;
  record_aborts();
  /* Base 2 pads to the width of the sort, while bases 10 and 16 drop leading zeros. */
  CHECK_STR(vorlanix_term_value_get_str(bv(&fx, fx.bv4, 5)), "0101");
  CHECK_STR(vorlanix_term_value_get_str_fmt(bv(&fx, fx.bv4, 5), 10), "5");
  CHECK_STR(vorlanix_term_value_get_str_fmt(bv(&fx, fx.bv4, 5), 16), "5");
  /* Against the C library's own formatting. */
  for (i = 0; i < sizeof(widths) / sizeof(widths[0]); ++i)
  {
    VorlanixSort s = vorlanix_mk_bv_sort(fx.tm, widths[i]);
    for (k = 0; k < 8; ++k)
    {
      /* The longest text is 64 binary digits and the terminator, 65 characters. */
      char expected[80];
      /* Shifting a 64-bit number by 64 is undefined in C, so the full width has its own case.
         Width 3 gives 8 - 1 = 7. */
      uint64_t mask = widths[i] == 64 ? ~0ull : (1ull << widths[i]) - 1;
      uint64_t value = v & mask;
      VorlanixTerm t = vorlanix_mk_bv_value_uint64(fx.tm, s, value);
      /* Steps to the next test number. Unsigned arithmetic wraps modulo 2^64, and the fixed start
         makes each run use the same values. */
      v = v * 6364136223846793005ull + 1442695040888963407ull;
      binary(value, widths[i], expected);
      CHECK_STR(vorlanix_term_value_get_str(t), expected);
      /* The cast matches %llu on platforms where uint64_t is another type of the same size. */
      snprintf(expected, sizeof(expected), "%llu", (unsigned long long)value);
      CHECK_STR(vorlanix_term_value_get_str_fmt(t, 10), expected);
      snprintf(expected, sizeof(expected), "%llx", (unsigned long long)value);
      CHECK_STR(vorlanix_term_value_get_str_fmt(t, 16), expected);
    }
  }
  CHECK(vorlanix_term_value_get_bool(vorlanix_mk_true(fx.tm)));
  CHECK(!vorlanix_term_value_get_bool(vorlanix_mk_false(fx.tm)));
  CHECK_STR(vorlanix_term_value_get_str(vorlanix_mk_true(fx.tm)), "true");
  CHECK(vorlanix_term_value_get_rm(vorlanix_mk_rm_value(fx.tm, VORLANIX_RM_RTP))
        == VORLANIX_RM_RTP);
  CHECK(vorlanix_term_value_get_rm(vorlanix_mk_rm_value(fx.tm, VORLANIX_RM_RNE))
        == VORLANIX_RM_RNE);
  vorlanix_term_value_get_fp_ieee(vorlanix_mk_fp_neg_inf(fx.tm, fx.fp16), &sign,
                                  &exp, &sig, 2);
  CHECK_STR(sign, "1");
  CHECK_STR(exp, "11111");
  CHECK_STR(sig, "0000000000");
  /* The same 16 digits in one string: sign, exponent, then significand. */
  CHECK_STR(vorlanix_term_value_get_str(vorlanix_mk_fp_neg_inf(fx.tm, fx.fp16)),
            "1111110000000000");
  EXPECT_NO_ABORT();
  /* A refusal returns RNA, which is also a real mode. The valid calls above therefore use other
     modes, and only the message tells a refusal apart. */
  CHECK(vorlanix_term_value_get_rm(fx.x) == VORLANIX_RM_RNA);
  EXPECT_PUBLIC("expected rounding-mode value");
  CHECK(vorlanix_term_value_get_rm(NULL) == VORLANIX_RM_RNA);
  EXPECT_CHECK("VorlanixRoundingMode vorlanix_term_value_get_rm(VorlanixTerm)",
               "invalid term");
  CHECK(!vorlanix_term_value_get_bool(bv(&fx, fx.bv1, 1)));
  EXPECT_PUBLIC("expected boolean value");
  CHECK(!vorlanix_term_value_get_bool(NULL));
  EXPECT_CHECK("bool vorlanix_term_value_get_bool(VorlanixTerm)",
               "invalid term");
  /* Must stay right before the next two calls. A refused call hands back the previous text: 9 in
     base 7 would be "12", and a null term has no text at all. */
  CHECK_STR(vorlanix_term_value_get_str_fmt(bv(&fx, fx.bv8, 9), 10), "9");
  CHECK_STR(vorlanix_term_value_get_str_fmt(bv(&fx, fx.bv8, 9), 7), "9");
  EXPECT_PUBLIC_PREFIX("invalid base for string representations of values");
  CHECK_STR(vorlanix_term_value_get_str_fmt(NULL, 2), "9");
  EXPECT_CHECK(
      "const char* vorlanix_term_value_get_str_fmt(VorlanixTerm, "
      "uint8_t)",
      "invalid term");
  /* Each output location in order; none written on failure. */
  vorlanix_term_value_get_fp_ieee(fx.f, &sign, NULL, &sig, 2);
  /* f is not a value either, but the null output pointer is what gets reported. */
  EXPECT_CHECK(
      "void vorlanix_term_value_get_fp_ieee(VorlanixTerm, const "
      "char**, const char**, const char**, uint8_t)",
      "expected non-null object");
  /* sign still points at the text from the valid call, so it is cleared to make a write visible. */
  sign = NULL;
  vorlanix_term_value_get_fp_ieee(bv(&fx, fx.bv8, 1), &sign, &exp, &sig, 2);
  EXPECT_PUBLIC("expected floating-point term");
  CHECK(sign == NULL);
  fixture_delete(&fx);
}
