// Plain text forms of sorts and terms for messages, logs and test output.
// The SMT-LIB printer takes these definitions over; nothing else lives here.
#include <sstream>
#include <variant>
#include <vector>

#include "bv/bitvector.h"
#include "node/node.h"
#include "node/node_fp_value.h"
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

void
write_symbol(std::ostream& out, const Node& node)
{
  if (auto symbol = node.symbol())
  {
    out << symbol->get();
    return;
  }
  out << (node.is_const() ? "@vorx.const_" : "@vorx.var_") << node.id();
}

void
write_value(std::ostream& out, const Node& node, uint8_t bv_format)
{
  const Type& type = node.type();
  if (type.is_bool())
  {
    out << (node.value<bool>() ? "true" : "false");
  }
  else if (type.is_bv())
  {
    const BitVector& bv = node.value<BitVector>();
    if (bv_format == 10)
    {
      out << "(_ bv" << bv.str(10) << " " << bv.size() << ")";
    }
    else if (bv_format == 16 && bv.size() % 4 == 0)
    {
      std::string digits = bv.str(16);
      out << "#x" << std::string(bv.size() / 4 - digits.size(), '0') << digits;
    }
    else
    {
      out << "#b" << bv.str(2);
    }
  }
  else if (type.is_rm())
  {
    out << node.value<RoundingMode>();
  }
  else if (type.is_fp())
  {
    out << node::fp_value::str(node.value<FloatingPoint>(), bv_format);
  }
  else if (type.is_uninterpreted())
  {
    out << "(as " << node.value<std::string>() << " " << type << ")";
  }
}

using NodeItem = std::variant<Node, std::string>;

/** Pushes the opening, the children and the closing of an application in
 * reverse, so that they come off the stack in order. */
void
push_application(std::vector<NodeItem>& todo, const Node& node)
{
  using node::Kind;
  const node::KindInfo& info = node::s_info[node.kind()];
  std::ostringstream open;
  todo.emplace_back(")");
  if (node.kind() == Kind::EXISTS || node.kind() == Kind::FORALL
      || node.kind() == Kind::LAMBDA)
  {
    std::ostringstream var;
    write_symbol(var, node[0]);
    todo.emplace_back(node[1]);
    todo.emplace_back(std::string("(") + info.smt2_name + " ((" + var.str()
                      + " " + node[0].type().str() + ")) ");
    return;
  }
  for (size_t i = node.num_children(); i-- > 0;)
  {
    todo.emplace_back(node[i]);
    if (i > 0 || node.kind() != Kind::APPLY) todo.emplace_back(" ");
  }
  if (node.kind() == Kind::CONST_ARRAY)
  {
    open << "((as const " << node.type() << ")";
  }
  else if (node.kind() == Kind::APPLY)
  {
    open << "(";
  }
  else if (info.is_indexed())
  {
    open << "((_ " << info.smt2_name;
    for (size_t i = 0; i < node.num_indices(); ++i) open << " " << node.index(i);
    open << ")";
  }
  else
  {
    open << "(" << info.smt2_name;
  }
  todo.emplace_back(open.str());
}

void
write_node(std::ostream& out, const Node& root, uint8_t bv_format)
{
  std::vector<NodeItem> todo{root};
  while (!todo.empty())
  {
    NodeItem item = std::move(todo.back());
    todo.pop_back();
    if (const std::string* text = std::get_if<std::string>(&item))
    {
      out << *text;
      continue;
    }
    const Node& node = std::get<Node>(item);
    if (node.is_null())
    {
      out << "(nil)";
    }
    else if (node.is_value())
    {
      write_value(out, node, bv_format);
    }
    else if (node.is_const() || node.is_variable())
    {
      write_symbol(out, node);
    }
    else
    {
      push_application(todo, node);
    }
  }
}

}  // namespace

std::string
Node::str(uint8_t bv_format) const
{
  std::ostringstream out;
  write_node(out, *this, bv_format);
  return out.str();
}

std::ostream&
operator<<(std::ostream& out, const Node& node)
{
  write_node(out, node, 2);
  return out;
}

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
