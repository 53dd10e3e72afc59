// The token reader of the SMT-LIB v2 parser, the readers of single tokens
// that commands share, and the positioned error texts.
#include <cassert>
#include <charconv>

#include "parser/smt2/parser.h"

namespace vorx::parser::smt2 {

namespace {

constexpr TokenClass s_words =
    TokenClass::RESERVED | TokenClass::COMMAND | TokenClass::KEYWORD;

/**
 * Reserved words, commands and keywords are no symbols: between bars their
 * text is an ordinary symbol, and without bars it stays the word even where
 * a symbol of that inside is declared. The table keeps both in one chain,
 * the word at its end.
 */
SymbolTable::Node*
word_or_symbol(SymbolTable::Node* head, std::string_view text)
{
  if (head == nullptr) return nullptr;
  const bool quoted = text.size() >= 2 && text.front() == '|';
  if (quoted) return is_token_class(head->d_token, s_words) ? nullptr : head;
  SymbolTable::Node* last = head;
  while (last->d_next != nullptr) last = last->d_next.get();
  return is_token_class(last->d_token, s_words) ? last : head;
}

}  // namespace

Token
Parser::next_token(bool pending)
{
  Token token = d_lexer->next_token();
  if (token == Token::SYMBOL || token == Token::ATTRIBUTE)
  {
    const std::string_view text = d_lexer->token_view();
    Node* node = word_or_symbol(d_table.find(text), text);
    if (node == nullptr)
    {
      node = d_table.insert(token, text, pending, d_assertion_level);
    }
    token = node->d_token;
    d_last_node = node;
  }
  if (d_record_expr)
  {
    if (!d_expr.empty() && d_expr.back() != '(' && token != Token::RPAR)
    {
      d_expr += ' ';
    }
    d_expr += d_lexer->token_view();
  }
  return token;
}

bool
Parser::parse_lpar()
{
  if (next_token() != Token::LPAR) return error("missing '('");
  return true;
}

bool
Parser::parse_rpar()
{
  if (next_token() != Token::RPAR) return error("missing ')'");
  return true;
}

bool
Parser::skip_sexprs(uint64_t n)
{
  while (n > 0)
  {
    switch (next_token())
    {
      case Token::LPAR: ++n; break;
      case Token::RPAR: --n; break;
      case Token::ENDOFFILE: return error("missing ')' at end of file");
      case Token::INVALID: return error_invalid();
      default: break;
    }
  }
  return true;
}

bool
Parser::parse_symbol(std::string_view doc, bool shadow, bool pending,
                     bool look_ahead, Token token)
{
  if (!look_ahead) token = next_token(pending);
  if (token == Token::ENDOFFILE) return error_eof();
  if (token == Token::INVALID) return error_invalid();
  if (token != Token::SYMBOL)
  {
    return error("expected symbol " + std::string(doc));
  }
  Node* node = d_last_node;
  if (shadow && node->d_coo.line != 0)
  {
    node = d_table.insert(Token::SYMBOL, d_lexer->token_view(), pending,
                          d_assertion_level);
    node->d_coo = d_lexer->coo();
    d_last_node = node;
  }
  push_item(Token::SYMBOL, d_lexer->coo());
  d_work.back().d_item = node;
  return true;
}

bool
Parser::parse_uint64(uint64_t& value)
{
  const Token token = next_token();
  if (token == Token::ENDOFFILE) return error_eof();
  if (token == Token::INVALID) return error_invalid();
  if (token != Token::DECIMAL_VALUE) return error("expected 64 bit integer");
  const std::string_view text = d_lexer->token_view();
  const auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size())
  {
    return error("invalid 64 bit integer '" + std::string(text) + "'");
  }
  return true;
}

bool
Parser::error(const std::string& msg)
{
  return error(msg, d_lexer->coo());
}

bool
Parser::error(const std::string& msg, const Lexer::Coordinate& coo)
{
  d_error = d_infile_name + ":" + std::to_string(coo.line) + ":"
            + std::to_string(coo.col) + ": " + msg;
  return false;
}

bool
Parser::error_arg(const std::string& msg)
{
  assert(!d_work.empty());
  return error(msg, d_work.back().d_coo);
}

bool
Parser::error_refused(const std::string& msg)
{
  // Items of a command stand where it begins; the current token is nearer.
  if (!d_work.empty()
      && !is_token_class(d_work.back().d_token, TokenClass::COMMAND))
  {
    return error(without_signature(msg), d_work.back().d_coo);
  }
  return error(without_signature(msg));
}

bool
Parser::error_invalid()
{
  return error(d_lexer->error_msg());
}

bool
Parser::error_eof()
{
  return error("unexpected end of file");
}

void
Parser::push_item(Token token, const Lexer::Coordinate& coo)
{
  // An OPEN item stands for whatever follows its '(' and is taken over.
  if (!d_work.empty() && d_work.back().d_token == Token::OPEN)
  {
    d_work.back().d_token = token;
    d_work.back().d_coo = coo;
    return;
  }
  d_work.emplace_back(token, coo);
}

Parser::Node*
Parser::pop_node_arg()
{
  assert(!d_work.empty());
  Node* node = std::get<Node*>(d_work.back().d_item);
  d_work.pop_back();
  return node;
}

}  // namespace vorx::parser::smt2
