// Throughput of the SMT-LIB v2 lexer over a large script generated in
// memory: declarations, nested bit-vector and floating-point terms, all
// literal forms, quoted symbols, strings and comments.
#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <string>

#include "parser/smt2/lexer.h"

namespace {

using vorx::parser::smt2::Lexer;
using vorx::parser::smt2::Token;

constexpr size_t s_script_size = 50 * 1000 * 1000;

// Appends random commands to one buffer until the size is reached. The text has to be valid for a
// lexer only: operand widths need not match, and variables need not be declared.
class ScriptBuilder
{
 public:
  std::string build(size_t size)
  {
    // The last command may run past size, so the extra room spares a reallocation of the whole
    // buffer at the end.
    d_out.reserve(size + 4096);
    for (uint64_t i = 0; d_out.size() < size; ++i)
    {
      command(i);
    }
    // The explicit move avoids copying some 50 MB, since returning a member would otherwise copy
    // it. The builder is not meant to be used again afterwards.
    return std::move(d_out);
  }

 private:
  uint64_t pick(uint64_t n) { return d_rng() % n; }

  void var()
  {
    // About one name in 16 is a quoted symbol such as |weird var 7|, whose blanks must not split
    // the token.
    if (pick(16) == 0)
    {
      d_out += "|weird var ";
      d_out += std::to_string(pick(1000));
      d_out += '|';
      return;
    }
    d_out += 'x';
    d_out += std::to_string(pick(5000));
  }

  // Picks evenly among hexadecimal, binary, integer and decimal forms. The integers come from a
  // full 64-bit draw, so they run up to 20 digits.
  void literal()
  {
    static const char* hex = "0123456789abcdef";
    switch (pick(4))
    {
      case 0:
        d_out += "#x";
        for (int i = 0; i < 8; ++i) d_out += hex[pick(16)];
        break;
      case 1:
        d_out += "#b";
        for (int i = 0; i < 16; ++i) d_out += static_cast<char>('0' + pick(2));
        break;
      case 2: d_out += std::to_string(d_rng()); break;
      default:
        d_out += std::to_string(pick(100000));
        d_out += '.';
        d_out += std::to_string(pick(1000));
    }
  }

  // The depth falls by one at each nesting, which bounds the term: depth 4 gives at most 16
  // leaves. Above depth 0, a third of the calls stop early at a leaf, so shapes vary.
  void term(int depth)
  {
    static const char* ops[] = {"bvadd", "bvmul",  "bvand",  "bvor",  "bvxor",
                                "bvshl", "concat", "bvudiv", "bvsrem"};
    if (depth == 0 || pick(3) == 0)
    {
      if (pick(2))
        var();
      else
        literal();
      return;
    }
    if (pick(8) == 0)
    {
      d_out += "((_ extract 15 0) ";
      term(depth - 1);
      d_out += ')';
      return;
    }
    d_out += '(';
    d_out += ops[pick(std::size(ops))];
    d_out += ' ';
    term(depth - 1);
    d_out += ' ';
    term(depth - 1);
    d_out += ')';
  }

  // Cases 4 to 9 share the default, so about six commands in ten are assertions over two random
  // terms.
  void command(uint64_t i)
  {
    switch (pick(10))
    {
      case 0:
        d_out += "(declare-const x";
        d_out += std::to_string(i);
        d_out += " (_ BitVec 32))\n";
        break;
      case 1:
        d_out += "; comment ";
        d_out += std::to_string(i);
        d_out += " with (parens) and |bars|\n";
        break;
      case 2:
        // Inside an SMT-LIB string, a doubled quote stands for one quote character, so the lexer
        // must read on past it to the real end.
        d_out += "(set-info :source \"generated \"\"script\"\" ";
        d_out += std::to_string(i);
        d_out += "\")\n";
        break;
      case 3:
        d_out +=
            "(assert (fp.leq (fp #b0 #b10000 #b0101010101) "
            "((_ to_fp 5 11) RNE 12.375)))\n";
        break;
      default:
        d_out += "(assert (= ";
        term(4);
        d_out += ' ';
        term(4);
        d_out += "))\n";
    }
  }

  // The fixed seed gives the same script in each run, so timings can be compared.
  std::mt19937_64 d_rng{42};
  std::string d_out;
};

// Generated once, on the first call, and shared by the runs for both buffer sizes. BM_lex_script
// calls it ahead of its loop, which keeps generation out of the timing.
const std::string&
script()
{
  static const std::string s = ScriptBuilder().build(s_script_size);
  return s;
}

void
BM_lex_script(benchmark::State& state)
{
  const std::string& text = script();
  std::istringstream in(text);
  Lexer lexer;
  lexer.configure_buffer(static_cast<uint64_t>(state.range(0)));
  uint64_t tokens = 0;
  for (auto _ : state)
  {
    // Reading to the end leaves the stream in a failed state, in which seekg() would not move. The
    // flags must be cleared first, or later iterations would see no input.
    in.clear();
    in.seekg(0);
    lexer.init(&in);
    Token t;
    while ((t = lexer.next_token()) != Token::ENDOFFILE)
    {
      // An invalid token ends the benchmark with the lexer's message, so a rejected script cannot
      // pass for a fast one.
      if (t == Token::INVALID)
      {
        state.SkipWithError(lexer.error_msg().c_str());
        return;
      }
      ++tokens;
    }
    benchmark::DoNotOptimize(lexer.coo());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations())
                          * static_cast<int64_t>(text.size()));
  state.counters["MB"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * text.size() / 1e6,
      benchmark::Counter::kIsRate);
  state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(tokens),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_lex_script)
    ->Arg(1024)
    ->Arg(65536)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
