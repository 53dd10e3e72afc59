#include "run_text.h"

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

}  // namespace

std::string
run_text(const std::string& text, const std::string& language)
{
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
