// The declared sorts or functions of the SMT-LIB v2 parser in declaration
// order, with the size saved for every pushed level: leaving levels takes
// the list back to the size of their push. The levels of one push share
// one saved size, so a push of any number of levels costs one entry.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "parser/smt2/symbol_table.h"

namespace vorx::parser::smt2 {

class DeclarationList
{
  using Node = SymbolTable::Node;

 public:
  using const_iterator = std::vector<Node*>::const_iterator;

  void push_back(Node* node) { d_items.push_back(node); }
  size_t size() const { return d_items.size(); }
  const_iterator begin() const { return d_items.begin(); }
  const_iterator end() const { return d_items.end(); }

  /** Saves the current size for n more levels. */
  void push(uint64_t n)
  {
    if (n == 0) return;
    if (!d_saved.empty() && d_saved.back().size == d_items.size())
    {
      d_saved.back().count += n;
      return;
    }
    d_saved.push_back({d_items.size(), n});
  }

  /** Leaves the top n levels: back to the size saved for the lowest of
   * them. Requires n <= levels(). */
  void pop(uint64_t n)
  {
    size_t size = d_items.size();
    forget(n, size);
    d_items.resize(std::min(size, d_items.size()));
  }

  /** Leaves the top n levels keeping every element. */
  void forget(uint64_t n)
  {
    size_t size = 0;
    forget(n, size);
  }

  /** The number of levels with a saved size. */
  uint64_t levels() const
  {
    uint64_t res = 0;
    for (const Saved& saved : d_saved) res += saved.count;
    return res;
  }

  /** No elements and no saved sizes. */
  void clear()
  {
    d_items.clear();
    d_saved.clear();
  }

 private:
  struct Saved
  {
    size_t size;
    uint64_t count;
  };

  /** Drops n saved sizes; `size` becomes the last one dropped. */
  void forget(uint64_t n, size_t& size)
  {
    while (n > 0 && !d_saved.empty())
    {
      Saved& top = d_saved.back();
      uint64_t k = std::min(n, top.count);
      size = top.size;
      top.count -= k;
      n -= k;
      if (top.count == 0) d_saved.pop_back();
    }
  }

  std::vector<Node*> d_items;
  std::vector<Saved> d_saved;
};

}  // namespace vorx::parser::smt2
