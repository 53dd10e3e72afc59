// What a term handle stands for: kind, children, indices, sort, symbol, and
// the predicates on the term and on its sort.
#include <functional>
#include <string>
#include <vector>

#include "api/c/queries.h"

using namespace vorx::capi;
using vorlanix::Sort;
using vorlanix::Term;

namespace {

// The checks and term_query take these texts so that a refusal can name the C function that was
// called. Each entry point below passes its own, so a changed prototype needs its text changed
// along with it.
constexpr Signature s_sig_hash = "size_t vorlanix_term_hash(VorlanixTerm)";
constexpr Signature s_sig_get_kind =
    "VorlanixKind vorlanix_term_get_kind(VorlanixTerm)";
constexpr Signature s_sig_get_children =
    "vorlanix_term_t** vorlanix_term_get_children(VorlanixTerm, size_t*)";
constexpr Signature s_sig_get_indices =
    "uint64_t* vorlanix_term_get_indices(VorlanixTerm, size_t*)";
constexpr Signature s_sig_is_indexed =
    "bool vorlanix_term_is_indexed(VorlanixTerm)";
constexpr Signature s_sig_get_sort =
    "vorlanix_sort_t* vorlanix_term_get_sort(VorlanixTerm)";
constexpr Signature s_sig_array_get_index_sort =
    "vorlanix_sort_t* vorlanix_term_array_get_index_sort(VorlanixTerm)";
constexpr Signature s_sig_array_get_element_sort =
    "vorlanix_sort_t* vorlanix_term_array_get_element_sort(VorlanixTerm)";
// The two literals join into one string, and the space that ends the first one separates the
// parameters.
constexpr Signature s_sig_fun_get_domain_sorts =
    "vorlanix_sort_t** vorlanix_term_fun_get_domain_sorts(VorlanixTerm, "
    "size_t*)";
constexpr Signature s_sig_fun_get_codomain_sort =
    "vorlanix_sort_t* vorlanix_term_fun_get_codomain_sort(VorlanixTerm)";
constexpr Signature s_sig_bv_get_size =
    "uint64_t vorlanix_term_bv_get_size(VorlanixTerm)";
constexpr Signature s_sig_fp_get_exp_size =
    "uint64_t vorlanix_term_fp_get_exp_size(VorlanixTerm)";
constexpr Signature s_sig_fp_get_sig_size =
    "uint64_t vorlanix_term_fp_get_sig_size(VorlanixTerm)";
constexpr Signature s_sig_fun_get_arity =
    "uint64_t vorlanix_term_fun_get_arity(VorlanixTerm)";
constexpr Signature s_sig_get_symbol =
    "const char* vorlanix_term_get_symbol(VorlanixTerm)";
constexpr Signature s_sig_is_equal_sort =
    "bool vorlanix_term_is_equal_sort(VorlanixTerm, VorlanixTerm)";
constexpr Signature s_sig_is_array =
    "bool vorlanix_term_is_array(VorlanixTerm)";
constexpr Signature s_sig_is_const =
    "bool vorlanix_term_is_const(VorlanixTerm)";
constexpr Signature s_sig_is_fun = "bool vorlanix_term_is_fun(VorlanixTerm)";
constexpr Signature s_sig_is_var = "bool vorlanix_term_is_var(VorlanixTerm)";
constexpr Signature s_sig_is_value =
    "bool vorlanix_term_is_value(VorlanixTerm)";
constexpr Signature s_sig_is_bv_value =
    "bool vorlanix_term_is_bv_value(VorlanixTerm)";
constexpr Signature s_sig_is_fp_value =
    "bool vorlanix_term_is_fp_value(VorlanixTerm)";
constexpr Signature s_sig_is_rm_value =
    "bool vorlanix_term_is_rm_value(VorlanixTerm)";
constexpr Signature s_sig_is_bool = "bool vorlanix_term_is_bool(VorlanixTerm)";
constexpr Signature s_sig_is_bv = "bool vorlanix_term_is_bv(VorlanixTerm)";
constexpr Signature s_sig_is_fp = "bool vorlanix_term_is_fp(VorlanixTerm)";
constexpr Signature s_sig_is_rm = "bool vorlanix_term_is_rm(VorlanixTerm)";
constexpr Signature s_sig_is_uninterpreted =
    "bool vorlanix_term_is_uninterpreted(VorlanixTerm)";
constexpr Signature s_sig_is_true = "bool vorlanix_term_is_true(VorlanixTerm)";
constexpr Signature s_sig_is_false =
    "bool vorlanix_term_is_false(VorlanixTerm)";
constexpr Signature s_sig_is_bv_value_zero =
    "bool vorlanix_term_is_bv_value_zero(VorlanixTerm)";
constexpr Signature s_sig_is_bv_value_one =
    "bool vorlanix_term_is_bv_value_one(VorlanixTerm)";
constexpr Signature s_sig_is_bv_value_ones =
    "bool vorlanix_term_is_bv_value_ones(VorlanixTerm)";
constexpr Signature s_sig_is_bv_value_min_signed =
    "bool vorlanix_term_is_bv_value_min_signed(VorlanixTerm)";
constexpr Signature s_sig_is_bv_value_max_signed =
    "bool vorlanix_term_is_bv_value_max_signed(VorlanixTerm)";
constexpr Signature s_sig_is_fp_value_pos_zero =
    "bool vorlanix_term_is_fp_value_pos_zero(VorlanixTerm)";
constexpr Signature s_sig_is_fp_value_neg_zero =
    "bool vorlanix_term_is_fp_value_neg_zero(VorlanixTerm)";
constexpr Signature s_sig_is_fp_value_pos_inf =
    "bool vorlanix_term_is_fp_value_pos_inf(VorlanixTerm)";
constexpr Signature s_sig_is_fp_value_neg_inf =
    "bool vorlanix_term_is_fp_value_neg_inf(VorlanixTerm)";
constexpr Signature s_sig_is_fp_value_nan =
    "bool vorlanix_term_is_fp_value_nan(VorlanixTerm)";
constexpr Signature s_sig_is_rm_value_rna =
    "bool vorlanix_term_is_rm_value_rna(VorlanixTerm)";
constexpr Signature s_sig_is_rm_value_rne =
    "bool vorlanix_term_is_rm_value_rne(VorlanixTerm)";
constexpr Signature s_sig_is_rm_value_rtn =
    "bool vorlanix_term_is_rm_value_rtn(VorlanixTerm)";
constexpr Signature s_sig_is_rm_value_rtp =
    "bool vorlanix_term_is_rm_value_rtp(VorlanixTerm)";
constexpr Signature s_sig_is_rm_value_rtz =
    "bool vorlanix_term_is_rm_value_rtz(VorlanixTerm)";

/** A predicate of the term itself. */
bool
predicate(VorlanixTerm term, Signature sig, bool (Term::*pred)() const)
{
  // The false is the answer for a refused handle, so from the result alone a caller cannot tell a
  // refusal from a term that fails the test.
  return term_query(term, sig, false,
                    [&](const Term& t) { return (t.*pred)(); });
}

/** A predicate of the term's sort. */
bool
sort_predicate(VorlanixTerm term, Signature sig, bool (Sort::*pred)() const)
{
  // The sort is asked and not the term, so all terms of one sort get the same answer, whether they
  // are values or not.
  return term_query(term, sig, false,
                    [&](const Term& t) { return (t.sort().*pred)(); });
}

/** A value of the sort that the predicate names. */
bool
value_of_sort(VorlanixTerm term, Signature sig, bool (Sort::*pred)() const)
{
  // Both tests must hold: a bit-vector term that is no value passes vorlanix_term_is_bv but not
  // vorlanix_term_is_bv_value. When is_value() is false the sort is not asked at all.
  return term_query(term, sig, false, [&](const Term& t) {
    return t.is_value() && (t.sort().*pred)();
  });
}

// Reads a number off the term's sort, with 0 for a refused handle. The getter is called whatever
// the sort is; nothing here tests first that the sort is of the kind the getter is meant for.
uint64_t
sort_size(VorlanixTerm term, Signature sig, uint64_t (Sort::*get)() const)
{
  // The result type is named because a bare 0 is an int.
  return term_query<uint64_t>(term, sig, 0,
                              [&](const Term& t) { return (t.sort().*get)(); });
}

// Hands out a sort that is part of the term's sort. Each call that succeeds adds a reference to
// that sort's record, so the caller owes one vorlanix_sort_release per handle received.
VorlanixSort
sort_component(VorlanixTerm term, Signature sig, Sort (Sort::*get)() const)
{
  return term_query<VorlanixSort>(term, sig, nullptr, [&](const Term& t) {
    // The term's own manager makes the record, because release() later looks the sort up in the
    // table of the record's d_owner. The getter returns a temporary, which is no danger here: the
    // record keeps its own copies, as key and as d_sort.
    return term->d_owner->export_sort((t.sort().*get)());
  });
}

}  // namespace

