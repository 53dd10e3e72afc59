// The SMT-LIB v2 commands that configure a run: set-logic with the logic
// names, set-option, set-info, echo and exit.
#include <array>
#include <iostream>

#include "parser/smt2/parser.h"

#include "vorlanix/exception.h"
#include "vorlanix/option.h"

namespace vorx::parser::smt2 {

namespace {

/** The optional parts of a logic name, in the order they must appear. */
constexpr std::array<std::string_view, 6> s_logic_parts = {
    "QF_", "A", "UF", "BV", "FPLRA", "FP"};

}  // namespace

// Stores the name in d_logic, then lets is_supported_logic() both judge it and switch on its
// theories, so their symbols are in the table before the next command is read. A refused name ends
// the command before its ')' is read.
bool
Parser::parse_command_set_logic(bool)
{
  if (!parse_symbol("after 'set-logic'", false, false)) return false;
  d_logic = pop_node_arg()->d_symbol;
  if (!is_supported_logic(d_logic))
  {
    return error("unsupported logic '" + d_logic + "'");
  }
  if (d_logger.is_msg_enabled(1))
  {
    d_logger.msg(1) << "logic " << d_logic;
  }
  if (!parse_rpar()) return false;
  // The counter is read before it is raised: the first 'set-logic' sees 0 and stays silent, the
  // second sees 1 and gets the warning, though it is still carried out.
  if (d_statistics.num_set_logic++ > 0 && d_logger.is_msg_enabled(1))
  {
    d_logger.msg(1) << "warning: additional 'set-logic' command";
  }
  print_success();
  return true;
}

// Tries to match one part of the name at pos and returns the position behind it, or pos unchanged
// when the part is absent. A match enables the theory as a side effect; "QF_" and "UF" only move
// the position on.
size_t
Parser::enable_theory(const std::string& logic, std::string_view part,
                      size_t pos)
{
  if (logic == "ALL")
  {
    enable_arrays();
    enable_bv();
    enable_fp();
    return pos;
  }
  // compare() clips at the end of the name, so a part longer than the rest simply does not match.
  // It would throw for a pos past the end, but pos grows only by parts found in full.
  if (logic.compare(pos, part.size(), part) != 0) return pos;
  if (part == "A")
  {
    enable_arrays();
  }
  else if (part == "BV")
  {
    enable_bv();
  }
  else if (part == "FPLRA" || part == "FP")
  {
    enable_fp();
  }
  return pos + part.size();
}

// Walks the parts in order and accepts the name only if they use it up. "QF_ABV" moves pos through
// 3, 4, 4 and 6 and passes; "BVA" fails because "A" is tried before "BV", which leaves pos at 2 of
// 3. "FPLRA" must stay ahead of "FP" in the list, or "QF_FPLRA" would stop at 5 with "LRA" left
// over.
bool
Parser::is_supported_logic(const std::string& logic)
{
  // Without this test the empty name would pass, since pos and the size would both be 0. A lone
  // "A" is refused here too.
  if (logic.size() < 2) return false;
  // "ALL" is no sequence of parts: the loop would take its "A" and get stuck at "LL".
  if (logic == "ALL")
  {
    enable_theory(logic, logic, 0);
    return true;
  }
  size_t pos = 0;
  for (std::string_view part : s_logic_parts)
  {
    pos = enable_theory(logic, part, pos);
  }
  return pos == logic.size();
}

void
Parser::enable_arrays()
{
  d_table.init_array_symbols();
  // parse_open_term() accepts an operator token only if its class is in this mask, so loading the
  // symbols alone would not be enough.
  d_token_class_mask |= static_cast<uint64_t>(TokenClass::ARRAY);
  d_arrays_enabled = true;
}

void
Parser::enable_bv()
{
  d_table.init_bv_symbols();
  d_token_class_mask |= static_cast<uint64_t>(TokenClass::BV);
  d_bv_enabled = true;
}

void
Parser::enable_fp()
{
  d_table.init_fp_symbols();
  // The REAL class comes along for '/', which parse_open_term_fp() accepts inside 'to_fp'.
  d_token_class_mask |=
      static_cast<uint64_t>(TokenClass::FP | TokenClass::REAL);
  d_fp_enabled = true;
}

void
Parser::print_success()
{
  if (!d_print_success) return;
  (*d_out) << "success" << std::endl;
}

bool
Parser::parse_command_set_option(bool)
{
  const Token token = next_token();
  switch (token)
  {
    case Token::ENDOFFILE: return error_eof();
    case Token::INVALID: return error_invalid();
    case Token::RPAR: return error("missing keyword after 'set-option'");
    case Token::PRINT_SUCCESS:
      if (!set_option_bool(d_print_success)) return false;
      break;
    case Token::GLOBAL_DECLARATIONS:
      if (!set_option_bool(d_global_declarations)) return false;
      break;
    case Token::REGULAR_OUTPUT_CHANNEL:
      if (!set_option_output_channel()) return false;
      break;
    default:
      // The token text still has its leading ':', which the registry names lack: ":verbosity" is
      // looked up as "verbosity".
      if (!set_option_registry(std::string(d_lexer->token_view().substr(1))))
      {
        return false;
      }
      break;
  }
  if (!parse_rpar()) return false;
  // The answer follows the new setting: turning print-success on is itself answered, turning it
  // off is not, and after a change of output channel the answer goes to the new one.
  print_success();
  return true;
}

bool
Parser::set_option_bool(bool& flag)
{
  const Token token = next_token();
  switch (token)
  {
    case Token::ENDOFFILE: return error_eof();
    case Token::INVALID: return error_invalid();
    case Token::TRUE: flag = true; return true;
    case Token::FALSE: flag = false; return true;
    default:
      return error("expected Boolean argument at '"
                   + std::string(d_lexer->token_view()) + "'");
  }
}

bool
Parser::set_option_output_channel()
{
  const Token token = next_token();
  if (token == Token::ENDOFFILE) return error_eof();
  if (token == Token::INVALID) return error_invalid();
  std::string name(d_lexer->token_view());
  // A file name is written as a string literal; its quotes are no part of
  // the name.
  if (token == Token::STRING_VALUE)
  {
    name = name.substr(1, name.size() - 2);
  }
  // A later redirection replaces the earlier one.
  if (d_outfile.is_open()) d_outfile.close();
  d_outfile.clear();
  if (name == "stdout" || name == "stderr")
  {
    d_out = name == "stdout" ? &std::cout : &std::cerr;
    return true;
  }
  d_outfile.open(name, std::ios::out | std::ios::trunc);
  if (!d_outfile.is_open())
  {
    d_outfile.clear();
    // The earlier file is closed by now, so d_out must not keep pointing at d_outfile; output
    // falls back to the client's stream.
    d_out = d_client_out;
    return error("cannot create '" + name + "'");
  }
  d_out = &d_outfile;
  return true;
}

// A known option may change only while the solver is not in use. Dropping an idle solver makes
// init_solver() build a new one from the changed d_options. An unknown name still uses up its
// value token, so that the ')' comes next, and then counts as success with a warning.
bool
Parser::set_option_registry(const std::string& name)
{
  if (d_options.is_valid(name))
  {
    if (d_solver_started)
    {
      return error("cannot set option ':" + name
                   + "' after the first assertion, push, pop or check");
    }
    // Made before any use (at the end of an earlier input): made again.
    d_solver.reset();
  }
  const Token token = next_token();
  if (token == Token::ENDOFFILE) return error_eof();
  if (token == Token::INVALID) return error_invalid();
  if (!d_options.is_valid(name))
  {
    if (d_logger.is_msg_enabled(1))
    {
      d_logger.msg(1) << "warning: unsupported option '" << name << "'";
    }
    return true;
  }
  std::string value(d_lexer->token_view());
  if (d_options.is_mode(d_options.option(name.c_str())))
  {
    // Mode values must be quoted, and the quotes are cut off before the registry sees them. The
    // size test keeps a single '"' from counting as both the opening and the closing quote.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"')
    {
      return error("expected string argument to option '" + name + "'");
    }
    value = value.substr(1, value.size() - 2);
  }
  try
  {
    d_options.set(name, value);
  }
  catch (const vorlanix::Exception& e)
  {
    return error_refused(e.msg());
  }
  if (name == d_options.lng(vorlanix::Option::VERBOSITY))
  {
    // The parser keeps its own copy of the verbosity, which has to follow the registry.
    d_verbosity = d_options.get(vorlanix::Option::VERBOSITY);
  }
  return true;
}

// Of all the keywords only ':status' has its value interpreted, and set_info_status() takes that
// value itself. skip_sexprs() then passes over what is left of the command, which is why no
// parse_rpar() follows.
bool
Parser::parse_command_set_info(bool)
{
  const Token token = next_token();
  if (token == Token::ENDOFFILE) return error_eof();
  if (token == Token::INVALID) return error_invalid();
  if (!is_token_class(token, TokenClass::KEYWORD) && token != Token::ATTRIBUTE)
  {
    return error("missing keyword after 'set-info'");
  }
  if (token == Token::STATUS && !set_info_status()) return false;
  if (!skip_sexprs(1)) return false;
  print_success();
  return true;
}

// Records the expected answer in d_status, against which answer_check() later compares the
// solver's result.
bool
Parser::set_info_status()
{
  const Token token = next_token();
  if (token == Token::ENDOFFILE) return error_eof();
  if (token == Token::INVALID) return error_invalid();
  if (token == Token::RPAR) return error("missing value for ':status'");
  const std::string_view text = d_lexer->token_view();
  if (token == Token::SYMBOL && text == "sat")
  {
    d_status = vorlanix::Result::SAT;
  }
  else if (token == Token::SYMBOL && text == "unsat")
  {
    d_status = vorlanix::Result::UNSAT;
  }
  else if (token == Token::SYMBOL && text == "unknown")
  {
    d_status = vorlanix::Result::UNKNOWN;
  }
  else
  {
    return error("invalid value '" + std::string(text) + "' for ':status'");
  }
  if (d_logger.is_msg_enabled(1))
  {
    d_logger.msg(1) << "parsed status '" << d_status << "'";
  }
  return true;
}

bool
Parser::parse_command_echo(bool)
{
  const Token token = next_token();
  if (token == Token::ENDOFFILE) return error_eof();
  if (token == Token::INVALID) return error_invalid();
  if (token != Token::STRING_VALUE)
  {
    return error("expected string after 'echo'");
  }
  // The text is copied because the view belongs to the current token and parse_rpar() reads
  // another one.
  const std::string text(d_lexer->token_view());
  if (!parse_rpar()) return false;
  (*d_out) << text << std::endl;
  // The echoed text, quotes included, is the whole response, so no 'success' is added.
  return true;
}

bool
Parser::parse_command_exit(bool)
{
  if (!parse_rpar()) return false;
  ++d_statistics.num_exit;
  d_done = true;
  print_success();
  return true;
}

}  // namespace vorx::parser::smt2
