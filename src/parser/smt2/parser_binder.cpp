// Binders (let, quantifiers), constant arrays and annotations of the term
// parser.
#include "parser/smt2/parser.h"

#include <cassert>
#include <string>

#include "vorlanix/kind.h"
#include "vorlanix/term_manager.h"

namespace vorx::parser::smt2 {

namespace {

// Opens and closes the scopes of let, quantifiers, `as` and annotations. Opening methods push
// marker and symbol items on d_work and, where needed, set a d_expect flag for what may come next.
// The matching closing method finds its operator item at d_work_control.back(), checks the items
// above it, and either folds them into one term or leaves the bound names to the enclosing scope.
// Table entries of bound names have to go innermost first: close_term_let does this for a finished
// let, rollback_term_scopes for scopes that a failed term left open.
size_t
items_after(const std::vector<Parser::ParsedItem>& work, uint64_t idx)
{
  return work.size() - idx - 1;
}

}  // namespace

// Shadows the node's entry instead of changing it, so the older entry keeps its term and position
// and shows again once the new one is removed.
Parser::Node*
Parser::fresh_entry(Node* node, bool pending)
{
  Node* fresh =
      d_table.insert(Token::SYMBOL, node->d_symbol, pending, d_assertion_level);
  d_last_node = fresh;
  // The item must follow to the new entry: the closing methods and the rollback reach a binding
  // through its item.
  if (!d_work.empty() && d_work.back().d_token == Token::SYMBOL)
  {
    d_work.back().d_item = fresh;
  }
  return fresh;
}

// The name stays pending while its value is read: in (let ((x a) (y x)) ...) the x given to y is
// the outer one. close_term_letbind stores the term later.
bool
Parser::parse_open_term_letbind()
{
  push_item(Token::LETBIND, d_lexer->coo());
  d_expect_var_binding = false;
  if (!parse_symbol("", true, true)) return false;
  Node* node = std::get<Node*>(d_work.back().d_item);
  // Bindings are parallel: a visible entry taken over here would let the
  // following bindings see this one.
  if (d_table.find(node->d_symbol) == node) node = fresh_entry(node, true);
  node->d_coo = d_lexer->coo();
  return true;
}

bool
Parser::parse_open_term_sorted_var()
{
  push_item(Token::SORTED_VAR, d_lexer->coo());
  d_expect_sorted_var = false;
  if (!parse_symbol("in sorted var", true, false)) return false;
  Node* node = std::get<Node*>(d_work.back().d_item);
  // An entry of a lower level would survive the pop of this one, and the variable written into it
  // would survive as well.
  if (node->d_level < d_assertion_level) node = fresh_entry(node, false);
  node->d_coo = d_lexer->coo();
  vorlanix::Sort sort;
  if (!parse_sort(sort, false, Token::INVALID)) return false;
  node->d_term = d_tm.mk_var(sort, node->d_symbol);
  // As a TERM the item can be taken as a quantifier argument, and rollback_term_scopes can
  // recognise it as a variable.
  d_work.back().d_token = Token::TERM;
  d_work.back().d_item = node->d_term;
  return true;
}

// The variable list gets a scope of its own inside the quantifier's, with SORTED_VARS as its
// operator item until close_term_sorted_vars erases it.
bool
Parser::parse_open_term_quant()
{
  if (!parse_lpar()) return false;
  open_term_scope();
  push_item(Token::SORTED_VARS, d_lexer->coo());
  d_expect_sorted_var = true;
  return true;
}

// Reads keyword and name in one step and leaves two SYMBOL items, the pair that
// close_term_attribute looks for. The name gets its term only there.
bool
Parser::parse_open_term_named()
{
  d_expect_attribute_value = false;
  push_item(Token::SYMBOL, d_lexer->coo(), d_last_node);
  if (!parse_symbol("as attribute value to :named", false, false))
  {
    return false;
  }
  Node* node = std::get<Node*>(d_work.back().d_item);
  if (node->d_coo.line != 0)
  {
    return error("symbol '" + node->d_symbol + "' already defined at line "
                 + std::to_string(node->d_coo.line) + " column "
                 + std::to_string(node->d_coo.col));
  }
  // Named after a push, the name must go with the pop.
  if (node->d_level < d_assertion_level) node = fresh_entry(node, false);
  node->d_coo = d_lexer->coo();
  return true;
}

bool
Parser::parse_open_term_attribute()
{
  push_item(Token::SYMBOL, d_lexer->coo(), d_last_node);
  d_expect_attribute_value = true;
  return true;
}

bool
Parser::parse_open_term_as()
{
  Token token = next_token(false);
  if (token == Token::ENDOFFILE) return error_eof();
  if (token == Token::INVALID) return error_invalid();
  if (token != Token::SYMBOL) return error("expected identifier");
  const std::string& text = d_last_node->d_symbol;
  if (text != "const" && text != "const-array")
  {
    return error("invalid identifier '" + text + "'");
  }
  vorlanix::Sort sort;
  if (!parse_sort(sort, false, Token::INVALID)) return false;
  if (!sort.is_array()) return error("expected array sort");
  if (!parse_rpar()) return false;
  uint64_t b = d_work_control.back();
  // With b <= 1 there is no item below the inner '(', and the unsigned b - 2 would wrap around.
  if (b <= 1 || d_work[b - 2].d_token != Token::LPAR)
  {
    return error("missing '(' before '(as'", d_work[b].d_coo);
  }
  d_work[b].d_item = sort;
  // Merges the inner scope into the outer one. With '(' at 3 and 4 and the `as` item at 5, b is 5:
  // erasing item 4 moves `as` to 4, directly after the outer '(', and dropping the inner control
  // entry makes it the operator there. The value read next becomes its argument.
  d_work.erase(d_work.begin() + static_cast<std::ptrdiff_t>(b - 1));
  d_work_control.pop_back();
  return true;
}

// Marker, symbol and value make 3 items; the message counts only the last two. The symbol item
// stays, since close_term_let needs it to remove the entry.
bool
Parser::close_term_letbind()
{
  uint64_t idx = d_work_control.back();
  size_t count = d_work.size() - idx;
  if (count != 3)
  {
    return error("expected 2 arguments to variable binding, got "
                     + std::to_string(count - 1),
                 d_work[idx].d_coo);
  }
  if (d_work.back().d_token != Token::TERM) return error_arg("expected term");
  vorlanix::Term term = pop_term_arg();
  std::get<Node*>(d_work.back().d_item)->d_term = term;
  d_expect_var_binding = true;
  return true;
}

bool
Parser::close_term_parletbind()
{
  d_expect_var_binding = false;
  d_expect_body = true;
  return true;
}

bool
Parser::close_term_sorted_var()
{
  uint64_t idx = d_work_control.back();
  if (d_work.size() - idx != 2)
  {
    return error("expected one single variable at sorted variable expression",
                 d_work[idx].d_coo);
  }
  d_expect_sorted_var = true;
  d_work.erase(d_work.begin() + static_cast<std::ptrdiff_t>(idx));
  return true;
}

bool
Parser::close_term_sorted_vars()
{
  uint64_t idx = d_work_control.back();
  d_expect_body = true;
  d_expect_sorted_var = false;
  d_work.erase(d_work.begin() + static_cast<std::ptrdiff_t>(idx));
  return true;
}

// The list markers are gone by now, so for variables x and y the arguments are x, y and the body.
bool
Parser::close_term_quant()
{
  uint64_t idx = d_work_control.back();
  std::vector<vorlanix::Term> args;
  if (!pop_args(idx, args)) return false;
  vorlanix::Kind kind = d_work[idx].d_token == Token::FORALL
                            ? vorlanix::Kind::FORALL
                            : vorlanix::Kind::EXISTS;
  close_with_term(idx, d_tm.mk_term(kind, args, {}));
  return true;
}

// A let builds no term of its own: its result is the body. Below the body only the symbols of the
// bindings may lie, possibly none.
bool
Parser::close_term_let()
{
  uint64_t idx = d_work_control.back();
  bool ok = items_after(d_work, idx) >= 1 && top_is_term();
  for (size_t i = idx + 1; ok && i + 1 < d_work.size(); ++i)
  {
    ok = d_work[i].d_token == Token::SYMBOL;
  }
  if (!ok) return error_arg("expected (single) term as argument to 'let'");
  vorlanix::Term body = pop_term_arg();
  // Innermost first, so each removal finds its entry at the chain head.
  while (d_work.size() > idx + 1)
  {
    d_table.remove(std::get<Node*>(d_work.back().d_item));
    d_work.pop_back();
  }
  close_with_term(idx, body);
  return true;
}

bool
Parser::close_term_as()
{
  uint64_t idx = d_work_control.back();
  size_t n = items_after(d_work, idx);
  if (n != 1)
  {
    return error(
        "expected exactly 1 term argument to 'as', got " + std::to_string(n),
        d_work[idx].d_coo);
  }
  if (!top_is_term()) return error_arg("expected term");
  vorlanix::Term value = pop_term_arg();
  vorlanix::Sort sort = std::get<vorlanix::Sort>(d_work[idx].d_item);
  close_with_term(idx, d_tm.mk_const_array(sort, value));
  return true;
}

// For (! t :named f) the items above the operator are t, the keyword and f, the minimum of 3.
// Attributes are then read in pairs from a + 2.
bool
Parser::close_term_bang()
{
  uint64_t a = d_work_control.back();
  size_t n = items_after(d_work, a);
  if (n < 3)
  {
    return error(
        "invalid annotation syntax, expected at least 3 arguments, got "
            + std::to_string(n),
        d_work[a].d_coo);
  }
  if (d_work[a + 1].d_token != Token::TERM)
  {
    return error("invalid annotation syntax, expected term",
                 d_work[a + 1].d_coo);
  }
  vorlanix::Term term = std::get<vorlanix::Term>(d_work[a + 1].d_item);
  for (size_t i = a + 2; i < d_work.size(); i += 2)
  {
    if (!close_term_attribute(i, term)) return false;
  }
  d_expect_attribute_value = false;
  d_work.erase(d_work.begin() + static_cast<std::ptrdiff_t>(a + 1),
               d_work.end());
  close_with_term(a, term);
  return true;
}

bool
Parser::close_term_attribute(size_t i, const vorlanix::Term& term)
{
  const ParsedItem& attr = d_work[i];
  const char* expected_attr = "invalid annotation syntax, expected attribute";
  if (attr.d_token != Token::SYMBOL) return error(expected_attr, attr.d_coo);
  Node* node = std::get<Node*>(attr.d_item);
  if (node->d_token == Token::ATTRIBUTE)
  {
    if (d_logger.is_msg_enabled(1))
    {
      d_logger.msg(1) << "warning: unsupported annotation attribute '"
                      << node->d_symbol << "'";
    }
    return true;
  }
  if (node->d_token != Token::NAMED) return error(expected_attr, attr.d_coo);
  if (i + 1 >= d_work.size() || d_work[i + 1].d_token != Token::SYMBOL)
  {
    const ParsedItem& at = i + 1 < d_work.size() ? d_work[i + 1] : attr;
    return error("invalid annotation syntax, expected symbol", at.d_coo);
  }
  Node* name = std::get<Node*>(d_work[i + 1].d_item);
  name->d_term = term;
  // The first name of a term wins: named f and later g, it is listed as f in unsat cores. Level 0
  // needs no log entry, because pop_levels takes entries from level 1 at the lowest.
  if (d_in_assert && d_named_assertions.emplace(term, name).second
      && name->d_level > 0)
  {
    d_named_log.add(name->d_level, term);
  }
  return true;
}

void
Parser::rollback_term_scopes()
{
  // Entries bound by scopes that never closed: let bindings (the symbols
  // right after their let) and quantified variables.
  for (size_t i = d_work.size(); i-- > 0;)
  {
    const ParsedItem& item = d_work[i];
    if (item.d_token == Token::TERM)
    {
      const vorlanix::Term& term = std::get<vorlanix::Term>(item.d_item);
      if (term.is_variable()) remove_bound_var(term);
    }
    else if (item.d_token == Token::LET)
    {
      size_t end = i + 1;
      while (end < d_work.size() && d_work[end].d_token == Token::SYMBOL) ++end;
      // Backwards, so that a later binding of the let goes before an earlier one.
      for (size_t j = end; j-- > i + 1;)
      {
        Node* node = std::get<Node*>(d_work[j].d_item);
        if (d_table.find(node->d_symbol) == node) d_table.remove(node);
      }
    }
  }
  d_table.clear_pending_symbols();
}

}  // namespace vorx::parser::smt2
