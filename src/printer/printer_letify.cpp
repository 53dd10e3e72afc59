// Let-binding: a counting pass finds the subterms that occur more than once,
// and each is bound to a name before the term itself is written.
#include "printer/printer.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <unordered_map>
#include <utility>

#include "node/node.h"
#include "printer/symbol.h"

namespace vorx {

namespace {

bool
is_binder(const Node& node)
{
  const node::Kind kind = node.kind();
  return kind == node::Kind::EXISTS || kind == node::Kind::FORALL
         || kind == node::Kind::LAMBDA;
}

constexpr std::string_view s_let_prefix = "_let";

/**
 * Notes the symbol of a constant or variable that has the form of a let
 * name, so that no let name of the term can capture it.
 */
void
note_symbol(const Node& node, std::unordered_set<std::string>& taken)
{
  if (!node.is_const() && !node.is_variable()) return;
  const auto& symbol = node.symbol();
  if (!symbol) return;
  std::string identity = printer::symbol_identity(*symbol);
  if (identity.starts_with(s_let_prefix)) taken.insert(std::move(identity));
}

struct SharedTerms
{
  /** In ascending id order. */
  std::vector<const Node*> terms;
  /** Symbols in the term that look like let names. */
  std::unordered_set<std::string> taken;
};

/** The shared subterms of a term. */
SharedTerms
shared_terms(const Node& root, const Printer::NameMap& defs, uint64_t max_depth)
{
  struct Count
  {
    uint64_t refs = 0;
    bool marked = false;
  };
  SharedTerms result;
  std::vector<const Node*>& shared = result.terms;
  std::unordered_map<uint64_t, Count> counts;
  std::vector<const Node*> binders;

  std::vector<std::pair<const Node*, uint64_t>> visit{{&root, 0}};
  while (!visit.empty())
  {
    auto [node, depth] = visit.back();
    visit.pop_back();
    if (is_binder(*node))
    {
      binders.push_back(node);
      continue;
    }
    if (defs.find(*node) != defs.end()) continue;
    if (max_depth != 0 && depth > max_depth - 1) continue;
    if (std::exchange(counts[node->id()].marked, true)) continue;
    note_symbol(*node, result.taken);
    for (const Node& child : *node)
    {
      visit.emplace_back(&child, depth + 1);
      if (++counts[child.id()].refs == 2 && child.num_children() > 0
          && defs.find(child) == defs.end())
      {
        shared.push_back(&child);
      }
    }
  }

  // Beneath binders only terms already seen outside are counted on: those
  // seen only there are bound inside the binder's body.
  while (!binders.empty())
  {
    const Node* node = binders.back();
    binders.pop_back();
    if (std::exchange(counts[node->id()].marked, true)) continue;
    note_symbol(*node, result.taken);
    for (const Node& child : *node)
    {
      binders.push_back(&child);
      auto it = counts.find(child.id());
      if (it != counts.end() && it->second.refs > 0 && ++it->second.refs == 2
          && child.num_children() > 0)
      {
        shared.push_back(&child);
      }
    }
  }

  std::sort(shared.begin(), shared.end(), [](const Node* a, const Node* b) {
    return a->id() < b->id();
  });
  return result;
}

}  // namespace

void
Printer::letify(std::ostream& out,
                const Node& node,
                NameMap& defs,
                NameMap& lets,
                uint64_t max_depth,
                bool no_lets,
                uint64_t& let_count)
{
  if (no_lets)
  {
    print(out, node, defs, lets, max_depth, true, let_count);
    return;
  }
  const SharedTerms found = shared_terms(node, defs, max_depth);
  const std::vector<const Node*>& shared = found.terms;
  // Names bound here shadow outer ones only within this term.
  std::vector<std::pair<const Node*, std::optional<std::string>>> shadowed;
  shadowed.reserve(shared.size());
  for (const Node* term : shared)
  {
    std::string name;
    do
    {
      name = std::string(s_let_prefix) + std::to_string(let_count++);
    } while (found.taken.count(name) > 0);
    out << "(let ((" << name << " ";
    print(out, *term, defs, lets, max_depth, false, let_count);
    out << ")) ";
    auto [it, inserted] = lets.try_emplace(*term, name);
    if (inserted)
    {
      shadowed.emplace_back(term, std::nullopt);
    }
    else
    {
      shadowed.emplace_back(term, std::exchange(it->second, std::move(name)));
    }
  }
  print(out, node, defs, lets, max_depth, false, let_count);
  for (size_t i = shared.size(); i-- > 0;)
  {
    out << ")";
    auto& [term, previous] = shadowed[i];
    if (previous)
    {
      lets.find(*term)->second = std::move(*previous);
    }
    else
    {
      lets.erase(*term);
    }
  }
}

void
Printer::letify(std::ostream& out,
                const Node& node,
                NameMap& defs,
                NameMap& lets,
                uint64_t max_depth,
                bool no_lets)
{
  uint64_t let_count = 0;
  letify(out, node, defs, lets, max_depth, no_lets, let_count);
}

}  // namespace vorx
