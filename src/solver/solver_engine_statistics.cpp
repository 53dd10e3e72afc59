// The engine's progress line at verbosity 1.
#include <iomanip>
#include <string>

#include "env/env.h"
#include "solver/solver_engine.h"
#include "util/logger.h"
#include "util/memory_usage.h"
#include "util/statistics.h"

namespace vorx {

namespace {

/** Header lines are repeated after this many progress lines. */
constexpr uint64_t s_header_period = 20;

// Returns a copy of the count, asked for by its full name: "cnf::num_vars" stands for
// solver::bv::bitblast::cnf::num_vars.
uint64_t
bitblast_counter(util::Statistics& stats, const std::string& name)
{
  return stats.register_statistic<uint64_t>("solver::bv::bitblast::" + name);
}

}  // namespace

void
SolverEngine::print_statistics_header()
{
  d_logger.msg(1);
  {
    // The block destroys this line object before the next message is begun.
    auto line = d_logger.msg(1);
    // The widths must add up like those of the row below: 27 + 13 covers the five lemma columns of
    // 8, and both rows are 98 wide.
    line << std::right << std::setw(2) << "" << std::setw(8) << ""
         << std::setw(8) << "" << std::setw(27) << "lemmas" << std::setw(13)
         << " " << std::setw(10) << "aig" << std::setw(10) << "aig"
         << std::setw(10) << "cnf" << std::setw(10) << "cnf";
  }
  {
    auto line = d_logger.msg(1);
    // Order and widths must match the values that print_statistics() writes. Abstraction lemmas
    // have no column of their own, so "t" can exceed the sum of the other four.
    line << std::right << std::setw(2) << "bv" << std::setw(8) << "seconds"
         << std::setw(8) << "MB" << std::setw(8) << "t" << std::setw(8) << "a"
         << std::setw(8) << "fp" << std::setw(8) << "fn" << std::setw(8) << "q"
         << std::setw(10) << "consts" << std::setw(10) << "ands"
         << std::setw(10) << "vars" << std::setw(10) << "clauses";
  }
  d_logger.msg(1);
}

void
SolverEngine::print_statistics()
{
  if (!d_logger.is_msg_enabled(1)) return;
  // solve() resets the count when printing is on, so a check's output opens with a header; the
  // next ones come before its 21st and 41st line.
  if (d_num_printed % s_header_period == 0) print_statistics_header();
  ++d_num_printed;

  util::Statistics& stats = d_env.statistics();
  // The bit-vector front does not tell which of its engines answered last;
  // its mode says which it starts with.
  bool bitblast = d_env.options().bv_solver() == option::BvSolver::BITBLAST;
  double seconds = d_stats.time_solve.elapsed() / 1000.0;
  double mb = static_cast<double>(util::current_memory_usage()) / (1 << 20);
  auto line = d_logger.msg(1);
  // setw holds for one output only and is repeated for each column, while fixed and
  // setprecision(1) stay in force for the whole line.
  line << std::right << std::fixed << std::setprecision(1) << std::setw(2)
       << (bitblast ? "s" : "p") << std::setw(8) << seconds << std::setw(8)
       << mb << std::setw(8) << d_stats.num_lemmas << std::setw(8)
       << d_stats.num_lemmas_array << std::setw(8) << d_stats.num_lemmas_fp
       << std::setw(8) << d_stats.num_lemmas_fun << std::setw(8)
       << d_stats.num_lemmas_quant << std::setw(10)
       << bitblast_counter(stats, "aig::num_consts") << std::setw(10)
       << bitblast_counter(stats, "aig::num_ands") << std::setw(10)
       << bitblast_counter(stats, "cnf::num_vars") << std::setw(10)
       << bitblast_counter(stats, "cnf::num_clauses");
}

}  // namespace vorx
