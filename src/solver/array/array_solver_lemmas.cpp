// The lemmas of the array solver and the path conditions under which an
// access reaches the array where it conflicts. Lemmas are built without
// rewriting; the engine rewrites them on arrival.
#include <algorithm>
#include <cassert>
#include <deque>
#include <string>

#include "env/env.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
#include "rewrite/rewriter.h"
#include "solver/array/array_solver.h"
#include "solver/solver_state.h"
#include "type/type.h"
#include "util/logger.h"
#include "util/statistics.h"

namespace vorx::array {

using node::Kind;

// Two reads that meet at one array hold the same element if their indices are equal. For a read at
// i on store(a, k, v) and a read at j on a, meeting at a, the lemma says that k != i and i = j
// imply equal elements.
void
ArraySolver::add_congruence_lemma(const Node& array, const Access& access1,
                                  const Access& access2)
{
  NodeManager& nm = d_env.nm();
  Node conclusion =
      nm.mk_node(Kind::EQUAL, {access1.element(), access2.element()});
  Conditions conditions;
  collect_path_conditions(access1, array, conditions);
  collect_path_conditions(access2, array, conditions);
  // Pushed after both paths, so the path conditions stay in front as the prefix that lemmas can
  // share.
  conditions.push_back(
      nm.mk_node(Kind::EQUAL, {access1.index(), access2.index()}));
  send_lemma(conditions, conclusion);
}

// A read that reaches a store at the store's own index yields the stored element, store[2]. While
// both indices have the same model value, the store as target adds no DISTINCT condition that
// would contradict the index equality.
void
ArraySolver::add_access_store_lemma(const Access& access, const Node& store)
{
  NodeManager& nm = d_env.nm();
  Node conclusion = nm.mk_node(Kind::EQUAL, {access.element(), store[2]});
  Conditions conditions;
  collect_path_conditions(access, store, conditions);
  conditions.push_back(nm.mk_node(Kind::EQUAL, {access.index(), store[1]}));
  send_lemma(conditions, conclusion);
}

// A constant array holds const_array[0] at every index, so the path is the only premise and no
// index equality is needed.
void
ArraySolver::add_access_const_array_lemma(const Access& access,
                                          const Node& const_array)
{
  Node conclusion =
      d_env.nm().mk_node(Kind::EQUAL, {access.element(), const_array[0]});
  Conditions conditions;
  collect_path_conditions(access, const_array, conditions);
  send_lemma(conditions, conclusion);
}

// Gives an equality one witness index and returns the reads of both sides at it. The lemma says
// that sides which differ do so at the witness; a repeated call returns the stored reads and makes
// no second witness.
const ArraySolver::NodePair&
ArraySolver::add_disequality_lemma(const Node& equality)
{
  auto it = d_diseq_witnesses.find(equality);
  if (it != d_diseq_witnesses.end())
  {
    // Sent again once the level it was sent on is popped: the engine has
    // forgotten it then, and it may have been pending still.
    if (d_diseq_sent.insert(equality)) lemma(it->second.lemma);
    return it->second.reads;
  }
  NodeManager& nm = d_env.nm();
  // The equality's id keeps this name apart from the witnesses of other equalities.
  Node witness = nm.mk_const(equality[0].type().array_index(),
                             "@diseq_wit_" + std::to_string(equality.id()));
  Node read0 = nm.mk_node(Kind::SELECT, {equality[0], witness});
  Node read1 = nm.mk_node(Kind::SELECT, {equality[1], witness});
  Node diseq =
      nm.mk_node(Kind::IMPLIES, {nm.mk_node(Kind::NOT, {equality}),
                                 nm.mk_node(Kind::DISTINCT, {read0, read1})});
  lemma(diseq);
  d_diseq_sent.insert(equality);
  return d_diseq_witnesses
      .emplace(equality, Witness{NodePair(read0, read1), diseq})
      .first->second.reads;
}

// Searches breadth first from the read's array to `target` over the steps the current model
// allows, then follows `pred` back and turns the terms on that path into conditions. It appends to
// `conditions` and leaves earlier entries in place. The target must be reachable under the current
// model, since the walk back relies on its `pred` entry.
void
ArraySolver::collect_path_conditions(const Access& access, const Node& target,
                                     Conditions& conditions)
{
  const Node& start = access.array();
  if (start == target) return;
  bool log = d_logger.is_log_enabled(3);
  if (log)
  {
    d_logger.log(3) << "collect path: " << access.get();
    d_logger.log(3) << "start: " << start;
    d_logger.log(3) << "goal:  " << target;
  }

  const Node& index_value = access.index_value();
  // The flag tells whether the array was entered from one of its children, which decides whether
  // the target contributes a condition of its own.
  std::deque<std::pair<Node, bool>> queue{{start, false}};
  std::unordered_set<Node> visited;
  // Maps a term to the one it was first reached from. Each push comes with a try_emplace, so the
  // first entry matches the first queue item and its flag. A cycle may give `start` an entry too;
  // the walk back stops there and ignores it.
  std::unordered_map<Node, Node> pred;
  bool upward = false;
  while (!queue.empty())
  {
    d_env.poll().step();
    auto [cur, up] = std::move(queue.front());
    queue.pop_front();
    if (cur == target)
    {
      upward = up;
      break;
    }
    if (!visited.insert(cur).second) continue;
    // A write at another index does not affect the read, which continues below. With the read at
    // 3, a store at 5 is passed and a store at 3 is not.
    if (cur.kind() == Kind::STORE && model_value(cur[1]) != index_value)
    {
      queue.emplace_back(cur[0], false);
      pred.try_emplace(cur[0], cur);
      if (log) d_logger.log(3) << "D: " << cur[0] << " -> " << cur;
    }
    else if (cur.kind() == Kind::ITE)
    {
      const Node& branch = bool_value(cur[0]) ? cur[1] : cur[2];
      queue.emplace_back(branch, false);
      pred.try_emplace(branch, cur);
      if (log) d_logger.log(3) << "D: " << branch << " -> " << cur;
    }
    if (!d_parents_visited.contains(cur)) continue;
    const std::vector<Node>& parents = d_parents.get(cur);
    // Indexed, with the node copied, so the loop tolerates the vector growing while values are
    // computed.
    for (size_t i = 0; i < parents.size(); ++i)
    {
      Node parent = parents[i];
      bool follow = false;
      switch (parent.kind())
      {
        case Kind::STORE: follow = model_value(parent[1]) != index_value; break;
        case Kind::ITE:
          follow = (bool_value(parent[0]) ? parent[1] : parent[2]) == cur;
          break;
        case Kind::EQUAL:
          // A true equality links its two sides. It gets its own `pred` entry between them, so the
          // walk back meets it and adds it as a condition.
          if (bool_value(parent))
          {
            const Node& other = parent[0] == cur ? parent[1] : parent[0];
            pred.try_emplace(parent, cur);
            if (log) d_logger.log(3) << "U: " << parent << " -> " << cur;
            queue.emplace_back(other, false);
            pred.try_emplace(other, parent);
            if (log) d_logger.log(3) << "D: " << other << " -> " << parent;
          }
          break;
        default: break;
      }
      if (follow)
      {
        queue.emplace_back(parent, true);
        pred.try_emplace(parent, cur);
        if (log) d_logger.log(3) << "U: " << parent << " -> " << cur;
      }
    }
  }

  // Reached by the same rules and model as in the propagation.
  std::unordered_set<Node> cache;
  const size_t first = conditions.size();
  // The walk back handles the terms before the target, not the target itself. Going down from
  // store(a, k, v) to a, it meets the store and adds k != i; going up from a to the store, that
  // condition would be lost without this call.
  if (upward) add_path_condition(access, target, conditions, cache);
  Node cur = target;
  while (cur != start)
  {
    auto it = pred.find(cur);
    assert(it != pred.end() && "the propagation reached the target");
    cur = it->second;
    add_path_condition(access, cur, conditions, cache);
  }
  // Listed from the start down to the target: the lemmas of one read along
  // one chain then share the conjunction of the path above each conflict
  // (a prefix), so each adds a few gates, not a new conjunction of the
  // whole path. The conditions are the same; only their order changes.
  std::reverse(conditions.begin() + static_cast<std::ptrdiff_t>(first),
               conditions.end());
}

// Adds what must hold for the read to pass `term`, phrased so that it is true in the current
// model. `cache` drops repeats within one path only.
void
ArraySolver::add_path_condition(const Access& access, const Node& term,
                                Conditions& conditions,
                                std::unordered_set<Node>& cache)
{
  bool log = d_logger.is_log_enabled(3);
  if (log) d_logger.log(3) << "path: " << term;
  NodeManager& nm = d_env.nm();
  Node condition;
  switch (term.kind())
  {
    case Kind::STORE:
      if (model_value(term[1]) != access.index_value())
      {
        condition = nm.mk_node(Kind::DISTINCT, {term[1], access.index()});
      }
      break;
    case Kind::ITE:
      condition =
          bool_value(term[0]) ? term[0] : nm.mk_node(Kind::NOT, {term[0]});
      break;
    case Kind::EQUAL: condition = term; break;
    default: break;
  }
  // Null for a store at the read's own index and for terms that pass the read on unconditionally.
  if (condition.is_null()) return;
  if (cache.insert(condition).second)
  {
    conditions.push_back(condition);
    if (log) d_logger.log(3) << "  cond: " << condition;
  }
  else if (log)
  {
    d_logger.log(3) << "  duplicate: " << condition;
  }
}

void
ArraySolver::send_lemma(const Conditions& conditions, const Node& conclusion)
{
  d_stats.lemma_size << static_cast<uint64_t>(conditions.size());
  // No premise means the conclusion holds outright, as for a read directly on a constant array.
  if (conditions.empty())
  {
    lemma(conclusion);
    return;
  }
  NodeManager& nm = d_env.nm();
  Node antecedent = node::utils::mk_nary(nm, Kind::AND, conditions);
  lemma(nm.mk_node(Kind::IMPLIES, {antecedent, conclusion}));
}

// The cache is keyed by the rewritten form, so lemmas built differently but rewriting to the same
// term count as one.
void
ArraySolver::lemma(const Node& term)
{
  // The engine rewrites and deduplicates again; it gets the lemma as built,
  // so its log shows the lemma before rewriting.
  if (!d_lemma_cache.insert(d_env.rewriter().rewrite(term)).second) return;
  // Counts only the lemmas for which the engine returns true.
  if (d_solver_state.lemma(term)) ++d_num_sent;
}

// Equal arrays agree at `index`: a = b implies a[index] = b[index]. check_values() calls it for an
// equality that is true in the model though its sides' values differ there.
void
ArraySolver::add_extensionality_lemma(const Node& equality, const Node& index)
{
  NodeManager& nm = d_env.nm();
  Node read0 = nm.mk_node(Kind::SELECT, {equality[0], index});
  Node read1 = nm.mk_node(Kind::SELECT, {equality[1], index});
  send_lemma({equality}, nm.mk_node(Kind::EQUAL, {read0, read1}));
}

}  // namespace vorx::array
