/* Sort and value makers: identity of equal results, symbols, values
 * against machine arithmetic, and every refusal in its order. */
#include <stdio.h>
#include <string.h>

#include "harness.h"
#include "tests.h"

/* Equality is tested on the handles themselves: asking one manager twice for the same sort must
   give the same pointer. The fixture's sorts are the reference, and the single expectation at the
   end covers the calls made after recording starts. */
void
test_makers_sorts(void)
{
  Fixture fx = fixture_new();
  /* The domain has one slot more than the arity used below, so that its last element can show
     whether the maker reads too far. */
  VorlanixSort domain[3], u1, u2, s;
  /* Without a callback an error prints its text and ends the process. Installing the recorder here
     lets the test go on and count errors; the fixture above is built before it is in place. */
  record_aborts();
  CHECK(vorlanix_mk_bv_sort(fx.tm, 8) == fx.bv8);
  /* The fixture has no sort of this width to compare with, so the width is read back instead. */
  CHECK(vorlanix_sort_bv_get_size(vorlanix_mk_bv_sort(fx.tm, 1000)) == 1000);
  /* Five exponent bits and eleven significand bits, where the eleven include the hidden bit. That
     makes 16 bits in the encoding. */
  CHECK(vorlanix_mk_fp_sort(fx.tm, 5, 11) == fx.fp16);
  CHECK(vorlanix_mk_rm_sort(fx.tm) == fx.rm_sort);
  /* The index and element handles are the fixture's own, so a composite sort is shared just as its
     parts are. */
  CHECK(vorlanix_mk_array_sort(fx.tm, fx.bv8, fx.bv4) == fx.arr);
  /* The order matters: the fixture built its function sort from the 8-bit sort first and the
     Boolean sort second. */
  domain[0] = fx.bv8;
  domain[1] = fx.bool_sort;
  /* A maker that read this element would refuse the call. The refusal table shows it: with arity 3
     and a null third element the error is "invalid sort at index 2". */
  domain[2] = NULL;
  /* Only the first arity elements are read. */
  CHECK(vorlanix_mk_fun_sort(fx.tm, 2, domain, fx.bv4) == fx.fun);
  /* Uninterpreted sorts are never shared. */
  u1 = vorlanix_mk_uninterpreted_sort(fx.tm, "U");
  /* The symbol is the same as the one before. What tells the two sorts apart is the call that made
     them, so callers must keep the handle and cannot get it back by name. */
  u2 = vorlanix_mk_uninterpreted_sort(fx.tm, "U");
  CHECK(u1 != u2);
  CHECK_STR(vorlanix_sort_get_uninterpreted_symbol(u1), "U");
  /* No symbol and an empty symbol are different cases. Null is reported back as null, while the
     empty text below comes back as an empty text, so a caller has to test for null before reading
     it. */
  s = vorlanix_mk_uninterpreted_sort(fx.tm, NULL);
  CHECK(vorlanix_sort_get_uninterpreted_symbol(s) == NULL);
  s = vorlanix_mk_uninterpreted_sort(fx.tm, "");
  CHECK_STR(vorlanix_sort_get_uninterpreted_symbol(s), "");
  /* Judges the whole sequence above at once. An error anywhere in it would show here with its last
     text, though not with the line of the call that raised it. */
  EXPECT_NO_ABORT();
  fixture_delete(&fx);
}

/* Builds the same number or constant along different routes and compares handles, so a wrong
   conversion shows up as two different pointers. The routes are machine integers, texts in three
   bases, the named special values and the parts of an encoding. */
