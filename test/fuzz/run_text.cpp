#include "run_text.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "vorlanix/exception.h"
#include "vorlanix/option.h"
#include "vorlanix/options.h"
#include "vorlanix/parser.h"
#include "vorlanix/term_manager.h"

namespace vorx::fuzz {

namespace {

// The solver's warnings go to standard output: capture them to see whether
// a model or core check failed.
class CaptureCout
{
 public:
  CaptureCout() : d_old(std::cout.rdbuf(d_text.rdbuf())) {}
  ~CaptureCout() { std::cout.rdbuf(d_old); }
  std::string text() const { return d_text.str(); }

 private:
  std::ostringstream d_text;
  std::streambuf* d_old;
};

void
check_warnings(const std::string& text)
{
  if (text.find("check failed") == std::string::npos) return;
  std::fprintf(stderr, "%s\n", text.c_str());
  std::abort();
}

// Widths in the millions make values, and their printed forms, of as many
// bits; floating-point conversions take several such copies at once. That
// memory is the input's due and lies outside the memory limit of a check,
// while a sanitizer build ends the process on an allocation it cannot serve.
// So SMT-LIB inputs with an index above this are not run.
constexpr uint64_t s_max_index = uint64_t{1} << 24;

bool
names_wide_index(const std::string& text)
{
  auto space = [&](size_t i) {
    return i < text.size() && std::isspace(static_cast<unsigned char>(text[i]));
  };
  auto digit = [&](size_t i) {
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
  };
  for (size_t i = text.find("(_"); i != std::string::npos;
       i = text.find("(_", i + 2))
  {
    size_t j = i + 2;
    while (space(j)) ++j;
    while (j < text.size() && !space(j) && text[j] != '(' && text[j] != ')')
      ++j;
    for (;;)
    {
      while (space(j)) ++j;
      if (!digit(j)) break;
      uint64_t value = 0;
      for (; digit(j); ++j)
      {
        value = value * 10 + static_cast<uint64_t>(text[j] - '0');
        if (value > s_max_index) return true;
      }
    }
  }
  return false;
}

}  // namespace

std::string
run_text(const std::string& text, const std::string& language)
{
  if (language == "smt2" && names_wide_index(text)) return {};
  vorlanix::TermManager tm;
  vorlanix::Options options;
  options.set(vorlanix::Option::TIME_LIMIT_PER, uint64_t{2000});
  // Small enough that pushing levels until the limit refuses them ends well
  // within the per-input timeout of a sanitizer build.
  options.set(vorlanix::Option::MEMORY_LIMIT, uint64_t{128});
  options.set(vorlanix::Option::CHECK_MODEL, uint64_t{1});
  options.set(vorlanix::Option::CHECK_UNSAT_CORE, uint64_t{1});
  std::ostringstream answers;
  std::string warnings;
  {
    CaptureCout capture;
    try
    {
      vorlanix::parser::Parser parser(tm, options, language, &answers);
      parser.parse(text, false, false);
    }
    catch (const vorlanix::Exception&)
    {
    }
    warnings = capture.text();
  }
  check_warnings(warnings);
  return answers.str();
}

}  // namespace vorx::fuzz
