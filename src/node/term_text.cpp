// Plain text forms of sorts and terms for messages, logs and test output.
// The SMT-LIB printer takes these definitions over; nothing else lives here.
#include <sstream>
#include <variant>
#include <vector>

#include "type/type.h"

namespace vorx {

namespace {

using TypeItem = std::variant<const Type*, const char*>;

void
write_type(std::ostream& out, const Type& root)
{
  std::vector<TypeItem> todo{&root};
  while (!todo.empty())
  {
    TypeItem item = todo.back();
    todo.pop_back();
    if (const char* const* text = std::get_if<const char*>(&item))
    {
      out << *text;
      continue;
    }
    const Type& t = *std::get<const Type*>(item);
    if (t.is_null()) continue;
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
      todo.push_back(")");
      todo.push_back(&t.array_element());
      todo.push_back(" ");
      todo.push_back(&t.array_index());
    }
    else if (t.is_uninterpreted())
    {
      if (t.uninterpreted_symbol()) out << *t.uninterpreted_symbol();
      else out << "@vorx.sort" << t.id();
    }
    else
    {
      const std::vector<Type>& types = t.fun_types();
      todo.push_back(&types.back());
      todo.push_back("-> ");
      for (size_t i = types.size() - 1; i-- > 0;)
      {
        todo.push_back(" ");
        todo.push_back(&types[i]);
      }
    }
  }
}

}  // namespace

std::string
Type::str() const
{
  std::ostringstream out;
  write_type(out, *this);
  return out.str();
}

std::ostream&
operator<<(std::ostream& out, const Type& type)
{
  write_type(out, type);
  return out;
}

}  // namespace vorx