void
test_makers_values(void)
{
  Fixture fx = fixture_new();
  uint64_t v;
  int64_t sv;
  /* Large enough for the longest text written here: a 64-bit number takes at most 20 decimal
     digits, and the signed values stay within three digits and a sign. */
  char text[80];
  /* As wide as the machine type, so each number of the loop fits and none is refused for its size. */
  VorlanixSort bv64 = vorlanix_mk_bv_sort(fx.tm, 64);
  record_aborts();
  /* The Boolean makers take no sort argument. The predicates confirm which of the two values came
     back. */
  CHECK(vorlanix_term_is_true(vorlanix_mk_true(fx.tm)));
  CHECK(vorlanix_term_is_false(vorlanix_mk_false(fx.tm)));
  /* Every notation of one number is one handle. */
  for (v = 1; v != 0 && v < UINT64_MAX / 3; v *= 3)
  {
    /* The numbers are the powers of three from 1 up to 3^39. The bound of a third of the largest
       value stops the loop before a product can wrap: 3^39 is still below it, 3^40 fits into 64
       bits but lies above it and ends the loop. */
    VorlanixTerm t = vorlanix_mk_bv_value_uint64(fx.tm, bv64, v);
    /* The cast matches the %llu format whatever type uint64_t stands for on the platform. */
    snprintf(text, sizeof(text), "%llu", (unsigned long long)v);
    CHECK(vorlanix_mk_bv_value(fx.tm, bv64, text, 10) == t);
    /* Writes hexadecimal digits without a leading 0x. For v = 27 the decimal text is "27" and this
       one is "1b", and both must lead back to the handle made from the integer. */
    snprintf(text, sizeof(text), "%llx", (unsigned long long)v);
    CHECK(vorlanix_mk_bv_value(fx.tm, bv64, text, 16) == t);
    /* The round trip: the value's own printed text is read back in base 2. For v = 27 that is a
       64-digit text ending in 11011, so the leading zeros have to be accepted as well. */
    CHECK(vorlanix_mk_bv_value(fx.tm, bv64, vorlanix_term_value_get_str(t), 2)
          == t);
  }
  /* Signed values in two's complement. */
  for (sv = -128; sv < 128; sv += 17)
  {
    /* Steps of 17 from -128 reach exactly 127 after fifteen steps. The sixteen values therefore
       include both ends of the signed 8-bit range as well as numbers of either sign between them. */
    VorlanixTerm t = vorlanix_mk_bv_value_int64(fx.tm, fx.bv8, sv);
    snprintf(text, sizeof(text), "%lld", (long long)sv);
    /* Converting a negative number to unsigned sets the upper bits too, and the mask keeps the low
       eight. For -128 this gives 128, for -111 it gives 145, and for 127 the number is unchanged. */
    CHECK(t == bv(&fx, fx.bv8, (uint64_t)sv & 0xff));
    /* Decimal text may carry a minus sign down to the signed minimum. The first text is "-128";
       the refusal table has "-129", which no longer fits into eight bits. */
    CHECK(vorlanix_mk_bv_value(fx.tm, fx.bv8, text, 10) == t);
  }
  /* From here on the named makers are compared with plain numbers, so the expected bit patterns
     can be read off directly: 0 is 00000000. */
  CHECK(vorlanix_mk_bv_zero(fx.tm, fx.bv8) == bv(&fx, fx.bv8, 0));
  CHECK(vorlanix_mk_bv_one(fx.tm, fx.bv8) == bv(&fx, fx.bv8, 1));
  /* Eight one bits are 2^8 - 1 = 255. */
  CHECK(vorlanix_mk_bv_ones(fx.tm, fx.bv8) == bv(&fx, fx.bv8, 255));
  /* The smallest signed number has only its top bit set: 10000000, which is 128 when read as
     unsigned and -128 when read as signed. */
  CHECK(vorlanix_mk_bv_min_signed(fx.tm, fx.bv8) == bv(&fx, fx.bv8, 128));
  /* The largest signed number has every bit but the top one set: 01111111, which is 127 either
     way. */
  CHECK(vorlanix_mk_bv_max_signed(fx.tm, fx.bv8) == bv(&fx, fx.bv8, 127));
  /* Floating point: the specials and their IEEE encodings. */
  CHECK(vorlanix_term_is_fp_value_pos_zero(
      vorlanix_mk_fp_pos_zero(fx.tm, fx.fp16)));
  /* The two zeros are equal in floating-point arithmetic but differ in their sign bit. Separate
     predicates are needed to see that the maker set the right sign. */
  CHECK(vorlanix_term_is_fp_value_neg_zero(
      vorlanix_mk_fp_neg_zero(fx.tm, fx.fp16)));
  CHECK(vorlanix_term_is_fp_value_pos_inf(
      vorlanix_mk_fp_pos_inf(fx.tm, fx.fp16)));
  CHECK(vorlanix_term_is_fp_value_neg_inf(
      vorlanix_mk_fp_neg_inf(fx.tm, fx.fp16)));
  /* Only the predicate is tested for NaN. Its encoding is not compared, because several bit
     patterns stand for NaN. */
  CHECK(vorlanix_term_is_fp_value_nan(vorlanix_mk_fp_nan(fx.tm, fx.fp16)));
  /* Builds a special value from its encoding: sign 1, an exponent of five one bits (31) and a zero
     fraction are negative infinity. The fraction has ten bits although the sort has eleven
     significand bits, because the hidden bit is not part of the encoding: 1 + 5 + 10 = 16. */
  CHECK(vorlanix_mk_fp_value(fx.tm, bv(&fx, fx.bv1, 1),
                             bv(&fx, vorlanix_mk_bv_sort(fx.tm, 5), 31),
                             bv(&fx, vorlanix_mk_bv_sort(fx.tm, 10), 0))
        == vorlanix_mk_fp_neg_inf(fx.tm, fx.fp16));
  /* 1.5 is 0 01111 1000000000; a third is rounded. */
  CHECK_STR(
      vorlanix_term_value_get_str(vorlanix_mk_fp_from_real(
          fx.tm, fx.fp16, vorlanix_mk_rm_value(fx.tm, VORLANIX_RM_RNE), "1.5")),
      "0011111000000000");
  /* 3/2 is 1.5 and is represented exactly, so no rounding takes place and the two notations must
     give one handle. With an inexact number the comparison would also depend on the rounding mode. */
  CHECK(
      vorlanix_mk_fp_from_rational(fx.tm, fx.fp16,
                                   vorlanix_mk_rm_value(fx.tm, VORLANIX_RM_RNE),
                                   "3", "2")
      == vorlanix_mk_fp_from_real(
          fx.tm, fx.fp16, vorlanix_mk_rm_value(fx.tm, VORLANIX_RM_RNE), "1.5"));
  /* One third has no finite binary form, so the rounding mode must show. With eleven significant
     bits the neighbours are 1365/4096 and 1366/4096. Rounding toward zero takes the lower one,
     rounding toward positive infinity takes the upper one, and the handles must differ. */
  CHECK(vorlanix_mk_fp_from_rational(
            fx.tm, fx.fp16, vorlanix_mk_rm_value(fx.tm, VORLANIX_RM_RTZ), "1",
            "3")
        != vorlanix_mk_fp_from_rational(
            fx.tm, fx.fp16, vorlanix_mk_rm_value(fx.tm, VORLANIX_RM_RTP), "1",
            "3"));
  /* Under a rounding mode that is no value: a choice among the roundings. */
  CHECK(vorlanix_term_get_kind(
            vorlanix_mk_fp_from_real(fx.tm, fx.fp16, fx.r, "0.1"))
        == VORLANIX_KIND_ITE);
  /* Passes the bare number 0, which fixes round-to-nearest-even as the first enumerator.
     Reordering the enumeration would fail here, while the named constant on the next lines would
     follow the change. */
  CHECK(vorlanix_term_is_rm_value_rne(vorlanix_mk_rm_value(fx.tm, 0)));
  CHECK(vorlanix_term_is_rm_value_rtz(
      vorlanix_mk_rm_value(fx.tm, VORLANIX_RM_RTZ)));
  /* None of the makers above may have reported an error, including those whose result was only
     compared with another result. Two calls that both failed would return equal nulls and pass
     their comparison, so this line is what rules that out. */
  EXPECT_NO_ABORT();
  /* None of the handles made in the loops is released singly. The managers are deleted while those
     references are still outstanding, which is a permitted order. */
  fixture_delete(&fx);
}