// Equal terms must hash alike, as the manager's term table relies on the same std::hash to find
// its records. A refused handle gives 0, which is not reserved: nothing here keeps a live term
// from hashing to 0 too.
size_t
vorlanix_term_hash(VorlanixTerm term)
{
  return term_query<size_t>(term, s_sig_hash, 0,
                            [](const Term& t) { return std::hash<Term>{}(t); });
}

// The cast carries the number over unchanged, so VorlanixKind has to number the kinds just as the
// C++ enum does. A kind inserted on one side alone would shift the answers for those after it.
VorlanixKind
vorlanix_term_get_kind(VorlanixTerm term)
{
  // One past the last kind: no kind at all.
  return term_query(
      term, s_sig_get_kind, static_cast<VorlanixKind>(100),
      [](const Term& t) { return static_cast<VorlanixKind>(t.kind()); });
}

// Gives the children as an array of handles, in order, each with a reference added for the caller.
// For a term whose two children are the same term, the array holds one pointer twice, that
// record's count rises by 2 and *size is 2. Without children the result is null and *size is 0.
// The caller releases the handles but must not free the array.
vorlanix_term_t**
vorlanix_term_get_children(VorlanixTerm term, size_t* size)
{
  // The next call on the same thread overwrites this array, so code that walks a term recursively
  // has to copy the handles out before it descends.
  static thread_local std::vector<VorlanixTerm> s_buffer;
  return guarded<vorlanix_term_t**>(nullptr, [&] {
    // The checks come before the buffer is touched, so a refused call leaves the array of the
    // previous one readable.
    check_term(term, s_sig_get_children);
    check_object(size, s_sig_get_children);
    // The elements are plain pointers, so clearing gives back no references. Those of the previous
    // call are still the caller's to release.
    s_buffer.clear();
    return export_all(term->d_owner, s_buffer,
                      VorlanixTermManager::import_term(term).children(), size);
  });
}

