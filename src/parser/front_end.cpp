/*
 * Validates arguments, picks the SMT-LIB or BTOR2 implementation once at construction, and
 * forwards later operations to it through d_parser. The calls that read input share one pattern:
 * refuse nesting, refuse bad arguments, mark the parser as running, delegate. The implementations
 * report a problem of the input by returning false, which is turned here into an Exception
 * carrying their error text. The getters and the solver access skip the running test and only read
 * state that earlier reads left behind.
 */
#include "vorlanix/parser.h"

#include <string_view>

#include "api/cpp/checks.h"
#include "api/cpp/reentry.h"
#include "parser/btor2/parser.h"
#include "parser/parser.h"
#include "parser/smt2/parser.h"

namespace vorlanix::parser {

namespace {

constexpr std::string_view s_sig_ctor =
    "vorlanix::parser::Parser::Parser(vorlanix::TermManager&, "
    "vorlanix::Options&, const string&, std::ostream*)";
constexpr std::string_view s_sig_parse =
    "void vorlanix::parser::Parser::parse(const string&, bool, bool)";
constexpr std::string_view s_sig_parse_stream =
    "void vorlanix::parser::Parser::parse(const string&, std::istream&, "
    "bool)";
constexpr std::string_view s_sig_parse_term =
    "vorlanix::Term vorlanix::parser::Parser::parse_term(const string&)";
constexpr std::string_view s_sig_parse_sort =
    "vorlanix::Sort vorlanix::parser::Parser::parse_sort(const string&)";
constexpr std::string_view s_sig_vorlanix =
    "std::shared_ptr<vorlanix::Vorlanix> vorlanix::parser::Parser::vorlanix()";

// Shared by the calls whose string argument is `input`; the stream overload tests a name instead
// and words its own message.
constexpr const char* s_msg_empty_input =
    "argument 'input' must not be an empty string";

using vorlanix::detail::s_msg_reentered;
using vorlanix::detail::ScopedFlag;

}  // namespace

Exception::Exception(const std::string& msg) : vorlanix::Exception(msg)
{
}

Exception::Exception(const std::stringstream& stream)
    : vorlanix::Exception(stream)
{
}

Exception::~Exception() = default;

Parser::Parser(TermManager& tm, Options& options, const std::string& language,
               std::ostream* out)
{
  VORLANIX_CHECK_VOID(language == "smt2" || language == "btor2", s_sig_ctor,
                      "invalid input language, expected 'smt2' or 'btor2'");
  VORLANIX_CHECK_VOID(out != nullptr, s_sig_ctor, "expected non-null object");
  // The check above lets only two names through, compared exactly ("SMT2" is refused), so whatever
  // is not btor2 here is smt2.
  if (language == "btor2")
  {
    d_parser = std::make_unique<vorx::parser::btor2::Parser>(tm, options, out);
    return;
  }
  d_parser = std::make_unique<vorx::parser::smt2::Parser>(tm, options, out);
}

Parser::~Parser() = default;

void
Parser::configure_auto_print_model(bool value)
{
  d_parser->configure_auto_print_model(value);
}

// Each read of input first refuses a call from inside another one of the
// same parser: the inner read would work on the outer one's state.

void
Parser::parse(const std::string& input, bool parse_only, bool parse_file)
{
  VORLANIX_CHECK_VOID(!d_parser->running(), s_sig_parse, s_msg_reentered);
  VORLANIX_CHECK_VOID(!input.empty(), s_sig_parse, s_msg_empty_input);
  // running() returns a reference to the parser's own flag, the one tested above. Raising it
  // before that test would make every call look nested.
  ScopedFlag running(d_parser->running());
  if (!d_parser->parse(input, parse_only, parse_file))
  {
    // With SMT-LIB input the error text stays set, so a second parse raises again, now with
    // "parser in unsafe state after parse error".
    throw Exception(d_parser->error_msg());
  }
}

void
Parser::parse(const std::string& infile_name, std::istream& input,
              bool parse_only)
{
  VORLANIX_CHECK_VOID(!d_parser->running(), s_sig_parse_stream,
                      s_msg_reentered);
  VORLANIX_CHECK_VOID(!infile_name.empty(), s_sig_parse_stream,
                      "argument 'infile_name' must not be an empty string");
  // A stream that is merely at its end passes, since eofbit alone sets neither bad() nor fail().
  VORLANIX_CHECK_VOID(!input.bad() && !input.fail(), s_sig_parse_stream,
                      "invalid input stream");
  ScopedFlag running(d_parser->running());
  if (!d_parser->parse(infile_name, input, parse_only))
  {
    throw Exception(d_parser->error_msg());
  }
}

Term
Parser::parse_term(const std::string& input)
{
  VORLANIX_CHECK(!d_parser->running(), s_sig_parse_term, s_msg_reentered);
  VORLANIX_CHECK(!input.empty(), s_sig_parse_term, s_msg_empty_input);
  ScopedFlag running(d_parser->running());
  Term result;
  if (!d_parser->parse_term(input, result))
  {
    throw Exception(d_parser->error_msg());
  }
  return result;
}

Sort
Parser::parse_sort(const std::string& input)
{
  VORLANIX_CHECK(!d_parser->running(), s_sig_parse_sort, s_msg_reentered);
  VORLANIX_CHECK(!input.empty(), s_sig_parse_sort, s_msg_empty_input);
  ScopedFlag running(d_parser->running());
  Sort result;
  if (!d_parser->parse_sort(input, result))
  {
    throw Exception(d_parser->error_msg());
  }
  return result;
}

std::vector<Sort>
Parser::get_declared_sorts() const
{
  return d_parser->get_declared_sorts();
}

std::vector<Term>
Parser::get_declared_funs() const
{
  return d_parser->get_declared_funs();
}

std::shared_ptr<Vorlanix>
Parser::vorlanix()
{
  // This refers to the parser's own pointer; returning by value makes the caller a co-owner, so
  // the solver object can outlive the parser.
  const std::shared_ptr<Vorlanix>& solver = d_parser->solver();
  VORLANIX_CHECK(solver != nullptr, s_sig_vorlanix,
                 "Vorlanix instance not yet initialized");
  return solver;
}

}  // namespace vorlanix::parser