/* Constants and variables are the opposite case to values: two calls with the same sort and symbol
   must give two different terms. The test also fixes how symbols are handed back and which sorts a
   bound variable may have. */
void
test_makers_constants(void)
{
  Fixture fx = fixture_new();
  VorlanixTerm c1, c2, v1, v2, arr;
  record_aborts();
  c1 = vorlanix_mk_const(fx.tm, fx.bv8, "c");
  /* Sort and symbol repeat those of the line before. A caller who needs the same constant again
     has to keep its handle, since making it anew yields an unrelated term that merely prints
     alike. */
  c2 = vorlanix_mk_const(fx.tm, fx.bv8, "c");
  v1 = vorlanix_mk_var(fx.tm, fx.bv8, "v");
  v2 = vorlanix_mk_var(fx.tm, fx.bv8, "v");
  /* Handle identity is the test here too, but with the result reversed: equal pointers would mean
     that two declarations had been merged into one. */
  CHECK(c1 != c2 && v1 != v2);
  /* The two predicates exclude each other, so each one is tested on both kinds of term. A
     predicate that accepted any leaf would pass the positive half alone. */
  CHECK(vorlanix_term_is_const(c1) && !vorlanix_term_is_var(c1));
  CHECK(vorlanix_term_is_var(v1) && !vorlanix_term_is_const(v1));
  CHECK_STR(vorlanix_term_get_symbol(c1), "c");
  /* A term without a symbol is allowed, and its symbol is null rather than some generated text. */
  CHECK(vorlanix_term_get_symbol(vorlanix_mk_const(fx.tm, fx.bv8, NULL))
        == NULL);
  /* An empty symbol is kept as given. It must not turn into the null that stands for no symbol in
     the check before. */
  CHECK_STR(vorlanix_term_get_symbol(vorlanix_mk_const(fx.tm, fx.bv8, "")), "");
  /* Bound variables follow the same rule for a null symbol as constants do. */
  CHECK(vorlanix_term_get_symbol(vorlanix_mk_var(fx.tm, fx.bv8, NULL)) == NULL);
  /* Constants may be functions; bound variables may not. */
  CHECK(vorlanix_term_is_fun(vorlanix_mk_const(fx.tm, fx.fun, NULL)));
  /* The recording callback returns, so the refused call goes on to return null and the test can
     look at both the result and the error. The same function sort was accepted for a constant just
     above, so the refusal comes from the kind of term and not from the sort. */
  CHECK(vorlanix_mk_var(fx.tm, fx.fun, "g") == NULL);
  /* The signature is left open because the error comes from the C++ interface. Consuming the error
     here is also what allows the final expectation to demand an empty record. */
  EXPECT_PUBLIC("expected non-function sort");
  /* The value 3 is four bits wide because the array sort maps 8-bit indices to 4-bit elements. An
     8-bit value is refused, as the last row of the refusal table shows. */
  arr = vorlanix_mk_const_array(fx.tm, fx.arr, bv(&fx, fx.bv4, 3));
  CHECK(vorlanix_term_get_kind(arr) == VORLANIX_KIND_CONST_ARRAY);
  /* The sort of the new term is the very handle that was passed in, so it can be compared by
     pointer. */
  CHECK(vorlanix_term_get_sort(arr) == fx.arr);
  /* Covers the calls since the refused variable. The earlier ones were already judged by that
     expectation, which demanded exactly one error since recording began. */
  EXPECT_NO_ABORT();
  fixture_delete(&fx);
}

/* Every refusal of the makers, with what the call returns: each case runs
 * one call that must be refused with exactly the text given. */

typedef struct Refusal
{
  /* The name of the row's function as text. It is printed when the call returns something other
     than null, since the source line of the loop is the same for each row. */
  const char* what;
  /* Sort makers and term makers return different pointer types, so both are cast to void*. That is
     enough here, because the result is only compared with null. The call runs inside the loop and
     not when the table is set up, as the fixture does not exist until then. */
  void* (*call)(Fixture*);
  const char* sig; /* null: an error of the C++ interface */
  /* Compared whole, up to the final newline. For a row with a signature it follows that signature;
     for one without, it must be the complete reason after the signature, so a shortened message
     fails in either case. */
  const char* msg;
} Refusal;

