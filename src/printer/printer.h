// The SMT-LIB v2 printer of sorts, terms and whole assertion stacks.
// printer_sort.cpp holds sorts; printer.cpp the top level, symbols and values;
// printer_letify.cpp the let-binding; printer_term.cpp the term printer;
// printer_formula.cpp the scripts of print_formula; print_job.h how the
// let-binding and the term printer take turns without recursion.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "printer/exception.h"

namespace vorx {

class Node;
class Type;
namespace backtrack {
class AssertionView;
}

class Printer
{
 public:
  /** Names of nodes, keyed by node identity; the keys must outlive the map. */
  using NameMap =
      std::unordered_map<std::reference_wrapper<const Node>, std::string,
                         std::hash<Node>, std::equal_to<Node>>;

  /** Writes the text of a sort. Throws Exception for an unprintable symbol. */
  static void print(std::ostream& out, const Type& type);

  /**
   * Writes a term, honouring the stream's maximum depth, let-binding and
   * bit-vector format words. Throws Exception for an unprintable symbol;
   * what was written before stays in the stream.
   */
  static void print(std::ostream& out, const Node& node);

  /**
   * Writes a script that declares, defines and asserts the view's
   * assertions, with a push line for every rise of level. The logic covers
   * every theory of the formula; uninterpreted sorts are declared; of
   * distinct constants that share a symbol all but the first are declared
   * and written under generated names. The stream's depth word is ignored.
   */
  static void print_formula(std::ostream& out,
                            const backtrack::AssertionView& view);

  /** The same for a list of formulas, all at level 0, duplicates kept. */
  static void print_formula(std::ostream& out, const std::vector<Node>& nodes);

  /** Writes the name of a constant or variable. */
  static void print_symbol(std::ostream& out, const Node& node);

  /**
   * Writes a term, let-binding its shared subterms. Let names are numbered
   * from `let_count`, which is advanced, so that names stay unique across
   * the nested let-binding of binder bodies. Entries this call adds to
   * `lets` are removed again before it returns: they are out of scope then.
   */
  static void letify(std::ostream& out, const Node& node, NameMap& defs,
                     NameMap& lets, uint64_t max_depth, bool no_lets,
                     uint64_t& let_count);
  /** As above with let names numbered from 0. */
  static void letify(std::ostream& out, const Node& node, NameMap& defs,
                     NameMap& lets, uint64_t max_depth, bool no_lets);

  /**
   * The term printer: writes a term, nodes named in `defs` or `lets` by
   * their names, and subterms at depth `max_depth` or deeper (unless it is
   * 0) as "@t" and their id.
   */
  static void print(std::ostream& out, const Node& node, NameMap& defs,
                    NameMap& lets, uint64_t max_depth, bool no_lets,
                    uint64_t& let_count);
  /** As above with let names of binder bodies numbered from 0. */
  static void print(std::ostream& out, const Node& node, NameMap& defs,
                    NameMap& lets, uint64_t max_depth, bool no_lets);

  /** The leaf text of a value node in the given bit-vector format. */
  static void print_value(std::ostream& out, const Node& node, uint8_t format);
  /** Reads the bit-vector format word; 0 means binary. */
  static uint8_t bv_format(std::ostream& out);

 private:
  /** Writes the script of formulas paired with their levels. */
  static void print_script(
      std::ostream& out,
      const std::vector<std::pair<const Node*, uint64_t>>& assertions);
  /** The symbol of an uninterpreted sort, or its generated name. */
  static void print_sort_symbol(std::ostream& out, const Type& type);
};

}  // namespace vorx