// The indices are plain numbers, so the caller has nothing to release. The array lasts until this
// function is next called on the same thread.
uint64_t*
vorlanix_term_get_indices(VorlanixTerm term, size_t* size)
{
  static thread_local std::vector<uint64_t> s_buffer;
  return guarded<uint64_t*>(nullptr, [&] {
    check_term(term, s_sig_get_indices);
    check_object(size, s_sig_get_indices);
    // The assignment may move the vector's storage, so data() must be read after it, and a pointer
    // from an earlier call may no longer be used.
    s_buffer = VorlanixTermManager::import_term(term).indices();
    *size = s_buffer.size();
    // data() of an empty vector need not be null. The explicit test gives null together with size
    // 0, as export_all does for handles.
    return s_buffer.empty() ? nullptr : s_buffer.data();
  });
}

// Asks for the number alone and leaves the buffer of vorlanix_term_get_indices as it is, so an
// array obtained there stays valid.
bool
vorlanix_term_is_indexed(VorlanixTerm term)
{
  return term_query(term, s_sig_is_indexed, false,
                    [](const Term& t) { return t.num_indices() > 0; });
}

// Each call takes a reference, even for a sort already handed out. Two calls on one term, starting
// from no record, first make it with count 1, then raise it to 2 and return the same address; two
// releases are needed before it is retired.
vorlanix_sort_t*
vorlanix_term_get_sort(VorlanixTerm term)
{
  return term_query<VorlanixSort>(
      term, s_sig_get_sort, nullptr,
      [&](const Term& t) { return term->d_owner->export_sort(t.sort()); });
}

// The sort handle has a count of its own, so it stays live after the term it was read from is
// released.
vorlanix_sort_t*
vorlanix_term_array_get_index_sort(VorlanixTerm term)
{
  return sort_component(term, s_sig_array_get_index_sort, &Sort::array_index);
}

vorlanix_sort_t*
vorlanix_term_array_get_element_sort(VorlanixTerm term)
{
  return sort_component(term, s_sig_array_get_element_sort,
                        &Sort::array_element);
}

// Gives one handle per argument sort, in order, each to be released by the caller. The array is
// separate from that of vorlanix_term_get_children, so the two can be used side by side.
vorlanix_sort_t**
vorlanix_term_fun_get_domain_sorts(VorlanixTerm term, size_t* size)
{
  static thread_local std::vector<VorlanixSort> s_buffer;
  return guarded<vorlanix_sort_t**>(nullptr, [&] {
    check_term(term, s_sig_fun_get_domain_sorts);
    check_object(size, s_sig_fun_get_domain_sorts);
    s_buffer.clear();
    // The local keeps the sort alive while export_all goes through its domain.
    Sort sort = VorlanixTermManager::import_term(term).sort();
    // The element type of the vector makes export_all choose export_sort. It writes *size after
    // the last export, so a failure midway leaves *size unchanged.
    return export_all(term->d_owner, s_buffer, sort.fun_domain(), size);
  });
}