/* Signature texts are compared character by character, so a change to a parameter type in the
   interface has to be repeated here. Three rows share this one. The first passes null for all
   three arguments and must be told about the manager; the next two show that a null index or a
   null element is reported as an invalid sort. */
#define SIG_ARRAY                                                  \
  "vorlanix_sort_t* vorlanix_mk_array_sort(VorlanixTermManager*, " \
  "VorlanixSort, VorlanixSort)"
/* The domain parameter appears as a pointer to handles. The rows fix this order: manager, domain
   pointer, domain elements, codomain. With arity 0 and a null domain the null pointer is reported,
   not the arity. The arity error needs a domain pointer that is valid, and it comes from the C++
   interface. */
#define SIG_FUN                                                            \
  "vorlanix_sort_t* vorlanix_mk_fun_sort(VorlanixTermManager*, uint64_t, " \
  "vorlanix_sort_t**, VorlanixSort)"
/* Used by the two rows where the sort or the text is null. The refusals of bases, digits and sizes
   come from the C++ interface, so their rows carry no signature. The row with a null sort has a
   null text as well and must name the sort. */
#define SIG_BV_VALUE                                                           \
  "vorlanix_term_t* vorlanix_mk_bv_value(VorlanixTermManager*, VorlanixSort, " \
  "const char*, uint8_t)"
/* Three rows pass null in turn for sign, exponent and significand, with a valid handle in the
   other places. These handles are constants and not values, which would be refused too, so the
   rows also show that the null checks come first. */
#define SIG_FP_VALUE                                                           \
  "vorlanix_term_t* vorlanix_mk_fp_value(VorlanixTermManager*, VorlanixTerm, " \
  "VorlanixTerm, VorlanixTerm)"
/* The rows move one argument further each time. All null after the manager gives "invalid sort";
   with a sort given, the null rounding mode gives "invalid term"; with both given, the null text
   is reported as a null object. */
#define SIG_REAL                                                     \
  "vorlanix_term_t* vorlanix_mk_fp_from_real(VorlanixTermManager*, " \
  "VorlanixSort, VorlanixTerm, const char*)"
/* Numerator and denominator are separate texts with separate checks. A null gives the same message
   for either one, while a malformed text is reported with the argument's name, 'num' or 'den'. */
#define SIG_RATIONAL                                                     \
  "vorlanix_term_t* vorlanix_mk_fp_from_rational(VorlanixTermManager*, " \
  "VorlanixSort, VorlanixTerm, const char*, const char*)"
/* With sort and value both null the sort is reported. The value's own null check is reached only
   once the sort is valid. Rows for a sort that is no array and for a value of the wrong width then
   reach the C++ interface. */
#define SIG_CONST_ARRAY                                             \
  "vorlanix_term_t* vorlanix_mk_const_array(VorlanixTermManager*, " \
  "VorlanixSort, VorlanixTerm)"
/* Usable only where a Fixture pointer named fx is in scope, which the functions made by CALL
   provide. It supplies a valid rounding mode, so that the check on a later argument is the one
   that fails. */
#define RNE vorlanix_mk_rm_value(fx->tm, VORLANIX_RM_RNE)

/* Makes one small function per refusal, so that the call is delayed until the loop runs it.
   CALL(bool_null_tm, vorlanix_mk_bool_sort(NULL)) defines bool_null_tm, which takes the fixture
   and returns the result as void*. The expression may use fx and file-level data, but no locals of
   the test. */
#define CALL(id, expr)         \
  static void* id(Fixture* fx) \
  {                            \
    return (void*)(expr);      \
  }

/* Kept at file level because the functions below receive nothing but the fixture. The handles
   exist only at run time, so the test fills the array before it runs the first row. The null
   element sits last, at index 2, to show that the reported index is the position of the bad
   element. */
static VorlanixSort s_domain_null2[3];
/* A valid domain of one sort for the rows that must get past the domain checks and fail on the
   arity or the codomain. It has to be filled before those rows run, or they would report its null
   element instead. */
static VorlanixSort s_domain_ok[1];

/* Each call gives valid arguments up to the one under test, and some leave later ones wrong to
   prove the order of checks. The text makers show it in steps: a Boolean sort with empty text and
   base 7 reports the sort, a good sort with the same text and base reports the empty text, and
   "12" in base 7 at last reports the base. The limits are tested just outside: "256" and "-129"
   for eight bits. A new function here takes effect only with a row in the table below. */
CALL(array_null_tm, vorlanix_mk_array_sort(NULL, NULL, NULL))
CALL(array_null_index, vorlanix_mk_array_sort(fx->tm, NULL, NULL))
CALL(array_null_element, vorlanix_mk_array_sort(fx->tm, fx->bv8, NULL))
CALL(array_array_index, vorlanix_mk_array_sort(fx->tm, fx->arr, fx->bv8))
CALL(array_other_index, vorlanix_mk_array_sort(fx->tm, fx->other_bv8, fx->bv8))
CALL(array_other_element,
     vorlanix_mk_array_sort(fx->tm, fx->bv8, fx->other_bv8))
