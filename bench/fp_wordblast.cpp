// The word blaster: first the full translation sweep (every operator against
// FloatingPoint: every operand and pair in the formats up to IEEE width 7,
// random and special operands in Float16, Float32, Float64 and (15, 113)),
// then the size and cost of each operator's translation in Float16, Float32
// and Float64: nodes as built, time, and-gates and CNF of its bit-blasted
// form.
//   bench_fp_wordblast [sweep|sizes|all] [samples]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "../test/unit/solver/fp/wordblast_sweep.h"
#include "bitblast/aig_cnf_encoder.h"
#include "bitblast/sat_interface.h"

namespace {

using namespace vorx;
using namespace vorx::fp::test;
using node::Kind;

// Lists the formats with 2 to 5 exponent bits, at least 2 significand bits and at most 7 bits in
// total. That makes 4 + 3 + 2 + 1 = 10 formats, from (2,2) to (5,2).
std::vector<Fmt>
small_formats()
{
  std::vector<Fmt> res;
  for (uint32_t e = 2; e <= 5; ++e)
  {
    for (uint32_t s = 2; e + s <= 7; ++s) res.push_back({e, s});
  }
  return res;
}

// Plans all formats first and then sweeps them one by one, so a row of the table belongs to one
// entry. The result is false if any format had a wrong case.
bool
run_sweep(uint32_t samples)
{
  struct Entry
  {
    Fmt fmt;
    WordBlastPlan plan;
  };
  std::vector<Entry> entries;
  // Serves twice: as the formats to sweep and, in each small plan, as the target formats of
  // conversions.
  std::vector<Fmt> small = small_formats();
  // The pair limit is 81920, which width 7 needs in full. The smallest format, (2,2), has only 16
  // bit patterns and needs 5 * 16 * 16 = 1280.
  for (const Fmt& f : small)
  {
    // Every pair with every rounding mode (5 * 128 * 128 at width 7); fma
    // and the conversions of wide integers are sampled.
    entries.push_back(
        {f, {5 * 128 * 128, samples, 8, small, conversion_widths(f)}});
  }
  const Fmt wide[] = {{5, 11}, {8, 24}, {11, 53}, {15, 113}};
  for (const Fmt& f : wide)
  {
    std::vector<Fmt> targets;
    for (const Fmt& t : wide)
    {
      // The four exponent sizes differ, so comparing them is enough to leave out the format
      // itself.
      if (t.e != f.e) targets.push_back(t);
    }
    // Adds a narrow target. Without it (5,11) would convert to wider formats only, and narrowing
    // from it would go untested.
    targets.push_back({3, 5});
    // The zero turns off the enumeration of pairs, which is out of reach from 16 bits on: 2^32
    // pairs per rounding mode. These formats rely on samples.
    WordBlastPlan plan{0, samples, 4, targets, conversion_widths(f)};
    // The remainder of (15, 113) iterates over an exponent range of 2^15.
    if (f.e == 15) plan.skip.push_back("fp.rem");
    entries.push_back({f, plan});
  }
  Tally total;
  std::printf("%-10s %10s %10s %8s\n", "format", "right", "wrong", "time[s]");
  for (const Entry& entry : entries)
  {
    // Started before the sweep object is made, so its setup is part of the reported time.
    auto start = std::chrono::steady_clock::now();
    // The argument follows from the format alone, 166 for (5,11), so a format is swept the same
    // way wherever it stands in the list.
    WordBlastSweep sweep(31 * entry.fmt.e + entry.fmt.s);
    Tally tally;
    for (const auto& [op, t] : sweep.run(entry.fmt, entry.plan)) tally.add(t);
    double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
            .count();
    // The star takes a field width from the arguments, so the empty string prints as that many
    // blanks. A small format such as (2,2) has 5 characters and gets 5 blanks, which fills the 10
    // columns of the header.
    std::printf("(%u,%u)%*s %10lu %10lu %8.1f\n", entry.fmt.e, entry.fmt.s,
                entry.fmt.e + entry.fmt.s > 9 ? 2 : 5, "",
                static_cast<unsigned long>(tally.right),
                static_cast<unsigned long>(tally.wrong), secs);
    for (const auto& failure : tally.failures)
      std::printf("    %s\n", failure.c_str());
    // Makes each row visible as soon as its format is done, since one sweep can take long.
    std::fflush(stdout);
    total.add(tally);
  }
  std::printf("%-10s %10lu %10lu\n", "total",
              static_cast<unsigned long>(total.right),
              static_cast<unsigned long>(total.wrong));
  return total.wrong == 0;
}

/** Counts what the CNF encoder sends. */
class CountingSink : public bitblast::SatInterface
{
 public:
  // What arrives is dropped, which keeps the cost of a solver out of the measurement. The variable
  // and clause figures in the table come from the encoder's own statistics.
  void add(int64_t) override {}
  void add_clause(const std::initializer_list<int64_t>&) override {}
  bool value(int64_t) override { return false; }
};

// Prints one row per operator and format. A term over unconstrained operands is translated by the
// word blaster, rewritten, bit-blasted and encoded, and the size is taken along the way.
void
run_sizes()
{
  NodeManager nm;
  // Lives as long as the table is built and is destroyed before nm, which it refers to.
  fp::SymFpuNM guard(nm);
  option::Options options;
  struct Op
  {
    const char* name;
    std::function<Node(NodeManager&, const Type&)> build;
  };
  auto rm = [](NodeManager& m) { return m.mk_const(m.mk_rm_type()); };
  // Makes a new constant on each call, so an operator that calls it twice gets two independent
  // operands. With one shared operand, terms such as equality or fp.leq could collapse and their
  // size would say nothing.
  auto x = [](NodeManager& m, const Type& t) { return m.mk_const(t); };
  // The builders capture rm and x by reference, so they can be used only within this function.
  const Op ops[] = {
      {"fp.abs",
       [&](NodeManager& m, const Type& t) {
         return m.mk_node(Kind::FP_ABS, {x(m, t)});
       }},
      {"fp.neg",
       [&](NodeManager& m, const Type& t) {
         return m.mk_node(Kind::FP_NEG, {x(m, t)});
       }},
      {"fp.add",
       [&](NodeManager& m, const Type& t) {
         return m.mk_node(Kind::FP_ADD, {rm(m), x(m, t), x(m, t)});
       }},
      {"fp.mul",
       [&](NodeManager& m, const Type& t) {
         return m.mk_node(Kind::FP_MUL, {rm(m), x(m, t), x(m, t)});
       }},
      {"fp.div",
       [&](NodeManager& m, const Type& t) {
         return m.mk_node(Kind::FP_DIV, {rm(m), x(m, t), x(m, t)});
       }},
      {"fp.fma",
       [&](NodeManager& m, const Type& t) {
         return m.mk_node(Kind::FP_FMA, {rm(m), x(m, t), x(m, t), x(m, t)});
       }},
      {"fp.sqrt",
       [&](NodeManager& m, const Type& t) {
         return m.mk_node(Kind::FP_SQRT, {rm(m), x(m, t)});
       }},
      {"fp.rem",
       [&](NodeManager& m, const Type& t) {
         return m.mk_node(Kind::FP_REM, {x(m, t), x(m, t)});
       }},
      {"fp.roundToIntegral",
       [&](NodeManager& m, const Type& t) {
         return m.mk_node(Kind::FP_RTI, {rm(m), x(m, t)});
       }},
      {"fp.min",
       [&](NodeManager& m, const Type& t) {
         return m.mk_node(Kind::FP_MIN, {x(m, t), x(m, t)});
       }},
      {"fp.max",
       [&](NodeManager& m, const Type& t) {
         return m.mk_node(Kind::FP_MAX, {x(m, t), x(m, t)});
       }},
      {"fp.leq",
       [&](NodeManager& m, const Type& t) {
         return m.mk_node(Kind::FP_LEQ, {x(m, t), x(m, t)});
       }},
      {"fp.lt",
       [&](NodeManager& m, const Type& t) {
         return m.mk_node(Kind::FP_LT, {x(m, t), x(m, t)});
       }},
      {"=",
       [&](NodeManager& m, const Type& t) {
         return m.mk_node(Kind::EQUAL, {x(m, t), x(m, t)});
       }},
      {"fp.isNormal",
       [&](NodeManager& m, const Type& t) {
         return m.mk_node(Kind::FP_IS_NORMAL, {x(m, t)});
       }},
      {"fp.isSubnormal",
       [&](NodeManager& m, const Type& t) {
         return m.mk_node(Kind::FP_IS_SUBNORMAL, {x(m, t)});
       }},
      {"to_fp (float)",
       [&](NodeManager& m, const Type& t) {
         // Converts to a different format in all three cases: Float64 narrows to Float32, while
         // Float16 and Float32 widen to Float64.
         uint64_t e = t.fp_exp_size() == 11 ? 8 : 11,
                  s = t.fp_exp_size() == 11 ? 24 : 53;
         return m.mk_node(Kind::FP_TO_FP_FROM_FP, {rm(m), x(m, t)}, {e, s});
       }},
      {"to_fp (bits)",
       [&](NodeManager& m, const Type& t) {
         // The operand must be as wide as the whole format, 16 bits for Float16. Its bits are
         // reinterpreted, not rounded, so there is no rounding mode.
         return m.mk_node(Kind::FP_TO_FP_FROM_BV,
                          {m.mk_const(m.mk_bv_type(t.fp_ieee_bv_size()))},
                          {t.fp_exp_size(), t.fp_sig_size()});
       }},
      {"to_fp (signed 32)",
       [&](NodeManager& m, const Type& t) {
         // A rounding mode is needed because a 32-bit integer may not fit the significand: Float32
         // has 24 bits, so 2^24 + 1 is not representable.
         return m.mk_node(Kind::FP_TO_FP_FROM_SBV,
                          {rm(m), m.mk_const(m.mk_bv_type(32))},
                          {t.fp_exp_size(), t.fp_sig_size()});
       }},
      {"to_fp_unsigned (32)",
       [&](NodeManager& m, const Type& t) {
         return m.mk_node(Kind::FP_TO_FP_FROM_UBV,
                          {rm(m), m.mk_const(m.mk_bv_type(32))},
                          {t.fp_exp_size(), t.fp_sig_size()});
       }},
      {"fp.to_sbv 32",
       [&](NodeManager& m, const Type& t) {
         // The index is the width of the resulting bit-vector, the same for all formats.
         return m.mk_node(Kind::FP_TO_SBV, {rm(m), x(m, t)}, {32});
       }},
      {"fp.to_ubv 32",
       [&](NodeManager& m, const Type& t) {
         return m.mk_node(Kind::FP_TO_UBV, {rm(m), x(m, t)}, {32});
       }},
  };
  std::printf("\n%-20s %-8s %9s %9s %9s %10s %10s %10s\n", "operator", "format",
              "nodes", "wb[ms]", "all[ms]", "and-gates", "cnf vars", "clauses");
  const Fmt formats[] = {{5, 11}, {8, 24}, {11, 53}};
  // With 22 operators and three formats the table has 66 rows.
  for (const Op& op : ops)
  {
    for (const Fmt& f : formats)
    {
      // A new context and word blaster per row, so no row profits from translations cached for an
      // earlier one. Only the node manager is shared.
      SolvingContext ctx(nm, options);
      fp::WordBlaster wb(ctx.env(), ctx.engine().solver_state());
      Type type = nm.mk_fp_type(f.e, f.s);
      Node term = op.build(nm, type);
      // Started after the term is built, so that only the work on it is timed.
      auto start = std::chrono::steady_clock::now();
      Node bits = wb.word_blast(term);
      // Taken right after the translation, before the node count and the later stages.
      double ms = std::chrono::duration<double, std::milli>(
                      std::chrono::steady_clock::now() - start)
                      .count();
      // Counts the translation as it was built, before rewriting can shrink it.
      uint64_t nodes = nodes_below(bits).size();
      // The rewriting and bit-blasting of the lemma that the solver sends.
      Node rewritten = ctx.env().rewriter().rewrite(bits);
      // New for each row, so the and-gates reported below are those of this operator alone.
      bv::AigTermBitblaster blaster;
      blaster.bitblast(rewritten);
      CountingSink sink;
      bitblast::AigCnfEncoder encoder(sink);
      for (const auto& bit : blaster.bits(rewritten)) encoder.encode(bit);
      // Measured from the same start as ms, so it includes the translation and all that follows it
      // up to the last encoded bit.
      double all = std::chrono::duration<double, std::milli>(
                       std::chrono::steady_clock::now() - start)
                       .count();
      std::printf("%-20s (%u,%u)%*s %9lu %9.1f %9.1f %10lu %10lu %10lu\n",
                  op.name, f.e, f.s, f.e + f.s > 9 ? 1 : 2, "",
                  static_cast<unsigned long>(nodes), ms, all,
                  static_cast<unsigned long>(
                      blaster.aig_manager().statistics().num_ands),
                  static_cast<unsigned long>(encoder.statistics().num_vars),
                  static_cast<unsigned long>(encoder.statistics().num_clauses));
      std::fflush(stdout);
    }
  }
}

}  // namespace

int
main(int argc, char** argv)
{
  // Without arguments both parts run, the sweep first.
  std::string what = argc > 1 ? argv[1] : "all";
  uint32_t samples =
      argc > 2 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10))
               : 2000;
  bool ok = true;
  // The exit status comes from the sweep alone; with sizes, ok keeps its initial value and the
  // program returns 0.
  if (what == "sweep" || what == "all") ok = run_sweep(samples);
  if (what == "sizes" || what == "all") run_sizes();
  return ok ? 0 : 1;
}