vorlanix_sort_t*
vorlanix_term_fun_get_codomain_sort(VorlanixTerm term)
{
  return sort_component(term, s_sig_fun_get_codomain_sort, &Sort::fun_codomain);
}

uint64_t
vorlanix_term_bv_get_size(VorlanixTerm term)
{
  return sort_size(term, s_sig_bv_get_size, &Sort::bv_size);
}

uint64_t
vorlanix_term_fp_get_exp_size(VorlanixTerm term)
{
  return sort_size(term, s_sig_fp_get_exp_size, &Sort::fp_exp_size);
}

uint64_t
vorlanix_term_fp_get_sig_size(VorlanixTerm term)
{
  return sort_size(term, s_sig_fp_get_sig_size, &Sort::fp_sig_size);
}

// The lambda lets the result of fun_arity convert to uint64_t, whereas sort_size accepts only a
// getter declared with exactly that type.
uint64_t
vorlanix_term_fun_get_arity(VorlanixTerm term)
{
  return term_query<uint64_t>(term, s_sig_fun_get_arity, 0, [](const Term& t) {
    return t.sort().fun_arity();
  });
}

// Null means either a refused handle or a term without a symbol. A symbol that is present but
// empty gives a pointer to an empty text instead.
const char*
vorlanix_term_get_symbol(VorlanixTerm term)
{
  static thread_local std::string s_buffer;
  return term_query<const char*>(term, s_sig_get_symbol, nullptr,
                                 [](const Term& t) -> const char* {
                                   // The symbol may be absent, so it has to be tested before it is
                                   // read.
                                   auto symbol = t.symbol();
                                   if (!symbol) return nullptr;
                                   // The text is copied, so it outlives the term handle and lasts
                                   // until a later call on this thread finds another symbol. A
                                   // call that finds none leaves it alone.
                                   s_buffer = symbol->get();
                                   return s_buffer.c_str();
                                 });
}

bool
vorlanix_term_is_equal_sort(VorlanixTerm term0, VorlanixTerm term1)
{
  // Two handles need checking, which term_query does not cover, so the guard and both checks are
  // written out. They must precede import_term, which dereferences the handle.
  return guarded(false, [&] {
    check_term(term0, s_sig_is_equal_sort);
    check_term(term1, s_sig_is_equal_sort);
    // The sorts are compared as objects and no handle is made. Comparing two results of
    // vorlanix_term_get_sort would leave the caller two references to release.
    return VorlanixTermManager::import_term(term0).sort()
           == VorlanixTermManager::import_term(term1).sort();
  });
}

bool
vorlanix_term_is_array(VorlanixTerm term)
{
  return sort_predicate(term, s_sig_is_array, &Sort::is_array);
}

// Asks the term, while the array and function tests around it ask the sort, so this test and one
// of those can both hold for the same term.
bool
vorlanix_term_is_const(VorlanixTerm term)
{
  return predicate(term, s_sig_is_const, &Term::is_const);
}

bool
vorlanix_term_is_fun(VorlanixTerm term)
{
  return sort_predicate(term, s_sig_is_fun, &Sort::is_fun);
}

bool
vorlanix_term_is_var(VorlanixTerm term)
{
  return predicate(term, s_sig_is_var, &Term::is_variable);
}

bool
vorlanix_term_is_value(VorlanixTerm term)
{
  return predicate(term, s_sig_is_value, &Term::is_value);
}

bool
vorlanix_term_is_bv_value(VorlanixTerm term)
{
  return value_of_sort(term, s_sig_is_bv_value, &Sort::is_bv);
}

bool
vorlanix_term_is_fp_value(VorlanixTerm term)
{
  return value_of_sort(term, s_sig_is_fp_value, &Sort::is_fp);
}

bool
vorlanix_term_is_rm_value(VorlanixTerm term)
{
  return value_of_sort(term, s_sig_is_rm_value, &Sort::is_rm);
}

// Holds for every term of Boolean sort, not just for the values; vorlanix_term_is_true and
// vorlanix_term_is_false ask about the term itself.
bool
vorlanix_term_is_bool(VorlanixTerm term)
{
  return sort_predicate(term, s_sig_is_bool, &Sort::is_bool);
}

