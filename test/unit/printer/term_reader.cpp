/*
 * Turns parsed S-expressions back into nodes by recursive descent, building them in the caller's
 * node manager so that a result can be compared with the printed node. An unquoted head word
 * selects let, binder or operator handling; other names are looked up in the let scopes, then the
 * definitions, then the declared symbols. A script is read command by command, and each
 * declaration or definition makes a name usable for the commands after it. Failure travels as a
 * null node up through the recursion, while the first message stays in the reader.
 */
#include "term_reader.h"

#include "bv/bitvector.h"
#include "node/kind.h"

namespace vorx::test {

std::string
symbol_identity(const std::string& name)
{
  // The size test keeps a lone bar, which is both front and back, from reaching substr with a
  // wrapped length. "|x|" gives "x" and "||" gives the empty name.
  if (name.size() >= 2 && name.front() == '|' && name.back() == '|')
  {
    return name.substr(1, name.size() - 2);
  }
  return name;
}

// The node must have a symbol. A second node with the same identity replaces the first, so names
// that differ only in their bars cannot both be known.
void
TermReader::add_symbol(const Node& node, bool declared)
{
  const std::string name = symbol_identity(*node.symbol());
  d_known[name] = node;
  if (declared) d_symbols[name] = node;
}

Node
TermReader::fail(const std::string& msg)
{
  // The first message is the most precise one: after a failed read, read_script adds "bad
  // definition", which must not hide the cause.
  if (d_error.empty()) d_error = msg;
  return Node();
}

Node
TermReader::read(const SExpr& expr)
{
  switch (expr.type)
  {
    case SExpr::Type::SYMBOL: return read_symbol(expr);
    case SExpr::Type::BINARY:
      // The digit count is the width, so leading zeros matter: 00000001 becomes an 8-bit value.
      return d_nm.mk_value(BitVector(expr.text.size(), expr.text, 2));
    case SExpr::Type::HEX:
      return d_nm.mk_value(BitVector(expr.text.size() * 4, expr.text, 16));
    case SExpr::Type::LIST: return read_list(expr);
    case SExpr::Type::NUMERAL:
    case SExpr::Type::KEYWORD:
    case SExpr::Type::STRING: break;
  }
  return fail("unexpected atom " + expr.text);
}

Node
TermReader::read_symbol(const SExpr& expr)
{
  // Bars take away special meaning, so only an unquoted word can be a Boolean value or be refused
  // as reserved.
  if (!expr.quoted)
  {
    if (expr.text == "true") return d_nm.mk_value(true);
    if (expr.text == "false") return d_nm.mk_value(false);
    if (is_smtlib_reserved(expr.text))
    {
      return fail("reserved word '" + expr.text + "' used as a symbol");
    }
  }
  // Searching from the innermost scope outwards gives shadowing.
  for (auto it = d_lets.rbegin(); it != d_lets.rend(); ++it)
  {
    auto found = it->find(expr.text);
    if (found != it->end()) return found->second;
  }
  // Definitions come before declared symbols, so a definition that reused a constant's name would
  // read back as a different term.
  auto def = d_defs.find(expr.text);
  if (def != d_defs.end()) return def->second;
  auto sym = d_symbols.find(expr.text);
  if (sym != d_symbols.end()) return sym->second;
  return fail("unbound symbol '" + expr.text + "'");
}

Node
TermReader::read_let(const SExpr& expr)
{
  if (expr.children.size() != 3 || expr.children[1].type != SExpr::Type::LIST)
  {
    return fail("malformed let");
  }
  std::map<std::string, Node> scope;
  for (const SExpr& binding : expr.children[1].children)
  {
    if (binding.children.size() != 2
        || binding.children[0].type != SExpr::Type::SYMBOL)
    {
      return fail("malformed let binding");
    }
    // Bindings of one let are parallel: read in the enclosing scope.
    Node value = read(binding.children[1]);
    if (value.is_null()) return value;
    if (!scope.emplace(binding.children[0].text, value).second)
    {
      return fail("let binds a name twice");
    }
  }
  d_lets.push_back(std::move(scope));
  Node body = read(expr.children[2]);
  // The scope goes even if the body was null, which keeps pushes and pops paired.
  d_lets.pop_back();
  return body;
}

// Accepts exactly one sorted variable, as in (forall ((v (_ BitVec 8))) body). The variable is
// looked up and not created, so the result holds the same variable node as the printed term.
Node
TermReader::read_binder(const SExpr& expr, node::Kind kind)
{
  if (expr.children.size() != 3 || expr.children[1].children.size() != 1
      || expr.children[1].children[0].children.size() != 2)
  {
    return fail("malformed binder");
  }
  const SExpr& sorted_var = expr.children[1].children[0];
  Node var = read_symbol(sorted_var.children[0]);
  if (var.is_null()) return var;
  if (!var.is_variable()) return fail("binder over a non-variable");
  if (sort_text(sorted_var.children[1]) != var.type().str())
  {
    return fail("wrong sort of bound variable");
  }
  // The variable shadows let names that might equal it.
  d_lets.push_back({{sorted_var.children[0].text, var}});
  Node body = read(expr.children[2]);
  d_lets.pop_back();
  if (body.is_null()) return body;
  return d_nm.mk_node(kind, {var, body});
}

Node
TermReader::read_list(const SExpr& expr)
{
  if (expr.children.empty()) return fail("empty list");
  const SExpr& head = expr.children[0];
  // A quoted |let| or |forall| is an ordinary function name.
  if (head.type == SExpr::Type::SYMBOL && !head.quoted)
  {
    if (head.text == "let") return read_let(expr);
    if (head.text == "forall") return read_binder(expr, node::Kind::FORALL);
    if (head.text == "exists") return read_binder(expr, node::Kind::EXISTS);
  }
  std::vector<Node> args;
  for (size_t i = 1; i < expr.children.size(); ++i)
  {
    args.push_back(read(expr.children[i]));
    if (args.back().is_null()) return Node();
  }
  std::string name;
  std::vector<uint64_t> indices;
  // For ((_ extract 11 4) t) the name becomes "extract" and the indices 11 and 4.
  if (head.type == SExpr::Type::LIST)
  {
    if (head.children.size() < 2 || !head.children[0].is_symbol("_"))
    {
      return fail("unsupported operator form");
    }
    name = head.children[1].text;
    for (size_t i = 2; i < head.children.size(); ++i)
    {
      indices.push_back(std::stoull(head.children[i].text));
    }
  }
  else if (head.type == SExpr::Type::SYMBOL && !head.quoted)
  {
    name = head.text;
  }
  // A quoted head leaves the name empty and skips the table. Otherwise the first kind that agrees
  // in name, index count and, unless n-ary, argument count is taken.
  for (size_t k = 0; k < node::s_info.size && !name.empty(); ++k)
  {
    const auto kind = static_cast<node::Kind>(k);
    const node::KindInfo& info = node::s_info[kind];
    if (name != info.smt2_name || info.num_indices != indices.size()) continue;
    if (!info.is_nary() && info.num_children != args.size()) continue;
    return d_nm.mk_node(kind, args, indices);
  }
  if (!indices.empty()) return fail("unknown indexed operator " + name);
  // No operator matched, so the head must be a function symbol; APPLY takes it as first child.
  Node fun = read_symbol(head);
  if (fun.is_null()) return fun;
  args.insert(args.begin(), fun);
  return d_nm.mk_node(node::Kind::APPLY, args);
}

// Rebuilds the sort with single spaces and restored bars, for comparison with the text of a node's
// type.
std::string
TermReader::sort_text(const SExpr& expr) const
{
  if (expr.type != SExpr::Type::LIST)
  {
    return expr.quoted ? "|" + expr.text + "|" : expr.text;
  }
  std::string text = "(";
  for (size_t i = 0; i < expr.children.size(); ++i)
  {
    if (i > 0) text += " ";
    text += sort_text(expr.children[i]);
  }
  return text + ")";
}

bool
TermReader::read_script(const std::vector<SExpr>& script,
                        std::vector<std::pair<Node, uint64_t>>& assertions,
                        std::string& logic)
{
  uint64_t level = 0;
  for (size_t i = 0; i < script.size(); ++i)
  {
    const SExpr& cmd = script[i];
    if (cmd.children.empty() || cmd.children[0].type != SExpr::Type::SYMBOL)
    {
      fail("malformed command");
      return false;
    }
    const std::string& name = cmd.children[0].text;
    const size_t n = cmd.children.size();
    if (name == "set-logic" && i == 0 && n == 2)
    {
      logic = cmd.children[1].text;
    }
    else if (name == "declare-const" && n == 3
             && cmd.children[1].type == SExpr::Type::SYMBOL)
    {
      // A constant must be known, have the printed sort and not be declared before; emplace
      // refuses the second declaration.
      auto it = d_known.find(cmd.children[1].text);
      if (it == d_known.end() || !it->second.is_const()
          || sort_text(cmd.children[2]) != it->second.type().str()
          || !d_symbols.emplace(it->first, it->second).second)
      {
        fail("bad declaration of " + cmd.children[1].text);
        return false;
      }
    }
    else if (name == "define-fun" && n == 5)
    {
      Node def = read(cmd.children[4]);
      if (def.is_null() || sort_text(cmd.children[3]) != def.type().str())
      {
        fail("bad definition");
        return false;
      }
      // Stored only after its body was read, so a definition can use earlier ones but not itself.
      d_defs[cmd.children[1].text] = def;
    }
    else if (name == "push" && n == 2)
    {
      // Levels add up: (push 1) followed by (push 2) puts later assertions at level 2 + 1 = 3.
      level += std::stoull(cmd.children[1].text);
    }
    else if (name == "assert" && n == 2)
    {
      Node a = read(cmd.children[1]);
      if (a.is_null()) return false;
      assertions.emplace_back(a, level);
    }
    else if (name == "check-sat" && i + 2 == script.size() && n == 1)
    {
    }
    else if (name == "exit" && i + 1 == script.size() && n == 1)
    {
    }
    else
    {
      fail("unexpected command " + name);
      return false;
    }
  }
  return true;
}

}  // namespace vorx::test
