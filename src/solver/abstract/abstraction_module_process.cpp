// Term and assertion abstraction.
#include <sstream>

#include "env/env.h"
#include "node/node_manager.h"
#include "rewrite/rewriter.h"
#include "solver/abstract/abstraction_module.h"
#include "util/histogram_statistic.h"
#include "util/logger.h"

namespace vorx::abstract {

using node::Kind;

bool
AbstractionModule::abstract(const Node& n) const
{
  if (!d_abstr_lemmas.contains(n.kind()) || n.num_children() < 2) return false;
  // Child 1 gives the operand width: child 0 of an ITE is its Boolean condition, and an equality
  // is itself Boolean.
  const Type& type = n[1].type();
  return type.is_bv() && type.bv_size() >= d_minimum_size;
}

const Node&
AbstractionModule::abstr_uf(const Node& n)
{
  const Type& type = n[1].type();
  // One function per kind and operand type, so equal operands of the same operator give equal
  // applications. For a 32-bit ITE the signature is (Bool, bv32, bv32) -> bv32; for an equality
  // the last type is Bool.
  auto [it, inserted] = d_abstr_ufs[n.kind()].try_emplace(type);
  if (inserted)
  {
    NodeManager& nm = d_env.nm();
    std::vector<Type> types;
    if (n.kind() == Kind::ITE) types.push_back(nm.mk_bool_type());
    types.push_back(type);
    types.push_back(type);
    types.push_back(n.type());
    std::ostringstream symbol;
    symbol << node::s_info[n.kind()].enum_name << "_" << type.bv_size();
    it->second = nm.mk_const(nm.mk_fun_type(types), symbol.str());
  }
  return it->second;
}

void
AbstractionModule::add_abstraction(const Node& term, const Node& abstr)
{
  // try_emplace keeps the first pair: if two terms rewrite to the same application, the reverse
  // map goes on naming the first.
  d_abstractions.try_emplace(term, abstr);
  d_abstractions_rev.try_emplace(abstr, term);
  ++d_stats.num_terms;
  d_stats.terms << term.kind();
}

// Works bottom-up with an explicit stack. A null cache entry marks a node whose children are still
// pending; the cache outlives the call, so a term met again is not rebuilt.
const Node&
AbstractionModule::process(const Node& assertion, bool is_lemma)
{
  NodeManager& nm = d_env.nm();
  std::vector<Node> visit{assertion};
  while (!visit.empty())
  {
    Node cur = visit.back();
    auto [it, inserted] = d_abstraction_cache.try_emplace(cur);
    if (inserted)
    {
      // Binders stay whole: an abstraction over a bound variable would be
      // no recorded abstraction once the binder is instantiated.
      if (cur.num_children() == 0 || node::s_info[cur.kind()].is_binder())
      {
        it->second = cur;
      }
      else
      {
        visit.insert(visit.end(), cur.begin(), cur.end());
      }
      // cur stays on the stack and is met again once its children are done.
      continue;
    }
    visit.pop_back();
    // A node shared by several parents can be stacked more than once; later visits find it
    // finished.
    if (!it->second.is_null()) continue;
    Node& entry = it->second;
    if (abstract(cur))
    {
      std::vector<Node> children{abstr_uf(cur)};
      for (const Node& child : cur)
        children.push_back(d_abstraction_cache.at(child));
      Node abstr = d_rewriter.rewrite(nm.mk_node(Kind::APPLY, children));
      entry = abstr;
      // The key is the original term with its original operands, not the abstracted ones.
      add_abstraction(cur, abstr);
    }
    else
    {
      entry = d_rewriter.rewrite(
          node::utils::rebuild_node(nm, cur, d_abstraction_cache));
    }
  }
  const Node& processed = d_abstraction_cache.at(assertion);
  if (is_lemma) keep_lemma_abstractions(processed);
  if (!d_opt_abstract_assertions || is_lemma)
  {
    // Lemmas are permanent and never in a core.
    if (processed != assertion && !is_lemma)
    {
      d_processed_assertions.record(processed, assertion);
    }
    return processed;
  }
  // Copied because abstract_assertion adds an entry to the cache this reference points into.
  Node processed_copy = processed;
  Node b = abstract_assertion(processed_copy, assertion);
  // abstract_assertion cached b under itself, so the returned reference does not point at the
  // local.
  return d_abstraction_cache.at(b);
}

void
AbstractionModule::keep_lemma_abstractions(const Node& lemma)
{
  if (d_own_lemmas.contains(lemma)) return;
  std::vector<Node> visit{lemma};
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    // d_lemma_nodes persists between calls, so an abstraction shared by many lemmas is listed
    // once.
    if (!d_lemma_nodes.insert(cur).second) continue;
    if (cur.kind() == Kind::APPLY && is_abstraction(cur))
    {
      d_lemma_abstractions.push_back(cur);
    }
    visit.insert(visit.end(), cur.begin(), cur.end());
  }
}

Node
AbstractionModule::abstract_assertion(const Node& processed,
                                      const Node& assertion)
{
  auto [it, inserted] = d_assertion_abstractions.try_emplace(processed);
  if (inserted)
  {
    it->second = mk_fresh_const(d_env.nm().mk_bool_type());
    const Node& b = it->second;
    if (d_logger.is_log_enabled(2))
    {
      d_logger.log(2) << "abstract assertion: " << processed << " (abstr: " << b
                      << ", orig: " << assertion << ")";
    }
    add_abstraction(processed, b);
    d_abstraction_cache.try_emplace(b, b);
  }
  // An assertion whose processed form is already known reuses its constant, but is still recorded
  // and pushed as active again.
  Node b = it->second;
  d_processed_assertions.record(b, assertion);
  d_active_assertions.push_back(b);
  return b;
}

Node
AbstractionModule::mk_fresh_const(const Type& type)
{
  return d_env.nm().mk_const(type);
}

}  // namespace vorx::abstract
