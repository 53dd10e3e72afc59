// The floating-point value makers. Formats made from widths take their sorts
// from the thread's current node manager, so each maker installs its own.
#include "api/cpp/checks.h"
#include "api/cpp/enum_conversion.h"
#include "api/cpp/handles.h"
#include "api/cpp/membership.h"
#include "api/cpp/solver_guard.h"
#include "bv/bitvector.h"
#include "fp/floating_point.h"
#include "fp/symfpu_nm.h"
#include "node/node_manager.h"
#include "util/literal_check.h"
#include "vorlanix/term_manager.h"

namespace vorlanix {

namespace {

// Unlike the string_view signatures below, these five are plain C strings because they are passed
// through the const char* parameter of mk_fp_special.
constexpr const char* s_sig_mk_fp_pos_zero =
    "vorlanix::Term vorlanix::TermManager::mk_fp_pos_zero(const "
    "vorlanix::Sort&)";
constexpr const char* s_sig_mk_fp_neg_zero =
    "vorlanix::Term vorlanix::TermManager::mk_fp_neg_zero(const "
    "vorlanix::Sort&)";
constexpr const char* s_sig_mk_fp_pos_inf =
    "vorlanix::Term vorlanix::TermManager::mk_fp_pos_inf(const "
    "vorlanix::Sort&)";
constexpr const char* s_sig_mk_fp_neg_inf =
    "vorlanix::Term vorlanix::TermManager::mk_fp_neg_inf(const "
    "vorlanix::Sort&)";
constexpr const char* s_sig_mk_fp_nan =
    "vorlanix::Term vorlanix::TermManager::mk_fp_nan(const vorlanix::Sort&)";
constexpr std::string_view s_sig_mk_fp_value_fields =
    "vorlanix::Term vorlanix::TermManager::mk_fp_value(const vorlanix::Term&, "
    "const vorlanix::Term&, const vorlanix::Term&)";
constexpr std::string_view s_sig_mk_fp_value_real =
    "vorlanix::Term vorlanix::TermManager::mk_fp_value(const vorlanix::Sort&, "
    "const vorlanix::Term&, const string&)";
constexpr std::string_view s_sig_mk_fp_value_rational =
    "vorlanix::Term vorlanix::TermManager::mk_fp_value(const vorlanix::Sort&, "
    "const vorlanix::Term&, const string&, const string&)";

// Travels as an int through mk_fp_special. The numbers have a meaning only in this file: the
// bit-vector value makers have their own Special, in which 0 to 4 stand for other values.
enum Special
{
  POS_ZERO,
  NEG_ZERO,
  POS_INF,
  NEG_INF,
  NAN_VALUE,
};

/** Runs `fun` through the gate with this node manager installed for
 * floating-point code. */
template <class F>
auto
mk_fp_guarded(vorx::NodeManager& nm, F&& fun)
{
  // Has to be a named local: it must live until guarded() has returned, and its destructor then
  // runs on a normal return and on an exception alike.
  vorx::fp::SymFpuNM scope(nm);
  return detail::guarded(std::forward<F>(fun));
}

/** Whether a valid real text has a non-zero digit. */
bool
denotes_nonzero(const std::string& text)
{
  // Looks only for a digit from 1 to 9, so "0.00" gives false and "0.050" gives true. It does not
  // validate: the caller must have accepted the text as a real first.
  return text.find_first_of("123456789") != std::string::npos;
}

// Under a rounding mode that is not a value the result selects among the
// five roundings: ITE over (= rm mode) for RNA, RNE, RTN, RTP, else RTZ.
template <class F>
Term
mk_fp_from_text(vorx::NodeManager& nm, detail::HandleCount* count,
                const Term& rm, F&& convert)
{
  const vorx::Node& rm_node = detail::Handles::node(rm);
  // With a known mode one conversion is enough, and the result is a plain value node rather than
  // an ITE term.
  if (rm_node.is_value())
  {
    vorx::RoundingMode mode = rm_node.value<vorx::RoundingMode>();
    vorx::FloatingPoint fp = mk_fp_guarded(nm, [&] { return convert(mode); });
    vorx::Node value = mk_fp_guarded(nm, [&] { return nm.mk_value(fp); });
    return detail::Handles::term(value, count);
  }
  using IKind = vorx::node::Kind;
  // The position in this array ties a mode to its result: values[i] and mode_values[i] both belong
  // to modes[i]. RTZ must stay last, because the chain below uses the last entry as its default.
  constexpr vorx::RoundingMode modes[5] = {
      vorx::RoundingMode::RNA, vorx::RoundingMode::RNE, vorx::RoundingMode::RTN,
      vorx::RoundingMode::RTP, vorx::RoundingMode::RTZ};
  std::vector<vorx::Node> values, mode_values;
  for (vorx::RoundingMode mode : modes)
  {
    // The text is converted once for each mode, since the mode may change the result. For 1/3,
    // which no binary format holds exactly, RTN gives the neighbour below and RTP the one above.
    vorx::FloatingPoint fp = mk_fp_guarded(nm, [&] { return convert(mode); });
    values.push_back(mk_fp_guarded(nm, [&] { return nm.mk_value(fp); }));
  }
  for (vorx::RoundingMode mode : modes)
    mode_values.push_back(nm.mk_value(mode));
  // Starting from the RTZ result saves a comparison: a mode that is none of the other four can
  // only be RTZ.
  vorx::Node res = values[4];
  // The test sees 4 down to 0 while the body sees 3, 2, 1, 0, so the unsigned index is never used
  // after wrapping. Building from the inside out leaves RNA as the outermost test: ite(rm = RNA,
  // v0, ite(rm = RNE, v1, ite(rm = RTN, v2, ite(rm = RTP, v3, v4)))).
  for (size_t i = 4; i-- > 0;)
  {
    vorx::Node eq = nm.mk_node(IKind::EQUAL, {rm_node, mode_values[i]});
    res = nm.mk_node(IKind::ITE, {eq, values[i], res});
  }
  return detail::Handles::term(res, count);
}

}  // namespace

using detail::Handles;

// Shared body of the five makers below. Each passes its own signature, so a refused sort is
// reported under the public method that was called.
Term
TermManager::mk_fp_special(const Sort& sort, int which, const char* signature)
{
  VORLANIX_CHECK(!sort.is_null(), signature, "expected non-null sort");
  VORLANIX_CHECK(sort.is_fp(), signature, "expected floating-point sort");
  VORLANIX_CHECK(detail::owns(*d_nm, Handles::type(sort)), signature,
                 "mismatching term manager for floating-point sort");
  const vorx::Type& type = Handles::type(sort);
  vorx::FloatingPoint fp = mk_fp_guarded(*d_nm, [&] {
    switch (static_cast<Special>(which))
    {
      // The second argument of fpzero and fpinf is the sign: true makes the value negative.
      case POS_ZERO: return vorx::FloatingPoint::fpzero(type, false);
      case NEG_ZERO: return vorx::FloatingPoint::fpzero(type, true);
      case POS_INF: return vorx::FloatingPoint::fpinf(type, false);
      case NEG_INF: return vorx::FloatingPoint::fpinf(type, true);
      case NAN_VALUE: return vorx::FloatingPoint::fpnan(type);
    }
    // The makers below pass only the five enumerators, so this is not reached from them; it gives
    // the lambda a result on every path.
    return vorx::FloatingPoint::fpnan(type);
  });
  // The scope installed for the first call has ended by now, so making the node needs a scope of
  // its own.
  vorx::Node node = mk_fp_guarded(*d_nm, [&] { return d_nm->mk_value(fp); });
  return Handles::term(node, d_handles.get());
}

Term
TermManager::mk_fp_pos_zero(const Sort& sort)
{
  return mk_fp_special(sort, POS_ZERO, s_sig_mk_fp_pos_zero);
}

Term
TermManager::mk_fp_neg_zero(const Sort& sort)
{
  return mk_fp_special(sort, NEG_ZERO, s_sig_mk_fp_neg_zero);
}

Term
TermManager::mk_fp_pos_inf(const Sort& sort)
{
  return mk_fp_special(sort, POS_INF, s_sig_mk_fp_pos_inf);
}

Term
TermManager::mk_fp_neg_inf(const Sort& sort)
{
  return mk_fp_special(sort, NEG_INF, s_sig_mk_fp_neg_inf);
}

Term
TermManager::mk_fp_nan(const Sort& sort)
{
  return mk_fp_special(sort, NAN_VALUE, s_sig_mk_fp_nan);
}

// Takes no sort: the format follows from the widths of the exponent and significand terms.
Term
TermManager::mk_fp_value(const Term& bv_sign, const Term& bv_exponent,
                         const Term& bv_significand)
{
  constexpr std::string_view sig = s_sig_mk_fp_value_fields;
  // The two arrays run in parallel, so names[i] is the argument name for fields[i] in the
  // ownership message.
  const Term* fields[] = {&bv_sign, &bv_exponent, &bv_significand};
  const char* names[] = {"bv_sign", "bv_exponent", "bv_significand"};
  // All three are tested for null before the next loop looks inside any of them.
  for (const Term* f : fields)
  {
    VORLANIX_CHECK(!f->is_null(), sig, "expected non-null term");
  }
  for (const Term* f : fields)
  {
    // Symbolic bit-vectors are refused, because the fields are read below as concrete BitVector
    // values.
    VORLANIX_CHECK(f->is_value() && Handles::node(*f).type().is_bv(), sig,
                   "expected bit-vector value");
  }
  VORLANIX_CHECK(Handles::node(bv_sign).type().bv_size() == 1, sig,
                 "invalid bit-vector size for argument 'bv_sign', expected "
                 "size 1");
  // The same lower bound as for exp_size in mk_fp_sort. The significand needs no such check: it
  // comes without the hidden bit, so a width of 1 already corresponds to sig_size 2.
  VORLANIX_CHECK(Handles::node(bv_exponent).type().bv_size() > 1, sig,
                 "invalid bit-vector size for argument 'bv_exponent', "
                 "expected size > 1");
  // The comparison is strict to leave one bit for the sign: an exponent of 8 bits allows a
  // significand of at most s_max_size - 9. An exponent as wide as s_max_size leaves 0, which no
  // width is below, so it is refused too.
  VORLANIX_CHECK(Handles::node(bv_significand).type().bv_size()
                     < vorx::BitVector::s_max_size
                           - Handles::node(bv_exponent).type().bv_size(),
                 sig,
                 "floating-point format exceeds maximum bit-vector size of ",
                 vorx::BitVector::s_max_size);
  for (size_t i = 0; i < 3; ++i)
  {
    VORLANIX_CHECK(detail::owns(*d_nm, Handles::node(*fields[i])), sig,
                   "mismatching term manager for ", names[i]);
  }
  vorx::FloatingPoint fp = mk_fp_guarded(*d_nm, [&] {
    return vorx::FloatingPoint::fpfp(
        *d_nm, Handles::node(bv_sign).value<vorx::BitVector>(),
        Handles::node(bv_exponent).value<vorx::BitVector>(),
        Handles::node(bv_significand).value<vorx::BitVector>());
  });
  vorx::Node node = mk_fp_guarded(*d_nm, [&] { return d_nm->mk_value(fp); });
  return Handles::term(node, d_handles.get());
}

Term
TermManager::mk_fp_value(const Sort& sort, const Term& rm,
                         const std::string& real)
{
  constexpr std::string_view sig = s_sig_mk_fp_value_real;
  VORLANIX_CHECK(!sort.is_null(), sig, "expected non-null sort");
  VORLANIX_CHECK(!rm.is_null(), sig, "expected non-null term");
  VORLANIX_CHECK(sort.is_fp(), sig, "expected floating-point sort");
  // Only the sort is tested, not is_value(): a symbolic rounding mode is allowed and leads to the
  // ITE form in mk_fp_from_text.
  VORLANIX_CHECK(rm.sort().is_rm(), sig, "expected rounding-mode term");
  VORLANIX_CHECK(vorx::util::is_valid_real_str(real), sig,
                 "invalid real string");
  VORLANIX_CHECK(detail::owns(*d_nm, Handles::type(sort)), sig,
                 "mismatching term manager for floating-point sort");
  VORLANIX_CHECK(detail::owns(*d_nm, Handles::node(rm)), sig,
                 "mismatching term manager for rounding mode");
  const vorx::Type& type = Handles::type(sort);
  return mk_fp_from_text(
      *d_nm, d_handles.get(), rm, [&](vorx::RoundingMode mode) {
        // Captures type and real by reference, which is sound because mk_fp_from_text calls the
        // lambda only before it returns.
        return vorx::FloatingPoint::from_real(*d_nm, type, mode, real);
      });
}

Term
TermManager::mk_fp_value(const Sort& sort, const Term& rm,
                         const std::string& num, const std::string& den)
{
  constexpr std::string_view sig = s_sig_mk_fp_value_rational;
  VORLANIX_CHECK(!sort.is_null(), sig, "expected non-null sort");
  VORLANIX_CHECK(!rm.is_null(), sig, "expected non-null term");
  VORLANIX_CHECK(sort.is_fp(), sig, "expected floating-point sort");
  VORLANIX_CHECK(rm.sort().is_rm(), sig, "expected rounding-mode term");
  // A zero numerator is accepted, unlike a zero denominator: "0" over "3" passes the checks, while
  // "3" over "0.0" is refused.
  VORLANIX_CHECK(vorx::util::is_valid_real_str(num), sig,
                 "invalid real string for argument 'num'");
  // A zero denominator has no quotient.
  VORLANIX_CHECK(vorx::util::is_valid_real_str(den) && denotes_nonzero(den),
                 sig, "invalid real string for argument 'den'");
  VORLANIX_CHECK(detail::owns(*d_nm, Handles::type(sort)), sig,
                 "mismatching term manager for floating-point sort");
  VORLANIX_CHECK(detail::owns(*d_nm, Handles::node(rm)), sig,
                 "mismatching term manager for rounding mode");
  const vorx::Type& type = Handles::type(sort);
  return mk_fp_from_text(
      *d_nm, d_handles.get(), rm, [&](vorx::RoundingMode mode) {
        return vorx::FloatingPoint::from_rational(*d_nm, type, mode, num, den);
      });
}

}  // namespace vorlanix
