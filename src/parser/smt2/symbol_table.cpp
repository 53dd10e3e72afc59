/*
 * Keeps one chain of owned entries per symbol text and finds, shadows and drops entries at its
 * head. Inserts above level 0 also note the text in a level log, so that pop_level can go straight
 * to the chains it may have to shorten. Once an entry is put above one of a higher level, or has
 * its level lowered, the log is given up and pop_level walks the whole map until reset. A key
 * leaves the map together with its last entry, so find never meets an empty chain.
 */
#include "parser/smt2/symbol_table.h"

#include <cassert>

namespace vorx::parser::smt2 {

namespace {

constexpr uint32_t s_primes[] = {1000000007u, 2000000011u, 3000000019u,
                                 4000000007u};

bool
is_quoted(std::string_view text)
{
  return !text.empty() && text.front() == '|' && text.back() == '|';
}

/** The text between the bars; empty for a lone bar. */
std::string_view
inside(std::string_view text)
{
  return text.size() < 2 ? std::string_view() : text.substr(1, text.size() - 2);
}

}  // namespace

SymbolTable::Node::Node(Token token, std::string_view symbol, uint64_t level)
    : d_token(token), d_symbol(symbol), d_level(level)
{
}

SymbolTable::Node::~Node()
{
  // The inner move empties the next node's link before that node is freed, so its own destructor
  // finds nothing to recurse into.
  while (d_next != nullptr)
  {
    d_next = std::move(d_next->d_next);
  }
}

size_t
SymbolTable::SymbolHash::operator()(std::string_view text) const
{
  if (is_quoted(text)) text = inside(text);
  uint64_t h = 0;
  for (size_t i = 0; i < text.size(); ++i)
  {
    // Characters count as signed bytes, sign-extended.
    const int64_t c = static_cast<signed char>(text[i]);
    // The text "a" gives (0 + 97) * 1000000007 = 97000000679. Longer texts wrap modulo 2^64, and
    // the fifth character uses the first prime again.
    h = (h + static_cast<uint64_t>(c)) * s_primes[i % std::size(s_primes)];
  }
  return h;
}

bool
SymbolTable::SymbolEqual::operator()(std::string_view a,
                                     std::string_view b) const
{
  const bool a_bar = !a.empty() && a.front() == '|';
  const bool b_bar = !b.empty() && b.front() == '|';
  if (is_quoted(a) && !b_bar) return inside(a) == b;
  if (is_quoted(b) && !a_bar) return inside(b) == a;
  return a == b;
}

SymbolTable::SymbolTable()
{
  d_symbols.max_load_factor(1.0f);
  init();
}

SymbolTable::Node*
SymbolTable::find(std::string_view symbol) const
{
  auto it = d_symbols.find(symbol);
  return it == d_symbols.end() ? nullptr : it->second.get();
}

SymbolTable::Node*
SymbolTable::insert(Token token, std::string_view symbol, bool pending,
                    uint64_t level)
{
  // The node stays at its heap address when its owner changes, so the returned pointer survives
  // the move from the pending list into the map.
  auto node = std::make_unique<Node>(token, symbol, level);
  Node* res = node.get();
  if (pending)
  {
    d_pending_symbols.push_back(std::move(node));
    return res;
  }
  insert(std::move(node));
  return res;
}

void
SymbolTable::insert(std::unique_ptr<Node> node)
{
  assert(node != nullptr && node->d_next == nullptr);
  auto it = d_symbols.find(std::string_view(node->d_symbol));
  const uint64_t level = node->d_level;
  if (level > 0 && !d_walk_all) d_level_log.add(level, node->d_symbol);
  if (it == d_symbols.end())
  {
    // Later entries leave the key alone, so it may read x while the head's own text is |x|.
    std::string key = node->d_symbol;
    d_symbols.emplace(std::move(key), std::move(node));
    return;
  }
  // With a new head at level 1 above an entry at level 2, a pop of level 2 stops at the head, and
  // the log could lose track of the entry below.
  if (it->second->d_level > level) walk_all();
  node->d_next = std::move(it->second);
  it->second = std::move(node);
}

void
SymbolTable::insert(Token token)
{
  insert(token, token_name(token), false, 0);
}

void
SymbolTable::remove(std::string_view symbol)
{
  auto it = d_symbols.find(symbol);
  assert(it != d_symbols.end() && "removing an unknown symbol");
  if (it == d_symbols.end()) return;
  const Node& node = *it->second;
  // The log holds the entry's own spelling, which may be x where the caller asked for |x|.
  d_level_log.drop_last_if(node.d_level, [&](const std::string& text) {
    return text == node.d_symbol;
  });
  // The local owner keeps the node alive to the end of the call, because symbol may be a view into
  // the node's text.
  std::unique_ptr<Node> head = std::move(it->second);
  it->second = std::move(head->d_next);
  // insert reads the head's level without a null test, so an emptied chain must not stay in the
  // map.
  if (it->second == nullptr) d_symbols.erase(it);
}

void
SymbolTable::remove(const Node* node)
{
  assert(find(node->d_symbol) == node && "only the innermost entry goes");
  remove(std::string_view(node->d_symbol));
}

void
SymbolTable::pop_level(uint64_t level)
{
  if (d_walk_all)
  {
    // Only heads are tested: an entry below a surviving head stays.
    for (auto it = d_symbols.begin(); it != d_symbols.end();)
    {
      it = pop_heads(it, level) ? d_symbols.erase(it) : std::next(it);
    }
    return;
  }
  d_level_log.take_from(level, [&](const std::string& text) {
    auto it = d_symbols.find(std::string_view(text));
    // A text can be logged more than once, and an earlier turn may already have erased its chain.
    if (it != d_symbols.end() && pop_heads(it, level)) d_symbols.erase(it);
  });
}

bool
SymbolTable::pop_heads(Map::iterator it, uint64_t level)
{
  std::unique_ptr<Node>& head = it->second;
  // Popping level 2 from a chain of levels 3, 2, 0 leaves the 0, whereas a chain of levels 1, 3
  // stays whole.
  while (head != nullptr && head->d_level >= level)
  {
    std::unique_ptr<Node> old = std::move(head);
    head = std::move(old->d_next);
  }
  return head == nullptr;
}

void
SymbolTable::lower_level(Node* node, uint64_t level)
{
  assert(level <= node->d_level);
  if (level == node->d_level) return;
  node->d_level = level;
  // The log has the text under the old level: for an entry lowered from 3 to 1 it would no longer
  // tell which pop removes it.
  walk_all();
}

void
SymbolTable::walk_all()
{
  d_walk_all = true;
  d_level_log.clear();
}

void
SymbolTable::insert_pending_symbols()
{
  for (std::unique_ptr<Node>& node : d_pending_symbols)
  {
    insert(std::move(node));
  }
  d_pending_symbols.clear();
}

void
SymbolTable::clear_pending_symbols()
{
  d_pending_symbols.clear();
}

void
SymbolTable::init_class(TokenClass cls)
{
  for (uint32_t i = 0, n = token_class_size(cls); i < n; ++i)
  {
    insert(class_token(cls, i));
  }
}

// The words have to go in before any declaration, because the parser recognises a bare word by the
// last entry of its chain.
void
SymbolTable::init()
{
  init_reserved_words();
  init_commands();
  init_keywords();
  init_core_symbols();
}

void
SymbolTable::init_reserved_words()
{
  init_class(TokenClass::RESERVED);
}

void
SymbolTable::init_commands()
{
  init_class(TokenClass::COMMAND);
}

void
SymbolTable::init_keywords()
{
  init_class(TokenClass::KEYWORD);
}

void
SymbolTable::init_core_symbols()
{
  init_class(TokenClass::CORE);
}

void
SymbolTable::init_array_symbols()
{
  init_class(TokenClass::ARRAY);
}

void
SymbolTable::init_bv_symbols()
{
  // BV_VALUE stands for the bv<N> literals, which have no one text.
  for (uint32_t i = 0, n = token_class_size(TokenClass::BV); i < n; ++i)
  {
    const Token token = class_token(TokenClass::BV, i);
    if (token != Token::BV_VALUE) insert(token);
  }
}

void
SymbolTable::init_fp_symbols()
{
  init_class(TokenClass::FP);
  insert(Token::REAL_DIV);
  // The floating-point theory declares every bit-vector sort (to_fp takes
  // them); the bit-vector operators stay with the bit-vector logics.
  insert(Token::BV_BITVEC);
}

void
SymbolTable::reset()
{
  d_symbols.clear();
  d_level_log.clear();
  // Only level 0 entries follow, and those are not logged, so the empty log describes the table
  // correctly again.
  d_walk_all = false;
  init();
}

}  // namespace vorx::parser::smt2
