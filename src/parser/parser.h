// The base of the internal parsers: what every input language needs (the
// options, the term manager, the solver object, logging, the output stream,
// the status of the run) and the error convention: a problem of the input
// makes an operation return false with the complete message in the error
// text, which the front end raises as vorlanix::parser::Exception.
#pragma once

#include <cstdint>
#include <fstream>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "util/logger.h"
#include "vorlanix/options.h"
#include "vorlanix/result.h"
#include "vorlanix/sort.h"
#include "vorlanix/term.h"
#include "vorlanix/term_manager.h"

namespace vorlanix {
class Vorlanix;
}

namespace vorx::parser {

class Parser
{
 public:
  /** Both the options and the term manager outlive the parser. */
  Parser(vorlanix::TermManager& tm, vorlanix::Options& options,
         std::ostream* out);
  virtual ~Parser();
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  /**
   * Reads and runs a whole input: with `parse_file` the file named by
   * `input` ("<stdin>" for standard input), else the text itself.
   */
  virtual bool parse(const std::string& input, bool parse_only,
                     bool parse_file) = 0;
  /** Reads and runs everything from an open stream. */
  virtual bool parse(const std::string& infile_name, std::istream& input,
                     bool parse_only) = 0;
  virtual bool parse_term(const std::string& input, vorlanix::Term& result) = 0;
  virtual bool parse_sort(const std::string& input, vorlanix::Sort& result) = 0;
  virtual std::vector<vorlanix::Sort> get_declared_sorts() const = 0;
  virtual std::vector<vorlanix::Term> get_declared_funs() const = 0;

  void configure_auto_print_model(bool value) { d_auto_print_model = value; }
  /** Empty while the parser is sound. */
  const std::string& error_msg() const { return d_error; }
  /** Empty until the parser made its solver object. */
  const std::shared_ptr<vorlanix::Vorlanix>& solver() const { return d_solver; }

  /**
   * Whether a parse, parse_term or parse_sort of this parser runs: a client
   * called back from inside it (by a terminator of a check the input runs)
   * shares its state and must be refused. Set by the front end.
   */
  bool& running() { return d_running; }

 protected:
  /** The message of a public refusal without its "invalid call to" frame. */
  static std::string without_signature(const std::string& msg);
  /**
   * Refuses, as the public interface does, standard input in a failed
   * state: the front end tests the streams handed to it, not this one.
   * `signature` names the parser's stream entry point.
   */
  static void refuse_failed_stdin(std::string_view signature);

  vorlanix::Options& d_options_orig;
  /** set-option changes this copy; the solver object is made from it. */
  vorlanix::Options d_options;
  vorlanix::TermManager& d_tm;
  std::shared_ptr<vorlanix::Vorlanix> d_solver;
  /** The file name, "<stdin>" or "<string>": the first field of messages. */
  std::string d_infile_name;
  uint64_t d_log_level;
  uint64_t d_verbosity;
  util::Logger d_logger;
  std::ofstream d_outfile;
  /** The client's stream, or d_outfile once output is redirected. */
  std::ostream* d_out;
  /** The status the input declares. */
  vorlanix::Result d_status = vorlanix::Result::UNKNOWN;
  /** The result of the last check. */
  vorlanix::Result d_result = vorlanix::Result::UNKNOWN;
  bool d_auto_print_model = false;
  bool d_done = false;
  std::string d_error;

 private:
  bool d_running = false;
};

}  // namespace vorx::parser
