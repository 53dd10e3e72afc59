/*
 * Drives the reading of SMT-LIB input: text, files and standard input all end in the stream
 * overload of parse, which resets the per-input state, points the lexer at the stream and runs
 * commands until the end of input or the first failure. Each command is dispatched through a
 * handler table indexed by its token. Failures are kept in d_error, which outlives the input and
 * makes later calls of parse fail at once. Single sorts are read over the same lexer and work
 * stack, but with the logic defaulted first.
 */
#include "parser/smt2/parser.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <sstream>

#include "vorlanix/exception.h"

namespace vorx::parser::smt2 {

namespace {

constexpr std::string_view s_sig_parse_stream =
    "virtual bool vorx::parser::smt2::Parser::parse(const string&, "
    "std::istream&, bool)";

constexpr uint64_t s_file_buffer_size = 1024;
// Requesting more than one character could block on a terminal: a finished command would wait for
// further typing to fill the request. The lexer returns ')' without reading past it, so the
// command can run right away.
constexpr uint64_t s_stdin_buffer_size = 1;

constexpr uint64_t s_base_classes =
    static_cast<uint64_t>(TokenClass::RESERVED | TokenClass::COMMAND
                          | TokenClass::KEYWORD | TokenClass::CORE);

}  // namespace

// Indexed by the position of the command token within its class; null for
// the commands that are refused as unsupported.
const std::array<Parser::Handler, 26> Parser::s_handlers = {
    &Parser::parse_command_assert,                 // assert
    &Parser::parse_command_check_sat,              // check-sat
    &Parser::parse_command_check_sat_assuming,     // check-sat-assuming
    &Parser::parse_command_declare_const,          // declare-const
    &Parser::parse_command_declare_fun,            // declare-fun
    &Parser::parse_command_declare_sort,           // declare-sort
    &Parser::parse_command_define_fun,             // define-fun
    &Parser::parse_command_define_sort,            // define-sort
    &Parser::parse_command_echo,                   // echo
    &Parser::parse_command_exit,                   // exit
    nullptr,                                       // get-assertions
    nullptr,                                       // get-assignment
    nullptr,                                       // get-info
    &Parser::parse_command_get_model,              // get-model
    nullptr,                                       // get-option
    nullptr,                                       // get-proof
    &Parser::parse_command_get_unsat_assumptions,  // get-unsat-assumptions
    &Parser::parse_command_get_unsat_core,         // get-unsat-core
    &Parser::parse_command_get_value,              // get-value
    &Parser::parse_command_pop,                    // pop
    &Parser::parse_command_push,                   // push
    &Parser::parse_command_reset,                  // reset
    &Parser::parse_command_reset_assertions,       // reset-assertions
    &Parser::parse_command_set_info,               // set-info
    &Parser::parse_command_set_logic,              // set-logic
    &Parser::parse_command_set_option,             // set-option
};

Parser::ParsedItem::ParsedItem(Token token, const Lexer::Coordinate& coo)
    : d_token(token), d_coo(coo)
{
}

// The counters are named "parser::smt2:num_..." with one colon, the timer
// with two: these are the names clients read, so they stay.
Parser::Statistics::Statistics()
    : num_assertions(
        d_stats.register_statistic<uint64_t>("parser::smt2:num_assertions")),
      num_check_sat(
          d_stats.register_statistic<uint64_t>("parser::smt2:num_check_sat")),
      num_commands(
          d_stats.register_statistic<uint64_t>("parser::smt2:num_commands")),
      num_exit(d_stats.register_statistic<uint64_t>("parser::smt2:num_exit")),
      num_set_logic(
          d_stats.register_statistic<uint64_t>("parser::smt2:num_set_logic")),
      time_parse(d_stats.register_statistic<util::TimerStatistic>(
          "parser::smt2::time_parse"))
{
}

Parser::Parser(vorlanix::TermManager& tm, vorlanix::Options& options,
               std::ostream* out)
    : vorx::parser::Parser(tm, options, out),
      d_lexer(std::make_unique<Lexer>()),
      d_token_class_mask(s_base_classes)
{
  d_lexer->configure_buffer(s_file_buffer_size);
}

Parser::~Parser()
{
  d_table.clear_pending_symbols();
}

bool
Parser::parse(const std::string& input, bool parse_only, bool parse_file)
{
  if (!parse_file)
  {
    // The lexer keeps only a pointer to this stream, so it must live until the nested parse
    // returns; the next input sets a new one before reading.
    std::stringstream text(input);
    return parse("<string>", text, parse_only);
  }
  if (input == "<stdin>")
  {
    d_lexer->configure_buffer(s_stdin_buffer_size);
    refuse_failed_stdin(s_sig_parse_stream);
    return parse(input, std::cin, parse_only);
  }
  // A directory opens as a stream on Linux and fails only when read.
  std::error_code ec;
  // The error_code overload does not throw on a missing path: it yields false, and the open below
  // decides. A directory is never opened and so fails the same test as a missing file.
  std::ifstream file;
  if (!std::filesystem::is_directory(input, ec))
  {
    file.open(input);
  }
  if (!file.is_open())
  {
    // This also counts as a parse error: the next parse finds d_error set and is refused.
    d_error = "failed to open '" + input + "'";
    return false;
  }
  // The buffer size persists across inputs, so a file read after standard input has to restore the
  // larger one.
  d_lexer->configure_buffer(s_file_buffer_size);
  return parse(input, file, parse_only);
}

bool
Parser::parse(const std::string& infile_name, std::istream& input,
              bool parse_only)
{
  util::Timer timer(d_statistics.time_parse);
  if (d_logger.is_log_enabled(2))
  {
    d_logger.log(2) << "parse " << infile_name;
  }
  // reset() leaves d_error alone, so the first failure is final for parse; its message is replaced
  // by this general one on the next attempt.
  if (!d_error.empty())
  {
    d_error = "parser in unsafe state after parse error";
    return false;
  }
  reset();
  d_infile_name = infile_name;
  d_lexer->init(&input);
  // Bindings of a term left open must not leak into later parse_term.
  if (!run_commands(parse_only)) rollback_term_scopes();
  // Called after failed and empty runs too, since the front end's vorlanix() refuses while there
  // is no solver object.
  init_solver();
  if (d_error.empty() && d_verbosity != 0)
  {
    warn_missing_commands();
  }
  if (d_logger.is_msg_enabled(1))
  {
    report_parsed();
  }
  return d_error.empty();
}

// Runs the function and sorts what it throws into two kinds. Library exceptions and exhausted
// memory become an ordinary false with an error text; anything else is recorded in d_error and
// thrown on, so the caller sees the original exception. The handler for std::bad_alloc must
// precede the one for its base std::exception, or running out of memory would be rethrown as well.
bool
Parser::fail_on_exception(const std::function<bool()>& run)
{
  // Whatever threw left its command half done: the error state keeps
  // anything from building on it.
  try
  {
    return run();
  }
  catch (const vorlanix::Exception& e)
  {
    return error_refused(e.msg());
  }
  catch (const std::bad_alloc&)
  {
    return error_refused("out of memory");
  }
  catch (const std::exception& e)
  {
    d_error = e.what();
    throw;
  }
  catch (...)
  {
    d_error = "unknown exception";
    throw;
  }
}

bool
Parser::run_commands(bool parse_only)
{
  return fail_on_exception([&] {
    while (!d_done)
    {
      if (!parse_command(parse_only)) return false;
    }
    return true;
  });
}

// Reads '(' and the command name, then leaves the rest, including the closing ')', to the handler.
// A ')' left unread would fail the next call with "missing '('".
bool
Parser::parse_command(bool parse_only)
{
  Token token = next_token();
  // Input may end only between commands; after the '(' the same token is an error.
  if (token == Token::ENDOFFILE)
  {
    d_done = true;
    return true;
  }
  if (token == Token::INVALID) return error_invalid();
  if (token != Token::LPAR) return error("missing '('");

  token = next_token();
  if (token == Token::ENDOFFILE) return error_eof();
  if (token == Token::INVALID) return error_invalid();
  if (!is_token_class(token, TokenClass::COMMAND))
  {
    return error("expected command at '" + std::string(d_lexer->token_text())
                 + "'");
  }
  // The handler finds its command's item on the work stack and must leave it there, as it is
  // popped below whether the handler succeeded or not.
  push_item(token, d_lexer->coo());
  if (d_logger.is_log_enabled(2))
  {
    d_logger.log(2) << "parse command '" << token << "'";
  }
  // The token enumeration must list the commands in the order of the table: pop gives 19 and push
  // 20. A command inserted in only one of the two would shift every later one to a wrong handler.
  const uint32_t index =
      static_cast<uint32_t>(token) - static_cast<uint32_t>(TokenClass::COMMAND);
  const Handler handler = s_handlers[index];
  if (handler == nullptr)
  {
    return error("unsupported command '" + std::string(d_lexer->token_text())
                 + "'");
  }
  const bool res = (this->*handler)(parse_only);
  d_work.pop_back();
  // Commands whose handler failed count as well; unsupported ones returned earlier and do not.
  ++d_statistics.num_commands;
  return res;
}

void
Parser::warn_missing_commands() const
{
  // One warning replaces the four that would otherwise follow.
  if (d_statistics.num_commands == 0)
  {
    d_logger.msg(1) << "warning: no commands in '" << d_infile_name << "'";
    return;
  }
  const std::pair<uint64_t, const char*> counts[] = {
      {d_statistics.num_set_logic, "set-logic"},
      {d_statistics.num_assertions, "assert"},
      {d_statistics.num_check_sat, "check-sat"},
      {d_statistics.num_exit, "exit"},
  };
  // With counts 1, 3, 0 and 0, for example, only check-sat and exit are warned about.
  for (const auto& [count, command] : counts)
  {
    if (count != 0) continue;
    d_logger.msg(1) << "warning: no '" << command << "' command in '"
                    << d_infile_name << "'";
  }
}

void
Parser::report_parsed() const
{
  // The cast makes the division floating point, so 1500 prints as 1.5 and not as 1.
  d_logger.msg(1) << "parsed " << d_statistics.num_commands << " commands in "
                  << static_cast<double>(d_statistics.time_parse.elapsed())
                         / 1000.0
                  << " seconds";
}

void
Parser::reset()
{
  // The assertion level is kept: the symbol table and the solver object
  // keep the levels pushed by earlier inputs.
  d_work.clear();
  d_work_control.assign(1, 0);
  d_done = false;
  d_expect_body = false;
  d_expect_sorted_var = false;
  d_expect_var_binding = false;
  d_expect_attribute_value = false;
  d_record_expr = false;
  d_in_assert = false;
  d_last_node = nullptr;
}

void
Parser::init_logic()
{
  // A logic already set is kept. The name is stored after the theories are enabled, so if enabling
  // them throws, the next call tries again.
  if (!d_logic.empty()) return;
  enable_theory("ALL", "ALL", 0);
  d_logic = "ALL";
}

void
Parser::init_string_input(std::istream& input)
{
  init_logic();
  reset();
  d_infile_name = "<string>";
  d_lexer->init(&input);
}

bool
Parser::parse_sort(const std::string& input, vorlanix::Sort& result)
{
  std::stringstream text(input);
  init_string_input(text);
  bool ok = false;
  try
  {
    ok = fail_on_exception(
        [&] { return parse_sort(result, false, Token::INVALID); });
  }
  catch (...)
  {
    // An exception passed on by fail_on_exception skips the test of `ok` below, so the pending
    // symbols have to be cleared on this path too.
    d_table.clear_pending_symbols();
    throw;
  }
  if (!ok) d_table.clear_pending_symbols();
  return ok;
}

std::vector<vorlanix::Sort>
Parser::get_declared_sorts() const
{
  // A fresh vector in declaration order. Sorts of popped levels are missing, because the list
  // shrinks with its levels, unless the levels were left with forget().
  std::vector<vorlanix::Sort> res;
  res.reserve(d_declared_sorts.size());
  for (const Node* node : d_declared_sorts) res.push_back(node->d_sort);
  return res;
}

std::vector<vorlanix::Term>
Parser::get_declared_funs() const
{
  std::vector<vorlanix::Term> res;
  res.reserve(d_declared_funs.size());
  for (const Node* node : d_declared_funs) res.push_back(node->d_term);
  return res;
}

}  // namespace vorx::parser::smt2
