/*
 * Holds the state common to the language parsers and two helpers around the "invalid call to"
 * message frame: one strips it, the other writes it.
 */
#include "parser/parser.h"

#include <iostream>
#include <string_view>

#include "vorlanix/exception.h"
#include "vorlanix/option.h"

namespace vorx::parser {

Parser::Parser(vorlanix::TermManager& tm, vorlanix::Options& options,
               std::ostream* out)
    : d_options_orig(options),
      d_options(options),
      d_tm(tm),
      d_log_level(options.get(vorlanix::Option::LOG_LEVEL)),
      d_verbosity(options.get(vorlanix::Option::VERBOSITY)),
      d_logger(d_log_level, d_verbosity, ""),
      d_out(out)
{
}

Parser::~Parser() = default;

std::string
Parser::without_signature(const std::string& msg)
{
  // The frame is 17 characters long. For "invalid call to 'f()', bad x" the closing "', " is found
  // at 20, and the text from 23 on, "bad x", is returned.
  constexpr std::string_view frame = "invalid call to '";
  if (msg.compare(0, frame.size(), frame) != 0) return msg;
  size_t end = msg.find("', ", frame.size());
  return end == std::string::npos ? msg : msg.substr(end + 3);
}

void
Parser::refuse_failed_stdin(std::string_view signature)
{
  if (!std::cin.bad() && !std::cin.fail()) return;
  vorlanix::VorlanixExceptionStream stream;
  stream.ostream() << "invalid call to '" << signature
                   << "', invalid input stream";
}

}  // namespace vorx::parser
