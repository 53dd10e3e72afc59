// The value of a value term as a Boolean, a text, three IEEE texts or a
// rounding mode. A text stays in its function's buffer, which a refusal
// leaves as it was.
#include <string>
#include <tuple>

#include "api/c/queries.h"
#include "vorlanix/rounding_mode.h"

using namespace vorx::capi;
using vorlanix::Term;

namespace {

constexpr Signature s_sig_get_bool =
    "bool vorlanix_term_value_get_bool(VorlanixTerm)";
constexpr Signature s_sig_get_str =
    "const char* vorlanix_term_value_get_str(VorlanixTerm)";
constexpr Signature s_sig_get_str_fmt =
    "const char* vorlanix_term_value_get_str_fmt(VorlanixTerm, uint8_t)";
constexpr Signature s_sig_get_fp_ieee =
    "void vorlanix_term_value_get_fp_ieee(VorlanixTerm, const char**, const "
    "char**, const char**, uint8_t)";
constexpr Signature s_sig_get_rm =
    "VorlanixRoundingMode vorlanix_term_value_get_rm(VorlanixTerm)";

// Shared by the two text getters, each of which brings its own buffer. The base is passed on as
// given.
const char*
value_text(VorlanixTerm term, uint8_t base, Signature sig, std::string& buffer)
{
  // The fallback is the buffer's present text, so a refusal returns the previous result, or an
  // empty text on a thread's first call, but not null. The new text is complete before it is
  // assigned, and c_str() is read again because the assignment may move the storage.
  return term_query<const char*>(term, sig, buffer.c_str(), [&](const Term& t) {
    buffer = t.value<std::string>(base);
    return buffer.c_str();
  });
}

}  // namespace

bool
vorlanix_term_value_get_bool(VorlanixTerm term)
{
  return term_query(term, s_sig_get_bool, false,
                    [](const Term& t) { return t.value<bool>(); });
}

const char*
vorlanix_term_value_get_str(VorlanixTerm term)
{
  static thread_local std::string s_buffer;
  return value_text(term, 2, s_sig_get_str, s_buffer);
}

// Has a buffer apart from vorlanix_term_value_get_str, so one text from each can be held at once.
const char*
vorlanix_term_value_get_str_fmt(VorlanixTerm term, uint8_t base)
{
  static thread_local std::string s_buffer;
  return value_text(term, base, s_sig_get_str_fmt, s_buffer);
}

void
vorlanix_term_value_get_fp_ieee(VorlanixTerm term, const char** sign,
                                const char** exponent, const char** significand,
                                uint8_t base)
{
  static thread_local std::string s_sign, s_exponent, s_significand;
  guarded([&] {
    // With all checks ahead of the first write, a refusal leaves the three output pointers
    // untouched too.
    check_term(term, s_sig_get_fp_ieee);
    check_object(sign, s_sig_get_fp_ieee);
    check_object(exponent, s_sig_get_fp_ieee);
    check_object(significand, s_sig_get_fp_ieee);
    // The three texts are produced together and share the base. The outputs are set afterwards,
    // since assigning can move a string's storage.
    std::tie(s_sign, s_exponent, s_significand) =
        VorlanixTermManager::import_term(term)
            .value<std::tuple<std::string, std::string, std::string>>(base);
    *sign = s_sign.c_str();
    *exponent = s_exponent.c_str();
    *significand = s_significand.c_str();
  });
}

// RNA is both a real mode and the answer for a refusal. The cast needs both enums to number the
// modes alike.
VorlanixRoundingMode
vorlanix_term_value_get_rm(VorlanixTerm term)
{
  return term_query(term, s_sig_get_rm, VORLANIX_RM_RNA, [](const Term& t) {
    return static_cast<VorlanixRoundingMode>(t.value<vorlanix::RoundingMode>());
  });
}
