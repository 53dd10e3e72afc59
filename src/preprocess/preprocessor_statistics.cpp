// The statistics table that the preprocessor prints at verbosity 1: one line
// per pass run, framed by the tag lines of a call, with a header every 20
// lines.
#include <iomanip>
#include <ostream>

#include "backtrack/assertion_view.h"
#include "env/env.h"
#include "node/node_manager.h"
#include "preprocess/assertion_vector.h"
#include "preprocess/preprocessor.h"
#include "util/logger.h"
#include "util/memory_usage.h"
#include "util/timer_statistic.h"

namespace vorx::preprocess {

namespace {

/** The approximate size of one node, for the node memory column. */
constexpr uint64_t s_node_bytes = 48;
constexpr uint64_t s_lines_per_header = 20;

// Takes milliseconds: 1500 gives 1.5.
double
seconds(uint64_t ms)
{
  return static_cast<double>(ms) / 1000;
}

double
megabytes(uint64_t bytes)
{
  // A megabyte is 2^20 bytes here, so 3145728 gives 3.0.
  return static_cast<double>(bytes) / (1 << 20);
}

}  // namespace

// The widths must match print_statistics_columns(): the first group title spans 4 + 4 * 8 = 36
// characters, the second 3 * 8 = 24.
void
Preprocessor::print_statistics_header()
{
  d_logger.msg(1);
  d_logger.msg(1) << std::left << std::setw(36) << "preprocessing"
                  << std::setw(24) << " assertions" << std::setw(18)
                  << "     nodes";
  d_logger.msg(1) << std::right << std::setw(4) << "pass" << std::setw(8)
                  << "seconds" << std::setw(8) << "sum" << std::setw(8) << "%"
                  << std::setw(8) << "MB" << std::setw(8) << "process"
                  << std::setw(8) << "changed" << std::setw(8) << "simp"
                  << std::setw(10) << "alloc" << std::setw(10) << "dealloc"
                  << std::setw(8) << "MB";
  d_logger.msg(1);
}

void
Preprocessor::print_statistics(const std::string& tag)
{
  // The count before the increment decides, so headers come at 0, 20 and 40; preprocess() resets
  // it, which puts a header above each "--" line.
  if (d_num_printed_lines++ % s_lines_per_header == 0)
  {
    print_statistics_header();
  }
  // The line object is held so that the columns land on the line the tag started.
  auto line = d_logger.msg(1);
  line.stream() << std::right << std::setw(4) << tag;
  print_statistics_columns(line.stream(), d_stats.time_preprocess,
                           d_view.size(), nullptr);
}

void
Preprocessor::print_statistics(const PreprocessingPass& pass,
                               const AssertionVector& assertions)
{
  if (d_num_printed_lines++ % s_lines_per_header == 0)
  {
    print_statistics_header();
  }
  auto line = d_logger.msg(1);
  // The star marks a run after which the window is inconsistent. The width of 4 is a minimum, so a
  // longer id shifts the columns.
  std::string id = pass.id() + (assertions.is_inconsistent() ? "*" : "");
  line.stream() << std::right << std::setw(4) << id;
  print_statistics_columns(line.stream(), pass.time_apply(), assertions.size(),
                           &assertions);
}

void
Preprocessor::print_statistics_columns(std::ostream& out,
                                       const util::TimerStatistic& sum,
                                       uint64_t num_assertions,
                                       const AssertionVector* assertions)
{
  uint64_t total_ms = d_stats.time_preprocess.elapsed();
  uint64_t sum_ms = sum.elapsed();
  NodeManager& nm = d_env.nm();
  // setw holds for one output only, so the trailing one applies to whatever the branch below
  // prints first; fixed and the precision persist.
  out << std::fixed << std::setprecision(1) << std::setw(8) << seconds(total_ms)
      << std::setw(8) << seconds(sum_ms) << std::setw(8);
  if (assertions)
  {
    // 250 ms out of 1000 ms give 25.0; the test avoids a division by zero while the total is still
    // below one millisecond.
    out << (total_ms == 0 ? 0.0 : static_cast<double>(sum_ms) / total_ms * 100);
  }
  else
  {
    out << " ";
  }
  out << std::setw(8) << megabytes(util::current_memory_usage()) << std::setw(8)
      << num_assertions;
  if (assertions)
  {
    out << std::setw(8) << assertions->num_modified() << std::setw(8)
        << assertions->num_simplified();
  }
  else
  {
    // Blanks of the same width keep the node columns aligned on tag lines.
    out << std::setw(8) << "" << std::setw(8) << "";
  }
  // Node memory is estimated from the live nodes: 100000 of them give 4800000 bytes, shown as 4.6.
  out << std::setw(10) << nm.num_live_nodes() << std::setw(10)
      << nm.num_freed_nodes() << std::setw(8)
      << megabytes(nm.num_live_nodes() * s_node_bytes);
}

}  // namespace vorx::preprocess
