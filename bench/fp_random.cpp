// Many random floating-point scripts: every sat answer's model is checked by
// evaluation, every unsat answer of a small script by enumeration, and the
// unsat answers of larger scripts against z3 and cvc5, counted only where
// the two agree (both fail on some tiny formats; cvc5 takes formats other
// than Float32 and Float64 only with --fp-exp).
//   bench_fp_random [scripts per configuration] [seed]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "../test/unit/solver/fp/fp_random_script.h"
#include "fp/symfpu_nm.h"
#include "printer/printer.h"

namespace {

using namespace vorx;
using namespace vorx::fp::test;

/** "sat", "unsat" or "" (failure, timeout, unknown) of an oracle run. */
std::string
oracle(const std::string& cmd)
{
  // Error output is dropped, so only what the solver prints on standard output can decide the
  // answer.
  FILE* p = popen((cmd + " 2>/dev/null").c_str(), "r");
  if (p == nullptr) return "";
  char buf[256];
  std::string out;
  while (std::fgets(buf, sizeof(buf), p) != nullptr) out += buf;
  pclose(p);
  std::istringstream lines(out);
  std::string line, answer;
  while (std::getline(lines, line))
  {
    // Only a line that is exactly the answer counts, and the last one wins. An error line discards
    // even an answer already read; a timeout message matches neither test and leaves the result
    // empty.
    if (line == "sat" || line == "unsat") answer = line;
    if (line.rfind("(error", 0) == 0) return "";
  }
  return answer;
}

struct OracleCounts
{
  // split collects the scripts that the oracles leave undecided; agree_sat those where both
  // contradict the unsat answer under test.
  uint64_t agree_unsat = 0, agree_sat = 0, split = 0;
};

}  // namespace

int
main(int argc, char** argv)
{
  uint32_t count =
      argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10))
               : 200;
  uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  NodeManager nm;
  // Declared after nm, so it is destroyed while the node manager still exists.
  fp::SymFpuNM guard(nm);
  struct Config
  {
    const char* name;
    FpScriptConfig config;
  };
  const Config configs[] = {
      {"tiny (width <= 6)",
       {{{2, 2}, {2, 3}, {3, 2}, {2, 4}, {3, 3}, {4, 2}},
        {{3, 5}},
        2,
        true,
        3,
        true}},
      {"small (width <= 8)",
       {{{3, 5}, {4, 4}, {5, 3}, {2, 6}, {3, 4}},
        {{2, 3}, {5, 11}},
        2,
        true,
        3,
        true}},
      {"standard",
       {{{5, 11}, {8, 24}, {11, 53}}, {{2, 3}, {4, 5}}, 3, false, 3, true}},
  };
  std::string file = "/tmp/vorlanix-fp-random.smt2";
  bool ok = true;
  std::printf("%-20s %7s %6s %6s %6s %8s %8s %10s %8s %8s %7s\n", "scripts",
              "count", "sat", "unsat", "unknown", "models", "enum", "z3+cvc5",
              "z3+cvc5", "oracles", "failed");
  std::printf("%-20s %7s %6s %6s %6s %8s %8s %10s %8s %8s %7s\n", "", "", "",
              "", "", "checked", "unsat", "unsat", "sat(!)", "split", "");
  for (const Config& c : configs)
  {
    // Each configuration starts its generator from the same seed, and the counts below are its own
    // too.
    FpScriptGenerator gen(nm, seed);
    FpScriptRunner runner(nm, option::Options(), 1 << 18);
    FpScriptCounts counts;
    OracleCounts oc;
    // Handed to the runner for unsat answers to be put to the oracles. It captures counts and oc
    // by reference, so it must not outlive this pass of the loop.
    auto on_unsat = [&](const std::vector<Node>& assertions) {
      {
        // The inner block closes the stream, so the text is on disk before the other processes
        // open the file. Each call overwrites the previous script.
        std::ofstream out(file);
        Printer::print_formula(out, assertions);
      }
      // Both limits are 20 seconds: z3 takes seconds here, cvc5 milliseconds.
      std::string z3 = oracle("z3 -T:20 " + file);
      std::string cvc5 = oracle("cvc5 --fp-exp --tlimit=20000 " + file);
      // An oracle without an answer and a disagreement count alike. If z3 times out and cvc5 says
      // unsat, the script is a split, not a failure.
      if (z3.empty() || cvc5.empty() || z3 != cvc5)
      {
        ++oc.split;
        return;
      }
      if (z3 == "unsat")
      {
        ++oc.agree_unsat;
        return;
      }
      // Both answers are equal, not empty and not unsat, so they are sat. The script goes into the
      // message because the file will be overwritten by the next one.
      ++oc.agree_sat;
      std::ostringstream text;
      Printer::print_formula(text, assertions);
      counts.fail("unsat, but z3 and cvc5 answer sat:\n" + text.str());
    };
    for (uint32_t i = 0; i < count; ++i)
      runner.run(gen.make(c.config), counts, on_unsat);
    std::printf("%-20s %7lu %6lu %6lu %6lu %8lu %8lu %10lu %8lu %8lu %7lu\n",
                c.name, static_cast<unsigned long>(counts.scripts),
                static_cast<unsigned long>(counts.sat),
                static_cast<unsigned long>(counts.unsat),
                static_cast<unsigned long>(counts.unknown),
                static_cast<unsigned long>(counts.models_checked),
                static_cast<unsigned long>(counts.unsat_enumerated),
                static_cast<unsigned long>(oc.agree_unsat),
                static_cast<unsigned long>(oc.agree_sat),
                static_cast<unsigned long>(oc.split),
                static_cast<unsigned long>(counts.failed));
    for (const auto& f : counts.failures) std::printf("  %s\n", f.c_str());
    // Shows the finished row at once even when the output goes to a pipe, as the next
    // configuration may run long.
    std::fflush(stdout);
    // A failure is remembered, but the remaining configurations still run.
    ok = ok && counts.failed == 0;
  }
  return ok ? 0 : 1;
}
