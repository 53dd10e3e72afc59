// What a sort handle stands for: its kind, sizes and component sorts.
#include <functional>
#include <string>
#include <vector>

#include "api/c/queries.h"

using namespace vorx::capi;
using vorlanix::Sort;

namespace {

// Answers questions about one sort handle by testing it, unwrapping it and calling a const member
// of the public Sort. Three helpers cover the common result types: predicate for flags, size_of
// for numbers and component for sorts, which go back out through the handle's owner. They take the
// member as a pointer, so most entry points only pair a signature with a member. The domain list
// and the symbol need storage that outlives the call and keep it in thread-local buffers.
constexpr Signature s_sig_hash = "size_t vorlanix_sort_hash(VorlanixSort)";
constexpr Signature s_sig_bv_get_size =
    "uint64_t vorlanix_sort_bv_get_size(VorlanixSort)";
constexpr Signature s_sig_fp_get_exp_size =
    "uint64_t vorlanix_sort_fp_get_exp_size(VorlanixSort)";
constexpr Signature s_sig_fp_get_sig_size =
    "uint64_t vorlanix_sort_fp_get_sig_size(VorlanixSort)";
constexpr Signature s_sig_fun_get_arity =
    "uint64_t vorlanix_sort_fun_get_arity(VorlanixSort)";
constexpr Signature s_sig_array_get_index =
    "vorlanix_sort_t* vorlanix_sort_array_get_index(VorlanixSort)";
constexpr Signature s_sig_array_get_element =
    "vorlanix_sort_t* vorlanix_sort_array_get_element(VorlanixSort)";
constexpr Signature s_sig_fun_get_codomain =
    "vorlanix_sort_t* vorlanix_sort_fun_get_codomain(VorlanixSort)";
constexpr Signature s_sig_fun_get_domain_sorts =
    "vorlanix_sort_t** vorlanix_sort_fun_get_domain_sorts(VorlanixSort, "
    "size_t*)";
constexpr Signature s_sig_get_uninterpreted_symbol =
    "const char* vorlanix_sort_get_uninterpreted_symbol(VorlanixSort)";
constexpr Signature s_sig_is_array =
    "bool vorlanix_sort_is_array(VorlanixSort)";
constexpr Signature s_sig_is_bool = "bool vorlanix_sort_is_bool(VorlanixSort)";
constexpr Signature s_sig_is_bv = "bool vorlanix_sort_is_bv(VorlanixSort)";
constexpr Signature s_sig_is_fp = "bool vorlanix_sort_is_fp(VorlanixSort)";
constexpr Signature s_sig_is_fun = "bool vorlanix_sort_is_fun(VorlanixSort)";
constexpr Signature s_sig_is_rm = "bool vorlanix_sort_is_rm(VorlanixSort)";
constexpr Signature s_sig_is_uninterpreted =
    "bool vorlanix_sort_is_uninterpreted(VorlanixSort)";

// A refused handle answers false, the same as a sort of another kind, so false from all the
// predicates can also mean a bad handle.
bool
predicate(VorlanixSort sort, Signature sig, bool (Sort::*pred)() const)
{
  return sort_query(sort, sig, false,
                    [&](const Sort& s) { return (s.*pred)(); });
}

uint64_t
size_of(VorlanixSort sort, Signature sig, uint64_t (Sort::*get)() const)
{
  // The result type is given explicitly: from the fallback 0 alone it would be deduced as int,
  // which cannot hold a size such as 4294967296.
  return sort_query<uint64_t>(sort, sig, 0,
                              [&](const Sort& s) { return (s.*get)(); });
}

// The member returns a Sort by value, and export_sort turns it into a handle of the same manager
// that owns the sort asked about.
VorlanixSort
component(VorlanixSort sort, Signature sig, Sort (Sort::*get)() const)
{
  return sort_query<VorlanixSort>(sort, sig, nullptr, [&](const Sort& s) {
    // Reading d_owner is allowed here because sort_query runs check_sort before it calls this
    // lambda.
    return sort->d_owner->export_sort((s.*get)());
  });
}

}  // namespace

size_t
vorlanix_sort_hash(VorlanixSort sort)
{
  // The fallback 0 is not set apart from real hashes, so a caller cannot tell a refused handle by
  // the value alone.
  return sort_query<size_t>(sort, s_sig_hash, 0,
                            [](const Sort& s) { return std::hash<Sort>{}(s); });
}

