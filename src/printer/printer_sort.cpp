/*
 * Writes sorts from a stack of work items: a simple sort is written at once, while an array or
 * function sort pushes its parts. The last item pushed is written first, so parts go on in reverse
 * order.
 */
#include "printer/printer.h"

#include <vector>

#include "printer/symbol.h"
#include "type/type.h"

namespace vorx {

void
Printer::print_sort_symbol(std::ostream& out, const Type& type)
{
  const auto& symbol = type.uninterpreted_symbol();
  if (symbol)
  {
    printer::write_symbol(out, *symbol);
    return;
  }
  out << "@vorx.sort" << type.id();
}

// Sorts nest (arrays of arrays), so the text is produced from a work list of
// sorts still to print and fixed texts, not by recursion.
void
Printer::print(std::ostream& out, const Type& type)
{
  // A non-null text is written as it stands; otherwise type must point to a sort.
  struct Item
  {
    const Type* type;
    const char* text;
  };
  std::vector<Item> todo{{&type, nullptr}};
  while (!todo.empty())
  {
    // Copied, because pop_back destroys the stack's own item and later pushes may move the
    // storage.
    Item item = todo.back();
    todo.pop_back();
    if (item.text)
    {
      out << item.text;
      continue;
    }
    const Type& t = *item.type;
    if (t.is_bool())
    {
      out << "Bool";
    }
    else if (t.is_bv())
    {
      out << "(_ BitVec " << t.bv_size() << ")";
    }
    else if (t.is_fp())
    {
      out << "(_ FloatingPoint " << t.fp_exp_size() << " " << t.fp_sig_size()
          << ")";
    }
    else if (t.is_rm())
    {
      out << "RoundingMode";
    }
    else if (t.is_array())
    {
      out << "(Array ";
      todo.push_back({nullptr, ")"});
      todo.push_back({&t.array_element(), nullptr});
      todo.push_back({nullptr, " "});
      todo.push_back({&t.array_index(), nullptr});
    }
    else if (t.is_uninterpreted())
    {
      print_sort_symbol(out, t);
    }
    else if (t.is_fun())
    {
      const auto& types = t.fun_types();
      // The result sort comes last in types, which must not be empty. Bool, RoundingMode, Bool is
      // written as "Bool RoundingMode -> Bool".
      todo.push_back({&types.back(), nullptr});
      todo.push_back({nullptr, "-> "});
      for (size_t i = types.size() - 1; i-- > 0;)
      {
        todo.push_back({nullptr, " "});
        todo.push_back({&types[i], nullptr});
      }
    }
  }
}

}  // namespace vorx
