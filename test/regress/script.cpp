/*
 * Cuts SMT-LIB text into pieces by counting parentheses. Strings and quoted symbols are passed
 * over whole, so parentheses inside them do not count. Commands come from split_commands; inner
 * peels off a form's outer parentheses, and split_items cuts the rest into items.
 */
#include "script.h"

#include <cctype>

namespace vorx::regress {

namespace {

/** Index past the string, quoted symbol or comment that starts at i. */
size_t
skip_literal(const std::string& text, size_t i)
{
  char c = text[i];
  if (c == ';')
  {
    // The newline is left to the caller, so it still separates the words around a comment.
    size_t e = text.find('\n', i);
    return e == std::string::npos ? text.size() : e;
  }
  char close = c == '|' ? '|' : '"';
  for (size_t j = i + 1; j < text.size(); ++j)
  {
    if (text[j] != close)
    {
      continue;
    }
    // A doubled quote inside a string stands for one quote.
    if (close == '"' && j + 1 < text.size() && text[j + 1] == '"')
    {
      ++j;
      continue;
    }
    return j + 1;
  }
  return text.size();
}

}  // namespace

// Comments, text outside parentheses and an unclosed last form are dropped: "(a) b (c" gives only
// "(a)".
std::vector<std::string>
split_commands(const std::string& text)
{
  std::vector<std::string> res;
  std::string cur;
  size_t depth = 0;
  for (size_t i = 0; i < text.size();)
  {
    char c = text[i];
    if (c == ';' || c == '|' || c == '"')
    {
      size_t e = skip_literal(text, i);
      if (depth > 0 && c != ';')
      {
        cur.append(text, i, e - i);
      }
      i = e;
      continue;
    }
    if (c == '(')
    {
      ++depth;
    }
    if (depth > 0)
    {
      cur += c;
    }
    if (c == ')' && depth > 0 && --depth == 0)
    {
      res.push_back(cur);
      cur.clear();
    }
    ++i;
  }
  return res;
}

// A ';' starts no comment here, so the text should come without comments, as split_commands leaves
// it.
std::vector<std::string>
split_items(const std::string& text)
{
  std::vector<std::string> res;
  for (size_t i = 0; i < text.size();)
  {
    char c = text[i];
    if (std::isspace(static_cast<unsigned char>(c)))
    {
      ++i;
      continue;
    }
    size_t b = i;
    if (c == '|' || c == '"')
    {
      i = skip_literal(text, i);
    }
    else if (c == '(')
    {
      size_t depth = 0;
      for (; i < text.size(); ++i)
      {
        if (text[i] == '|' || text[i] == '"')
        {
          // One less, because the loop's own ++i follows.
          i = skip_literal(text, i) - 1;
        }
        else if (text[i] == '(')
        {
          ++depth;
        }
        else if (text[i] == ')' && --depth == 0)
        {
          ++i;
          break;
        }
      }
    }
    else
    {
      while (i < text.size() && text[i] != '(' && text[i] != ')'
             && !std::isspace(static_cast<unsigned char>(text[i])))
      {
        ++i;
      }
      // The word loop does not move on ')', so without this step the outer loop would never end.
      i += i == b;  // a stray ')' is skipped
    }
    res.push_back(text.substr(b, i - b));
  }
  return res;
}

// Evens out the spacing so that terms can be compared as text: "( a  b )" becomes "(a b)".
std::string
normalise(const std::string& text)
{
  std::string res;
  bool blank = false;
  for (char c : text)
  {
    if (std::isspace(static_cast<unsigned char>(c)))
    {
      blank = true;
      continue;
    }
    if (blank && !res.empty() && res.back() != '(' && c != ')')
    {
      res += ' ';
    }
    blank = false;
    res += c;
  }
  return res;
}

// The form must not be empty: index 0 is passed over as the opening parenthesis.
std::string
head_word(const std::string& form)
{
  size_t b = 1;
  while (b < form.size() && std::isspace(static_cast<unsigned char>(form[b])))
  {
    ++b;
  }
  size_t e = b;
  while (e < form.size() && form[e] != ')' && form[e] != '('
         && !std::isspace(static_cast<unsigned char>(form[e])))
  {
    ++e;
  }
  return form.substr(b, e - b);
}

// Spans the first '(' to the last ')', so "(x 1)" gives "x 1" even with a newline after it; "()"
// or no pair gives an empty string.
std::string
inner(const std::string& form)
{
  size_t b = form.find('(');
  size_t e = form.rfind(')');
  if (b == std::string::npos || e == std::string::npos || e <= b)
  {
    return "";
  }
  return form.substr(b + 1, e - b - 1);
}

}  // namespace vorx::regress
