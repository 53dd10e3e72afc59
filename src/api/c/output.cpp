// Names of the enumeration values, texts of terms and sorts, and printing
// to a C stream: the whole text is built first and written with one call,
// so a refusal writes nothing.
#include <cstdio>
#include <sstream>
#include <string>

#include "api/c/frame.h"
#include "api/c/solver.h"
#include "api/c/term_manager.h"
#include "vorlanix/kind.h"
#include "vorlanix/output.h"
#include "vorlanix/result.h"
#include "vorlanix/rounding_mode.h"

using namespace vorx::capi;
using TM = VorlanixTermManager;

namespace {

constexpr Signature s_sig_kind_to_string =
    "const char* vorlanix_kind_to_string(VorlanixKind)";
constexpr Signature s_sig_rm_to_string =
    "const char* vorlanix_rm_to_string(VorlanixRoundingMode)";
constexpr Signature s_sig_result_to_string =
    "const char* vorlanix_result_to_string(VorlanixResult)";
constexpr Signature s_sig_term_to_string =
    "const char* vorlanix_term_to_string(VorlanixTerm)";
constexpr Signature s_sig_term_to_string_fmt =
    "const char* vorlanix_term_to_string_fmt(VorlanixTerm, uint8_t)";
constexpr Signature s_sig_sort_to_string =
    "const char* vorlanix_sort_to_string(VorlanixSort)";
constexpr Signature s_sig_print_formula =
    "void vorlanix_print_formula(Vorlanix*, const char*, FILE*, uint8_t)";
constexpr Signature s_sig_print_unsat_core =
    "void vorlanix_print_unsat_core(Vorlanix*, const char*, FILE*, uint8_t)";
constexpr Signature s_sig_sort_print =
    "void vorlanix_sort_print(VorlanixSort, FILE*)";
constexpr Signature s_sig_term_print =
    "void vorlanix_term_print(VorlanixTerm, FILE*)";
constexpr Signature s_sig_term_print_fmt =
    "void vorlanix_term_print_fmt(VorlanixTerm, FILE*, uint8_t)";

/** `make()` returns the text for the buffer, or raises. */
template <class F>
const char*
buffered(std::string& buffer, F&& make)
{
  // The fallback is the buffer's present text. If make() throws, the assignment below has not
  // happened, so the caller gets the text of the last successful call, or an empty text if there
  // was none, but not null.
  return guarded<const char*>(buffer.c_str(), [&] {
    // Overwrites the text that the previous call through this buffer returned; a client that needs
    // both must copy the first.
    buffer = make();
    return buffer.c_str();
  });
}

void
write(FILE* file, const std::ostringstream& out)
{
  // The text goes through "%s" because a symbol in it may hold a percent sign, which would be read
  // as a conversion if the text were the format.
  std::fprintf(file, "%s", out.str().c_str());
}

using ScriptPrinter = void (vorlanix::Vorlanix::*)(std::ostream&,
                                                   const std::string&) const;

/** The solver's script or core, in the number base `base`. */
void
print_script(Vorlanix* vorlanix, const char* format, FILE* file, uint8_t base,
             Signature sig, ScriptPrinter print)
{
  // Both public script functions end here and differ only in the signature they quote and the
  // member function they pass.
  guarded([&] {
    check_object(vorlanix, sig);
    check_object(format, sig);
    check_object(file, sig);
    // The printers write to a C++ stream while the client hands over a FILE*, so this local stream
    // stands between them. The number format set on it ends with the call.
    std::ostringstream out;
    // Before the format text is looked at: a bad base is reported first.
    out << vorlanix::set_bv_format(base);
    (vorlanix->d_solver->*print)(out, std::string(format));
    write(file, out);
  });
}

}  // namespace