CALL(bool_null_tm, vorlanix_mk_bool_sort(NULL))
CALL(rm_null_tm, vorlanix_mk_rm_sort(NULL))
CALL(bv_null_tm, vorlanix_mk_bv_sort(NULL, 8))
CALL(bv_zero_width, vorlanix_mk_bv_sort(fx->tm, 0))
CALL(fp_null_tm, vorlanix_mk_fp_sort(NULL, 5, 11))
CALL(fp_exp_1, vorlanix_mk_fp_sort(fx->tm, 1, 11))
CALL(fp_sig_1, vorlanix_mk_fp_sort(fx->tm, 5, 1))
CALL(fun_null_tm, vorlanix_mk_fun_sort(NULL, 1, NULL, NULL))
CALL(fun_null_domain, vorlanix_mk_fun_sort(fx->tm, 0, NULL, fx->bv8))
CALL(fun_null_element, vorlanix_mk_fun_sort(fx->tm, 3, s_domain_null2, NULL))
CALL(fun_null_codomain, vorlanix_mk_fun_sort(fx->tm, 1, s_domain_ok, NULL))
CALL(fun_arity_0, vorlanix_mk_fun_sort(fx->tm, 0, s_domain_ok, fx->bv8))
CALL(fun_other_domain, vorlanix_mk_fun_sort(fx->tm, 1, &fx->other_bv8, fx->bv8))
CALL(fun_other_codomain,
     vorlanix_mk_fun_sort(fx->tm, 1, s_domain_ok, fx->other_bv8))
CALL(uninterpreted_null_tm, vorlanix_mk_uninterpreted_sort(NULL, "U"))
CALL(true_null_tm, vorlanix_mk_true(NULL))
CALL(false_null_tm, vorlanix_mk_false(NULL))
CALL(zero_null_sort, vorlanix_mk_bv_zero(fx->tm, NULL))
CALL(zero_bool, vorlanix_mk_bv_zero(fx->tm, fx->bool_sort))
CALL(zero_other, vorlanix_mk_bv_zero(fx->tm, fx->other_bv8))
CALL(one_bool, vorlanix_mk_bv_one(fx->tm, fx->bool_sort))
CALL(ones_null_tm, vorlanix_mk_bv_ones(NULL, fx->bv8))
CALL(min_signed_fp, vorlanix_mk_bv_min_signed(fx->tm, fx->fp16))
CALL(max_signed_null_sort, vorlanix_mk_bv_max_signed(fx->tm, NULL))
CALL(pos_zero_bv, vorlanix_mk_fp_pos_zero(fx->tm, fx->bv8))
CALL(neg_zero_null_sort, vorlanix_mk_fp_neg_zero(fx->tm, NULL))
CALL(pos_inf_null_tm, vorlanix_mk_fp_pos_inf(NULL, fx->fp16))
CALL(neg_inf_bool, vorlanix_mk_fp_neg_inf(fx->tm, fx->bool_sort))
CALL(nan_other, vorlanix_mk_fp_nan(fx->other, fx->fp16))
CALL(value_null_sort, vorlanix_mk_bv_value(fx->tm, NULL, NULL, 2))
CALL(value_null_text, vorlanix_mk_bv_value(fx->tm, fx->bv8, NULL, 2))
CALL(value_bool, vorlanix_mk_bv_value(fx->tm, fx->bool_sort, "", 7))
CALL(value_empty, vorlanix_mk_bv_value(fx->tm, fx->bv8, "", 7))
CALL(value_base_7, vorlanix_mk_bv_value(fx->tm, fx->bv8, "12", 7))
CALL(value_binary_digits, vorlanix_mk_bv_value(fx->tm, fx->bv8, "102", 2))
CALL(value_decimal_digits, vorlanix_mk_bv_value(fx->tm, fx->bv8, "1a", 10))
CALL(value_hex_digits, vorlanix_mk_bv_value(fx->tm, fx->bv8, "fg", 16))
CALL(value_too_big, vorlanix_mk_bv_value(fx->tm, fx->bv8, "256", 10))
CALL(value_too_small, vorlanix_mk_bv_value(fx->tm, fx->bv8, "-129", 10))
CALL(value_other, vorlanix_mk_bv_value(fx->tm, fx->other_bv8, "1", 10))
CALL(uint64_null_sort, vorlanix_mk_bv_value_uint64(fx->tm, NULL, 1))
CALL(int64_too_small, vorlanix_mk_bv_value_int64(fx->tm, fx->bv8, -129))
CALL(int64_bool, vorlanix_mk_bv_value_int64(fx->tm, fx->bool_sort, 0))
CALL(fp_value_null_sign, vorlanix_mk_fp_value(fx->tm, NULL, fx->x, fx->x))
CALL(fp_value_null_exp, vorlanix_mk_fp_value(fx->tm, fx->x, NULL, fx->x))
CALL(fp_value_null_sig, vorlanix_mk_fp_value(fx->tm, fx->x, fx->x, NULL))
CALL(fp_value_not_value, vorlanix_mk_fp_value(fx->tm, fx->x, fx->x, fx->x))
CALL(fp_value_sign_size,
     vorlanix_mk_fp_value(fx->tm, bv(fx, fx->bv4, 0), bv(fx, fx->bv4, 0),
                          bv(fx, fx->bv4, 0)))
CALL(fp_value_exp_size,
     vorlanix_mk_fp_value(fx->tm, bv(fx, fx->bv1, 0), bv(fx, fx->bv1, 0),
                          bv(fx, fx->bv4, 0)))
