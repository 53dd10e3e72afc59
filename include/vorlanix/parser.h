// The parser front end: reads SMT-LIB v2 or BTOR2 input from files, standard
// input or strings, runs its commands on a solver object of its own and
// writes the answers to the client's stream.
#pragma once

#include <iostream>
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "vorlanix/exception.h"
#include "vorlanix/export.h"
#include "vorlanix/options.h"
#include "vorlanix/sort.h"
#include "vorlanix/term.h"
#include "vorlanix/term_manager.h"

namespace vorx::parser {
class Parser;
}

namespace vorlanix {

class Vorlanix;

namespace parser {

/**
 * A problem of the input; the message of an SMT-LIB v2 syntax or typing
 * error reads "<input name>:<line>:<column>: <text>".
 */
class VORLANIX_EXPORT Exception : public vorlanix::Exception
{
 public:
  explicit Exception(const std::string& msg);
  explicit Exception(const std::stringstream& stream);
  ~Exception() override;
};

/**
 * One parser over a term manager and the client's options (which must
 * outlive it). After the first failure every further parse is refused;
 * parse_term and parse_sort stay usable.
 *
 * A problem of the input raises parser::Exception; a vorlanix::Exception of
 * the term manager or the solver may pass as it is, so catching
 * vorlanix::Exception catches both. The thread rule of the term manager
 * holds for the parser and its solver.
 *
 * While one parse, parse_term or parse_sort runs (a terminator of a check
 * of the input may call back), every other one of the same parser is
 * refused with Exception (not parser::Exception): "not allowed from inside
 * the terminator of this solver". The refusal changes nothing of the parser
 * or of the running parse. Destroying the parser from there is not allowed.
 */
class VORLANIX_EXPORT Parser
{
 public:
  /** `language` is "smt2" or "btor2"; `out` receives answers, not owned. */
  Parser(TermManager& tm, Options& options,
         const std::string& language = "smt2", std::ostream* out = &std::cout);
  ~Parser();
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  /** Print the model after each satisfiable check. */
  void configure_auto_print_model(bool value);

  /**
   * Reads and runs a whole input: with `parse_file` the file named by
   * `input` ("<stdin>" for standard input), else the text itself. With
   * `parse_only` declarations and assertions are made but no check runs.
   */
  void parse(const std::string& input, bool parse_only = false,
             bool parse_file = true);
  /** Reads and runs everything from the stream, named `infile_name`. */
  void parse(const std::string& infile_name, std::istream& input,
             bool parse_only = false);

  /** One term over the declarations made so far; runs no command. */
  Term parse_term(const std::string& input);
  /** One sort over the declarations made so far. */
  Sort parse_sort(const std::string& input);

  std::vector<Sort> get_declared_sorts() const;
  std::vector<Term> get_declared_funs() const;

  /** The solver object; exists once an input was read. */
  std::shared_ptr<Vorlanix> vorlanix();

 private:
  std::unique_ptr<vorx::parser::Parser> d_parser;
};

}  // namespace parser
}  // namespace vorlanix
