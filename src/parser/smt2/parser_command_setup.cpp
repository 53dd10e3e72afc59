// Commands that define functions and that start over: define-fun, reset and
// reset-assertions.
#include "parser/smt2/parser.h"

#include <string>

#include "vorlanix/kind.h"
#include "vorlanix/term_manager.h"
#include "vorlanix/vorlanix.h"

namespace vorx::parser::smt2 {

namespace {

constexpr uint64_t s_base_token_classes =
    token_bits::RESERVED | token_bits::COMMAND | token_bits::KEYWORD
    | token_bits::CORE;

}  // namespace

bool
Parser::parse_command_define_fun(bool)
{
  init_logic();
  if (!parse_defined_symbol("after 'define-fun'")) return false;
  const uint64_t fun_idx = d_work.size() - 1;
  if (!parse_lpar()) return false;
  std::vector<vorlanix::Term> args;
  if (!parse_fun_params(fun_idx, args)) return false;
  vorlanix::Sort sort;
  if (!parse_sort(sort, false, Token::INVALID)) return false;
  if (!parse_term(false, Token::INVALID)) return false;
  if (!top_is_term(fun_idx + 1 + args.size()))
    return error_arg("expected term");
  vorlanix::Term body = pop_term_arg();
  if (body.sort() != sort)
  {
    // At the last parameter, or at the command word without one.
    const Lexer::Coordinate& coo =
        args.empty() ? d_work[fun_idx - 1].d_coo : d_work.back().d_coo;
    return error("expected term of sort '" + sort.str() + "' but got '"
                     + body.sort().str() + "'",
                 coo);
  }
  Node* fun = std::get<Node*>(d_work[fun_idx].d_item);
  if (args.empty())
  {
    fun->d_term = body;
  }
  else
  {
    args.push_back(body);
    fun->d_term = d_tm.mk_term(vorlanix::Kind::LAMBDA, args, {});
  }
  // Innermost first: an outer meaning of a parameter name comes back.
  while (d_work.size() > fun_idx + 1) d_table.remove(pop_node_arg());
  if (!parse_rpar()) return false;
  pop_node_arg();
  print_success();
  return true;
}

bool
Parser::parse_fun_params(uint64_t fun_idx, std::vector<vorlanix::Term>& vars)
{
  const std::string& fun_name =
      std::get<Node*>(d_work[fun_idx].d_item)->d_symbol;
  for (;;)
  {
    Token token = next_token(false);
    if (token == Token::ENDOFFILE) return error_eof();
    if (token == Token::INVALID) return error_invalid();
    if (token == Token::RPAR) return true;
    if (token != Token::LPAR) return error("missing '('");
    if (!parse_symbol("in sorted var", true, false)) return false;
    Node* param = std::get<Node*>(d_work.back().d_item);
    for (size_t i = fun_idx + 1; i + 1 < d_work.size(); ++i)
    {
      const Node* other = std::get<Node*>(d_work[i].d_item);
      if (SymbolTable::SymbolEqual{}(other->d_symbol, param->d_symbol))
      {
        return error_arg("symbol '" + param->d_symbol
                         + "' already defined as argument to function '"
                         + fun_name + "'");
      }
    }
    // An undefined entry of an outer level would outlive this command.
    if (param->d_level < d_assertion_level) param = fresh_entry(param, false);
    param->d_coo = d_work.back().d_coo;
    vorlanix::Sort sort;
    if (!parse_sort(sort, false, Token::INVALID)) return false;
    if (!parse_rpar()) return false;
    param->d_term = d_tm.mk_var(sort, param->d_symbol);
    vars.push_back(param->d_term);
  }
}

void
Parser::clear_declarations()
{
  // The lists keep the saved sizes of the pushed levels; they go as well.
  d_declared_funs.clear();
  d_declared_sorts.clear();
  d_named_assertions.clear();
  d_named_log.clear();
  d_assumptions.clear();
}

bool
Parser::parse_command_reset(bool)
{
  init_logic();
  if (!parse_rpar()) return false;
  print_success();
  d_solver.reset();
  d_solver_started = false;
  d_table.reset();
  clear_declarations();
  d_assertion_level = 0;
  d_options = d_options_orig;
  // Everything a script may have set goes back to its start.
  d_logic.clear();
  d_arrays_enabled = false;
  d_bv_enabled = false;
  d_fp_enabled = false;
  d_token_class_mask = s_base_token_classes;
  d_print_success = false;
  d_global_declarations = false;
  d_status = vorlanix::Result::UNKNOWN;
  d_result = vorlanix::Result::UNKNOWN;
  if (d_outfile.is_open()) d_outfile.close();
  d_out = d_client_out;
  return true;
}

bool
Parser::parse_command_reset_assertions(bool)
{
  init_logic();
  if (!parse_rpar()) return false;
  d_solver.reset();
  d_solver_started = false;
  if (!d_global_declarations)
  {
    d_table.reset();
    if (d_arrays_enabled) d_table.init_array_symbols();
    if (d_bv_enabled) d_table.init_bv_symbols();
    if (d_fp_enabled) d_table.init_fp_symbols();
    clear_declarations();
  }
  else
  {
    // Without a pop the saved sizes would pair with levels that are gone.
    d_declared_funs.forget(d_assertion_level);
    d_declared_sorts.forget(d_assertion_level);
  }
  d_assertion_level = 0;
  print_success();
  return true;
}

}  // namespace vorx::parser::smt2