CALL(real_null_sort, vorlanix_mk_fp_from_real(fx->tm, NULL, NULL, NULL))
CALL(real_null_rm, vorlanix_mk_fp_from_real(fx->tm, fx->fp16, NULL, NULL))
CALL(real_null_text, vorlanix_mk_fp_from_real(fx->tm, fx->fp16, RNE, NULL))
CALL(real_bv_sort, vorlanix_mk_fp_from_real(fx->tm, fx->bv8, RNE, "1.0"))
CALL(real_bv_rm, vorlanix_mk_fp_from_real(fx->tm, fx->fp16, fx->x, "1.0"))
CALL(real_bad_text, vorlanix_mk_fp_from_real(fx->tm, fx->fp16, RNE, "1.x"))
CALL(rational_null_num,
     vorlanix_mk_fp_from_rational(fx->tm, fx->fp16, RNE, NULL, "1"))
CALL(rational_null_den,
     vorlanix_mk_fp_from_rational(fx->tm, fx->fp16, RNE, "1", NULL))
CALL(rational_bad_num,
     vorlanix_mk_fp_from_rational(fx->tm, fx->fp16, RNE, "x", "1"))
CALL(rational_bad_den,
     vorlanix_mk_fp_from_rational(fx->tm, fx->fp16, RNE, "1", "y"))
CALL(rm_null_tm_value, vorlanix_mk_rm_value(NULL, VORLANIX_RM_RNE))
CALL(const_null_sort, vorlanix_mk_const(fx->tm, NULL, "c"))
CALL(const_other, vorlanix_mk_const(fx->tm, fx->other_bv8, "c"))
CALL(var_null_tm, vorlanix_mk_var(NULL, NULL, "v"))
CALL(var_other, vorlanix_mk_var(fx->tm, fx->other_bv8, "v"))
CALL(const_array_null_sort, vorlanix_mk_const_array(fx->tm, NULL, NULL))
CALL(const_array_null_value, vorlanix_mk_const_array(fx->tm, fx->arr, NULL))
CALL(const_array_not_array, vorlanix_mk_const_array(fx->tm, fx->bv8, fx->z))
CALL(const_array_element, vorlanix_mk_const_array(fx->tm, fx->arr, fx->x))

#define OWN(id, sig, msg) {#id, id, sig, msg},
#define PUB(id, msg) {#id, id, NULL, msg},
#define SIG_SORT(name) \
  "vorlanix_sort_t* vorlanix_mk_" name "(VorlanixTermManager*"
