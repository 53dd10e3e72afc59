/*
 * Prints operands by name and writes cones in post-order, so a gate's definition follows those of
 * the gates it uses. An explicit stack keeps deep cones from exhausting the call stack.
 */
#include "bitblast/aig_printer.h"

#include <cstdlib>
#include <unordered_map>

namespace vorx::bitblast::aig {

void
Smt2Printer::print(std::ostream& out, const AigNode& node)
{
  if (node.is_true())
  {
    out << "#b1";
    return;
  }
  if (node.is_false())
  {
    out << "#b0";
    return;
  }
  if (node.is_negated())
  {
    out << "(bvnot ";
  }
  // Names use the absolute id, so both polarities share one definition: a gate handle with id -7
  // prints as (bvnot a7).
  out << (node.is_and() ? "a" : "x") << std::llabs(node.get_id());
  if (node.is_negated())
  {
    out << ")";
  }
}

void
Smt2Printer::print(std::ostream& out, const std::vector<AigNode>& nodes)
{
  // Maps an id to whether its definition is written (false: children pending).
  std::unordered_map<int64_t, bool> done;
  std::vector<const AigNode*> visit;
  for (const AigNode& node : nodes)
  {
    visit.push_back(&node);
  }
  while (!visit.empty())
  {
    const AigNode& cur = *visit.back();
    visit.pop_back();
    int64_t id = std::llabs(cur.get_id());
    auto [it, inserted] = done.emplace(id, false);
    if (inserted)
    {
      if (cur.is_and())
      {
        // The gate goes below its children and is popped again once their cones are written.
        visit.push_back(&cur);
        visit.push_back(&cur[0]);
        visit.push_back(&cur[1]);
      }
      continue;
    }
    // A shared gate can be stacked several times, but is written once.
    if (it->second)
    {
      continue;
    }
    it->second = true;
    if (!cur.is_and())
    {
      continue;
    }
    out << "(define-fun a" << id << " () (_ BitVec 1) (bvand ";
    print(out, cur[0]);
    out << " ";
    print(out, cur[1]);
    out << "))\n";
  }
}

}  // namespace vorx::bitblast::aig
