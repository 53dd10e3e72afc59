// The makers of values, constants, constant arrays and bound variables.
#include "api/c/makers.h"

using namespace vorx::capi;
using vorlanix::TermManager;
using TM = VorlanixTermManager;

namespace {

// As in the other C entry points, each text is passed to the checks of the function it spells out
// and must follow changes to that prototype.
constexpr Signature s_sig_true =
    "vorlanix_term_t* vorlanix_mk_true(VorlanixTermManager*)";
constexpr Signature s_sig_false =
    "vorlanix_term_t* vorlanix_mk_false(VorlanixTermManager*)";
constexpr Signature s_sig_bv_zero =
    "vorlanix_term_t* vorlanix_mk_bv_zero(VorlanixTermManager*, VorlanixSort)";
constexpr Signature s_sig_bv_one =
    "vorlanix_term_t* vorlanix_mk_bv_one(VorlanixTermManager*, VorlanixSort)";
constexpr Signature s_sig_bv_ones =
    "vorlanix_term_t* vorlanix_mk_bv_ones(VorlanixTermManager*, VorlanixSort)";
constexpr Signature s_sig_bv_min_signed =
    "vorlanix_term_t* vorlanix_mk_bv_min_signed(VorlanixTermManager*, "
    "VorlanixSort)";
constexpr Signature s_sig_bv_max_signed =
    "vorlanix_term_t* vorlanix_mk_bv_max_signed(VorlanixTermManager*, "
    "VorlanixSort)";
constexpr Signature s_sig_fp_pos_zero =
    "vorlanix_term_t* vorlanix_mk_fp_pos_zero(VorlanixTermManager*, "
    "VorlanixSort)";
constexpr Signature s_sig_fp_neg_zero =
    "vorlanix_term_t* vorlanix_mk_fp_neg_zero(VorlanixTermManager*, "
    "VorlanixSort)";
constexpr Signature s_sig_fp_pos_inf =
    "vorlanix_term_t* vorlanix_mk_fp_pos_inf(VorlanixTermManager*, "
    "VorlanixSort)";
constexpr Signature s_sig_fp_neg_inf =
    "vorlanix_term_t* vorlanix_mk_fp_neg_inf(VorlanixTermManager*, "
    "VorlanixSort)";
constexpr Signature s_sig_fp_nan =
    "vorlanix_term_t* vorlanix_mk_fp_nan(VorlanixTermManager*, VorlanixSort)";
constexpr Signature s_sig_bv_value =
    "vorlanix_term_t* vorlanix_mk_bv_value(VorlanixTermManager*, "
    "VorlanixSort, const char*, uint8_t)";
constexpr Signature s_sig_bv_value_uint64 =
    "vorlanix_term_t* vorlanix_mk_bv_value_uint64(VorlanixTermManager*, "
    "VorlanixSort, uint64_t)";
constexpr Signature s_sig_bv_value_int64 =
    "vorlanix_term_t* vorlanix_mk_bv_value_int64(VorlanixTermManager*, "
    "VorlanixSort, int64_t)";
constexpr Signature s_sig_fp_value =
    "vorlanix_term_t* vorlanix_mk_fp_value(VorlanixTermManager*, "
    "VorlanixTerm, VorlanixTerm, VorlanixTerm)";
constexpr Signature s_sig_fp_from_real =
    "vorlanix_term_t* vorlanix_mk_fp_from_real(VorlanixTermManager*, "
    "VorlanixSort, VorlanixTerm, const char*)";
constexpr Signature s_sig_fp_from_rational =
    "vorlanix_term_t* vorlanix_mk_fp_from_rational(VorlanixTermManager*, "
    "VorlanixSort, VorlanixTerm, const char*, const char*)";
constexpr Signature s_sig_rm_value =
    "vorlanix_term_t* vorlanix_mk_rm_value(VorlanixTermManager*, "
    "VorlanixRoundingMode)";
constexpr Signature s_sig_const =
    "vorlanix_term_t* vorlanix_mk_const(VorlanixTermManager*, VorlanixSort, "
    "const char*)";
constexpr Signature s_sig_const_array =
    "vorlanix_term_t* vorlanix_mk_const_array(VorlanixTermManager*, "
    "VorlanixSort, VorlanixTerm)";
constexpr Signature s_sig_var =
    "vorlanix_term_t* vorlanix_mk_var(VorlanixTermManager*, VorlanixSort, "
    "const char*)";

using SortMaker = vorlanix::Term (TermManager::*)(const vorlanix::Sort&);

/** The makers that take nothing but a sort. */
VorlanixTerm
of_sort(VorlanixTermManager* tm, VorlanixSort sort, Signature sig, SortMaker mk)
{
  // The check runs inside the callback, so make_term deals with its failure, and ahead of
  // import_sort, which dereferences the handle. The sort's count does not change: the caller still
  // holds the reference it came with and has to release it.
  return make_term(tm, sig, [&](TermManager& t) {
    check_sort(sort, sig);
    // The SortMaker type fixes the signature, so if TermManager overloads a maker's name, the
    // overload taking just a sort is chosen.
    return (t.*mk)(TM::import_sort(sort));
  });
}

}  // namespace

