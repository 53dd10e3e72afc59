#include "printer/print_job.h"

namespace vorx::printer {

PrintJob::PrintJob(std::ostream& out, Printer::NameMap& defs,
                   Printer::NameMap& lets, uint64_t max_depth, bool no_lets,
                   uint64_t& let_count)
    : d_out(out),
      d_defs(defs),
      d_lets(lets),
      d_max_depth(max_depth),
      d_no_lets(no_lets),
      d_let_count(let_count),
      d_bv_format(Printer::bv_format(out))
{
}

void
PrintJob::push_letify(const Node& node)
{
  d_tasks.push_back(make_letify_task(node));
}

void
PrintJob::push_print(const Node& node)
{
  d_tasks.push_back(make_term_task(node));
}

void
PrintJob::run()
{
  while (!d_tasks.empty())
  {
    // The task stays owned by the stack while it runs; a push keeps it.
    PrintTask* task = d_tasks.back().get();
    if (task->resume(*this)) d_tasks.pop_back();
  }
}

}  // namespace vorx::printer
