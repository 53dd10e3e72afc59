// Random well-sorted scripts over every supported logic. Each script runs
// under its chosen options and under the defaults: where both answer sat or
// unsat, they must agree. Models and cores are checked inside the solver.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "byte_source.h"
#include "run_text.h"
#include "script_generator.h"

namespace {

std::vector<std::string>
answers(const std::string& out)
{
  std::vector<std::string> res;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line))
  {
    if (line == "sat" || line == "unsat" || line == "unknown")
      res.push_back(line);
  }
  return res;
}

void
compare(const std::string& script, const std::string& a, const std::string& b)
{
  std::vector<std::string> x = answers(a), y = answers(b);
  for (size_t i = 0; i < x.size() && i < y.size(); ++i)
  {
    if (x[i] == "unknown" || y[i] == "unknown" || x[i] == y[i]) continue;
    std::fprintf(stderr, "answer %zu differs: %s vs %s\n%s\n", i + 1,
                 x[i].c_str(), y[i].c_str(), script.c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  vorx::fuzz::ByteSource bytes(data, size);
  vorx::fuzz::Script script = vorx::fuzz::generate_script(bytes);
  std::string chosen = script.options + script.body;
  std::string a = vorx::fuzz::run_text(chosen, "smt2");
  if (!script.options.empty())
  {
    compare(chosen, a, vorx::fuzz::run_text(script.body, "smt2"));
  }
  return 0;
}
