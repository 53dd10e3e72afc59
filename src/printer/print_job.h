// One printing of a term as a stack of tasks: the term printer and the
// let-binding of binder bodies suspend each other through it, so that no
// printing recurses, however deeply binders nest.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "printer/printer.h"

namespace vorx::printer {

class PrintJob;

/** A resumable step of printing. */
class PrintTask
{
 public:
  virtual ~PrintTask() = default;
  /**
   * Continues the task; returns true when it is finished. A task that
   * pushes another task returns false and is resumed after it.
   */
  virtual bool resume(PrintJob& job) = 0;
};

class PrintJob
{
 public:
  PrintJob(std::ostream& out, Printer::NameMap& defs, Printer::NameMap& lets,
           uint64_t max_depth, bool no_lets, uint64_t& let_count);

  /** Schedules the let-binding of a term (with no-lets, just printing). */
  void push_letify(const Node& node);
  /** Schedules the term printer on a term. */
  void push_print(const Node& node);
  /** Runs the scheduled tasks to the end. */
  void run();

  std::ostream& d_out;
  Printer::NameMap& d_defs;
  Printer::NameMap& d_lets;
  const uint64_t d_max_depth;
  const bool d_no_lets;
  uint64_t& d_let_count;
  const uint8_t d_bv_format;

 private:
  std::vector<std::unique_ptr<PrintTask>> d_tasks;
};

/** Made in the files of the let-binding and of the term printer. */
std::unique_ptr<PrintTask> make_letify_task(const Node& node);
std::unique_ptr<PrintTask> make_term_task(const Node& node);

}  // namespace vorx::printer
