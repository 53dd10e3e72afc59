// The SMT-LIB v2 parser: opens an input, reads it command by command through
// the lexer and the symbol table, dispatches each command to its handler and
// keeps the statistics of the run. Its methods are spread over:
//   parser.cpp                the parse entry points, the command loop and
//                             dispatch, resets, the logic, string inputs
//   parser_tokens.cpp         the token reader, the readers of single tokens
//                             that commands share, positioned errors
//   parser_setup.cpp          set-logic and the theories it enables,
//                             set-option, set-info, echo, exit
//   parser_declarations.cpp   declare-sort, define-sort, declare-const,
//                             declare-fun
//   parser_command_setup.cpp  define-fun, reset, reset-assertions
//   parser_command_solve.cpp  the solver object, assert, push, pop, the
//                             checks, the answers and models
//   parser_sorts.cpp          sorts
//   parser_term.cpp           the term parser: work stack, symbols, literals,
//                             indexed operators, closing a term
//   parser_op.cpp             operator applications: argument checks, then
//                             the term
//   parser_binder.cpp         let, quantifiers, as, annotations
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "parser/parser.h"
#include "parser/smt2/declaration_list.h"
#include "parser/smt2/level_log.h"
#include "parser/smt2/lexer.h"
#include "parser/smt2/symbol_table.h"
#include "parser/smt2/token.h"
#include "util/statistics.h"
#include "util/timer_statistic.h"

namespace vorx::parser::smt2 {

class Parser : public vorx::parser::Parser
{
 public:
  using Node = SymbolTable::Node;

  /** One entry of the work stack of commands and terms. */
  struct ParsedItem
  {
    ParsedItem(Token token, const Lexer::Coordinate& coo);

    Token d_token;
    Lexer::Coordinate d_coo;
    /** The entry of a symbol, the sort of an `as`, the term of a TERM. */
    std::variant<Node*, vorlanix::Sort, vorlanix::Term> d_item{nullptr};
    std::vector<uint64_t> d_uints;
    std::vector<Lexer::Coordinate> d_uints_coo;
    std::vector<std::string> d_strs;
    std::vector<Lexer::Coordinate> d_strs_coo;
    bool d_is_rational = false;
  };

  Parser(vorlanix::TermManager& tm, vorlanix::Options& options,
         std::ostream* out);
  ~Parser() override;

  bool parse(const std::string& input, bool parse_only,
             bool parse_file) override;
  bool parse(const std::string& infile_name, std::istream& input,
             bool parse_only) override;
  bool parse_term(const std::string& input, vorlanix::Term& result) override;
  bool parse_sort(const std::string& input, vorlanix::Sort& result) override;
  std::vector<vorlanix::Sort> get_declared_sorts() const override;
  std::vector<vorlanix::Term> get_declared_funs() const override;

 private:
  /** Counters over the parser's lifetime, never reset. */
  struct Statistics
  {
    Statistics();

    util::Statistics d_stats;
    uint64_t& num_assertions;
    uint64_t& num_check_sat;
    uint64_t& num_commands;
    uint64_t& num_exit;
    uint64_t& num_set_logic;
    util::TimerStatistic& time_parse;
  };

  using Handler = bool (Parser::*)(bool parse_only);
  static const std::array<Handler, 26> s_handlers;

  /* Driver. ---------------------------------------------------------- */

  /**
   * Runs `run`. A refusal of the public interface (and an allocation
   * failure) becomes a located error, its message without the call's
   * signature; any other exception fails the parser with its message and
   * passes on unchanged.
   */
  bool fail_on_exception(const std::function<bool()>& run);
  /** Runs commands from the lexer's input until the end, exit or error. */
  bool run_commands(bool parse_only);
  /** Reads and runs one command. */
  bool parse_command(bool parse_only);
  void warn_missing_commands() const;
  /** Logs a closing message with the count of commands and the time. */
  void report_parsed() const;

  /**
   * The next token, a symbol or keyword resolved through the symbol table
   * (an unknown one is entered, pending if asked).
   */
  Token next_token(bool pending = false);
  bool parse_lpar();
  bool parse_rpar();
  /** Skips up to and including the n-th unmatched ')'. */
  bool skip_sexprs(uint64_t n);
  /** Reads a symbol to be bound; pushes its item. */
  bool parse_symbol(std::string_view doc, bool shadow, bool pending,
                    bool look_ahead = false, Token token = Token::INVALID);
  /** Reads a decimal numeral of at most 64 bits. */
  bool parse_uint64(uint64_t& value);

  /** Records "<input>:<line>:<column>: <msg>"; always false. */
  bool error(const std::string& msg);
  bool error(const std::string& msg, const Lexer::Coordinate& coo);
  /** At the coordinate of the item on top of the work stack. */
  bool error_arg(const std::string& msg);
  bool error_invalid();
  bool error_eof();
  /**
   * A refusal of the public interface as a located error: at the innermost
   * open term or sort item if there is one, else at the current token.
   */
  bool error_refused(const std::string& msg);

