// The Boolean, bit-vector and rounding-mode value makers.
#include "api/cpp/checks.h"
#include "api/cpp/enum_conversion.h"
#include "api/cpp/handles.h"
#include "api/cpp/membership.h"
#include "api/cpp/solver_guard.h"
#include "bv/bitvector.h"
#include "node/node_manager.h"
#include "util/literal_check.h"
#include "vorlanix/term_manager.h"

namespace vorlanix {

namespace {

// Plain C strings, as they go through the const char* parameter of mk_bv_special; the string_view
// signatures are used directly in their makers.
constexpr const char* s_sig_mk_bv_zero =
    "vorlanix::Term vorlanix::TermManager::mk_bv_zero(const vorlanix::Sort&)";
constexpr const char* s_sig_mk_bv_one =
    "vorlanix::Term vorlanix::TermManager::mk_bv_one(const vorlanix::Sort&)";
constexpr const char* s_sig_mk_bv_ones =
    "vorlanix::Term vorlanix::TermManager::mk_bv_ones(const vorlanix::Sort&)";
constexpr const char* s_sig_mk_bv_min_signed =
    "vorlanix::Term vorlanix::TermManager::mk_bv_min_signed(const "
    "vorlanix::Sort&)";
constexpr const char* s_sig_mk_bv_max_signed =
    "vorlanix::Term vorlanix::TermManager::mk_bv_max_signed(const "
    "vorlanix::Sort&)";
constexpr std::string_view s_sig_mk_bv_value =
    "vorlanix::Term vorlanix::TermManager::mk_bv_value(const vorlanix::Sort&, "
    "const string&, uint8_t)";
constexpr std::string_view s_sig_mk_bv_value_uint64 =
    "vorlanix::Term vorlanix::TermManager::mk_bv_value_uint64(const "
    "vorlanix::Sort&, uint64_t)";
constexpr std::string_view s_sig_mk_bv_value_int64 =
    "vorlanix::Term vorlanix::TermManager::mk_bv_value_int64(const "
    "vorlanix::Sort&, int64_t)";

// Passed as an int to mk_bv_special and cast back there, so an enumerator added here also needs a
// case in that switch.
enum Special
{
  ZERO,
  ONE,
  ONES,
  MIN_SIGNED,
  MAX_SIGNED,
};

// Anything other than 2 and 10 is called hexadecimal, so the base must have been checked before
// this is used.
const char*
base_name(uint8_t base)
{
  return base == 2 ? "binary" : base == 10 ? "decimal" : "hexadecimal";
}

}  // namespace

using detail::Handles;

Term
TermManager::mk_true()
{
  // The bool argument picks the Boolean overload of mk_value. With no arguments from the caller
  // there is nothing to check first.
  return detail::guarded(
      [&] { return Handles::term(d_nm->mk_value(true), d_handles.get()); });
}

Term
TermManager::mk_false()
{
  return detail::guarded(
      [&] { return Handles::term(d_nm->mk_value(false), d_handles.get()); });
}

// Shared body of the five makers below; the signature passed in makes a refused sort show up under
// the method the client called.
Term
TermManager::mk_bv_special(const Sort& sort, int which, const char* signature)
{
  VORLANIX_CHECK(!sort.is_null(), signature, "expected non-null sort");
  VORLANIX_CHECK(sort.is_bv(), signature, "expected bit-vector sort");
  VORLANIX_CHECK(detail::owns(*d_nm, Handles::type(sort)), signature,
                 "mismatching term manager for bit-vector sort");
  // Read only after is_bv() has held, since a width has a meaning only for bit-vector types.
  uint64_t size = Handles::type(sort).bv_size();
  vorx::BitVector bv = detail::guarded([&] {
    switch (static_cast<Special>(which))
    {
      // At width 4 the cases give 0000, 0001, 1111, 1000 and 0111 in this order. At width 1
      // several coincide: one, ones and the signed minimum are all 1, while zero and the signed
      // maximum are both 0.
      case ZERO: return vorx::BitVector::mk_zero(size);
      case ONE: return vorx::BitVector::mk_one(size);
      case ONES: return vorx::BitVector::mk_ones(size);
      case MIN_SIGNED: return vorx::BitVector::mk_min_signed(size);
      case MAX_SIGNED: return vorx::BitVector::mk_max_signed(size);
    }
    // Gives the lambda a result for an int outside the enumeration; the makers below do not pass
    // one.
    return vorx::BitVector::mk_zero(size);
  });
  return detail::guarded(
      [&] { return Handles::term(d_nm->mk_value(bv), d_handles.get()); });
}

Term
TermManager::mk_bv_zero(const Sort& sort)
{
  return mk_bv_special(sort, ZERO, s_sig_mk_bv_zero);
}

Term
TermManager::mk_bv_one(const Sort& sort)
{
  return mk_bv_special(sort, ONE, s_sig_mk_bv_one);
}

Term
TermManager::mk_bv_ones(const Sort& sort)
{
  return mk_bv_special(sort, ONES, s_sig_mk_bv_ones);
}

Term
TermManager::mk_bv_min_signed(const Sort& sort)
{
  return mk_bv_special(sort, MIN_SIGNED, s_sig_mk_bv_min_signed);
}

Term
TermManager::mk_bv_max_signed(const Sort& sort)
{
  return mk_bv_special(sort, MAX_SIGNED, s_sig_mk_bv_max_signed);
}

// The checks build on each other: the base must be valid before the digits are judged by it, and
// the text must be valid before its magnitude is compared with the width.
Term
TermManager::mk_bv_value(const Sort& sort, const std::string& value,
                         uint8_t base)
{
  VORLANIX_CHECK(!sort.is_null(), s_sig_mk_bv_value, "expected non-null sort");
  VORLANIX_CHECK(sort.is_bv(), s_sig_mk_bv_value, "expected bit-vector sort");
  VORLANIX_CHECK(!value.empty(), s_sig_mk_bv_value,
                 "argument 'value' must not be an empty string");
  // The cast makes the base print as a number; a uint8_t would go into a stream as a character.
  VORLANIX_CHECK(base == 2 || base == 10 || base == 16, s_sig_mk_bv_value,
                 "invalid base for string representations of values (must be "
                 "2 for binary, 10 for decimalor 16 for hexadecimal), is '",
                 static_cast<uint32_t>(base), "'");
  // A lone "-" has no digit: nothing to read.
  VORLANIX_CHECK(vorx::util::is_valid_bv_str(value, base) && value != "-",
                 s_sig_mk_bv_value, "invalid ", base_name(base), " string");
  uint64_t size = Handles::type(sort).bv_size();
  // Measures the value, not the length of the text. For width 8, "256" in base 10 needs nine bits
  // and is refused.
  VORLANIX_CHECK(vorx::BitVector::fits_in_size(size, value, base),
                 s_sig_mk_bv_value, "value '", value,
                 "' does not fit into a bit-vector of size '", size, "'");
  VORLANIX_CHECK(detail::owns(*d_nm, Handles::type(sort)), s_sig_mk_bv_value,
                 "mismatching term manager for bit-vector sort");
  // The bit-vector layer refuses a too wide value before it allocates.
  vorx::BitVector bv =
      detail::guarded([&] { return vorx::BitVector(size, value, base); });
  // Reached only once the first guarded call has produced the bit-vector; turning it into a node
  // is a second, separate call.
  return detail::guarded(
      [&] { return Handles::term(d_nm->mk_value(bv), d_handles.get()); });
}

Term
TermManager::mk_bv_value_uint64(const Sort& sort, uint64_t value)
{
  VORLANIX_CHECK(!sort.is_null(), s_sig_mk_bv_value_uint64,
                 "expected non-null sort");
  VORLANIX_CHECK(sort.is_bv(), s_sig_mk_bv_value_uint64,
                 "expected bit-vector sort");
  uint64_t size = Handles::type(sort).bv_size();
  // The last argument selects the unsigned reading, so width 8 takes 255 but not 256. Nothing is
  // cut off silently.
  VORLANIX_CHECK(vorx::BitVector::fits_in_size(size, value, false),
                 s_sig_mk_bv_value_uint64, "value '", value,
                 "' does not fit into a bit-vector of size '", size, "'");
  VORLANIX_CHECK(detail::owns(*d_nm, Handles::type(sort)),
                 s_sig_mk_bv_value_uint64,
                 "mismatching term manager for bit-vector sort");
  vorx::BitVector bv =
      detail::guarded([&] { return vorx::BitVector::from_ui(size, value); });
  return detail::guarded(
      [&] { return Handles::term(d_nm->mk_value(bv), d_handles.get()); });
}

Term
TermManager::mk_bv_value_int64(const Sort& sort, int64_t value)
{
  VORLANIX_CHECK(!sort.is_null(), s_sig_mk_bv_value_int64,
                 "expected non-null sort");
  VORLANIX_CHECK(sort.is_bv(), s_sig_mk_bv_value_int64,
                 "expected bit-vector sort");
  uint64_t size = Handles::type(sort).bv_size();
  // The cast keeps the bit pattern and the flag true says to read it as signed. Without the flag,
  // -1 would count as 2^64 - 1 and need 64 bits; with it, -1 fits into 8 bits as 11111111. The
  // message gets the uncast value, so a refused -129 is shown with its sign.
  VORLANIX_CHECK(
      vorx::BitVector::fits_in_size(size, static_cast<uint64_t>(value), true),
      s_sig_mk_bv_value_int64, "value '", value,
      "' does not fit into a bit-vector of size '", size, "'");
  VORLANIX_CHECK(detail::owns(*d_nm, Handles::type(sort)),
                 s_sig_mk_bv_value_int64,
                 "mismatching term manager for bit-vector sort");
  // from_si has to go with the signed test above, just as from_ui goes with the unsigned one: both
  // steps must read the 64 bits in the same way.
  vorx::BitVector bv =
      detail::guarded([&] { return vorx::BitVector::from_si(size, value); });
  return detail::guarded(
      [&] { return Handles::term(d_nm->mk_value(bv), d_handles.get()); });
}

Term
TermManager::mk_rm_value(RoundingMode rm)
{
  return detail::guarded([&] {
    // The conversion from the public enumeration is done inside the lambda, so a failure in it
    // passes through guarded() like one from the node manager.
    return Handles::term(d_nm->mk_value(detail::to_internal(rm)),
                         d_handles.get());
  });
}

}  // namespace vorlanix