const char*
vorlanix_kind_to_string(VorlanixKind kind)
{
  // Each function has its own buffer for each thread: a kind's name survives a call for a rounding
  // mode's name, but not the next call for a kind.
  static thread_local std::string s_buffer;
  return buffered(s_buffer, [&] {
    // Tested before the cast below, so the conversion to text meets only numbers within the range
    // of kinds.
    check_kind(kind, s_sig_kind_to_string);
    return "VORLANIX_KIND_" + std::to_string(static_cast<vorlanix::Kind>(kind));
  });
}

const char*
vorlanix_rm_to_string(VorlanixRoundingMode rm)
{
  static thread_local std::string s_buffer;
  return buffered(s_buffer, [&] {
    check_rm(rm, s_sig_rm_to_string);
    return "VORLANIX_RM_"
           + std::to_string(static_cast<vorlanix::RoundingMode>(rm));
  });
}

const char*
vorlanix_result_to_string(VorlanixResult result)
{
  static thread_local std::string s_buffer;
  return buffered(s_buffer, [&] {
    check_result(result, s_sig_result_to_string);
    // No prefix is added here, unlike for kinds and rounding modes.
    return std::to_string(static_cast<vorlanix::Result>(result));
  });
}

const char*
vorlanix_term_to_string(VorlanixTerm term)
{
  static thread_local std::string s_buffer;
  return buffered(s_buffer, [&] {
    check_term(term, s_sig_term_to_string);
    // Gives the text that the variant below gives for format 2, but from a separate buffer, so
    // both results can be held at once.
    return TM::import_term(term).str(2);
  });
}

const char*
vorlanix_term_to_string_fmt(VorlanixTerm term, uint8_t format)
{
  static thread_local std::string s_buffer;
  return buffered(s_buffer, [&] {
    check_term(term, s_sig_term_to_string_fmt);
    // The format is not tested here. If str() throws over it, the error is delivered and the
    // previous text is returned.
    return TM::import_term(term).str(format);
  });
}

const char*
vorlanix_sort_to_string(VorlanixSort sort)
{
  static thread_local std::string s_buffer;
  return buffered(s_buffer, [&] {
    check_sort(sort, s_sig_sort_to_string);
    return TM::import_sort(sort).str();
  });
}

void
vorlanix_print_formula(Vorlanix* vorlanix, const char* format, FILE* file,
                       uint8_t base)
{
  // The format name is passed on unread; print_script hands it to the solver's printer, whose
  // exceptions become delivered errors.
  print_script(vorlanix, format, file, base, s_sig_print_formula,
               &vorlanix::Vorlanix::print_formula);
}

void
vorlanix_print_unsat_core(Vorlanix* vorlanix, const char* format, FILE* file,
                          uint8_t base)
{
  print_script(vorlanix, format, file, base, s_sig_print_unsat_core,
               &vorlanix::Vorlanix::print_unsat_core);
}

void
vorlanix_sort_print(VorlanixSort sort, FILE* file)
{
  guarded([&] {
    check_sort(sort, s_sig_sort_print);
    // Tested before any text is built, and after the sort: with both null, the sort is the one
    // reported.
    check_object(file, s_sig_sort_print);
    std::ostringstream out;
    out << TM::import_sort(sort);
    write(file, out);
  });
}

void
vorlanix_term_print(VorlanixTerm term, FILE* file)
{
  guarded([&] {
    check_term(term, s_sig_term_print);
    check_object(file, s_sig_term_print);
    std::ostringstream out;
    // No number format is set, so a fresh stream's default applies; vorlanix_term_print_fmt is the
    // variant that takes a base.
    out << TM::import_term(term);
    write(file, out);
  });
}

void
vorlanix_term_print_fmt(VorlanixTerm term, FILE* file, uint8_t base)
{
  guarded([&] {
    check_term(term, s_sig_term_print_fmt);
    check_object(file, s_sig_term_print_fmt);
    std::ostringstream out;
    // The base has to go into the stream before the term, as it affects only what is written after
    // it.
    out << vorlanix::set_bv_format(base) << TM::import_term(term);
    write(file, out);
  });
}
