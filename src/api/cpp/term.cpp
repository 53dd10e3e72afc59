/*
 * Implements the public Term handle as a thin layer over an internal node held in d_node.
 * Accessors such as kind and children refuse a null term, then convert what the node returns into
 * public types, passing the term's own Handles::count on to each Sort or child Term. The is_
 * predicates do not fail on null; they answer false, apart from is_null itself. The value getters
 * are the strict counterpart: they refuse a term that is not a value of a fitting sort. Equality,
 * printing and hashing make terms usable as map keys and in check messages.
 */
#include "vorlanix/term.h"

#include "api/cpp/checks.h"
#include "api/cpp/enum_conversion.h"
#include "api/cpp/handles.h"
#include "api/cpp/solver_guard.h"
#include "api/cpp/term_fp.h"
#include "bv/bitvector.h"

namespace vorlanix {

namespace {

constexpr std::string_view s_sig_id = "uint64_t vorlanix::Term::id() const";
constexpr std::string_view s_sig_kind =
    "vorlanix::Kind vorlanix::Term::kind() const";
constexpr std::string_view s_sig_sort =
    "vorlanix::Sort vorlanix::Term::sort() const";
constexpr std::string_view s_sig_num_children =
    "size_t vorlanix::Term::num_children() const";
constexpr std::string_view s_sig_children =
    "std::vector<vorlanix::Term> vorlanix::Term::children() const";
constexpr std::string_view s_sig_num_indices =
    "size_t vorlanix::Term::num_indices() const";
constexpr std::string_view s_sig_indices =
    "std::vector<long unsigned int> vorlanix::Term::indices() const";
constexpr std::string_view s_sig_symbol =
    "std::optional<std::reference_wrapper<const "
    "std::__cxx11::basic_string<char> > > vorlanix::Term::symbol() const";
constexpr std::string_view s_sig_str =
    "std::string vorlanix::Term::str(uint8_t) const";
constexpr std::string_view s_sig_index =
    "vorlanix::Term vorlanix::Term::operator[](size_t) const";
constexpr std::string_view s_sig_value_bool =
    "T vorlanix::Term::value(uint8_t) const [with T = bool; uint8_t = "
    "unsigned char]";
constexpr std::string_view s_sig_value_rm =
    "T vorlanix::Term::value(uint8_t) const [with T = vorlanix::RoundingMode; "
    "uint8_t = unsigned char]";
constexpr std::string_view s_sig_value_string =
    "T vorlanix::Term::value(uint8_t) const [with T = "
    "std::__cxx11::basic_string<char>; uint8_t = unsigned char]";
constexpr std::string_view s_sig_value_tuple =
    "T vorlanix::Term::value(uint8_t) const [with T = "
    "std::tuple<std::__cxx11::basic_string<char, std::char_traits<char>, "
    "std::allocator<char> >, std::__cxx11::basic_string<char, "
    "std::char_traits<char>, std::allocator<char> >, "
    "std::__cxx11::basic_string<char, std::char_traits<char>, "
    "std::allocator<char> > >; uint8_t = unsigned char]";
constexpr std::string_view s_sig_hash =
    "std::size_t std::hash<vorlanix::Term>::operator()(const vorlanix::Term&) "
    "const";

constexpr const char* s_non_null = "expected non-null object";

// Used for bit-vector strings and floating-point tuples; 2, 10 and 16 pass, while 8 or 0 is
// refused.
bool
valid_base(uint8_t base)
{
  return base == 2 || base == 10 || base == 16;
}

// Answers false for a null node, so predicates can call it unguarded. It has to run before
// value<T>() is read, since it is what establishes that the node is a value and that its type
// suits T.
bool
is_value_of(const std::shared_ptr<vorx::Node>& node,
            bool (vorx::Type::*is)() const)
{
  return node && node->is_value() && (node->type().*is)();
}

}  // namespace

// Leaves d_node empty, which is the null term that is_null reports and that mk_term hands back
// when a check fails without throwing.
Term::Term() = default;
Term::~Term() = default;
Term::Term(const Term& other) = default;
Term& Term::operator=(const Term& other) = default;

uint64_t
Term::id() const
{
  VORLANIX_CHECK(d_node, s_sig_id, s_non_null);
  return d_node->id();
}

Kind
Term::kind() const
{
  VORLANIX_CHECK(d_node, s_sig_kind, s_non_null);
  // Public and internal kinds are separate enumerations, so the node's kind must not be returned
  // or compared without conversion.
  return detail::to_public(d_node->kind());
}

Sort
Term::sort() const
{
  VORLANIX_CHECK(d_node, s_sig_sort, s_non_null);
  return detail::Handles::sort(d_node->type(), detail::Handles::count(*this));
}

size_t
Term::num_children() const
{
  VORLANIX_CHECK(d_node, s_sig_num_children, s_non_null);
  return d_node->num_children();
}

std::vector<Term>
Term::children() const
{
  VORLANIX_CHECK(d_node, s_sig_children, s_non_null);
  std::vector<Term> res;
  res.reserve(d_node->num_children());
  for (const vorx::Node& child : *d_node)
  {
    res.push_back(detail::Handles::term(child, detail::Handles::count(*this)));
  }
  return res;
}

Term
Term::operator[](size_t index) const
{
  VORLANIX_CHECK(d_node, s_sig_index, s_non_null);
  // The null check has to come first because this one reads the node. With two children, 0 and 1
  // pass and 2 is refused.
  VORLANIX_CHECK(index < d_node->num_children(), s_sig_index,
                 "invalid access into term children, index '", index,
                 "' is greater than number of children");
  return detail::Handles::term((*d_node)[index], detail::Handles::count(*this));
}

size_t
Term::num_indices() const
{
  VORLANIX_CHECK(d_node, s_sig_num_indices, s_non_null);
  return d_node->num_indices();
}

std::vector<uint64_t>
Term::indices() const
{
  VORLANIX_CHECK(d_node, s_sig_indices, s_non_null);
  return d_node->indices();
}

std::optional<std::reference_wrapper<const std::string>>
Term::symbol() const
{
  VORLANIX_CHECK(d_node, s_sig_symbol, s_non_null);
  return d_node->symbol();
}

bool
Term::is_null() const
{
  return d_node == nullptr;
}

bool
Term::is_const() const
{
  return d_node && d_node->kind() == vorx::node::Kind::CONSTANT;
}

bool
Term::is_variable() const
{
  return d_node && d_node->kind() == vorx::node::Kind::VARIABLE;
}

bool
Term::is_value() const
{
  return d_node && d_node->is_value();
}

bool
Term::is_true() const
{
  // Not the opposite of is_false: a null term or a bit-vector value makes both return false.
  return is_value_of(d_node, &vorx::Type::is_bool) && d_node->value<bool>();
}

bool
Term::is_false() const
{
  return is_value_of(d_node, &vorx::Type::is_bool) && !d_node->value<bool>();
}

bool
Term::is_bv_value_zero() const
{
  // The type test guards the read: value<vorx::BitVector>() is reached only for a bit-vector
  // value. The other bit-vector predicates rely on the same order.
  return is_value_of(d_node, &vorx::Type::is_bv)
         && d_node->value<vorx::BitVector>().is_zero();
}

bool
Term::is_bv_value_one() const
{
  return is_value_of(d_node, &vorx::Type::is_bv)
         && d_node->value<vorx::BitVector>().is_one();
}

bool
Term::is_bv_value_ones() const
{
  return is_value_of(d_node, &vorx::Type::is_bv)
         && d_node->value<vorx::BitVector>().is_ones();
}

bool
Term::is_bv_value_min_signed() const
{
  return is_value_of(d_node, &vorx::Type::is_bv)
         && d_node->value<vorx::BitVector>().is_min_signed();
}

bool
Term::is_bv_value_max_signed() const
{
  return is_value_of(d_node, &vorx::Type::is_bv)
         && d_node->value<vorx::BitVector>().is_max_signed();
}

bool
Term::is_fp_value_pos_zero() const
{
  // The two zeros are separate classes, so a negative zero answers false here.
  return is_value_of(d_node, &vorx::Type::is_fp)
         && detail::fp_value_is(*d_node, detail::FpClass::POS_ZERO);
}

bool
Term::is_fp_value_neg_zero() const
{
  return is_value_of(d_node, &vorx::Type::is_fp)
         && detail::fp_value_is(*d_node, detail::FpClass::NEG_ZERO);
}

bool
Term::is_fp_value_pos_inf() const
{
  return is_value_of(d_node, &vorx::Type::is_fp)
         && detail::fp_value_is(*d_node, detail::FpClass::POS_INF);
}

bool
Term::is_fp_value_neg_inf() const
{
  return is_value_of(d_node, &vorx::Type::is_fp)
         && detail::fp_value_is(*d_node, detail::FpClass::NEG_INF);
}

bool
Term::is_fp_value_nan() const
{
  return is_value_of(d_node, &vorx::Type::is_fp)
         && detail::fp_value_is(*d_node, detail::FpClass::NAN_VALUE);
}

namespace {

bool
is_rm_value(const std::shared_ptr<vorx::Node>& node, vorx::RoundingMode rm)
{
  return is_value_of(node, &vorx::Type::is_rm)
         && node->value<vorx::RoundingMode>() == rm;
}

}  // namespace

bool
Term::is_rm_value_rna() const
{
  return is_rm_value(d_node, vorx::RoundingMode::RNA);
}

bool
Term::is_rm_value_rne() const
{
  return is_rm_value(d_node, vorx::RoundingMode::RNE);
}

bool
Term::is_rm_value_rtn() const
{
  return is_rm_value(d_node, vorx::RoundingMode::RTN);
}

bool
Term::is_rm_value_rtp() const
{
  return is_rm_value(d_node, vorx::RoundingMode::RTP);
}

bool
Term::is_rm_value_rtz() const
{
  return is_rm_value(d_node, vorx::RoundingMode::RTZ);
}

std::string
Term::str(uint8_t base) const
{
  VORLANIX_CHECK(d_node, s_sig_str, s_non_null);
  return detail::guarded([&] { return d_node->str(base); });
}

template <>
bool
Term::value(uint8_t) const
{
  VORLANIX_CHECK(d_node, s_sig_value_bool, s_non_null);
  // One message covers both a Boolean term that is no value and a value of another sort. The base
  // parameter is unnamed because it has no effect here.
  VORLANIX_CHECK(is_value_of(d_node, &vorx::Type::is_bool), s_sig_value_bool,
                 "expected boolean value");
  return d_node->value<bool>();
}

template <>
RoundingMode
Term::value(uint8_t) const
{
  VORLANIX_CHECK(d_node, s_sig_value_rm, s_non_null);
  VORLANIX_CHECK(is_value_of(d_node, &vorx::Type::is_rm), s_sig_value_rm,
                 "expected rounding-mode value");
  return detail::to_public(d_node->value<vorx::RoundingMode>());
}

template <>
std::string
Term::value(uint8_t base) const
{
  VORLANIX_CHECK(d_node, s_sig_value_string, s_non_null);
  VORLANIX_CHECK(d_node->is_value(), s_sig_value_string, "expected value term");
  const vorx::Type& type = d_node->type();
  if (type.is_bool()) return d_node->value<bool>() ? "true" : "false";
  if (type.is_bv())
  {
    // Only the bit-vector branch looks at the base: a Boolean true yields "true" even with base 7,
    // while a bit-vector with base 7 is refused.
    VORLANIX_CHECK(
        valid_base(base), s_sig_value_string,
        "invalid base for string representations of values (must "
        "be 2 for binary, 10 for decimalor 16 for hexadecimal), is '",
        static_cast<uint32_t>(base), "'");
    return d_node->value<vorx::BitVector>().str(base);
  }
  if (type.is_fp()) return detail::fp_value_encoding(*d_node);
  // Rounding modes are the last supported sort, so a value of any other sort ends in this check.
  VORLANIX_CHECK(type.is_rm(), s_sig_value_string,
                 "unsupported type encountered");
  return std::to_string(detail::to_public(d_node->value<vorx::RoundingMode>()));
}

template <>
std::tuple<std::string, std::string, std::string>
Term::value(uint8_t base) const
{
  VORLANIX_CHECK(d_node, s_sig_value_tuple, s_non_null);
  // The sort is tested before the base and the base before the value, so a term that breaks
  // several rules is reported for the first of them.
  VORLANIX_CHECK(d_node->type().is_fp(), s_sig_value_tuple,
                 "expected floating-point term");
  VORLANIX_CHECK(valid_base(base), s_sig_value_tuple,
                 "invalid base for string representations of values (must "
                 "be 2 for binary, 10 for decimalor 16 for hexadecimal), is '",
                 static_cast<uint32_t>(base), "'");
  // Reading a value that is not there would be undefined.
  VORLANIX_CHECK(d_node->is_value(), s_sig_value_tuple, "expected value term");
  return detail::fp_value_fields(*d_node, base);
}

bool
operator==(const Term& a, const Term& b)
{
  // Two null terms are equal and a null term equals no other: null and null give true, null and x
  // give false. Returning here also keeps the dereferences below away from null.
  if (a.is_null() || b.is_null()) return a.is_null() == b.is_null();
  // Compares the nodes and not the pointers, so separate handles to one node are equal.
  return *a.d_node == *b.d_node;
}

bool
operator!=(const Term& a, const Term& b)
{
  return !(a == b);
}

std::ostream&
operator<<(std::ostream& out, const Term& term)
{
  // Null prints as text and does not fail, so a term can be streamed without a test;
  // substitute_terms puts its key and value into a message this way.
  if (term.is_null()) return out << "(nil)";
  detail::guarded([&] { out << *term.d_node; });
  return out;
}

}  // namespace vorlanix

namespace std {

size_t
hash<vorlanix::Term>::operator()(const vorlanix::Term& term) const
{
  // Storing a term as a hashed key runs this check, so the key must not be null. The substitution
  // map and cache depend on this hash, and equal terms must share an id for lookups to work.
  VORLANIX_CHECK(!term.is_null(), vorlanix::s_sig_hash,
                 "expected non-null term");
  return term.id();
}

}  // namespace std
