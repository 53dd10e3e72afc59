// The seven sort makers.
#include <vector>

#include "api/c/makers.h"

using namespace vorx::capi;
using vorlanix::TermManager;
using TM = VorlanixTermManager;

namespace {

// Builds sorts for C callers by handing make_sort a manager, a signature for error messages and a
// lambda that calls the matching maker of the public term manager. Handles among the arguments are
// tested inside the lambda and then unwrapped with import_sort. Numeric sizes pass through
// untested by this layer. Nothing is kept between calls.
constexpr Signature s_sig_array =
    "vorlanix_sort_t* vorlanix_mk_array_sort(VorlanixTermManager*, "
    "VorlanixSort, VorlanixSort)";
constexpr Signature s_sig_bool =
    "vorlanix_sort_t* vorlanix_mk_bool_sort(VorlanixTermManager*)";
constexpr Signature s_sig_bv =
    "vorlanix_sort_t* vorlanix_mk_bv_sort(VorlanixTermManager*, uint64_t)";
constexpr Signature s_sig_fp =
    "vorlanix_sort_t* vorlanix_mk_fp_sort(VorlanixTermManager*, uint64_t, "
    "uint64_t)";
constexpr Signature s_sig_fun =
    "vorlanix_sort_t* vorlanix_mk_fun_sort(VorlanixTermManager*, uint64_t, "
    "vorlanix_sort_t**, VorlanixSort)";
constexpr Signature s_sig_rm =
    "vorlanix_sort_t* vorlanix_mk_rm_sort(VorlanixTermManager*)";
constexpr Signature s_sig_uninterpreted =
    "vorlanix_sort_t* vorlanix_mk_uninterpreted_sort(VorlanixTermManager*, "
    "const char*)";

}  // namespace

vorlanix_sort_t*
vorlanix_mk_array_sort(VorlanixTermManager* tm, VorlanixSort index,
                       VorlanixSort element)
{
  return make_sort(tm, s_sig_array, [&](TermManager& t) {
    // Both handles are tested before either is unwrapped, and index comes first, so it is the one
    // reported when both are bad.
    check_sort(index, s_sig_array);
    check_sort(element, s_sig_array);
    return t.mk_array_sort(TM::import_sort(index), TM::import_sort(element));
  });
}

vorlanix_sort_t*
vorlanix_mk_bool_sort(VorlanixTermManager* tm)
{
  return make_sort(tm, s_sig_bool,
                   [](TermManager& t) { return t.mk_bool_sort(); });
}

vorlanix_sort_t*
vorlanix_mk_bv_sort(VorlanixTermManager* tm, uint64_t size)
{
  return make_sort(tm, s_sig_bv,
                   [&](TermManager& t) { return t.mk_bv_sort(size); });
}

// Both sizes have the same type, so swapping them would still compile; the exponent size goes
// first.
vorlanix_sort_t*
vorlanix_mk_fp_sort(VorlanixTermManager* tm, uint64_t exp_size,
                    uint64_t sig_size)
{
  return make_sort(tm, s_sig_fp, [&](TermManager& t) {
    return t.mk_fp_sort(exp_size, sig_size);
  });
}

// For arity 2 the loop reads domain[0] and domain[1], so the array must hold at least arity
// handles. It must not be null even for arity 0.
vorlanix_sort_t*
vorlanix_mk_fun_sort(VorlanixTermManager* tm, uint64_t arity,
                     vorlanix_sort_t** domain, VorlanixSort codomain)
{
  return make_sort(tm, s_sig_fun, [&](TermManager& t) {
    check_object(domain, s_sig_fun);
    // Filled one tested handle at a time, with no space reserved from the caller's 64-bit arity.
    std::vector<vorlanix::Sort> sorts;
    for (uint64_t i = 0; i < arity; ++i)
    {
      check_sort_at(domain[i], i, s_sig_fun);
      sorts.push_back(TM::import_sort(domain[i]));
    }
    check_sort(codomain, s_sig_fun);
    return t.mk_fun_sort(sorts, TM::import_sort(codomain));
  });
}

vorlanix_sort_t*
vorlanix_mk_rm_sort(VorlanixTermManager* tm)
{
  return make_sort(tm, s_sig_rm, [](TermManager& t) { return t.mk_rm_sort(); });
}

vorlanix_sort_t*
vorlanix_mk_uninterpreted_sort(VorlanixTermManager* tm, const char* symbol)
{
  // The symbol is not tested with check_object, so a null one reaches symbol_of as it is.
  return make_sort(tm, s_sig_uninterpreted, [&](TermManager& t) {
    return t.mk_uninterpreted_sort(symbol_of(symbol));
  });
}
