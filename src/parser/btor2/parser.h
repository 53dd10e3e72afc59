// The BTOR2 parser: reads combinational BTOR2 line by line, builds each
// line's sort or term through the public term manager, asserts constraints,
// and checks the input once, or each bad property on a level of its own,
// printing models over the inputs.
//   parser.cpp       the driver: lines in order, the checks, result lines
//                    and models
//   parser_line.cpp  one line: sorts, properties, numbers, the closing
//                    symbol, the located errors
//   parser_node.cpp  node lines: the operator table, operands, constants,
//                    slices and writes
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "parser/btor2/lexer.h"
#include "parser/btor2/token.h"
#include "parser/parser.h"
#include "util/statistics.h"
#include "util/timer_statistic.h"

namespace vorx::parser::btor2 {

class Parser : public vorx::parser::Parser
{
 public:
  /** What a line defined. */
  enum class ParsedKind
  {
    NONE,  // constraint or bad
    SORT,
    TERM,
  };

  Parser(vorlanix::TermManager& tm, vorlanix::Options& options,
         std::ostream* out);
  ~Parser() override;

  bool parse(const std::string& input, bool parse_only,
             bool parse_file) override;
  bool parse(const std::string& infile_name, std::istream& input,
             bool parse_only) override;
  /** Reads the first line of the text, which must define a term. */
  bool parse_term(const std::string& input, vorlanix::Term& result) override;
  /** Reads the first line of the text, which must define a sort. */
  bool parse_sort(const std::string& input, vorlanix::Sort& result) override;
  /** BTOR2 sorts have no names: always empty. */
  std::vector<vorlanix::Sort> get_declared_sorts() const override;
  /** The inputs that carry a symbol, in the order of their lines. */
  std::vector<vorlanix::Term> get_declared_funs() const override;

  void reset() { d_done = false; }
  /** Writes the values of the inputs; false without model production. */
  bool print_model();

 private:
  struct Statistics
  {
    Statistics();

    util::Statistics d_stats;
    uint64_t& num_lines;
    util::TimerStatistic& time_parse;
  };

  struct BadProperty
  {
    vorlanix::Term term;
    int64_t id;
    std::string symbol;
    /** The last token of its line: where a failure of its check stands. */
    Lexer::Coordinate coo;
  };

  /* Lines. ----------------------------------------------------------- */

  /**
   * Reads one line; at the end of input sets d_done. A refusal of the
   * public interface (or an allocation failure) fails the line at the last
   * token read; any other exception fails the parser and passes on.
   */
  bool parse_line(ParsedKind* kind, int64_t* id);
  bool parse_line_aux(ParsedKind* kind, int64_t* id);
  bool parse_sort(int64_t id);
  /** The rest of a node line after its operator. */
  bool parse_node(int64_t id, Token op);
  bool parse_operands(int64_t id, Token op, int64_t sort_id,
                      const vorlanix::Sort& sort,
                      const Lexer::Coordinate& sort_coo, vorlanix::Term& res);
  bool parse_constant(Token op, const vorlanix::Sort& sort,
                      const Lexer::Coordinate& sort_coo, vorlanix::Term& res);
  bool parse_slice(int64_t id, int64_t sort_id, const vorlanix::Sort& sort,
                   vorlanix::Term& res);
  bool parse_write(int64_t sort_id, const vorlanix::Sort& sort,
                   vorlanix::Term& res);
  /** Reads the first line of a text, which must define a sort or a term. */
  bool parse_first_line(const std::string& input, ParsedKind expected,
                        int64_t& id);
  /** The argument of a constraint or bad line, as a Boolean. */
  bool parse_property(vorlanix::Term& res);

  /** One argument id and its term, negated for a negative id. */
  bool parse_term(vorlanix::Term& res);
  /** An argument that must be a bit-vector (a Boolean becomes one). */
  bool parse_bv_term(vorlanix::Term& res);
  /** An argument that must be a Boolean (a width-1 vector becomes one). */
  bool parse_bool_term(vorlanix::Term& res);
  /** A term of the sort of `first`, else an error at the last token. */
  bool check_same_sort(const vorlanix::Term& first, const vorlanix::Term& term);
  /**
   * A decimal integer; with `look_ahead` the current token, else the next
   * one. Negative values only with `sign`.
   */
  bool parse_number(bool sign, int64_t& res, bool look_ahead = false,
                    Token token = Token::INVALID);
  /** The symbol ending the current line, or null when there is none. */
  const char* parse_opt_symbol();

  vorlanix::Term bool_term_to_bv1(const vorlanix::Term& term);
  vorlanix::Term bv1_term_to_bool(const vorlanix::Term& term);

  /** Records "<input>:<line>:<column>: <msg>"; always false. */
  bool error(const std::string& msg, const Lexer::Coordinate* coo = nullptr);
  bool error_eof();
  bool error_invalid();

  /* Driver. ---------------------------------------------------------- */

  /**
   * Runs `run`; an exception it raises fails the parser with its message
   * and passes on unchanged.
   */
  template <class Run>
  bool fail_on_exception(Run run);
  /**
   * Runs a check: a refusal of the public interface (or an allocation
   * failure) fails the input at `coo`, as a failed line does; any other
   * exception as fail_on_exception.
   */
  template <class Run>
  bool fail_located(const Lexer::Coordinate& coo, Run run);
  /** The check of an input without bad properties. */
  bool check_input();
  bool check_bad_properties();
  /** One property on a level of its own, popped on every way out. */
  bool check_bad_property(const BadProperty& bad);

  std::unordered_map<int64_t, vorlanix::Sort> d_sort_map;
  std::unordered_map<int64_t, vorlanix::Term> d_term_map;
  std::vector<std::pair<int64_t, vorlanix::Term>> d_inputs;
  vorlanix::Term d_bv1_one;
  vorlanix::Term d_bv1_zero;
  std::unique_ptr<Lexer> d_lexer;
  bool d_parse_only = false;
  std::vector<BadProperty> d_bad_properties;
  Statistics d_statistics;
};

}  // namespace vorx::parser::btor2