bool
vorlanix_term_is_bv(VorlanixTerm term)
{
  return sort_predicate(term, s_sig_is_bv, &Sort::is_bv);
}

bool
vorlanix_term_is_fp(VorlanixTerm term)
{
  return sort_predicate(term, s_sig_is_fp, &Sort::is_fp);
}

bool
vorlanix_term_is_rm(VorlanixTerm term)
{
  return sort_predicate(term, s_sig_is_rm, &Sort::is_rm);
}

bool
vorlanix_term_is_uninterpreted(VorlanixTerm term)
{
  return sort_predicate(term, s_sig_is_uninterpreted, &Sort::is_uninterpreted);
}

bool
vorlanix_term_is_true(VorlanixTerm term)
{
  return predicate(term, s_sig_is_true, &Term::is_true);
}

// This is not the negation of vorlanix_term_is_true: a refused handle gives false in both.
bool
vorlanix_term_is_false(VorlanixTerm term)
{
  return predicate(term, s_sig_is_false, &Term::is_false);
}

// The tests for particular values go straight to Term. Unlike value_of_sort, they do not look at
// the sort here, so the Term predicate itself has to answer for terms of other sorts.
bool
vorlanix_term_is_bv_value_zero(VorlanixTerm term)
{
  return predicate(term, s_sig_is_bv_value_zero, &Term::is_bv_value_zero);
}

bool
vorlanix_term_is_bv_value_one(VorlanixTerm term)
{
  return predicate(term, s_sig_is_bv_value_one, &Term::is_bv_value_one);
}

bool
vorlanix_term_is_bv_value_ones(VorlanixTerm term)
{
  return predicate(term, s_sig_is_bv_value_ones, &Term::is_bv_value_ones);
}

bool
vorlanix_term_is_bv_value_min_signed(VorlanixTerm term)
{
  return predicate(term, s_sig_is_bv_value_min_signed,
                   &Term::is_bv_value_min_signed);
}

bool
vorlanix_term_is_bv_value_max_signed(VorlanixTerm term)
{
  return predicate(term, s_sig_is_bv_value_max_signed,
                   &Term::is_bv_value_max_signed);
}

// IEEE 754 has two zeros that differ in sign, so a caller who wants to know about either has to
// ask this test and the next one.
bool
vorlanix_term_is_fp_value_pos_zero(VorlanixTerm term)
{
  return predicate(term, s_sig_is_fp_value_pos_zero,
                   &Term::is_fp_value_pos_zero);
}

bool
vorlanix_term_is_fp_value_neg_zero(VorlanixTerm term)
{
  return predicate(term, s_sig_is_fp_value_neg_zero,
                   &Term::is_fp_value_neg_zero);
}

bool
vorlanix_term_is_fp_value_pos_inf(VorlanixTerm term)
{
  return predicate(term, s_sig_is_fp_value_pos_inf, &Term::is_fp_value_pos_inf);
}

bool
vorlanix_term_is_fp_value_neg_inf(VorlanixTerm term)
{
  return predicate(term, s_sig_is_fp_value_neg_inf, &Term::is_fp_value_neg_inf);
}

bool
vorlanix_term_is_fp_value_nan(VorlanixTerm term)
{
  return predicate(term, s_sig_is_fp_value_nan, &Term::is_fp_value_nan);
}

// A refused handle gives false in all of the rounding mode tests, while vorlanix_term_value_get_rm
// answers a refusal with RNA.
bool
vorlanix_term_is_rm_value_rna(VorlanixTerm term)
{
  return predicate(term, s_sig_is_rm_value_rna, &Term::is_rm_value_rna);
}

bool
vorlanix_term_is_rm_value_rne(VorlanixTerm term)
{
  return predicate(term, s_sig_is_rm_value_rne, &Term::is_rm_value_rne);
}

bool
vorlanix_term_is_rm_value_rtn(VorlanixTerm term)
{
  return predicate(term, s_sig_is_rm_value_rtn, &Term::is_rm_value_rtn);
}

bool
vorlanix_term_is_rm_value_rtp(VorlanixTerm term)
{
  return predicate(term, s_sig_is_rm_value_rtp, &Term::is_rm_value_rtp);
}

bool
vorlanix_term_is_rm_value_rtz(VorlanixTerm term)
{
  return predicate(term, s_sig_is_rm_value_rtz, &Term::is_rm_value_rtz);
}
