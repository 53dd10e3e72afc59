// Let-binding: a counting pass finds the subterms that occur more than once,
// and each is bound to a name before the term itself is written.
#include "printer/printer.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "node/node.h"
#include "printer/print_job.h"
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

  std::sort(shared.begin(), shared.end(),
            [](const Node* a, const Node* b) { return a->id() < b->id(); });
  return result;
}

/**
 * Let-binding of one term: binds each shared term in turn, then prints the
 * term itself and closes the lets, restoring the names they shadowed.
 */
class LetifyTask : public printer::PrintTask
{
 public:
  explicit LetifyTask(const Node& root) : d_root(root) {}
  bool resume(printer::PrintJob& job) override;

 private:
  void bind_printed(printer::PrintJob& job);
  void close(printer::PrintJob& job);

  enum class Phase
  {
    START,
    BINDING,
    ROOT,
  };
  const Node& d_root;
  Phase d_phase = Phase::START;
  SharedTerms d_found;
  /** The shared terms bound so far. */
  size_t d_bound = 0;
  /** The name of the shared term being printed. */
  std::string d_name;
  std::vector<std::optional<std::string>> d_shadowed;
};

bool
LetifyTask::resume(printer::PrintJob& job)
{
  switch (d_phase)
  {
    case Phase::START:
      if (job.d_no_lets)
      {
        d_phase = Phase::ROOT;
        job.push_print(d_root);
        return false;
      }
      d_found = shared_terms(d_root, job.d_defs, job.d_max_depth);
      d_shadowed.reserve(d_found.terms.size());
      d_phase = Phase::BINDING;
      break;
    case Phase::BINDING: bind_printed(job); break;
    case Phase::ROOT: close(job); return true;
  }
  if (d_bound < d_found.terms.size())
  {
    do
    {
      d_name = std::string(s_let_prefix) + std::to_string(job.d_let_count++);
    } while (d_found.taken.count(d_name) > 0);
    job.d_out << "(let ((" << d_name << " ";
    job.push_print(*d_found.terms[d_bound]);
    return false;
  }
  d_phase = Phase::ROOT;
  job.push_print(d_root);
  return false;
}

// Names bound here shadow outer ones only within this term.
void
LetifyTask::bind_printed(printer::PrintJob& job)
{
  job.d_out << ")) ";
  const Node& term = *d_found.terms[d_bound++];
  auto [it, inserted] = job.d_lets.try_emplace(term, d_name);
  if (inserted)
  {
    d_shadowed.emplace_back(std::nullopt);
    return;
  }
  d_shadowed.emplace_back(std::exchange(it->second, std::move(d_name)));
}

void
LetifyTask::close(printer::PrintJob& job)
{
  for (size_t i = d_bound; i-- > 0;)
  {
    job.d_out << ")";
    const Node& term = *d_found.terms[i];
    if (d_shadowed[i])
    {
      job.d_lets.find(term)->second = std::move(*d_shadowed[i]);
    }
    else
    {
      job.d_lets.erase(term);
    }
  }
}

}  // namespace

namespace printer {

std::unique_ptr<PrintTask>
make_letify_task(const Node& node)
{
  return std::make_unique<LetifyTask>(node);
}

}  // namespace printer

void
Printer::letify(std::ostream& out, const Node& node, NameMap& defs,
                NameMap& lets, uint64_t max_depth, bool no_lets,
                uint64_t& let_count)
{
  printer::PrintJob job(out, defs, lets, max_depth, no_lets, let_count);
  job.push_letify(node);
  job.run();
}

void
Printer::letify(std::ostream& out, const Node& node, NameMap& defs,
                NameMap& lets, uint64_t max_depth, bool no_lets)
{
  uint64_t let_count = 0;
  letify(out, node, defs, lets, max_depth, no_lets, let_count);
}

}  // namespace vorx
