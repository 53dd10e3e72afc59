// LocalSearch: moves, descents and cone updates.
#include <algorithm>
#include <limits>
#include <sstream>

#include "bv/bitvector.h"
#include "ls/local_search.h"

namespace vorx::ls {

namespace {

template <class T>
std::string
text(const T& value)
{
  std::stringstream out;
  out << value;
  return out.str();
}

}  // namespace

// A limit of 0 means no limit; otherwise either counter reaching its limit is enough.
template <class VALUE>
bool
LocalSearch<VALUE>::limit_reached() const
{
  return (d_max_nprops != 0 && d_stats.num_props >= d_max_nprops)
         || (d_max_nupdates != 0 && d_stats.num_updates >= d_max_nupdates);
}

template <class VALUE>
void
LocalSearch<VALUE>::log_move_start() const
{
  std::string rule(64, '-');
  log_line(rule);
  log_line("*** move: " + std::to_string(d_stats.num_moves + 1));
  log_line(rule);
  log_line("    unsatisfied roots:");
  for (uint64_t id : d_roots_unsat.ids())
    log_line("      - " + get_node(id)->str());
  log_line("");
  log_line("    satisfied roots:");
  for (uint64_t id : d_roots)
  {
    if (!d_roots_unsat.contains(id)) log_line("      + " + get_node(id)->str());
  }
}

// Repeats descents from randomly drawn unsatisfied roots until one ends at an input, then sets
// that input and re-evaluates what depends on it. s_unknown covers both a finished move that
// leaves unsatisfied roots and a stop by a limit or by d_terminate. The root counters in d_stats
// are refreshed only after a finished move.
template <class VALUE>
int32_t
LocalSearch<VALUE>::move()
{
  util::Timer timer(d_stats.time_move);
  bool logging = d_logger->is_log_enabled(1);
  if (logging) log_move_start();
  if (d_roots_unsat.empty()) return s_sat;
  LocalSearchMove<VALUE> m;
  for (;;)
  {
    // Checked between descents, not within one, so the counters can end above their limits by the
    // steps of the last descent.
    if (limit_reached()) return s_unknown;
    if (d_terminate && d_terminate()) return s_unknown;
    Node<VALUE>* root =
        get_node(d_roots_unsat[d_rng.engine()() % d_roots_unsat.size()]);
    // No input can change a root that is the constant false, so the whole problem is
    // unsatisfiable; d_false_root keeps the root responsible.
    if (root->is_value_false())
    {
      d_false_root = root->id();
      return s_unsat;
    }
    if (logging)
    {
      log_line("");
      log_line(" ** select constraint: " + root->str());
    }
    m = select_move(root, d_true);
    // A descent counts at least one step, so that a limit ends even a run
    // of conflicts at the roots.
    d_stats.num_props += std::max<uint64_t>(m.d_nprops, 1);
    d_stats.num_updates += m.d_nupdates;
    // A null input marks a conflict. No assignment was set then, and the next draw may take
    // another root or path.
    if (m.d_input) break;
  }
  if (logging)
  {
    log_line("");
    log_line(" >> move");
    log_line("  | input: " + m.d_input->str());
    log_line("  | prev. assignment: " + text(m.d_input->assignment()));
    log_line("  | new   assignment: " + text(m.d_assignment));
    log_line("");
  }
  ++d_stats.num_moves;
  d_stats.num_updates += update_cone(m.d_input, m.d_assignment);
  d_stats.num_roots = d_roots.size();
  d_stats.num_roots_ineq = d_roots_ineq.size();
  d_stats.num_roots_unsat = d_roots_unsat.size();
  d_stats.num_roots_sat = d_roots.size() - d_roots_unsat.size();
  if (logging)
  {
    log_line("*** number of propagations: "
             + std::to_string(d_stats.num_props));
    log_line("*** number of updates: " + std::to_string(d_stats.num_updates));
    log_line("");
  }
  if (!d_roots_unsat.empty()) return s_unknown;
  if (logging) log_line(" all roots satisfied");
  return s_sat;
}

// An operand shows a dash when the essential operands were not computed for this step. With a
// single non-value operand the answer is known without a test: that operand is essential.
template <class VALUE>
void
LocalSearch<VALUE>::log_path(Node<VALUE>* node, const SelectedPath& path) const
{
  log_line("    *> select path: node[" + std::to_string(path.pos_x) + "]");
  uint32_t non_values = 0;
  for (uint32_t i = 0; i < node->arity(); ++i)
    non_values += !(*node)[i]->is_value();
  for (uint32_t i = 0; i < node->arity(); ++i)
  {
    std::string ess = "-";
    if (path.essentials_listed)
    {
      bool in = std::find(d_ess_inputs.begin(), d_ess_inputs.end(), i)
                != d_ess_inputs.end();
      ess = in ? "true" : "false";
    }
    else if (non_values == 1)
    {
      ess = i == path.pos_x ? "true" : "false";
    }
    log_line("          |- is_essential[" + std::to_string(i) + "]: " + ess);
  }
}

// Walks from root down to a leaf, turning the value t wanted of each node into one wanted of the
// chosen operand. It sets no assignment itself; the result names the leaf and its new value, or
// has a null input after a conflict. nprops counts the steps down, so a conflict at the root
// returns 0.
template <class VALUE>
LocalSearchMove<VALUE>
LocalSearch<VALUE>::select_move(Node<VALUE>* root, const VALUE& target)
{
  bool logging = d_logger->is_log_enabled(1);
  VALUE t = target;
  uint64_t nprops = 0;
  Node<VALUE>* cur = root;
  for (;;)
  {
    if (logging)
    {
      log_line("");
      log_line(" ** propagate:");
      log_line("    * node: " + cur->str() + (cur->is_root() ? " (root)" : ""));
    }
    if (cur->arity() == 0)
    {
      if (logging) log_line("    *> target value: " + text(t));
      return {nprops, 0, cur, t};
    }
    // With no operand free to change, select_path would have nothing to choose from, so the
    // descent has to stop before calling it.
    if (cur->is_value() || cur->all_value())
    {
      if (logging)
      {
        log_line("    *> target value: " + text(t));
        log_line("*** conflict");
      }
      return {nprops, 0, nullptr, VALUE()};
    }
    if (d_options.use_ineq_bounds) compute_bounds(cur);
    if (logging)
    {
      for (const std::string& line : cur->log()) log_line(line);
      log_line("    *> target value: " + text(t));
    }
    SelectedPath path = cur->select_path(t, d_ess_inputs);
    if (logging) log_path(cur, path);
    uint64_t pos = path.pos_x;
    bool inverse = false;
    // A forced path skips the draw and tries the inverse value at once. Otherwise the draw
    // decides, and a failed draw or test falls through to the consistent value.
    if (path.forced || d_rng.pick_with_prob(d_options.prob_pick_inv_value))
    {
      inverse = cur->is_invertible(t, pos, false);
    }
    if (inverse)
    {
      // Reads what is_invertible stored just above, so no other test on cur may come between the
      // two calls; the same holds for is_consistent and consistent_value.
      t = cur->inverse_value(t, pos);
      if (logging) log_line("    *> select inverse value: " + text(t));
      ++d_stats.num_props_inv;
    }
    else
    {
      if (!cur->is_consistent(t, pos))
      {
        ++d_stats.num_conflicts;
        if (logging) log_line("*** conflict");
        return {nprops, 0, nullptr, VALUE()};
      }
      t = cur->consistent_value(t, pos);
      if (logging) log_line("    *> select consistent value: " + text(t));
      ++d_stats.num_props_cons;
    }
    cur = (*cur)[pos];
    ++nprops;
  }
}

// Returns how many assignments were set or recomputed: 0 when node already holds value, otherwise
// node plus its cone.
template <class VALUE>
uint64_t
LocalSearch<VALUE>::update_cone(Node<VALUE>* node, const VALUE& value)
{
  util::Timer timer(d_stats.time_update_cone);
  bool logging = d_logger->is_log_enabled(1);
  if (logging)
  {
    log_line("*** update cone: " + node->str() + " with: " + text(value));
    log_line("");
  }
  if (node->assignment() == value) return 0;
  node->set_assignment(value);
  // Collect the upward cone once per node: a node is visited in this call
  // when its epoch mark is the current one.
  d_visited_epoch.resize(d_nodes.size(), 0);
  // Raising the epoch makes the older marks stale at once, so none has to be cleared: with d_epoch
  // at 8, a node marked 7 counts as unvisited.
  ++d_epoch;
  d_cone.clear();
  d_visit.clear();
  for (uint64_t p : d_parents[node->id()]) d_visit.push_back(get_node(p));
  while (!d_visit.empty())
  {
    Node<VALUE>* cur = d_visit.back();
    d_visit.pop_back();
    uint64_t& mark = d_visited_epoch[cur->id()];
    // A node reachable along several paths may be pushed more than once; only its first pop adds
    // it to the cone.
    if (mark == d_epoch) continue;
    mark = d_epoch;
    d_cone.push_back(cur);
    for (uint64_t p : d_parents[cur->id()]) d_visit.push_back(get_node(p));
  }
  // The loop below covers only the nodes above this one, so its own root status is updated here.
  if (node->is_root()) update_unsat_roots(node);
  // Operands must be evaluated before their parents: for p = ~a and q = a & p, evaluating q first
  // would use the old p.
  std::sort(d_cone.begin(), d_cone.end(), [](const auto* a, const auto* b) {
    return a->normalized_id() < b->normalized_id();
  });
  bool detail = d_logger->is_log_enabled(2);
  for (Node<VALUE>* cur : d_cone)
  {
    if (detail) d_logger->log(2) << "  node: " << cur->str();
    cur->evaluate();
    if (detail)
    {
      d_logger->log(2) << "      -> new assignment: " << cur->assignment();
      for (const std::string& line : cur->log()) d_logger->log(2) << line;
      d_logger->log(2) << "";
    }
    if (cur->is_root()) update_unsat_roots(cur);
  }
  return 1 + d_cone.size();
}

// The template definitions live in this source file, so other sources can link only against the
// instantiations named here.
template bool LocalSearch<BitVector>::limit_reached() const;
template void LocalSearch<BitVector>::log_move_start() const;
template int32_t LocalSearch<BitVector>::move();
template void LocalSearch<BitVector>::log_path(Node<BitVector>*,
                                               const SelectedPath&) const;
template LocalSearchMove<BitVector> LocalSearch<BitVector>::select_move(
    Node<BitVector>*, const BitVector&);
template uint64_t LocalSearch<BitVector>::update_cone(Node<BitVector>*,
                                                      const BitVector&);

}  // namespace vorx::ls
