/*
 * Walks the sort with an explicit stack instead of recursion, so nesting depth costs heap, not
 * call stack; a component that occurs twice is visited twice.
 */
#include "type/type_queries.h"

#include <vector>

namespace vorx::type {

bool
mentions_uninterpreted(const Type& type)
{
  std::vector<Type> visit{type};
  while (!visit.empty())
  {
    Type cur = visit.back();
    visit.pop_back();
    if (cur.is_uninterpreted()) return true;
    if (cur.is_array())
    {
      visit.push_back(cur.array_index());
      visit.push_back(cur.array_element());
    }
    else if (cur.is_fun())
    {
      for (const Type& t : cur.fun_types()) visit.push_back(t);
    }
  }
  return false;
}

}  // namespace vorx::type
