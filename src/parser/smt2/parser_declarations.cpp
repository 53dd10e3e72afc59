// The SMT-LIB v2 commands that declare sorts and constants and define sorts.
#include "parser/smt2/parser.h"

namespace vorx::parser::smt2 {

// Carries out the SMT-LIB commands that introduce sorts, constants and functions. Each handler
// runs init_logic, has parse_defined_symbol read the name and refuse one that is already defined,
// then parses the rest while the symbol's node waits on top of d_work. The resulting sort or term
// is stored in that node before the closing parenthesis is read, and pop_node_arg takes the node
// off the stack afterwards. Constant and function declarations share parse_declare_fun.
bool
Parser::parse_defined_symbol(std::string_view doc)
{
  if (!parse_symbol(doc, false, false)) return false;
  Node* node = std::get<Node*>(d_work.back().d_item);
  if (node->d_coo.line != 0)
  {
    return error_arg("symbol '" + node->d_symbol + "' already defined at line "
                     + std::to_string(node->d_coo.line) + " column "
                     + std::to_string(node->d_coo.col));
  }
  // Defined after a push, the symbol must go with the matching pop.
  if (node->d_level < d_assertion_level) node = fresh_entry(node, false);
  node->d_coo = d_work.back().d_coo;
  return true;
}

bool
Parser::parse_command_declare_sort(bool)
{
  init_logic();
  if (!parse_defined_symbol("after 'declare-sort'")) return false;
  uint64_t arity = 0;
  if (!parse_uint64(arity)) return false;
  if (arity != 0) return error("'declare-sort' of arity > 0 not supported");
  Node* node = std::get<Node*>(d_work.back().d_item);
  node->d_sort = d_tm.mk_uninterpreted_sort(node->d_symbol);
  if (!parse_rpar()) return false;
  d_declared_sorts.push_back(pop_node_arg());
  print_success();
  return true;
}

bool
Parser::parse_command_define_sort(bool)
{
  init_logic();
  if (!parse_defined_symbol("after 'define-sort'")) return false;
  if (!parse_lpar()) return false;
  const Token token = next_token();
  if (token == Token::ENDOFFILE) return error_eof();
  if (token == Token::INVALID) return error_invalid();
  if (token != Token::RPAR)
  {
    return error("parameterized 'define-sort' not supported, expected ')'");
  }
  Node* node = std::get<Node*>(d_work.back().d_item);
  if (!parse_sort(node->d_sort, false, Token::INVALID)) return false;
  if (!parse_rpar()) return false;
  pop_node_arg();
  print_success();
  return true;
}

bool
Parser::parse_command_declare_const(bool)
{
  return parse_declare_fun(true);
}

bool
Parser::parse_command_declare_fun(bool)
{
  return parse_declare_fun(false);
}

bool
Parser::parse_declare_fun(bool is_const)
{
  init_logic();
  if (!parse_defined_symbol(is_const ? "after 'declare-const'"
                                     : "after 'declare-fun'"))
  {
    return false;
  }
  std::vector<vorlanix::Sort> domain;
  if (!is_const)
  {
    if (!parse_lpar()) return false;
    for (Token token = next_token(); token != Token::RPAR; token = next_token())
    {
      // The loop has already consumed this token to test for ')', so it is handed on; the result
      // sort below has no token read ahead and passes INVALID.
      if (!parse_sort(domain.emplace_back(), true, token)) return false;
    }
  }
  vorlanix::Sort sort;
  if (!parse_sort(sort, false, Token::INVALID)) return false;
  // An empty domain keeps the plain sort, so '(declare-fun x () Bool)' builds the same kind of
  // constant as '(declare-const x Bool)'.
  if (!domain.empty()) sort = d_tm.mk_fun_sort(domain, sort);
  Node* node = std::get<Node*>(d_work.back().d_item);
  node->d_term = d_tm.mk_const(sort, node->d_symbol);
  if (!parse_rpar()) return false;
  d_declared_funs.push_back(pop_node_arg());
  print_success();
  return true;
}

}  // namespace vorx::parser::smt2