  /** The per-input reset. */
  void reset();
  /** Enables every theory unless a logic was set. */
  void init_logic();
  /** Starts a new string input for parse_term and parse_sort. */
  void init_string_input(std::istream& input);

  void push_item(Token token, const Lexer::Coordinate& coo);
  /** Removes the top item and returns its entry. */
  Node* pop_node_arg();

  /* Sorts. --------------------------------------------------------- */

  /** With `look_ahead`, `token` is the sort's first token, already read. */
  bool parse_sort(vorlanix::Sort& sort, bool look_ahead, Token token);
  /**
   * A sort that starts with `token`, or the opening `(Array` of an array
   * sort, whose index and element sorts follow.
   */
  bool parse_sort_head(vorlanix::Sort& sort, Token token, bool& opens_array);
  /** The rest of `(_ BitVec n)` or `(_ FloatingPoint e s)`. */
  bool parse_sort_bv_fp(vorlanix::Sort& sort);

  /* Declarations. -------------------------------------------------- */

  /**
   * Reads the symbol a command defines; refuses one defined before, else
   * marks it defined at its position.
   */
  bool parse_defined_symbol(std::string_view doc);
  bool parse_command_declare_sort(bool parse_only);
  bool parse_command_define_sort(bool parse_only);
  bool parse_command_declare_const(bool parse_only);
  bool parse_command_declare_fun(bool parse_only);
  bool parse_declare_fun(bool is_const);

  /* Terms. -------------------------------------------------------- */

  void push_item(Token token, const Lexer::Coordinate& coo, Node* node);
  void push_item(Token token, const Lexer::Coordinate& coo,
                 const vorlanix::Term& term);
  /** Removes the top item, which must be a TERM, and returns its term. */
  vorlanix::Term pop_term_arg();
  const Lexer::Coordinate& arg_coo(size_t idx) const
  {
    return d_work[idx].d_coo;
  }
  bool top_is_term(size_t min_size = 0) const;
  /** The token of the operator item of the innermost open scope. */
  Token scope_token() const;
  void open_term_scope();
  void close_term_scope();
  void close_term_scope(const vorlanix::Term& term);
  /**
   * Reads one whole term, left as the top item. With `look_ahead`, `token`
   * is its first token, already read.
   */
  bool parse_term(bool look_ahead, Token token);
  /** Terms up to the ')' of a list whose '(' was read; their source texts
   * too if asked. */
  bool parse_term_list(std::vector<vorlanix::Term>& terms,
                       std::vector<std::string>* texts = nullptr);
  bool parse_open_term(Token token);
  bool push_bv_literal(uint8_t base, uint64_t bits_per_digit);
  bool push_numeral();
  bool parse_open_term_symbol();
  bool parse_open_term_reserved(Token token);
  bool parse_open_term_user_symbol();
  bool parse_open_term_fp(Token token);
  bool parse_open_term_indexed();
  bool parse_bv_value_identifier();
  bool parse_indices(uint32_t count, uint64_t min_index);
  vorlanix::Term mk_indexed_value(Token token);
  bool open_indexed_operator(Token token, const Lexer::Coordinate& lpar_coo);
  bool close_term();
  bool close_term_dispatch(Token token);
  bool close_term_finish(Token token, uint64_t d);

  /* Operator applications. ---------------------------------------- */

  /** Checks the arguments of the operator item at `op_idx` and moves them
   * into `args`. */
  bool pop_args(uint64_t op_idx, std::vector<vorlanix::Term>& args);
  bool check_arg_count(const ParsedItem& op, size_t n);
  bool check_index_count(const ParsedItem& op);
  bool check_arg_sorts(uint64_t op_idx,
                       const std::vector<vorlanix::Term>& args);
  bool check_array_args(uint64_t op_idx,
                        const std::vector<vorlanix::Term>& args);
  bool check_fp_fp_args(uint64_t op_idx,
                        const std::vector<vorlanix::Term>& args);
  bool check_to_fp_args(uint64_t op_idx,
                        const std::vector<vorlanix::Term>& args);
  bool check_fun_app_args(uint64_t op_idx,
                          const std::vector<vorlanix::Term>& args);
  bool check_quant_args(uint64_t op_idx,
                        const std::vector<vorlanix::Term>& args);
  bool check_indices(uint64_t op_idx, const std::vector<vorlanix::Term>& args);
  /** Drops the entry that binds the variable, if it is innermost. */
  void remove_bound_var(const vorlanix::Term& var);
  void close_with_term(uint64_t op_idx, const vorlanix::Term& term);
  bool close_term_kind(uint64_t op_idx, bool with_indices);
  bool close_term_core();
  bool close_term_array();
  bool close_term_bv();
  bool close_term_fp();
  bool close_term_fun_app();
  bool close_term_real_div(uint64_t op_idx);
  bool close_term_to_fp(uint64_t op_idx);

