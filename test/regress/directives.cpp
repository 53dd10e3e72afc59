/*
 * Gathers the directives of a script into one Directives value. Each line that matches the
 * pattern, anywhere in the text, goes through apply, which extends a list or sets a field. The run
 * list and the declared status are settled after that loop.
 */
#include "directives.h"

#include <regex>
#include <sstream>
#include <stdexcept>

namespace vorx::regress {

namespace {

std::string
trim(const std::string& s)
{
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos)
  {
    return "";
  }
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::vector<std::string>
words(const std::string& s)
{
  std::vector<std::string> res;
  std::istringstream in(s);
  for (std::string w; in >> w;)
  {
    res.push_back(w);
  }
  return res;
}

/**
 * Applies one "; KEY: value" line. An unknown key throws: a misspelt
 * directive would otherwise pass as a comment and check nothing.
 */
void
apply(Directives& d, const std::string& key, const std::string& value)
{
  if (key == "EXPECT")
  {
    d.expect.push_back(value);
  }
  else if (key == "OPTIONS")
  {
    d.runs.push_back(words(value));
  }
  else if (key == "EXPECT-ERROR")
  {
    d.expect_error = value;
  }
  else if (key == "EXIT")
  {
    if (value != "0" && !d.expect_error)
    {
      // The empty text is found in every error message, so any error will do; a text already set
      // by EXPECT-ERROR is kept.
      d.expect_error = "";
    }
  }
  else if (key == "DISABLE-CHECK")
  {
    if (value != "model" && value != "core")
    {
      throw std::runtime_error("DISABLE-CHECK takes 'model' or 'core'");
    }
    (value == "model" ? d.check_model : d.check_core) = false;
  }
  else
  {
    throw std::runtime_error("unknown directive '" + key + "'");
  }
}

}  // namespace

Directives
read_directives(const std::string& text)
{
  // Keys hold capitals and hyphens only, so "; Note: x" stays a plain comment.
  static const std::regex directive(R"(^;\s*([A-Z-]+):\s?(.*)$)");
  static const std::regex status(
      R"(\(\s*set-info\s+:status\s+(sat|unsat|unknown)\s*\))");
  Directives res;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
  {
    std::smatch m;
    if (std::regex_match(line, m, directive))
    {
      apply(res, m[1], trim(m[2]));
    }
  }
  if (res.runs.empty())
  {
    // The runner reads runs[0], so a script without OPTIONS gets one run with no option words.
    res.runs.emplace_back();
  }
  std::smatch m;
  // The first status in the text wins.
  if (std::regex_search(text, m, status))
  {
    res.status = m[1];
  }
  return res;
}

}  // namespace vorx::regress
