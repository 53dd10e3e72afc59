/*
 * Wraps an internal type behind a public sort handle that may also be null. Accessors refuse a
 * null handle first and a sort of the wrong kind second, and only then read the type, while the
 * kind tests simply answer false for null. Sorts taken out of another sort are wrapped as new
 * handles using the count of the handle they came from. Comparison, printing and hashing each
 * treat null in their own way, and hashing is built on the id.
 */
#include "vorlanix/sort.h"

#include <sstream>

#include "api/cpp/checks.h"
#include "api/cpp/handles.h"
#include "api/cpp/solver_guard.h"

namespace vorlanix {

namespace {

constexpr std::string_view s_sig_id = "uint64_t vorlanix::Sort::id() const";
constexpr std::string_view s_sig_bv_size =
    "uint64_t vorlanix::Sort::bv_size() const";
constexpr std::string_view s_sig_fp_exp_size =
    "uint64_t vorlanix::Sort::fp_exp_size() const";
constexpr std::string_view s_sig_fp_sig_size =
    "uint64_t vorlanix::Sort::fp_sig_size() const";
constexpr std::string_view s_sig_array_index =
    "vorlanix::Sort vorlanix::Sort::array_index() const";
constexpr std::string_view s_sig_array_element =
    "vorlanix::Sort vorlanix::Sort::array_element() const";
constexpr std::string_view s_sig_fun_domain =
    "std::vector<vorlanix::Sort> vorlanix::Sort::fun_domain() const";
constexpr std::string_view s_sig_fun_codomain =
    "vorlanix::Sort vorlanix::Sort::fun_codomain() const";
constexpr std::string_view s_sig_fun_arity =
    "size_t vorlanix::Sort::fun_arity() const";
constexpr std::string_view s_sig_uninterpreted_symbol =
    "std::optional<std::__cxx11::basic_string<char> > "
    "vorlanix::Sort::uninterpreted_symbol() const";
constexpr std::string_view s_sig_str =
    "std::string vorlanix::Sort::str() const";
constexpr std::string_view s_sig_hash =
    "std::size_t std::hash<vorlanix::Sort>::operator()(const vorlanix::Sort&) "
    "const";

constexpr const char* s_non_null = "expected non-null object";

}  // namespace

Sort::Sort() = default;
Sort::~Sort() = default;
Sort::Sort(const Sort& other) = default;
Sort& Sort::operator=(const Sort& other) = default;

bool
Sort::is_null() const
{
  return d_type == nullptr;
}

uint64_t
Sort::id() const
{
  VORLANIX_CHECK(d_type, s_sig_id, s_non_null);
  return d_type->id();
}

uint64_t
Sort::bv_size() const
{
  // The null test has to stay ahead of the kind test, which already reads through d_type. The
  // other accessors follow the same order.
  VORLANIX_CHECK(d_type, s_sig_bv_size, s_non_null);
  VORLANIX_CHECK(d_type->is_bv(), s_sig_bv_size, "expected bit-vector sort");
  return d_type->bv_size();
}

uint64_t
Sort::fp_exp_size() const
{
  VORLANIX_CHECK(d_type, s_sig_fp_exp_size, s_non_null);
  VORLANIX_CHECK(d_type->is_fp(), s_sig_fp_exp_size,
                 "expected floating-point sort");
  return d_type->fp_exp_size();
}

uint64_t
Sort::fp_sig_size() const
{
  VORLANIX_CHECK(d_type, s_sig_fp_sig_size, s_non_null);
  VORLANIX_CHECK(d_type->is_fp(), s_sig_fp_sig_size,
                 "expected floating-point sort");
  return d_type->fp_sig_size();
}

Sort
Sort::array_index() const
{
  VORLANIX_CHECK(d_type, s_sig_array_index, s_non_null);
  VORLANIX_CHECK(d_type->is_array(), s_sig_array_index, "expected array sort");
  // A sort has no term manager at hand, so the count for the new handle comes from this one, where
  // the solver takes it from its manager.
  return detail::Handles::sort(d_type->array_index(),
                               detail::Handles::count(*this));
}

Sort
Sort::array_element() const
{
  VORLANIX_CHECK(d_type, s_sig_array_element, s_non_null);
  VORLANIX_CHECK(d_type->is_array(), s_sig_array_element,
                 "expected array sort");
  return detail::Handles::sort(d_type->array_element(),
                               detail::Handles::count(*this));
}

std::vector<Sort>
Sort::fun_domain() const
{
  VORLANIX_CHECK(d_type, s_sig_fun_domain, s_non_null);
  VORLANIX_CHECK(d_type->is_fun(), s_sig_fun_domain, "expected function sort");
  // Holds the domain sorts followed by the codomain. For a function from A and B to C the list is
  // A, B, C: two places are reserved and the loop copies indices 0 and 1, leaving out C.
  const std::vector<vorx::Type>& types = d_type->fun_types();
  std::vector<Sort> res;
  res.reserve(types.size() - 1);
  // Written as i + 1 < size() so that the bound itself cannot wrap around below zero.
  for (size_t i = 0; i + 1 < types.size(); ++i)
  {
    res.push_back(
        detail::Handles::sort(types[i], detail::Handles::count(*this)));
  }
  return res;
}

Sort
Sort::fun_codomain() const
{
  VORLANIX_CHECK(d_type, s_sig_fun_codomain, s_non_null);
  VORLANIX_CHECK(d_type->is_fun(), s_sig_fun_codomain,
                 "expected function sort");
  // The last entry is the one fun_domain() leaves out, C in a list A, B, C. The function check
  // must come first, because back() needs a list that is not empty.
  return detail::Handles::sort(d_type->fun_types().back(),
                               detail::Handles::count(*this));
}

size_t
Sort::fun_arity() const
{
  VORLANIX_CHECK(d_type, s_sig_fun_arity, s_non_null);
  VORLANIX_CHECK(d_type->is_fun(), s_sig_fun_arity, "expected function sort");
  return d_type->fun_arity();
}

std::optional<std::string>
Sort::uninterpreted_symbol() const
{
  VORLANIX_CHECK(d_type, s_sig_uninterpreted_symbol, s_non_null);
  // A sort of another kind is refused and not answered with an empty optional, so an empty result
  // can only come from an uninterpreted sort.
  VORLANIX_CHECK(d_type->is_uninterpreted(), s_sig_uninterpreted_symbol,
                 "expected uninterpreted sort");
  return d_type->uninterpreted_symbol();
}

bool
Sort::is_array() const
{
  // The short circuit keeps a null handle from being dereferenced and makes it answer false
  // without an error. The kind tests below work the same way, so they can be called on any handle.
  return d_type && d_type->is_array();
}

bool
Sort::is_bool() const
{
  return d_type && d_type->is_bool();
}

bool
Sort::is_bv() const
{
  return d_type && d_type->is_bv();
}

bool
Sort::is_fp() const
{
  return d_type && d_type->is_fp();
}

bool
Sort::is_fun() const
{
  return d_type && d_type->is_fun();
}

bool
Sort::is_rm() const
{
  return d_type && d_type->is_rm();
}

bool
Sort::is_uninterpreted() const
{
  return d_type && d_type->is_uninterpreted();
}

std::string
Sort::str() const
{
  // Stricter than the stream operator, which prints a null sort as "(nil)".
  VORLANIX_CHECK(d_type, s_sig_str, s_non_null);
  std::stringstream ss;
  // Only the internal printing can raise an internal exception, so only it is wrapped for
  // conversion to the public type.
  detail::guarded([&] { ss << *d_type; });
  return ss.str();
}

bool
operator==(const Sort& a, const Sort& b)
{
  // Two null sorts are equal and a null sort differs from any other. Past this line both pointers
  // can be dereferenced.
  if (a.is_null() || b.is_null()) return a.is_null() == b.is_null();
  // Compares the types and not the pointers, so separately created handles can be equal.
  return *a.d_type == *b.d_type;
}

bool
operator!=(const Sort& a, const Sort& b)
{
  return !(a == b);
}

std::ostream&
operator<<(std::ostream& out, const Sort& sort)
{
  if (sort.is_null()) return out << "(nil)";
  detail::guarded([&] { out << *sort.d_type; });
  return out;
}

}  // namespace vorlanix

namespace std {

size_t
hash<vorlanix::Sort>::operator()(const vorlanix::Sort& sort) const
{
  // Null sorts compare equal but have no id to hash, so they cannot serve as keys in unordered
  // containers.
  VORLANIX_CHECK(!sort.is_null(), vorlanix::s_sig_hash,
                 "expected non-null sort");
  // Unordered containers need equal keys to hash alike, so this relies on types that compare equal
  // having the same id.
  return sort.id();
}

}  // namespace std