static const Refusal s_refusals[] = {
    OWN(array_null_tm, SIG_ARRAY, "expected non-null object") OWN(
        array_null_index, SIG_ARRAY,
        "invalid sort") OWN(array_null_element, SIG_ARRAY,
                            "invalid sort") PUB(array_array_index,
                                                "array sorts not supported as "
                                                "index sort of array")
        PUB(array_other_index, "mismatching term manager for index sort") PUB(
            array_other_element,
            "mismatching term manager for element sort") OWN(bool_null_tm,
                                                             "vorlanix_sort_t* "
                                                             "vorlanix_mk_bool_"
                                                             "sort("
                                                             "VorlanixTermManag"
                                                             "er*)",
                                                             "expected "
                                                             "non-null object")
            OWN(rm_null_tm,
                "vorlanix_sort_t* vorlanix_mk_rm_sort(VorlanixTermManager*)",
                "expected non-null object") OWN(bv_null_tm,
                                                "vorlanix_sort_t* "
                                                "vorlanix_mk_bv_sort("
                                                "VorlanixTermManager*, "
                                                "uint64_t)",
                                                "expected non-null object")
                PUB(bv_zero_width, "argument 'size' must be > 0") OWN(
                    fp_null_tm,
                    "vorlanix_sort_t* "
                    "vorlanix_mk_fp_sort(VorlanixTermManager*, uint64_t, "
                    "uint64_t)",
                    "expected non-null object") PUB(fp_exp_1,
                                                    "argument 'exp_size' must "
                                                    "be > 1") PUB(fp_sig_1,
                                                                  "argument "
                                                                  "'sig_size' "
                                                                  "must be > 1")
                    OWN(fun_null_tm, SIG_FUN, "expected non-null object") OWN(
                        fun_null_domain, SIG_FUN,
                        "expected non-null object") OWN(fun_null_element,
                                                        SIG_FUN,
                                                        "invalid sort at index "
                                                        "2") OWN(fun_null_codomain,
                                                                 SIG_FUN,
                                                                 "invalid sort")
                        PUB(fun_arity_0, "function arity must be > 0") PUB(
                            fun_other_domain,
                            "mismatching term manager for domain sort at index "
                            "0") PUB(fun_other_codomain,
                                     "mismatching term manager for codomain "
                                     "sort") OWN(uninterpreted_null_tm,
                                                 "vorlanix_sort_t* "
                                                 "vorlanix_mk_uninterpreted_"
                                                 "sort(VorlanixTermManager*, "
                                                 "const char*)",
                                                 "expected non-null object")
                            OWN(true_null_tm,
                                "vorlanix_term_t* "
                                "vorlanix_mk_true(VorlanixTermManager*)",
                                "expected non-null object") OWN(false_null_tm,
                                                                "vorlanix_term_"
                                                                "t* "
                                                                "vorlanix_mk_"
                                                                "false("
                                                                "VorlanixTermMa"
                                                                "nager*)",
                                                                "expected "
                                                                "non-null "
                                                                "object")
                                OWN(zero_null_sort,
                                    "vorlanix_term_t* "
                                    "vorlanix_mk_bv_zero(VorlanixTermManager*, "
                                    "VorlanixSort)",
                                    "invalid sort") PUB(zero_bool,
                                                        "expected bit-vector "
                                                        "sort") PUB(zero_other,
                                                                    "mismatchin"
                                                                    "g term "
                                                                    "manager "
                                                                    "for "
                                                                    "bit-"
                                                                    "vector "
                                                                    "sort")
                                    PUB(one_bool, "expected bit-vector sort") OWN(
                                        ones_null_tm,
                                        "vorlanix_term_t* "
                                        "vorlanix_mk_bv_ones("
                                        "VorlanixTermManager*, VorlanixSort)",
                                        "expected non-null object") PUB(min_signed_fp,
                                                                        "expect"
                                                                        "ed "
                                                                        "bit-"
                                                                        "vector"
                                                                        " sort")
                                        OWN(max_signed_null_sort,
                                            "vorlanix_term_t* "
                                            "vorlanix_mk_bv_max_signed("
                                            "VorlanixTermManager*, "
                                            "VorlanixSort)",
                                            "invalid sort") PUB(pos_zero_bv,
                                                                "expected "
                                                                "floating-"
                                                                "point sort")
                                            OWN(neg_zero_null_sort,
                                                "vorlanix_term_t* "
                                                "vorlanix_mk_fp_neg_zero("
                                                "VorlanixTermManager*, "
                                                "VorlanixSort)",
                                                "invalid sort")
                                                OWN(pos_inf_null_tm,
                                                    "vorlanix_term_t* "
                                                    "vorlanix_mk_fp_pos_inf("
                                                    "VorlanixTermManager*, "
                                                    "VorlanixSort)",
                                                    "expected non-null object") PUB(neg_inf_bool,
                                                                                    "expected floating-point sort") PUB(nan_other,
                                                                                                                        "mismatching term manager for floating-point sort") OWN(value_null_sort,
                                                                                                                                                                                SIG_BV_VALUE,
                                                                                                                                                                                "invalid sort") OWN(value_null_text,
                                                                                                                                                                                                    SIG_BV_VALUE,
                                                                                                                                                                                                    "expected non-null object") PUB(value_bool,
                                                                                                                                                                                                                                    "expected bit-vector sort") PUB(value_empty,
                                                                                                                                                                                                                                                                    "argument 'value' must not be an empty string") PUB(value_base_7,
                                                                                                                                                                                                                                                                                                                        "invalid base for string representations of values (must be 2 for binary, 10 for decimalor 16 for hexadecimal), is '7'") PUB(value_binary_digits,
                                                                                                                                                                                                                                                                                                                                                                                                                                                     "invalid binary string") PUB(value_decimal_digits,
                                                                                                                                                                                                                                                                                                                                                                                                                                                                                  "invalid decimal string") PUB(value_hex_digits,
                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                "invalid hexadecimal string") PUB(value_too_big,
                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                  "value '256' does not fit into a bit-vector of size '8'") PUB(value_too_small,
                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                "value '-129' does not fit into a bit-vector of size '8'") PUB(value_other,
                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                               "mismatching term manager for bit-vector sort") OWN(uint64_null_sort,
                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                   "vorlanix_term_t* vorlanix_mk_bv_value_uint64(VorlanixTermManager*, VorlanixSort, uint64_t)",
                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                   "invalid sort") PUB(int64_too_small,
                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                       "value '-129' does not fit into a bit-vector of size '8'") PUB(int64_bool,
                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                      "expected bit-vector sort") OWN(fp_value_null_sign,
                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                      SIG_FP_VALUE,
                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                      "invalid term") OWN(fp_value_null_exp,
                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                          SIG_FP_VALUE,
                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                          "invalid term")
                                                    OWN(fp_value_null_sig,
                                                        SIG_FP_VALUE,
                                                        "invalid term") PUB(fp_value_not_value,
                                                                            "ex"
                                                                            "pe"
                                                                            "ct"
                                                                            "ed"
                                                                            " b"
                                                                            "it"
                                                                            "-v"
                                                                            "ec"
                                                                            "to"
                                                                            "r "
                                                                            "va"
                                                                            "lu"
                                                                            "e") PUB(fp_value_sign_size,
                                                                                     "invalid bit-vector size for argument 'bv_sign', expected size 1") PUB(fp_value_exp_size,
                                                                                                                                                            "invalid bit-vector size for argument 'bv_exponent', expected size > 1") OWN(real_null_sort,
                                                                                                                                                                                                                                         SIG_REAL,
                                                                                                                                                                                                                                         "invalid sort") OWN(real_null_rm,
                                                                                                                                                                                                                                                             SIG_REAL,
                                                                                                                                                                                                                                                             "invalid term")
                                                        OWN(real_null_text,
                                                            SIG_REAL,
                                                            "expected non-null "
                                                            "object") PUB(real_bv_sort,
                                                                          "expe"
                                                                          "cted"
                                                                          " flo"
                                                                          "atin"
                                                                          "g-"
                                                                          "poin"
                                                                          "t "
                                                                          "sor"
                                                                          "t") PUB(real_bv_rm,
                                                                                   "expected rounding-mode term") PUB(real_bad_text,
                                                                                                                      "invalid real string")
                                                            OWN(rational_null_num,
                                                                SIG_RATIONAL,
                                                                "expected "
                                                                "non-null "
                                                                "object") OWN(rational_null_den,
                                                                              SIG_RATIONAL,
                                                                              "expected non-null object")
                                                                PUB(rational_bad_num,
                                                                    "invalid "
                                                                    "real "
                                                                    "string "
                                                                    "for "
                                                                    "argument "
                                                                    "'num'") PUB(rational_bad_den,
                                                                                 "invalid real string for argument 'den'")
                                                                    OWN(rm_null_tm_value,
                                                                        "vorlan"
                                                                        "ix_"
                                                                        "term_"
                                                                        "t* "
                                                                        "vorlan"
                                                                        "ix_mk_"
                                                                        "rm_"
                                                                        "value("
                                                                        "Vorlan"
                                                                        "ixTerm"
                                                                        "Manage"
                                                                        "r*, "
                                                                        "Vorlan"
                                                                        "ixRoun"
                                                                        "dingMo"
                                                                        "de)",
                                                                        "expect"
                                                                        "ed "
                                                                        "non-"
                                                                        "null "
                                                                        "objec"
                                                                        "t") OWN(const_null_sort,
                                                                                 "vorlanix_term_t* vorlanix_mk_const(VorlanixTermManager*, VorlanixSort, const char*)",
                                                                                 "invalid sort") PUB(const_other,
                                                                                                     "mismatching term manager for sort")
                                                                        OWN(var_null_tm,
                                                                            "vo"
                                                                            "rl"
                                                                            "an"
                                                                            "ix"
                                                                            "_t"
                                                                            "er"
                                                                            "m_"
                                                                            "t*"
                                                                            " v"
                                                                            "or"
                                                                            "la"
                                                                            "ni"
                                                                            "x_"
                                                                            "mk"
                                                                            "_v"
                                                                            "ar"
                                                                            "(V"
                                                                            "or"
                                                                            "la"
                                                                            "ni"
                                                                            "xT"
                                                                            "er"
                                                                            "mM"
                                                                            "an"
                                                                            "ag"
                                                                            "er"
                                                                            "*,"
                                                                            " V"
                                                                            "or"
                                                                            "la"
                                                                            "ni"
                                                                            "xS"
                                                                            "or"
                                                                            "t,"
                                                                            " c"
                                                                            "on"
                                                                            "st"
                                                                            " c"
                                                                            "ha"
                                                                            "r*"
                                                                            ")",
                                                                            "ex"
                                                                            "pe"
                                                                            "ct"
                                                                            "ed"
                                                                            " n"
                                                                            "on"
                                                                            "-n"
                                                                            "ul"
                                                                            "l "
                                                                            "ob"
                                                                            "je"
                                                                            "c"
                                                                            "t") PUB(var_other,
                                                                                     "mismatching term manager for sort")
                                                                            OWN(const_array_null_sort,
                                                                                SIG_CONST_ARRAY,
                                                                                "invalid sort")
                                                                                OWN(const_array_null_value,
                                                                                    SIG_CONST_ARRAY,
                                                                                    "invalid term")
                                                                                    PUB(const_array_not_array,
                                                                                        "sort of constant array is not an array sort")
                                                                                        PUB(const_array_element,
                                                                                            "sort of constant array element does not match given array sort")};

