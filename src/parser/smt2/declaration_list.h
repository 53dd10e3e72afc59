// The declared sorts or functions of the SMT-LIB v2 parser in declaration
// order, with the size saved for every pushed level: leaving levels takes
// the list back to the size of their push. Levels that saved the same size
// share one entry, so a push of any number of levels costs one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "parser/smt2/symbol_table.h"
#include "util/counted_levels.h"

namespace vorx::parser::smt2 {

class DeclarationList
{
 public:
  using const_iterator = std::vector<SymbolTable::Node*>::const_iterator;

  void push_back(SymbolTable::Node* node) { d_items.push_back(node); }
  size_t size() const { return d_items.size(); }
  const_iterator begin() const { return d_items.begin(); }
  const_iterator end() const { return d_items.end(); }

  /** Saves the current size for n more levels. */
  void push(uint64_t n) { d_saved.push(n, d_items.size()); }

  /** Leaves the top n levels (at most the levels saved): back to the size
   * saved for the lowest of them. */
  void pop(uint64_t n)
  {
    n = std::min(n, d_saved.size());
    if (n == 0) return;
    size_t size = d_saved.at(d_saved.size() - n);
    d_saved.pop(n);
    d_items.resize(std::min(size, d_items.size()));
  }

  /** Leaves the top n levels (at most the levels saved) keeping every
   * element. */
  void forget(uint64_t n) { d_saved.pop(std::min(n, d_saved.size())); }

  /** No elements and no saved sizes. */
  void clear()
  {
    d_items.clear();
    d_saved.clear();
  }

 private:
  std::vector<SymbolTable::Node*> d_items;
  /** The size at the push of every level. */
  util::CountedLevels<size_t> d_saved;
};

}  // namespace vorx::parser::smt2
