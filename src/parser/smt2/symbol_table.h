// The SMT-LIB v2 symbol table: symbol text to a chain of entries, innermost
// first. Preloaded words carry their tokens, declarations their terms or
// sorts; every entry remembers the assertion level it was made at.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "parser/smt2/level_log.h"
#include "parser/smt2/lexer.h"
#include "parser/smt2/token.h"
#include "vorlanix/sort.h"
#include "vorlanix/term.h"

namespace vorx::parser::smt2 {

class SymbolTable
{
 public:
  /** One entry; a chain hangs off d_next, the entry it shadows. */
  struct Node
  {
    Node(Token token, std::string_view symbol, uint64_t level);
    /** Frees the chain below iteratively: shadowing can be deep. */
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    bool has_symbol() const { return !d_symbol.empty(); }

    Token d_token;
    /** The text as first read; a quoted symbol keeps its bars. */
    std::string d_symbol;
    uint64_t d_level;
    /** Where the symbol was defined; line 0 while it is not. */
    Lexer::Coordinate d_coo{0, 0};
    /** The bound term (constant, function, variable, definition, let). */
    vorlanix::Term d_term;
    /** The bound sort (declare-sort, define-sort). */
    vorlanix::Sort d_sort;
    std::unique_ptr<Node> d_next;
  };

  /** |x| and x hash alike: only the inside of a quoted text counts. */
  struct SymbolHash
  {
    using is_transparent = void;
    size_t operator()(std::string_view text) const;
  };

  /** |x| and x are equal; two texts that both start with a bar are equal
   * only byte for byte. */
  struct SymbolEqual
  {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };

  /** The table with the reserved words, commands, keywords and core
   * symbols. */
  SymbolTable();

  /** The innermost entry for the text, or null. */
  Node* find(std::string_view symbol) const;

  /**
   * A new entry at the given level. A pending entry stays invisible to
   * find until insert_pending_symbols; any other shadows the text's chain.
   */
  Node* insert(Token token, std::string_view symbol, bool pending,
               uint64_t level);
  /** Makes the node the head of its text's chain. */
  void insert(std::unique_ptr<Node> node);
  /** Inserts the token under its printed name at level 0. */
  void insert(Token token);

  /** Drops the innermost entry of the text; requires that there is one. */
  void remove(std::string_view symbol);
  /** Drops the node, which must be the innermost entry of its text. */
  void remove(const Node* node);

  /**
   * Removes every innermost entry of the level or above, per chain. Costs
   * what the entries of those levels are, not the size of the table.
   */
  void pop_level(uint64_t level);
  /** Moves the entry to a lower level. */
  void lower_level(Node* node, uint64_t level);

  /** Makes the pending entries visible, in the order they were made. */
  void insert_pending_symbols();
  /** Frees the pending entries. */
  void clear_pending_symbols();

  /** Preloads the reserved words, commands, keywords and core symbols. */
  void init();
  void init_array_symbols();
  void init_bv_symbols();
  void init_fp_symbols();

  /** Frees every visible entry and preloads the base words again; theory
   * symbols and pending entries are left to the caller. */
  void reset();

 private:
  void init_reserved_words();
  void init_commands();
  void init_keywords();
  void init_core_symbols();
  void init_class(TokenClass cls);

  using Map = std::unordered_map<std::string, std::unique_ptr<Node>, SymbolHash,
                                 SymbolEqual>;

  /** Drops the heads of the level or above; whether the chain is empty. */
  bool pop_heads(Map::iterator it, uint64_t level);
  /** Gives up the level log: pop walks every chain from now on. */
  void walk_all();

  Map d_symbols;
  /** Owned here until they are inserted, so none can leak. */
  std::vector<std::unique_ptr<Node>> d_pending_symbols;
  /**
   * The texts of the entries above level 0, at their levels: pop looks at
   * these chains only. That finds every entry that pop removes while each
   * chain's levels fall from its head and every entry keeps its level.
   */
  LevelLog<std::string> d_level_log;
  /** Set once an entry was moved to a lower level or put above an entry
   * of a higher level: pop then walks every chain, until reset. */
  bool d_walk_all = false;
};

}  // namespace vorx::parser::smt2
