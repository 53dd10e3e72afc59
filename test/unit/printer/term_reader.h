// Reads printed terms and scripts back into nodes, so that tests can check
// that the printer's text means the term it was printed from.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "node/node.h"
#include "node/node_manager.h"
#include "sexpr_reader.h"

namespace vorx::test {

/** The symbol a name stands for in SMT-LIB: |a| and a are the same. */
std::string symbol_identity(const std::string& name);

class TermReader
{
 public:
  explicit TermReader(NodeManager& nm) : d_nm(nm) {}

  /**
   * Makes a constant or variable known under its symbol's identity; unless
   * `declared`, a constant can be used only after a script declares it.
   */
  void add_symbol(const Node& node, bool declared);

  /** Reads one term; null with `error()` set when it cannot be read. */
  Node read(const SExpr& expr);

  /**
   * Reads a script of print_formula: checks the declarations against the
   * known symbols and returns the asserted terms with their levels.
   */
  bool read_script(const std::vector<SExpr>& script,
                   std::vector<std::pair<Node, uint64_t>>& assertions,
                   std::string& logic);

  const std::string& error() const { return d_error; }

 private:
  Node fail(const std::string& msg);
  Node read_symbol(const SExpr& expr);
  Node read_list(const SExpr& expr);
  Node read_let(const SExpr& expr);
  Node read_binder(const SExpr& expr, node::Kind kind);
  std::string sort_text(const SExpr& expr) const;

  NodeManager& d_nm;
  std::map<std::string, Node> d_known;
  std::map<std::string, Node> d_symbols;
  std::map<std::string, Node> d_defs;
  std::vector<std::map<std::string, Node>> d_lets;
  std::string d_error;
};

}  // namespace vorx::test
