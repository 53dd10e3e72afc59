// The symbol table: hashing and equality of quoted and simple texts,
// preloaded words, shadowing, pending entries and levels.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "parser/smt2/symbol_table.h"
#include "vorlanix/term_manager.h"

namespace vorx::parser::smt2 {
namespace {

using Node = SymbolTable::Node;

// Tests the table that maps symbol texts to entries, where a text with bars and the same text
// without them name one entry. Entries of one name form a chain through d_next: insert() puts a
// new head in front, find() returns the head, and remove() or pop_level() uncovers what lies
// below. Pending entries stay outside the chains until insert_pending_symbols() is called. Fixed
// cases come first, then two random tests replay operations on the table and on a plain model and
// compare them. The classes listed here are those a fresh table already holds.
constexpr TokenClass s_base_classes[] = {TokenClass::RESERVED,
                                         TokenClass::COMMAND,
                                         TokenClass::KEYWORD, TokenClass::CORE};

TEST(SymbolTable, Hash)
{
  SymbolTable::SymbolHash hash;
  // Each step adds the character to the hash so far and multiplies by the next of the four
  // factors, modulo 2^64. For "ab" that is (97 * p0 + 98) * p1.
  const uint64_t p0 = 1000000007u, p1 = 2000000011u, p2 = 3000000019u,
                 p3 = 4000000007u;
  EXPECT_EQ(hash(""), 0u);
  EXPECT_EQ(hash("||"), 0u);
  EXPECT_EQ(hash("|"), 0u);
  EXPECT_EQ(hash("a"), 97u * p0);
  EXPECT_EQ(hash("|a|"), 97u * p0);
  EXPECT_EQ(hash("ab"), (97u * p0 + 98u) * p1);
  // A byte from 0x80 counts negative; the fifth character uses p0 again.
  const uint64_t e9 = static_cast<uint64_t>(int64_t{-23});
  // 0xe9 is 233, or 233 - 256 = -23 as a signed char, and the cast to uint64_t wraps that to 2^64
  // - 23.
  EXPECT_EQ(hash("\xe9"), e9 * p0);
  EXPECT_EQ(hash("abcde"),
            ((((97u * p0 + 98u) * p1 + 99u) * p2 + 100u) * p3 + 101u) * p0);
  EXPECT_EQ(hash("|abcde|"), hash("abcde"));
  // Bars are left out of the hash only as a pair around the text, so an opening bar alone counts
  // as a character.
  EXPECT_NE(hash("|a"), hash("a"));
}

TEST(SymbolTable, Equality)
{
  SymbolTable::SymbolEqual eq;
  struct Case
  {
    const char* a;
    const char* b;
    bool equal;
  };
  // Exactly one pair of bars is ignored. "|x|" therefore equals "x" but not "||x||", and "|x"
  // without its closing bar is a different name.
  const Case cases[] = {
      {"x", "x", true},       {"|x|", "x", true},      {"x", "|x|", true},
      {"|x|", "|x|", true},   {"|x|", "||x||", false}, {"x", "y", false},
      {"|x|", "y", false},    {"||", "", true},        {"|x", "x", false},
      {"|a b|", "a b", true}, {"xy", "x", false},      {"|x|", "|y|", false},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(eq(c.a, c.b), c.equal) << c.a << " " << c.b;
    // Equal texts hash alike.
    if (c.equal)
    {
      // A hash table looks for a key only among those with its hash, so equal texts with different
      // hashes would never be found. Unequal texts may share a hash.
      EXPECT_EQ(SymbolTable::SymbolHash()(c.a), SymbolTable::SymbolHash()(c.b));
    }
  }
}

TEST(SymbolTable, QuotedAndSimpleNameOneEntry)
{
  SymbolTable table;
  Node* x = table.insert(Token::SYMBOL, "x", false, 0);
  Node* y = table.insert(Token::SYMBOL, "|y z|", false, 0);
  EXPECT_EQ(table.find("|x|"), x);
  EXPECT_EQ(table.find("x"), x);
  EXPECT_EQ(table.find("y z"), y);
  EXPECT_EQ(table.find("|y z|"), y);
  // The entry keeps the spelling it was inserted with; only lookup ignores the bars.
  EXPECT_EQ(y->d_symbol, "|y z|");
  EXPECT_EQ(table.find("|assert|")->d_token, Token::ASSERT);
}

TEST(SymbolTable, NewEntry)
{
  SymbolTable table;
  // The third argument asks for a pending entry and the last is the level, which is stored as
  // given.
  Node* n = table.insert(Token::ATTRIBUTE, ":foo", false, 3);
  EXPECT_EQ(n->d_token, Token::ATTRIBUTE);
  EXPECT_EQ(n->d_symbol, ":foo");
  EXPECT_EQ(n->d_level, 3u);
  // Lexer positions start at 1, so 0, 0 cannot be a real place in the input.
  EXPECT_EQ(n->d_coo, (Lexer::Coordinate{0, 0}));
  EXPECT_EQ(n->d_next, nullptr);
  EXPECT_TRUE(n->d_term.is_null());
  EXPECT_TRUE(n->d_sort.is_null());
  EXPECT_TRUE(n->has_symbol());
}

// Entries hold their bindings; shadowing keeps the outer binding intact.
TEST(SymbolTable, Bindings)
{
  vorlanix::TermManager tm;
  SymbolTable table;
  const vorlanix::Sort bv8 = tm.mk_bv_sort(8);
  Node* outer = table.insert(Token::SYMBOL, "x", false, 0);
  outer->d_term = tm.mk_const(bv8, "x");
  outer->d_coo = {3, 7};
  Node* inner = table.insert(Token::SYMBOL, "x", false, 1);
  // Given another sort than the outer x, so that the sort alone tells which binding a lookup
  // returned.
  inner->d_term = tm.mk_const(tm.mk_bool_sort(), "x");
  Node* s = table.insert(Token::SYMBOL, "S", false, 0);
  s->d_sort = bv8;
  EXPECT_EQ(table.find("x")->d_term, inner->d_term);
  // Frees inner, so from here on the entry is reached through find() and not through the old
  // pointer.
  table.pop_level(1);
  EXPECT_EQ(table.find("x")->d_term.sort(), bv8);
  EXPECT_EQ(table.find("x")->d_coo, (Lexer::Coordinate{3, 7}));
  EXPECT_EQ(table.find("|S|")->d_sort, bv8);
}

TEST(SymbolTable, BasePreloads)
{
  SymbolTable table;
  for (TokenClass cls : s_base_classes)
  {
    for (uint32_t i = 0; i < token_class_size(cls); ++i)
    {
      const Token t = class_token(cls, i);
      Node* n = table.find(to_string(t));
      // An ASSERT, because the checks below dereference n.
      ASSERT_NE(n, nullptr) << t;
      EXPECT_EQ(n->d_token, t);
      EXPECT_EQ(n->d_level, 0u);
      EXPECT_EQ(n->d_coo.line, 0u);
      EXPECT_EQ(n->d_next, nullptr);
    }
  }
  // Theory words are not part of a fresh table; they are loaded by the init functions, and until
  // then the names are free.
  EXPECT_EQ(table.find("bvadd"), nullptr);
  EXPECT_EQ(table.find("select"), nullptr);
  EXPECT_EQ(table.find("fp.add"), nullptr);
  EXPECT_EQ(table.find("/"), nullptr);
}

TEST(SymbolTable, TheoryPreloads)
{
  SymbolTable table;
  table.init_array_symbols();
  table.init_bv_symbols();
  table.init_fp_symbols();
  for (TokenClass cls : {TokenClass::ARRAY, TokenClass::BV, TokenClass::FP})
  {
    for (uint32_t i = 0; i < token_class_size(cls); ++i)
    {
      const Token t = class_token(cls, i);
      Node* n = table.find(to_string(t));
      // This token is in the class but has no entry under its name, so the lookup must give null.
      if (t == Token::BV_VALUE)
      {
        EXPECT_EQ(n, nullptr);
        continue;
      }
      ASSERT_NE(n, nullptr) << t;
      EXPECT_EQ(n->d_token, t);
    }
  }
  // Spelled out here because the loop takes its names from to_string() and could not notice a
  // wrong text there.
  EXPECT_EQ(table.find("BitVec")->d_token, Token::BV_BITVEC);
  EXPECT_EQ(table.find("bvusubo")->d_token, Token::BV_USUBO);
  EXPECT_EQ(table.find("/")->d_token, Token::REAL_DIV);
  // A second preload stacks a second entry; lookups are the same.
  table.init_bv_symbols();
  EXPECT_EQ(table.find("bvadd")->d_token, Token::BV_ADD);
  EXPECT_NE(table.find("bvadd")->d_next, nullptr);
}

TEST(SymbolTable, ShadowAndRemove)
{
  SymbolTable table;
  Node* outer = table.insert(Token::SYMBOL, "x", false, 0);
  Node* inner = table.insert(Token::SYMBOL, "|x|", false, 1);
  EXPECT_EQ(table.find("x"), inner);
  // The new head holds the entry it shadows, although the two were written with different bars.
  EXPECT_EQ(inner->d_next.get(), outer);
  // Removes by entry and brings the outer one back. Further down remove() gets a text instead and
  // takes the head of that name's chain, again ignoring the bars.
  table.remove(inner);
  EXPECT_EQ(table.find("x"), outer);
  table.remove("|x|");
  EXPECT_EQ(table.find("x"), nullptr);
  // A reserved word can be shadowed and comes back.
  table.insert(Token::SYMBOL, "let", false, 1);
  EXPECT_EQ(table.find("let")->d_token, Token::SYMBOL);
  table.remove("let");
  EXPECT_EQ(table.find("let")->d_token, Token::LET);
}

TEST(SymbolTable, PopLevel)
{
  SymbolTable table;
  Node* a1 = table.insert(Token::SYMBOL, "a", false, 1);
  table.insert(Token::SYMBOL, "a", false, 2);
  table.insert(Token::SYMBOL, "b", false, 2);
  table.insert(Token::SYMBOL, "b", false, 3);
  Node* c0 = table.insert(Token::SYMBOL, "c", false, 0);
  // Only heads are tested: a level-3 entry under a level-1 head stays.
  Node* d3 = table.insert(Token::SYMBOL, "d", false, 3);
  // Puts a lower level on top of a higher one, so the levels of this chain do not grow towards the
  // head.
  Node* d1 = table.insert(Token::SYMBOL, "d", false, 1);
  table.insert(Token::SYMBOL, "assert", false, 2);
  // Removes heads while their level is 2 or more. Of "a" the level 2 entry goes and level 1 stays,
  // of "b" both go, and "d" is left alone because its head has level 1.
  table.pop_level(2);
  EXPECT_EQ(table.find("a"), a1);
  EXPECT_EQ(table.find("b"), nullptr);
  EXPECT_EQ(table.find("c"), c0);
  EXPECT_EQ(table.find("d"), d1);
  EXPECT_EQ(d1->d_next.get(), d3);
  EXPECT_EQ(table.find("assert")->d_token, Token::ASSERT);
  // Now the level 1 head of "d" goes, which uncovers the level 3 entry, and that one goes as well
  // since 3 >= 1.
  table.pop_level(1);
  EXPECT_EQ(table.find("a"), nullptr);
  EXPECT_EQ(table.find("d"), nullptr);
  EXPECT_EQ(table.find("c"), c0);
  // Level 0 removes everything, preloaded words included.
  table.pop_level(0);
  EXPECT_EQ(table.find("assert"), nullptr);
  EXPECT_EQ(table.find("c"), nullptr);
}

TEST(SymbolTable, PendingEntries)
{
  SymbolTable table;
  Node* outer = table.insert(Token::SYMBOL, "x", false, 0);
  Node* p1 = table.insert(Token::SYMBOL, "x", true, 0);
  Node* p2 = table.insert(Token::SYMBOL, "x", true, 0);
  Node* py = table.insert(Token::SYMBOL, "y", true, 0);
  // Pending entries are invisible to find(), so the right-hand sides of parallel bindings still
  // see the outer x.
  EXPECT_EQ(table.find("x"), outer);
  EXPECT_EQ(table.find("y"), nullptr);
  table.insert_pending_symbols();
  // Pending entries are inserted in the order they were made, so the last one ends up innermost:
  // p2, then p1, then outer.
  EXPECT_EQ(table.find("x"), p2);
  EXPECT_EQ(p2->d_next.get(), p1);
  EXPECT_EQ(p1->d_next.get(), outer);
  EXPECT_EQ(table.find("y"), py);
  // A second call has nothing left to insert.
  table.insert_pending_symbols();
  EXPECT_EQ(table.find("x"), p2);

  table.insert(Token::SYMBOL, "z", true, 0);
  // Drops z before it was ever visible, so the insert that follows has nothing to add.
  table.clear_pending_symbols();
  table.insert_pending_symbols();
  EXPECT_EQ(table.find("z"), nullptr);
  // Pending entries left at destruction are freed (checked by the leak
  // checker of the sanitizer build).
  table.insert(Token::SYMBOL, "w", true, 0);
}

TEST(SymbolTable, Reset)
{
  SymbolTable table;
  table.init_bv_symbols();
  table.insert(Token::SYMBOL, "x", false, 1);
  table.insert(Token::SYMBOL, "assert", false, 1);
  Node* pending = table.insert(Token::SYMBOL, "p", true, 1);
  // Goes back to the base words alone: theory words, user symbols and shadowing entries are all
  // gone.
  table.reset();
  EXPECT_EQ(table.find("bvadd"), nullptr);
  EXPECT_EQ(table.find("x"), nullptr);
  EXPECT_EQ(table.find("assert")->d_token, Token::ASSERT);
  // Base words must be loaded into an emptied table, or a second copy would be stacked on the
  // first.
  EXPECT_EQ(table.find("assert")->d_next, nullptr);
  // The pending list is left as it was.
  table.insert_pending_symbols();
  // Same pointer as before the reset, so the entry itself survived and was not made anew.
  EXPECT_EQ(table.find("p"), pending);
}

// Deep shadowing is freed without deep recursion.
TEST(SymbolTable, DeepChain)
{
  SymbolTable table;
  for (uint64_t i = 0; i < 200000; ++i)
  {
    table.insert(Token::SYMBOL, "x", false, i);
  }
  EXPECT_EQ(table.find("x")->d_level, 199999u);
  // Takes off levels 100000 to 199999, half of the chain, and leaves 99999 on top. The other half
  // is freed with the table at the end of the test.
  table.pop_level(100000);
  EXPECT_EQ(table.find("x")->d_level, 99999u);
}

// Random pushes, pops, declarations, shadowing and let-style pending
// bindings against a plain model of the chains.
TEST(SymbolTable, RandomScopesAgainstModel)
{
  // "a" and "|a|" share one chain, "assert" starts with its preloaded entry, and "bvadd" is free
  // because no theory is loaded.
  const std::vector<std::string> names = {"a",   "b",      "|c|",   "d",
                                          "|a|", "assert", "bvadd", "|x y|"};
  auto key = [](const std::string& s) {
    // Relies on a leading bar having its closing partner, which holds for the names above.
    return s.front() == '|' ? s.substr(1, s.size() - 2) : s;
  };
  for (uint32_t seed = 1; seed <= 30; ++seed)
  {
    std::mt19937 rng(seed);
    SymbolTable table;
    // Model: text (unquoted) -> chain of (entry, level), innermost last;
    // preloads included. Levels are kept here: popped entries are freed.
    using Chain = std::vector<std::pair<Node*, uint64_t>>;
    std::map<std::string, Chain> model;
    for (const std::string& n : names)
    {
      // Preloads get level 0 and the pops below start at level 1 or higher, so only an explicit
      // removal can take them away.
      if (Node* e = table.find(n)) model[key(n)].push_back({e, 0});
    }
    std::vector<std::pair<Node*, uint64_t>> pending;
    uint64_t level = 0;
    for (int step = 0; step < 400; ++step)
    {
      const std::string& name = names[rng() % names.size()];
      Chain& chain = model[key(name)];
      switch (rng() % 6)
      {
        case 0: ++level; break;  // push
        case 1:                  // pop
          if (level == 0) break;
          // A pending entry keeps the level it was made at. One made at level 3 and inserted at
          // level 2 is still removed by the next pop, as 3 >= 2, and the model does the same.
          table.pop_level(level);
          for (auto& [k, c] : model)
          {
            while (!c.empty() && c.back().second >= level) c.pop_back();
          }
          --level;
          break;
        case 2:
          if (chain.empty()) break;
          table.remove(chain.back().first);
          chain.pop_back();
          break;
        case 3:
          // The level is recorded now, since it may have changed by the time the entry is
          // inserted.
          pending.push_back(
              {table.insert(Token::SYMBOL, name, true, level), level});
          break;
        case 4:
          table.insert_pending_symbols();
          for (const auto& p : pending)
          {
            // Pushed in the order of creation, the order in which the table inserts them too.
            model[key(p.first->d_symbol)].push_back(p);
          }
          pending.clear();
          break;
        default:
          chain.push_back(
              {table.insert(Token::SYMBOL, name, false, level), level});
      }
      // All names are checked after each step, not just the one touched, so damage to another
      // chain shows up at once.
      for (const std::string& n : names)
      {
        const Chain& c = model[key(n)];
        ASSERT_EQ(table.find(n), c.empty() ? nullptr : c.back().first)
            << "seed " << seed << " step " << step << " " << n;
      }
    }
  }
}

// Random inserts, removals, level changes and pops against chains kept as
// the table's contract reads: pop walks every chain. Entries are also made
// below the level of the head they shadow and moved to lower levels, which
// the table's level log does not follow.
TEST(SymbolTable, PopMatchesWalkingEveryChain)
{
  struct Entry
  {
    // Written to the entry's d_coo.line as well, so entries are compared by number. An address
    // could be reused after a free and look like the old entry.
    uint64_t id;
    uint64_t level;
  };
  // Eight spellings of six names, since "s1" and "s5" also occur with bars.
  const std::vector<std::string> texts{"s0",    "s1", "|s1|", "s2",
                                       "|s 3|", "s4", "s5",   "|s5|"};
  auto canonical = [](const std::string& t) {
    return t.front() == '|' ? t.substr(1, t.size() - 2) : t;
  };
  for (unsigned seed = 1; seed <= 6; ++seed)
  {
    std::mt19937 rng(seed);
    SymbolTable table;
    std::map<std::string, std::vector<Entry>> chains;
    // Numbers start at 1 because 0 is the line that a new entry already has.
    uint64_t level = 0, next_id = 1;
    for (int step = 0; step < 3000; ++step)
    {
      const std::string& text = texts[rng() % texts.size()];
      std::vector<Entry>& chain = chains[canonical(text)];
      uint32_t op = rng() % 16;
      // At level 0, where there is nothing to pop, 6 to 8 insert as well. Above it 6 and 7 remove,
      // or raise the level when the chain is empty, 8 and 9 raise it, and 10 to 12 pop.
      if (op < 6 || (op < 9 && level == 0))
      {
        // Now and then below the current level (seed 1 never).
        uint64_t lvl = level;
        // Draws from 0 to the current level. Placed over a head of level 5, an entry of level 2
        // shields it from pop_level(3), and the table must then keep both.
        if (seed > 1 && rng() % 6 == 0) lvl = rng() % (level + 1);
        Node* node = table.insert(Token::SYMBOL, text, false, lvl);
        node->d_coo.line = next_id;
        chain.push_back({next_id++, lvl});
      }
      else if (op < 8 && !chain.empty())
      {
        table.remove(text);
        chain.pop_back();
      }
      else if (op < 10)
      {
        level += 1 + rng() % 3;
      }
      else if (op < 13 && level > 0)
      {
        // Leaving k levels at once is popping the lowest of them.
        uint64_t k = 1 + rng() % level;
        // At level 5 with k = 2 this is 4: entries of level 4 and 5 go and the level becomes 3.
        // With k equal to the level it is 1, so level 0 entries are never popped.
        uint64_t lowest = level - k + 1;
        table.pop_level(lowest);
        for (auto& [key, entries] : chains)
        {
          while (!entries.empty() && entries.back().level >= lowest)
          {
            entries.pop_back();
          }
        }
        level -= k;
      }
      else if (op == 13 && seed > 2 && !chain.empty() && chain.back().level > 0
               && rng() % 4 == 0)
      {
        uint64_t lvl = rng() % chain.back().level;
        // Changes the entry in place without moving it in its chain, so a later pop has to go by
        // the new level.
        table.lower_level(table.find(text), lvl);
        chain.back().level = lvl;
      }
      // Walks whole chains from the head down, as a wrong entry further below would not show in
      // find() until it is uncovered.
      for (const auto& [key, entries] : chains)
      {
        const Node* node = table.find(key);
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        {
          ASSERT_NE(node, nullptr) << "seed " << seed << " step " << step;
          ASSERT_EQ(node->d_coo.line, it->id) << "seed " << seed;
          ASSERT_EQ(node->d_level, it->level) << "seed " << seed;
          node = node->d_next.get();
        }
        // The table's chain must end where the model's does, so an entry that a pop should have
        // removed is caught even at the bottom.
        ASSERT_EQ(node, nullptr) << "seed " << seed << " step " << step;
      }
    }
  }
}

}  // namespace
}  // namespace vorx::parser::smt2
