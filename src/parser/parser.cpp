#include "parser/parser.h"

#include "vorlanix/option.h"

namespace vorx::parser {

Parser::Parser(vorlanix::TermManager& tm,
               vorlanix::Options& options,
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

}  // namespace vorx::parser
