/*
 * Rebuilds terms bottom-up and runs text through the parser and printer again. The script form
 * creates a new term manager for each call, while the term form keeps one parser, so declarations
 * read at construction stay visible to later terms. Both report a parser exception through the
 * error string and leave the result untouched.
 */
#include "parser_reader.h"

#include <sstream>
#include <vector>

#include "node/node_utils.h"

#include "util/stream_settings.h"
#include "vorlanix/solver.h"

namespace vorx::test {

Node
as_built(NodeManager& nm, const Node& root)
{
  node::utils::NodeMap built;
  // Explicit stack in place of recursion, so deep terms cannot exhaust the call stack. A node
  // stays on it until its children are built; a shared child may be pushed twice, and the second
  // copy is dropped by the lookup.
  std::vector<Node> visit{root};
  while (!visit.empty())
  {
    // Must be a copy: the push_back below can reallocate the vector while the children are still
    // being iterated.
    const Node node = visit.back();
    if (built.count(node) > 0)
    {
      visit.pop_back();
      continue;
    }
    bool ready = true;
    for (const Node& child : node)
    {
      if (built.count(child) == 0)
      {
        visit.push_back(child);
        ready = false;
      }
    }
    if (!ready) continue;
    visit.pop_back();
    if (node.num_children() == 0)
    {
      built.emplace(node, node);
      continue;
    }
    std::vector<Node> children;
    for (const Node& child : node) children.push_back(built.at(child));
    built.emplace(node,
                  node.kind() == node::Kind::DISTINCT
                      ? node::utils::mk_nary(nm, node::Kind::DISTINCT, children)
                      : nm.mk_node(node.kind(), children, node.indices()));
  }
  return built.at(root);
}

bool
reprint_script(const std::string& script, bool letify, std::string& result,
               std::string& error)
{
  vorlanix::TermManager tm;
  vorlanix::Options options;
  std::stringstream answers;
  try
  {
    vorlanix::parser::Parser parser(tm, options, "smt2", &answers);
    parser.parse(script, true, false);
    std::stringstream out;
    out << util::set_letify(letify);
    parser.vorlanix()->print_formula(out);
    result = out.str();
    return true;
  }
  catch (const vorlanix::Exception& e)
  {
    error = e.msg();
    return false;
  }
}

TermReprinter::TermReprinter(const std::string& declarations)
{
  d_parser.parse(declarations, true, false);
}

bool
TermReprinter::reprint(const std::string& term, bool letify,
                       std::string& result, std::string& error)
{
  try
  {
    vorlanix::Term back = d_parser.parse_term(term);
    std::stringstream out;
    out << util::set_letify(letify) << back;
    result = out.str();
    return true;
  }
  catch (const vorlanix::Exception& e)
  {
    error = e.msg();
    return false;
  }
}

}  // namespace vorx::test
