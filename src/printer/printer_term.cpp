// The term printer: one explicit stack over the term, names from the let and
// definition maps, cut-off at the maximum depth. At a binder it hands the
// body to the let-binding task and resumes after it.
#include "printer/printer.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "node/node.h"
#include "printer/opening_form.h"
#include "printer/print_job.h"

namespace vorx {

namespace {

const char*
smt2_name(node::Kind kind)
{
  return node::s_info[kind].smt2_name;
}

/** The term printer over one term, resumable around binder bodies. */
class TermPrinter : public printer::PrintTask
{
 public:
  explicit TermPrinter(const Node& root) { d_stack.push_back({&root, 0}); }

  bool resume(printer::PrintJob& job) override;

 private:
  struct Entry
  {
    const Node* node;
    uint64_t depth;
  };

  /** Subterms at the maximum depth or deeper are cut (never with depth 0). */
  bool is_cut(uint64_t depth) const
  {
    return d_job->d_max_depth != 0 && depth > d_job->d_max_depth - 1;
  }
  /** The name the node is printed by here, or null. */
  const std::string* name_of(const Node& node) const;
  /** Writes the node as a leaf if it is one here; false otherwise. */
  bool write_leaf(const Node& node, uint64_t depth);
  /**
   * Writes the opening of the node and schedules its children; false when
   * it scheduled the let-binding of a binder body instead.
   */
  bool open(const Entry& entry);
  void write_blank()
  {
    if (d_blank) d_job->d_out << " ";
  }

  /** The job being run, set on each resume. */
  printer::PrintJob* d_job = nullptr;

  std::vector<Entry> d_stack;
  /** Node id to done flag (false while its children are being written). */
  std::unordered_map<uint64_t, bool> d_done;
  bool d_blank = false;
  /**
   * Without let-binding a repeated subterm is written out in full, and
   * inside such a repetition no names are used: the stack size at which the
   * outermost repetition began, or 0 when none is being written.
   */
  size_t d_repeat_base = 0;
};

const std::string*
TermPrinter::name_of(const Node& node) const
{
  if (d_repeat_base != 0) return nullptr;
  if (!d_job->d_no_lets)
  {
    auto it = d_job->d_lets.find(node);
    if (it != d_job->d_lets.end()) return &it->second;
  }
  auto it = d_job->d_defs.find(node);
  return it == d_job->d_defs.end() ? nullptr : &it->second;
}

bool
TermPrinter::write_leaf(const Node& node, uint64_t depth)
{
  if (node.kind() == node::Kind::NULL_NODE)
  {
    // Never part of a term; shown as in other value texts of nothing.
    write_blank();
    d_job->d_out << "(nil)";
    d_blank = true;
    return true;
  }
  if (node.is_value())
  {
    write_blank();
    Printer::print_value(d_job->d_out, node, d_job->d_bv_format);
  }
  else if (node.is_const() || node.is_variable())
  {
    write_blank();
    // A constant renamed by print_formula keeps its new name everywhere.
    auto renamed =
        node.is_const() ? d_job->d_defs.find(node) : d_job->d_defs.end();
    if (renamed != d_job->d_defs.end())
    {
      d_job->d_out << renamed->second;
    }
    else
    {
      Printer::print_symbol(d_job->d_out, node);
    }
  }
  else if (is_cut(depth))
  {
    write_blank();
    d_job->d_out << "@t" << node.id();
  }
  else if (const std::string* name = name_of(node))
  {
    write_blank();
    d_job->d_out << *name;
  }
  else
  {
    return false;
  }
  d_blank = true;
  return true;
}

bool
TermPrinter::open(const Entry& entry)
{
  const Node& node = *entry.node;
  write_blank();
  d_blank = true;
  const node::Kind kind = node.kind();
  switch (printer::opening_form(kind))
  {
    case printer::OpeningForm::LEAF: break;
    case printer::OpeningForm::PLAIN:
      d_job->d_out << "(" << smt2_name(kind);
      break;
    case printer::OpeningForm::INDEXED:
      d_job->d_out << "((_ " << smt2_name(kind);
      for (size_t i = 0, n = node.num_indices(); i < n; ++i)
      {
        d_job->d_out << " " << node.index(i);
      }
      d_job->d_out << ")";
      break;
    case printer::OpeningForm::CONST_ARRAY:
      d_job->d_out << "((as const ";
      Printer::print(d_job->d_out, node.type());
      d_job->d_out << ")";
      break;
    case printer::OpeningForm::APPLY:
      d_job->d_out << "(";
      d_blank = false;
      break;
    case printer::OpeningForm::BINDER:
      d_job->d_out << "(" << smt2_name(kind) << " ((";
      Printer::print_symbol(d_job->d_out, node[0]);
      d_job->d_out << " ";
      Printer::print(d_job->d_out, node[0].type());
      d_job->d_out << ")) ";
      // The body is let-bound on its own; this node closes after it.
      d_job->push_letify(node[1]);
      return false;
  }
  for (size_t i = node.num_children(); i-- > 0;)
  {
    d_stack.push_back({&node[i], entry.depth + 1});
  }
  return true;
}

bool
TermPrinter::resume(printer::PrintJob& job)
{
  d_job = &job;
  while (!d_stack.empty())
  {
    const Entry entry = d_stack.back();
    const Node& node = *entry.node;
    // Leaves need no done flag: an open node is never a leaf at its depth.
    if (write_leaf(node, entry.depth))
    {
      d_stack.pop_back();
      continue;
    }
    auto [it, first] = d_done.try_emplace(node.id(), false);
    if (!first && !it->second)
    {
      // All children written.
      d_job->d_out << ")";
      it->second = true;
      d_stack.pop_back();
      if (d_repeat_base == d_stack.size() + 1) d_repeat_base = 0;
      continue;
    }
    if (!first && d_job->d_no_lets && d_repeat_base == 0)
    {
      d_repeat_base = d_stack.size();
    }
    it->second = false;
    if (!open(entry)) return false;
  }
  return true;
}

}  // namespace

namespace printer {

std::unique_ptr<PrintTask>
make_term_task(const Node& node)
{
  return std::make_unique<TermPrinter>(node);
}

}  // namespace printer

void
Printer::print(std::ostream& out, const Node& node, NameMap& defs,
               NameMap& lets, uint64_t max_depth, bool no_lets,
               uint64_t& let_count)
{
  printer::PrintJob job(out, defs, lets, max_depth, no_lets, let_count);
  job.push_print(node);
  job.run();
}

void
Printer::print(std::ostream& out, const Node& node, NameMap& defs,
               NameMap& lets, uint64_t max_depth, bool no_lets)
{
  uint64_t let_count = 0;
  print(out, node, defs, lets, max_depth, no_lets, let_count);
}

}  // namespace vorx