/* Runs the table against one shared fixture. Each row must return null and deliver exactly one
   error, and the expectation clears the record for the next row. Rows must therefore leave the
   fixture as they found it, and a row that delivers no error or two fails by itself without
   disturbing its neighbours. */
void
test_makers_refusals(void)
{
  Fixture fx = fixture_new();
  size_t i;
  /* Must precede the loop: without the recorder the first refusal would end the process. */
  record_aborts();
  /* Two valid sorts come first, so the check has to walk past them before it meets the null at
     index 2. These arrays must be filled before the loop, because the rows read them when they are
     called. */
  s_domain_null2[0] = fx.bv8;
  s_domain_null2[1] = fx.bv4;
  /* Static storage starts out null already. Writing it states the condition that the row depends
     on, next to the elements that are valid. */
  s_domain_null2[2] = NULL;
  /* A sort of the fixture's first manager, the one the rows pass in. A sort from the second
     manager would be refused for its owner before the codomain is looked at. */
  s_domain_ok[0] = fx.bv8;
  /* The count comes from the table itself, so an added row is run without a change here. */
  for (i = 0; i < sizeof(s_refusals) / sizeof(s_refusals[0]); ++i)
  {
    const Refusal* r = &s_refusals[i];
    /* Reports the row's name directly. CHECK would print the condition's source text, which is the
       same for each row and would not tell which one failed. The loop goes on to the error text
       even when the result was wrong. */
    if (r->call(&fx) != NULL) harness_fail(__FILE__, __LINE__, r->what);
    /* A signature marks an error raised by the C layer's own checks, and then signature and
       message must both match. Without one the error comes from the C++ interface. */
    if (r->sig != NULL)
    {
      /* A failure here is reported with this line for any row. The expected text that is printed
         along with it, with signature and message, identifies the call. */
      EXPECT_CHECK(r->sig, r->msg);
    }
    else
    {
      /* Leaves the signature open and matches the reason up to the end of the text. Several rows
         share a reason, such as "expected bit-vector sort", so the printed reason alone may not
         single out the row. */
      EXPECT_PUBLIC(r->msg);
    }
  }
  /* No final check for stray errors is needed, since each row's expectation has already judged and
     cleared the record. */
  fixture_delete(&fx);
}