  /* Binders and annotations. -------------------------------------- */

  /** A new entry for the node's text at the current level. */
  Node* fresh_entry(Node* node, bool pending);
  bool parse_open_term_letbind();
  bool parse_open_term_sorted_var();
  bool parse_open_term_quant();
  bool parse_open_term_named();
  bool parse_open_term_attribute();
  bool parse_open_term_as();
  bool close_term_letbind();
  bool close_term_parletbind();
  bool close_term_sorted_var();
  bool close_term_sorted_vars();
  bool close_term_quant();
  bool close_term_let();
  bool close_term_as();
  bool close_term_bang();
  bool close_term_attribute(size_t i, const vorlanix::Term& term);
  /** After a failed term: drops the bindings of scopes left open. */
  void rollback_term_scopes();

  /* Definitions and resets. -------------------------------------- */

  bool parse_command_define_fun(bool parse_only);
  /** The parameter list after its '('; each parameter's entry stays on the
   * work stack. */
  bool parse_fun_params(uint64_t fun_idx, std::vector<vorlanix::Term>& vars);
  bool parse_command_reset(bool parse_only);
  bool parse_command_reset_assertions(bool parse_only);
  /** Empties the declaration lists with their saved sizes. */
  void clear_declarations();

  /* Solving commands. -------------------------------------------- */

  /** Creates the solver object unless there is one. */
  void init_solver();
  /** The default logic and the solver object. */
  void init_solving_command();
  bool parse_command_assert(bool parse_only);
  bool parse_command_push(bool parse_only);
  bool parse_command_pop(bool parse_only);
  /** A level count for push or pop, and the closing ')'. */
  bool parse_level_count(uint32_t& count);
  /** Leaves the top n levels: their symbols, names and declarations go. */
  void pop_levels(uint64_t n);
  bool parse_command_check_sat(bool parse_only, bool assuming);
  bool parse_command_check_sat(bool parse_only)
  {
    return parse_command_check_sat(parse_only, false);
  }
  bool parse_command_check_sat_assuming(bool parse_only)
  {
    return parse_command_check_sat(parse_only, true);
  }
  bool parse_assumptions(std::vector<vorlanix::Term>& assumptions);
  bool print_check_sat_answer();
  /** The values of the declared functions, when the last check was sat. */
  /** `asked`: by get-model, which needs a sat answer; after check-sat a
   * non-sat answer prints nothing. */
  bool print_model(bool asked);
  bool parse_command_get_model(bool parse_only);
  bool parse_command_get_value(bool parse_only);
  bool parse_command_get_unsat_core(bool parse_only);
  bool parse_command_get_unsat_assumptions(bool parse_only);

  /* Set-up commands. ------------------------------------------------- */

  bool parse_command_set_logic(bool parse_only);
  bool parse_command_set_option(bool parse_only);
  bool parse_command_set_info(bool parse_only);
  bool parse_command_echo(bool parse_only);
  bool parse_command_exit(bool parse_only);

  bool set_option_bool(bool& flag);
  bool set_option_output_channel();
  bool set_option_registry(const std::string& name);
  bool set_info_status();
  /** Applies a part of a logic name found at `pos`; the position after. */
  size_t enable_theory(const std::string& logic, std::string_view part,
                       size_t pos);
  bool is_supported_logic(const std::string& logic);
  void enable_arrays();
  void enable_bv();
  void enable_fp();
  void print_success();

  std::unique_ptr<Lexer> d_lexer;
  SymbolTable d_table;
  bool d_print_success = false;
  /** Set by the first command that uses the solver object: options set
   * later could no longer reach it. */
  bool d_solver_started = false;
  bool d_global_declarations = false;
  bool d_arrays_enabled = false;
  bool d_bv_enabled = false;
  bool d_fp_enabled = false;
  std::string d_logic;
  uint64_t d_assertion_level = 0;
  DeclarationList d_declared_funs;
  DeclarationList d_declared_sorts;
  std::vector<ParsedItem> d_work;
  std::vector<uint64_t> d_work_control{0};
  uint64_t d_token_class_mask;
  bool d_expect_body = false;
  bool d_expect_sorted_var = false;
  bool d_expect_var_binding = false;
  bool d_expect_attribute_value = false;
  Node* d_last_node = nullptr;
  bool d_record_expr = false;
  std::string d_expr;
  bool d_in_assert = false;
  std::unordered_map<vorlanix::Term, Node*> d_named_assertions;
  /** The named assertions above level 0, at the levels of their names. */
  LevelLog<vorlanix::Term> d_named_log;
  std::unordered_map<vorlanix::Term, std::string> d_assumptions;
  Statistics d_statistics;

  /** Where output goes back to on reset. */
  std::ostream* d_client_out = d_out;
};

}  // namespace vorx::parser::smt2
