// Parse-only throughput of the BTOR2 parser over a generated file of a
// million lines: sorts, inputs with symbols, constants in three bases and
// a random DAG over every kind of operator, with comments and negative ids.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "vorlanix/options.h"
#include "vorlanix/parser.h"
#include "vorlanix/term_manager.h"

namespace {

// Counts the sort lines too: with 9 of them, 999991 lines remain for nodes.
constexpr uint64_t s_lines = 1000 * 1000;
constexpr uint64_t s_widths = 8;

class FileBuilder
{
 public:
  // Can be called once per builder, since the text is moved out and the counters are not reset.
  std::string build()
  {
    // Sort i + 1 is the bit-vector sort of width 8 * (i + 1); sort 100 is
    // the width-1 sort of all predicates.
    for (uint64_t i = 0; i < s_widths; ++i)
    {
      line(std::to_string(i + 1) + " sort bitvec "
           + std::to_string(8 * (i + 1)));
    }
    line("100 sort bitvec 1");
    d_by_width.resize(s_widths);
    // Ids are incremented before use, so the first node is 101, clear of the sort ids 1 to 8 and
    // 100.
    d_id = 100;
    // Each call of node() writes exactly one line, so the file ends at exactly s_lines.
    while (d_lines < s_lines)
    {
      node();
    }
    // d_out is a member, so a plain return would copy the whole text.
    return std::move(d_out);
  }

 private:
  // Gives a value from 0 to n - 1; n must not be zero.
  uint64_t pick(uint64_t n) { return d_rng() % n; }

  void line(const std::string& s)
  {
    d_out += s;
    d_out += '\n';
    ++d_lines;
  }

  std::string arg(uint64_t w)
  {
    const std::vector<uint64_t>& ids = d_by_width[w];
    // Chooses among the latest 64 ids of this width, which keeps the graph deep instead of tied to
    // its first nodes. With 100 ids the index lies between 36 and 99.
    const uint64_t id =
        ids[ids.size() - 1 - pick(std::min<uint64_t>(ids.size(), 64))];
    // One operand in five gets a minus sign, which in BTOR2 stands for the bitwise negation of
    // that node.
    return std::string(pick(5) == 0 ? "-" : "").append(std::to_string(id));
  }

  void add(uint64_t w, const std::string& rest)
  {
    // The id becomes available to arg() only after its line is written, so operands refer to
    // earlier lines only.
    const uint64_t id = ++d_id;
    line(std::to_string(id) + " " + rest);
    d_by_width[w].push_back(id);
  }

  void node()
  {
    static const char* binary[] = {"add",  "and",  "mul", "sub", "xor", "or",
                                   "udiv", "srem", "sll", "sra", "rol", "nand"};
    static const char* predicates[] = {"ult", "slte",  "eq",
                                       "neq", "uaddo", "smulo"};
    static const char* unary[] = {"not", "neg", "inc", "dec"};
    const uint64_t w = pick(s_widths);
    const std::string sort = std::to_string(w + 1);
    // The first four nodes of a width are leaves, so that operators of that width have something
    // to refer to. After that one node in ten is a leaf.
    if (d_by_width[w].size() < 4 || pick(10) == 0)
    {
      switch (pick(4))
      {
        // The symbol is put together before add() raises d_id, so node 101 is named in100.
        case 0: add(w, "input " + sort + " in" + std::to_string(d_id)); break;
        case 1:
          // Values stay below 256 to fit the narrowest sort, 8 bits.
          add(w, "constd " + sort + " " + std::to_string(d_rng() % 256));
          break;
        // One hex digit per 8 bits of width fills only the lower half: for w = 1 the 16-bit
        // constant is written as aa.
        case 2: add(w, "consth " + sort + " " + std::string(w + 1, 'a')); break;
        default:
          add(w, "const " + sort + " "
                     + std::string(8 * (w + 1), pick(2) ? '1' : '0'));
      }
      return;
    }
    // Binary operators take three cases of eight, the other forms one each. Cases 5 and 6 pass on
    // to the next form when their own cannot be built.
    switch (pick(8))
    {
      case 0:
      case 1:
      case 2:
        add(w, std::string(binary[pick(std::size(binary))]) + " " + sort + " "
                   + arg(w) + " " + arg(w));
        return;
      case 3:
        add(w, std::string(unary[pick(std::size(unary))]) + " " + sort + " "
                   + arg(w));
        return;
      case 4:
        // Predicates are kept apart: they are Booleans of sort 100.
        line(std::to_string(++d_id) + " "
             + predicates[pick(std::size(predicates))] + " 100 " + arg(w) + " "
             + arg(w));
        // Kept out of d_by_width, where arg() would offer a 1-bit node as an operand of a wider
        // sort. Only the condition of ite reads this list.
        d_preds.push_back(d_id);
        return;
      case 5:
        if (!d_preds.empty())
        {
          add(w, "ite " + sort + " "
                     + std::to_string(d_preds[pick(d_preds.size())]) + " "
                     + arg(w) + " " + arg(w));
          return;
        }
        [[fallthrough]];
      case 6:
        if (w > 0)
        {
          // For w = 2 this takes bits 23 to 0 of a 32-bit node, giving 24 bits. The widest sort
          // has no wider one above it and slices all of its own 64 bits. The trailing text is a
          // comment for the parser to skip.
          add(w, "slice " + sort + " " + arg(w + 1 < s_widths ? w + 1 : w) + " "
                     + std::to_string(8 * (w + 1) - 1) + " 0 ; low part");
          return;
        }
        [[fallthrough]];
      // Extension by 0 bits keeps the width, so operand and result share a sort.
      default: add(w, "uext " + sort + " " + arg(w) + " 0");
    }
  }

  std::mt19937_64 d_rng{42};
  std::string d_out;
  std::vector<std::vector<uint64_t>> d_by_width;
  std::vector<uint64_t> d_preds;
  uint64_t d_id = 0;
  uint64_t d_lines = 0;
};

/** The generated file on disk, written once. */
const std::string&
file()
{
  // The initialiser of a static local runs on the first call only, so the file is generated once
  // per process, before the timed loop. The stream is closed when the lambda returns, so the size
  // and the parser see the complete text.
  static const std::string path = [] {
    const std::string p =
        (std::filesystem::temp_directory_path() / "vorlanix_bench.btor2")
            .string();
    std::ofstream out(p, std::ios::binary);
    out << FileBuilder().build();
    return p;
  }();
  return path;
}

void
BM_btor2_parse_only(benchmark::State& state)
{
  const std::string& path = file();
  const auto bytes = static_cast<double>(std::filesystem::file_size(path));
  for (auto _ : state)
  {
    // A new term manager per iteration keeps terms of an earlier parse from being found again. Its
    // construction and destruction are timed as well.
    vorlanix::TermManager tm;
    vorlanix::Options options;
    std::ostringstream out;
    vorlanix::parser::Parser parser(tm, options, "btor2", &out);
    try
    {
      parser.parse(path, true, true);
    }
    catch (const std::exception& e)
    {
      state.SkipWithError(e.what());
      return;
    }
  }
  const double n = static_cast<double>(state.iterations());
  // kIsRate only divides by the time, so the work of all iterations is multiplied in here.
  state.counters["lines/s"] = benchmark::Counter(
      n * static_cast<double>(s_lines), benchmark::Counter::kIsRate);
  state.counters["MB/s"] =
      benchmark::Counter(n * bytes / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_btor2_parse_only)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