// Needs no sort, so make_term is called directly. The callback returns a C++ term, and make_term
// turns that into the handle the C program gets.
vorlanix_term_t*
vorlanix_mk_true(VorlanixTermManager* tm)
{
  return make_term(tm, s_sig_true, [](TermManager& t) { return t.mk_true(); });
}

vorlanix_term_t*
vorlanix_mk_false(VorlanixTermManager* tm)
{
  return make_term(tm, s_sig_false,
                   [](TermManager& t) { return t.mk_false(); });
}

// This and the makers down to vorlanix_mk_fp_nan differ only in the signature and the member
// function they pass. The two must be changed together, or a refusal would name the wrong C
// function.
vorlanix_term_t*
vorlanix_mk_bv_zero(VorlanixTermManager* tm, VorlanixSort sort)
{
  return of_sort(tm, sort, s_sig_bv_zero, &TermManager::mk_bv_zero);
}

vorlanix_term_t*
vorlanix_mk_bv_one(VorlanixTermManager* tm, VorlanixSort sort)
{
  return of_sort(tm, sort, s_sig_bv_one, &TermManager::mk_bv_one);
}

vorlanix_term_t*
vorlanix_mk_bv_ones(VorlanixTermManager* tm, VorlanixSort sort)
{
  return of_sort(tm, sort, s_sig_bv_ones, &TermManager::mk_bv_ones);
}

vorlanix_term_t*
vorlanix_mk_bv_min_signed(VorlanixTermManager* tm, VorlanixSort sort)
{
  return of_sort(tm, sort, s_sig_bv_min_signed, &TermManager::mk_bv_min_signed);
}

vorlanix_term_t*
vorlanix_mk_bv_max_signed(VorlanixTermManager* tm, VorlanixSort sort)
{
  return of_sort(tm, sort, s_sig_bv_max_signed, &TermManager::mk_bv_max_signed);
}

// The positive and the negative zero have separate makers because IEEE 754 tells them apart by
// their sign.
vorlanix_term_t*
vorlanix_mk_fp_pos_zero(VorlanixTermManager* tm, VorlanixSort sort)
{
  return of_sort(tm, sort, s_sig_fp_pos_zero, &TermManager::mk_fp_pos_zero);
}

vorlanix_term_t*
vorlanix_mk_fp_neg_zero(VorlanixTermManager* tm, VorlanixSort sort)
{
  return of_sort(tm, sort, s_sig_fp_neg_zero, &TermManager::mk_fp_neg_zero);
}

vorlanix_term_t*
vorlanix_mk_fp_pos_inf(VorlanixTermManager* tm, VorlanixSort sort)
{
  return of_sort(tm, sort, s_sig_fp_pos_inf, &TermManager::mk_fp_pos_inf);
}

vorlanix_term_t*
vorlanix_mk_fp_neg_inf(VorlanixTermManager* tm, VorlanixSort sort)
{
  return of_sort(tm, sort, s_sig_fp_neg_inf, &TermManager::mk_fp_neg_inf);
}

vorlanix_term_t*
vorlanix_mk_fp_nan(VorlanixTermManager* tm, VorlanixSort sort)
{
  return of_sort(tm, sort, s_sig_fp_nan, &TermManager::mk_fp_nan);
}

// Makes a value from its text in the given base. Only a null text is refused here; the digits and
// the base go to mk_bv_value as they are.
vorlanix_term_t*
vorlanix_mk_bv_value(VorlanixTermManager* tm, VorlanixSort sort,
                     const char* value, uint8_t base)
{
  return make_term(tm, s_sig_bv_value, [&](TermManager& t) {
    // The checks follow the order of the parameters, so when both the sort and the text are bad,
    // the refusal is about the sort.
    check_sort(sort, s_sig_bv_value);
    check_object(value, s_sig_bv_value);
    return t.mk_bv_value(TM::import_sort(sort), value, base);
  });
}

// The number is passed on at its full 64 bits, whatever the size of the sort; fitting it to the
// sort is left to the C++ maker.
vorlanix_term_t*
vorlanix_mk_bv_value_uint64(VorlanixTermManager* tm, VorlanixSort sort,
                            uint64_t value)
{
  return make_term(tm, s_sig_bv_value_uint64, [&](TermManager& t) {
    check_sort(sort, s_sig_bv_value_uint64);
    return t.mk_bv_value_uint64(TM::import_sort(sort), value);
  });
}

