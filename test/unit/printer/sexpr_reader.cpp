/*
 * Splits text into a sequence of nested lists and typed atoms, and answers whether a word is
 * reserved in SMT-LIB. The reader makes one pass, choosing the token kind by its first byte and
 * keeping a stack of the lists still open. It is strict: the first malformed token ends the read
 * with a message and an offset. Comments and decimals are refused as well.
 */
#include "sexpr_reader.h"

#include <cctype>
#include <cstring>
#include <set>

namespace vorx::test {

namespace {

bool
is_simple_char(unsigned char c)
{
  // The test for 0 is needed because strchr also finds the terminating null of its string, which
  // would make a null byte a symbol character.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
         || (c >= '0' && c <= '9')
         || (c != 0 && std::strchr("~!@$%^&*_-+=<>.?/", c) != nullptr);
}

bool
is_white(unsigned char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Printable in the sense of SMT-LIB 2.6: 32 to 126 and every byte from 128.
bool
is_printable(unsigned char c)
{
  return (c >= 32 && c <= 126) || c >= 128;
}

}  // namespace

// Exact, case-sensitive lookup of the bare word, without bars. The set is built once, on the first
// call.
bool
is_smtlib_reserved(const std::string& word)
{
  static const std::set<std::string> words = {"BINARY",
                                              "DECIMAL",
                                              "HEXADECIMAL",
                                              "NUMERAL",
                                              "STRING",
                                              "_",
                                              "!",
                                              "as",
                                              "let",
                                              "exists",
                                              "forall",
                                              "match",
                                              "par",
                                              "assert",
                                              "check-sat",
                                              "check-sat-assuming",
                                              "declare-const",
                                              "declare-datatype",
                                              "declare-datatypes",
                                              "declare-fun",
                                              "declare-sort",
                                              "define-fun",
                                              "define-fun-rec",
                                              "define-funs-rec",
                                              "define-sort",
                                              "echo",
                                              "exit",
                                              "get-assertions",
                                              "get-assignment",
                                              "get-info",
                                              "get-model",
                                              "get-option",
                                              "get-proof",
                                              "get-unsat-assumptions",
                                              "get-unsat-core",
                                              "get-value",
                                              "pop",
                                              "push",
                                              "reset",
                                              "reset-assertions",
                                              "set-info",
                                              "set-logic",
                                              "set-option"};
  return words.count(word) > 0;
}

// Stores the top-level expressions in result, which is written only on success. Empty or blank
// text succeeds with an empty vector.
bool
read_sexprs(const std::string& text, std::vector<SExpr>& result,
            std::string& error)
{
  // The bottom entry collects the top-level expressions and each '(' adds an entry above it. For
  // "(a (b))" the size goes 1, 2, 3; the first ')' moves the list holding b into the entry holding
  // a, and the second leaves size 1 with one finished list at the bottom.
  std::vector<std::vector<SExpr>> open(1);
  size_t i = 0;
  const size_t n = text.size();
  // The offset is the current value of i, which for most errors is the start of the token and not
  // the offending byte inside it.
  auto fail = [&](const std::string& msg) {
    error = msg + " at offset " + std::to_string(i);
    return false;
  };
  while (i < n)
  {
    // Unsigned, so that bytes from 128 compare as large values and not as negative ones where char
    // is signed.
    const auto c = static_cast<unsigned char>(text[i]);
    if (is_white(c))
    {
      ++i;
      continue;
    }
    if (c == '(')
    {
      open.emplace_back();
      ++i;
      continue;
    }
    if (c == ')')
    {
      // The bottom entry must never be popped, since finished expressions are appended to it.
      if (open.size() == 1) return fail("unbalanced ')'");
      SExpr list;
      // The list is taken out and its entry popped first, so that back() then names the enclosing
      // list.
      list.children = std::move(open.back());
      open.pop_back();
      open.back().push_back(std::move(list));
      ++i;
      continue;
    }
    SExpr atom;
    if (c == '|')
    {
      size_t j = i + 1;
      while (j < n && text[j] != '|')
      {
        const auto d = static_cast<unsigned char>(text[j]);
        if (d == '\\') return fail("backslash in quoted symbol");
        if (!is_printable(d) && !is_white(d))
        {
          return fail("non-printable byte in quoted symbol");
        }
        ++j;
      }
      if (j == n) return fail("unterminated quoted symbol");
      atom.type = SExpr::Type::SYMBOL;
      atom.quoted = true;
      // The bars are dropped and the quoted flag records them, so |a b| gives the text "a b" and
      // || gives an empty symbol.
      atom.text = text.substr(i + 1, j - i - 1);
      i = j + 1;
    }
    else if (c == '#')
    {
      if (i + 2 > n) return fail("lone '#'");
      const char base = text[i + 1];
      size_t j = i + 2;
      if (base == 'b')
      {
        while (j < n && (text[j] == '0' || text[j] == '1')) ++j;
        atom.type = SExpr::Type::BINARY;
      }
      else if (base == 'x')
      {
        while (j < n && std::isxdigit(static_cast<unsigned char>(text[j]))) ++j;
        atom.type = SExpr::Type::HEX;
      }
      else
      {
        return fail("bad literal");
      }
      if (j == i + 2) return fail("empty literal");
      // Only the digits are kept, as the type already tells the base: "#b101" gives BINARY with
      // "101".
      atom.text = text.substr(i + 2, j - i - 2);
      i = j;
    }
    else if (c >= '0' && c <= '9')
    {
      size_t j = i + 1;
      while (j < n && text[j] >= '0' && text[j] <= '9') ++j;
      // A single "0" passes because j is then i + 1; "07" is refused.
      if (c == '0' && j > i + 1) return fail("numeral with leading zero");
      // Catches "2x" and also "1.5", because '.' is a symbol character.
      if (j < n && is_simple_char(static_cast<unsigned char>(text[j])))
      {
        return fail("symbol starting with a digit");
      }
      atom.type = SExpr::Type::NUMERAL;
      atom.text = text.substr(i, j - i);
      i = j;
    }
    else if (c == ':' || is_simple_char(c))
    {
      size_t j = i + 1;
      while (j < n && is_simple_char(static_cast<unsigned char>(text[j]))) ++j;
      atom.type = c == ':' ? SExpr::Type::KEYWORD : SExpr::Type::SYMBOL;
      atom.text = text.substr(i, j - i);
      // A keyword keeps its colon in the text, so a size of 1 means that no name followed it.
      if (c == ':' && atom.text.size() == 1) return fail("empty keyword");
      i = j;
      // Without this check "a|b|" would read as two symbols. Here i has already moved, so the
      // reported offset is where the next token begins.
      if (i < n && !is_white(static_cast<unsigned char>(text[i]))
          && text[i] != '(' && text[i] != ')')
      {
        return fail("symbol runs into another token");
      }
    }
    else if (c == '"')
    {
      size_t j = i + 1;
      for (;; ++j)
      {
        if (j >= n) return fail("unterminated string");
        if (text[j] != '"') continue;
        // A doubled quote is an escaped one and does not end the string. In "a""b" the quotes at 2
        // and 3 are skipped together and the one at 5 closes it.
        if (j + 1 < n && text[j + 1] == '"')
        {
          ++j;
          continue;
        }
        break;
      }
      atom.type = SExpr::Type::STRING;
      // The text is kept raw, with the outer quotes and any doubled ones, unlike that of a quoted
      // symbol.
      atom.text = text.substr(i, j + 1 - i);
      i = j + 1;
    }
    else
    {
      return fail("illegal character " + std::to_string(c));
    }
    open.back().push_back(std::move(atom));
  }
  // Any entry above the bottom one is a list whose ')' never came; the offset is then the end of
  // the text.
  if (open.size() != 1) return fail("unclosed '('");
  result = std::move(open.back());
  return true;
}

}  // namespace vorx::test