uint64_t
vorlanix_sort_bv_get_size(VorlanixSort sort)
{
  return size_of(sort, s_sig_bv_get_size, &Sort::bv_size);
}

uint64_t
vorlanix_sort_fp_get_exp_size(VorlanixSort sort)
{
  return size_of(sort, s_sig_fp_get_exp_size, &Sort::fp_exp_size);
}

uint64_t
vorlanix_sort_fp_get_sig_size(VorlanixSort sort)
{
  return size_of(sort, s_sig_fp_get_sig_size, &Sort::fp_sig_size);
}

uint64_t
vorlanix_sort_fun_get_arity(VorlanixSort sort)
{
  // size_of accepts only members that return exactly uint64_t; a lambda works for whatever integer
  // type fun_arity returns.
  return sort_query<uint64_t>(sort, s_sig_fun_get_arity, 0,
                              [](const Sort& s) { return s.fun_arity(); });
}

vorlanix_sort_t*
vorlanix_sort_array_get_index(VorlanixSort sort)
{
  return component(sort, s_sig_array_get_index, &Sort::array_index);
}

vorlanix_sort_t*
vorlanix_sort_array_get_element(VorlanixSort sort)
{
  return component(sort, s_sig_array_get_element, &Sort::array_element);
}

vorlanix_sort_t*
vorlanix_sort_fun_get_codomain(VorlanixSort sort)
{
  return component(sort, s_sig_fun_get_codomain, &Sort::fun_codomain);
}

// Uses guarded directly, since sort_query tests only the sort and this call has a second pointer
// to test. The handles sit in a buffer shared by all sorts on the thread, so the caller must copy
// them before asking about another sort.
vorlanix_sort_t**
vorlanix_sort_fun_get_domain_sorts(VorlanixSort sort, size_t* size)
{
  static thread_local std::vector<VorlanixSort> s_buffer;
  return guarded<vorlanix_sort_t**>(nullptr, [&] {
    // Both tests come before the clear, so a call refused for a bad argument keeps the previous
    // domain list.
    check_sort(sort, s_sig_fun_get_domain_sorts);
    check_object(size, s_sig_fun_get_domain_sorts);
    const Sort& s = VorlanixTermManager::import_sort(sort);
    // Emptied before the query, so that a refusal leaves it empty.
    s_buffer.clear();
    return export_all(sort->d_owner, s_buffer, s.fun_domain(), size);
  });
}

// Null stands both for a sort without a symbol and for a refused handle. A returned string stays
// readable until a later call on the same thread finds another symbol.
const char*
vorlanix_sort_get_uninterpreted_symbol(VorlanixSort sort)
{
  static thread_local std::string s_buffer;
  return sort_query<const char*>(sort, s_sig_get_uninterpreted_symbol, nullptr,
                                 [](const Sort& s) -> const char* {
                                   // This local string dies when the lambda returns, so its text
                                   // must be copied before a pointer to it is handed out.
                                   std::optional<std::string> symbol =
                                       s.uninterpreted_symbol();
                                   // Returns before the buffer is touched, so the text of an
                                   // earlier call stays as it was.
                                   if (!symbol) return nullptr;
                                   s_buffer = *symbol;
                                   return s_buffer.c_str();
                                 });
}

bool
vorlanix_sort_is_array(VorlanixSort sort)
{
  return predicate(sort, s_sig_is_array, &Sort::is_array);
}

bool
vorlanix_sort_is_bool(VorlanixSort sort)
{
  return predicate(sort, s_sig_is_bool, &Sort::is_bool);
}

bool
vorlanix_sort_is_bv(VorlanixSort sort)
{
  return predicate(sort, s_sig_is_bv, &Sort::is_bv);
}

bool
vorlanix_sort_is_fp(VorlanixSort sort)
{
  return predicate(sort, s_sig_is_fp, &Sort::is_fp);
}

bool
vorlanix_sort_is_fun(VorlanixSort sort)
{
  return predicate(sort, s_sig_is_fun, &Sort::is_fun);
}

bool
vorlanix_sort_is_rm(VorlanixSort sort)
{
  return predicate(sort, s_sig_is_rm, &Sort::is_rm);
}

bool
vorlanix_sort_is_uninterpreted(VorlanixSort sort)
{
  return predicate(sort, s_sig_is_uninterpreted, &Sort::is_uninterpreted);
}