// Kept apart from the unsigned maker so that the sign reaches the C++ side: -1 arrives here as -1,
// but through the uint64_t parameter it would arrive as 18446744073709551615.
vorlanix_term_t*
vorlanix_mk_bv_value_int64(VorlanixTermManager* tm, VorlanixSort sort,
                           int64_t value)
{
  return make_term(tm, s_sig_bv_value_int64, [&](TermManager& t) {
    check_sort(sort, s_sig_bv_value_int64);
    return t.mk_bv_value_int64(TM::import_sort(sort), value);
  });
}

// Takes three terms and no sort. They have the same C type, so the compiler does not notice if the
// sign, exponent and significand are given in another order.
vorlanix_term_t*
vorlanix_mk_fp_value(VorlanixTermManager* tm, VorlanixTerm bv_sign,
                     VorlanixTerm bv_exponent, VorlanixTerm bv_significand)
{
  return make_term(tm, s_sig_fp_value, [&](TermManager& t) {
    // Each handle is checked before any is imported, because import_term reads through the
    // pointer.
    check_term(bv_sign, s_sig_fp_value);
    check_term(bv_exponent, s_sig_fp_value);
    check_term(bv_significand, s_sig_fp_value);
    return t.mk_fp_value(TM::import_term(bv_sign), TM::import_term(bv_exponent),
                         TM::import_term(bv_significand));
  });
}

// The rounding mode is a term here, such as one made by vorlanix_mk_rm_value, and not the enum.
vorlanix_term_t*
vorlanix_mk_fp_from_real(VorlanixTermManager* tm, VorlanixSort sort,
                         VorlanixTerm rm, const char* real)
{
  return make_term(tm, s_sig_fp_from_real, [&](TermManager& t) {
    check_sort(sort, s_sig_fp_from_real);
    check_term(rm, s_sig_fp_from_real);
    // Building a std::string from a null pointer is undefined, so the text is checked first.
    check_object(real, s_sig_fp_from_real);
    // The same C++ name serves three makers. The sort, the rounding mode and a single string
    // select the overload for a real.
    return t.mk_fp_value(TM::import_sort(sort), TM::import_term(rm),
                         std::string(real));
  });
}

// Works like vorlanix_mk_fp_from_real, but the number is given as two texts, numerator first. Only
// null is ruled out here for either of them.
vorlanix_term_t*
vorlanix_mk_fp_from_rational(VorlanixTermManager* tm, VorlanixSort sort,
                             VorlanixTerm rm, const char* num, const char* den)
{
  return make_term(tm, s_sig_fp_from_rational, [&](TermManager& t) {
    check_sort(sort, s_sig_fp_from_rational);
    check_term(rm, s_sig_fp_from_rational);
    check_object(num, s_sig_fp_from_rational);
    check_object(den, s_sig_fp_from_rational);
    // The second string is what separates this overload from the one for a real, so dropping it
    // would still compile and read the numerator alone.
    return t.mk_fp_value(TM::import_sort(sort), TM::import_term(rm),
                         std::string(num), std::string(den));
  });
}

vorlanix_term_t*
vorlanix_mk_rm_value(VorlanixTermManager* tm, VorlanixRoundingMode rm)
{
  return make_term(tm, s_sig_rm_value, [&](TermManager& t) {
    // A C enum parameter can carry a number that is no rounding mode, and the cast below would
    // pass it on unchanged, so the range has to be checked before it.
    check_rm(rm, s_sig_rm_value);
    return t.mk_rm_value(static_cast<vorlanix::RoundingMode>(rm));
  });
}

// The symbol is the one pointer here without a check_object: it goes to symbol_of as it is, null
// included, whereas a null text is refused by makers such as vorlanix_mk_bv_value.
vorlanix_term_t*
vorlanix_mk_const(VorlanixTermManager* tm, VorlanixSort sort,
                  const char* symbol)
{
  return make_term(tm, s_sig_const, [&](TermManager& t) {
    check_sort(sort, s_sig_const);
    return t.mk_const(TM::import_sort(sort), symbol_of(symbol));
  });
}

// The sort and the value are both only read, so their handles remain the caller's to release once
// the array is made.
vorlanix_term_t*
vorlanix_mk_const_array(VorlanixTermManager* tm, VorlanixSort sort,
                        VorlanixTerm value)
{
  return make_term(tm, s_sig_const_array, [&](TermManager& t) {
    check_sort(sort, s_sig_const_array);
    check_term(value, s_sig_const_array);
    return t.mk_const_array(TM::import_sort(sort), TM::import_term(value));
  });
}

// Takes the same arguments as vorlanix_mk_const but calls mk_var, so the two are easily mixed up;
// vorlanix_term_is_var and vorlanix_term_is_const tell their results apart.
vorlanix_term_t*
vorlanix_mk_var(VorlanixTermManager* tm, VorlanixSort sort, const char* symbol)
{
  return make_term(tm, s_sig_var, [&](TermManager& t) {
    check_sort(sort, s_sig_var);
    return t.mk_var(TM::import_sort(sort), symbol_of(symbol));
  });
}
