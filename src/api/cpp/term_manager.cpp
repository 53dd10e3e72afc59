/*
 * Builds sorts, constants, variables and constant arrays on top of one vorx::NodeManager. Where
 * arguments need checking, VORLANIX_CHECK tests them first; then detail::guarded runs the node
 * manager call and Handles wraps the result together with the shared HandleCount. Null checks come
 * before any code that looks inside a handle, and ownership is checked before a type or node is
 * passed to this node manager. The destructor relies on that shared count being back at zero.
 */
#include "vorlanix/term_manager.h"

#include <cassert>

#include "api/cpp/checks.h"
#include "api/cpp/handles.h"
#include "api/cpp/membership.h"
#include "api/cpp/solver_guard.h"
#include "bv/bitvector.h"
#include "node/node_manager.h"

namespace vorlanix {

namespace {

// These texts name the public method whose argument was refused. They are written by hand, so a
// changed parameter list has to be changed here too.
constexpr std::string_view s_sig_mk_bv_sort =
    "vorlanix::Sort vorlanix::TermManager::mk_bv_sort(uint64_t)";
constexpr std::string_view s_sig_mk_fp_sort =
    "vorlanix::Sort vorlanix::TermManager::mk_fp_sort(uint64_t, uint64_t)";
constexpr std::string_view s_sig_mk_array_sort =
    "vorlanix::Sort vorlanix::TermManager::mk_array_sort(const "
    "vorlanix::Sort&, const vorlanix::Sort&)";
constexpr std::string_view s_sig_mk_fun_sort =
    "vorlanix::Sort vorlanix::TermManager::mk_fun_sort(const "
    "std::vector<vorlanix::Sort>&, const vorlanix::Sort&)";
constexpr std::string_view s_sig_mk_const =
    "vorlanix::Term vorlanix::TermManager::mk_const(const vorlanix::Sort&, "
    "const std::optional<std::__cxx11::basic_string<char> >&)";
constexpr std::string_view s_sig_mk_var =
    "vorlanix::Term vorlanix::TermManager::mk_var(const vorlanix::Sort&, "
    "const std::optional<std::__cxx11::basic_string<char> >&)";
constexpr std::string_view s_sig_mk_const_array =
    "vorlanix::Term vorlanix::TermManager::mk_const_array(const "
    "vorlanix::Sort&, const vorlanix::Term&)";

}  // namespace

using detail::Handles;

// Each handle made by this class receives the raw pointer to this HandleCount, so the count must
// stay at one address and live as long as the handles do.
TermManager::TermManager()
    : d_nm(std::make_unique<vorx::NodeManager>()),
      d_handles(std::make_unique<detail::HandleCount>())
{
}

TermManager::~TermManager()
{
  // A handle left now would drop its reference into freed memory.
  assert(d_handles->live == 0 && "Term or Sort outlives its TermManager");
}

Sort
TermManager::mk_bool_sort()
{
  return detail::guarded(
      [&] { return Handles::sort(d_nm->mk_bool_type(), d_handles.get()); });
}

Sort
TermManager::mk_rm_sort()
{
  return detail::guarded(
      [&] { return Handles::sort(d_nm->mk_rm_type(), d_handles.get()); });
}

Sort
TermManager::mk_bv_sort(uint64_t size)
{
  // Both ends are inclusive: widths 1 and s_max_size are accepted, 0 is not.
  VORLANIX_CHECK(size > 0, s_sig_mk_bv_sort, "argument 'size' must be > 0");
  VORLANIX_CHECK(size <= vorx::BitVector::s_max_size, s_sig_mk_bv_sort,
                 "argument 'size' must be <= ", vorx::BitVector::s_max_size);
  return detail::guarded(
      [&] { return Handles::sort(d_nm->mk_bv_type(size), d_handles.get()); });
}

Sort
TermManager::mk_fp_sort(uint64_t exp_size, uint64_t sig_size)
{
  VORLANIX_CHECK(exp_size > 1, s_sig_mk_fp_sort,
                 "argument 'exp_size' must be > 1");
  VORLANIX_CHECK(sig_size > 1, s_sig_mk_fp_sort,
                 "argument 'sig_size' must be > 1");
  // A value is word-blasted to a bit-vector of both sizes together.
  constexpr uint64_t max = vorx::BitVector::s_max_size;
  // Keeping 2 bits back leaves room for the smallest legal sig_size. It also keeps the unsigned
  // subtraction in the next check from wrapping: at exp_size == max - 2 the bound becomes 2, so
  // only sig_size 2 passes.
  VORLANIX_CHECK(exp_size <= max - 2, s_sig_mk_fp_sort,
                 "argument 'exp_size' must be <= ", max - 2);
  VORLANIX_CHECK(sig_size <= max - exp_size, s_sig_mk_fp_sort,
                 "argument 'sig_size' must be <= ", max - exp_size);
  return detail::guarded([&] {
    return Handles::sort(d_nm->mk_fp_type(exp_size, sig_size), d_handles.get());
  });
}

Sort
TermManager::mk_array_sort(const Sort& index, const Sort& element)
{
  VORLANIX_CHECK(!index.is_null(), s_sig_mk_array_sort,
                 "expected non-null sort");
  VORLANIX_CHECK(!element.is_null(), s_sig_mk_array_sort,
                 "expected non-null sort");
  // Only the index is restricted. An array sort is accepted as element, which is how nested arrays
  // are formed.
  VORLANIX_CHECK(!index.is_array(), s_sig_mk_array_sort,
                 "array sorts not supported as index sort of array");
  VORLANIX_CHECK(detail::owns(*d_nm, Handles::type(index)), s_sig_mk_array_sort,
                 "mismatching term manager for index sort");
  VORLANIX_CHECK(detail::owns(*d_nm, Handles::type(element)),
                 s_sig_mk_array_sort,
                 "mismatching term manager for element sort");
  return detail::guarded([&] {
    return Handles::sort(
        d_nm->mk_array_type(Handles::type(index), Handles::type(element)),
        d_handles.get());
  });
}

Sort
TermManager::mk_fun_sort(const std::vector<Sort>& domain, const Sort& codomain)
{
  // Besides ruling out functions without arguments, this means the list passed to mk_fun_type has
  // at least two entries.
  VORLANIX_CHECK(!domain.empty(), s_sig_mk_fun_sort,
                 "function arity must be > 0");
  VORLANIX_CHECK(!codomain.is_null(), s_sig_mk_fun_sort,
                 "expected non-null sort");
  // The length comparison has to come before types is used as the domain: a shorter list would
  // give a function sort of smaller arity, and the index in the message below would no longer
  // match the caller's vector.
  std::vector<vorx::Type> types = Handles::sort_vector_to_types(domain);
  if (types.size() != domain.size()) return {};  // refused during unwinding
  for (size_t i = 0; i < types.size(); ++i)
  {
    VORLANIX_CHECK(detail::owns(*d_nm, types[i]), s_sig_mk_fun_sort,
                   "mismatching term manager for domain sort at index ", i);
  }
  VORLANIX_CHECK(detail::owns(*d_nm, Handles::type(codomain)),
                 s_sig_mk_fun_sort,
                 "mismatching term manager for codomain sort");
  // The codomain goes last, after the loop over the domain: for domain {A, B} and codomain C the
  // node manager receives {A, B, C}.
  types.push_back(Handles::type(codomain));
  return detail::guarded(
      [&] { return Handles::sort(d_nm->mk_fun_type(types), d_handles.get()); });
}

Sort
TermManager::mk_uninterpreted_sort(const std::optional<std::string>& symbol)
{
  // There is nothing to check here, as the optional symbol is passed on as it is, absent or not.
  return detail::guarded([&] {
    return Handles::sort(d_nm->mk_uninterpreted_type(symbol), d_handles.get());
  });
}

Term
TermManager::mk_const(const Sort& sort,
                      const std::optional<std::string>& symbol)
{
  VORLANIX_CHECK(!sort.is_null(), s_sig_mk_const, "expected non-null sort");
  VORLANIX_CHECK(detail::owns(*d_nm, Handles::type(sort)), s_sig_mk_const,
                 "mismatching term manager for sort");
  return detail::guarded([&] {
    return Handles::term(d_nm->mk_const(Handles::type(sort), symbol),
                         d_handles.get());
  });
}

Term
TermManager::mk_var(const Sort& sort, const std::optional<std::string>& symbol)
{
  VORLANIX_CHECK(!sort.is_null(), s_sig_mk_var, "expected non-null sort");
  // This is stricter than mk_const, which accepts function sorts: a function symbol can be a
  // constant but not a variable.
  VORLANIX_CHECK(!sort.is_fun(), s_sig_mk_var, "expected non-function sort");
  VORLANIX_CHECK(detail::owns(*d_nm, Handles::type(sort)), s_sig_mk_var,
                 "mismatching term manager for sort");
  return detail::guarded([&] {
    return Handles::term(d_nm->mk_var(Handles::type(sort), symbol),
                         d_handles.get());
  });
}

Term
TermManager::mk_const_array(const Sort& sort, const Term& value)
{
  VORLANIX_CHECK(!sort.is_null(), s_sig_mk_const_array,
                 "expected non-null sort");
  VORLANIX_CHECK(!value.is_null(), s_sig_mk_const_array,
                 "expected non-null term");
  // Both handles are read here, so the null checks above must stay ahead of these lines.
  const vorx::Type& type = Handles::type(sort);
  const vorx::Node& elem = Handles::node(value);
  VORLANIX_CHECK(type.is_array(), s_sig_mk_const_array,
                 "sort of constant array is not an array sort");
  // The sorts must be equal; no widening or conversion takes place. For an array with 8-bit
  // elements a 32-bit value is refused. The is_array() check comes first because array_element()
  // has a meaning only for array types.
  VORLANIX_CHECK(elem.type() == type.array_element(), s_sig_mk_const_array,
                 "sort of constant array element does not match given array "
                 "sort");
  VORLANIX_CHECK(detail::owns(*d_nm, type), s_sig_mk_const_array,
                 "mismatching term manager for array sort");
  VORLANIX_CHECK(detail::owns(*d_nm, elem), s_sig_mk_const_array,
                 "mismatching term manager for constant array element");
  return detail::guarded([&] {
    return Handles::term(d_nm->mk_const_array(type, elem), d_handles.get());
  });
}

}  // namespace vorlanix
