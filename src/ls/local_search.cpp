/*
 * Stores the nodes of the search and keeps track of its roots and scopes. A node is added after
 * its children and is found again by its id, which is also its index in the node and parent lists.
 * Registering and popping roots keep the root list, the registration counts, the unsatisfied set
 * and the inequality map in step. Whether a root counts as unsatisfied is read from its assignment
 * at that moment, so the node must already be evaluated when it is registered.
 */
#include "ls/local_search.h"

#include <cassert>
#include <stdexcept>

#include "bv/bitvector.h"

namespace vorx::ls {

// Binds references to counters that live in the registry. The prefix is put before each name as it
// is, so any separator has to be part of it.
template <class VALUE>
LocalSearch<VALUE>::StatisticsInternal::StatisticsInternal(
    util::Statistics& stats, const std::string& prefix)
    : num_roots(stats.register_statistic<uint64_t>(prefix + "num_roots")),
      num_roots_ineq(
          stats.register_statistic<uint64_t>(prefix + "num_roots_ineq")),
      num_roots_sat(
          stats.register_statistic<uint64_t>(prefix + "num_roots_sat")),
      num_roots_unsat(
          stats.register_statistic<uint64_t>(prefix + "num_roots_unsat")),
      num_props(stats.register_statistic<uint64_t>(prefix + "num_props")),
      num_updates(stats.register_statistic<uint64_t>(prefix + "num_updates")),
      num_moves(stats.register_statistic<uint64_t>(prefix + "num_moves")),
      num_props_inv(
          stats.register_statistic<uint64_t>(prefix + "num_props_inv")),
      num_props_cons(
          stats.register_statistic<uint64_t>(prefix + "num_props_cons")),
      num_conflicts(
          stats.register_statistic<uint64_t>(prefix + "num_conflicts")),
      time_move(
          stats.register_statistic<util::TimerStatistic>(prefix + "time_move")),
      time_update_cone(stats.register_statistic<util::TimerStatistic>(
          prefix + "time_update_cone"))
{
}

// d_stats holds references into either the caller's registry or the engine's own. d_own_stats is
// declared before d_stats, so it already exists when they are bound; a caller's registry must
// outlive the engine.
template <class VALUE>
LocalSearch<VALUE>::LocalSearch(uint64_t max_nprops, uint64_t max_nupdates,
                                uint32_t seed, uint32_t log_level,
                                uint32_t verbosity,
                                const std::string& stats_prefix,
                                const std::string& log_prefix,
                                util::Statistics* stats)
    : d_rng(seed),
      d_logger(
          std::make_unique<util::Logger>(log_level, verbosity, log_prefix)),
      d_max_nprops(max_nprops),
      d_max_nupdates(max_nupdates),
      d_seed(seed),
      d_own_stats(stats ? nullptr : std::make_unique<util::Statistics>()),
      d_stats(stats ? *stats : *d_own_stats, stats_prefix)
{
}

template <class VALUE>
LocalSearch<VALUE>::~LocalSearch() = default;

// Copies the settings, so a later change to these two options reaches the nodes only after another
// call.
template <class VALUE>
void
LocalSearch<VALUE>::init()
{
  d_path_sel.path_sel_essential = d_options.path_sel_essential;
  d_path_sel.prob_pick_ess_input = d_options.prob_pick_ess_input;
}

template <class VALUE>
Node<VALUE>*
LocalSearch<VALUE>::get_node(uint64_t id) const
{
  // An unknown id throws std::out_of_range; the accessors that go through here inherit that.
  return d_nodes.at(id).get();
}

template <class VALUE>
const VALUE&
LocalSearch<VALUE>::get_assignment(uint64_t id) const
{
  return get_node(id)->assignment();
}

template <class VALUE>
void
LocalSearch<VALUE>::set_assignment(uint64_t id, const VALUE& value)
{
  get_node(id)->set_assignment(value);
}

template <class VALUE>
uint32_t
LocalSearch<VALUE>::get_arity(uint64_t id) const
{
  return get_node(id)->arity();
}

template <class VALUE>
uint64_t
LocalSearch<VALUE>::get_child(uint64_t id, uint32_t index) const
{
  return (*get_node(id))[index]->id();
}

template <class VALUE>
bool
LocalSearch<VALUE>::is_ineq_root(const Node<VALUE>* node) const
{
  return d_roots_ineq.count(node) > 0;
}

template <class VALUE>
const std::vector<uint64_t>&
LocalSearch<VALUE>::parents(uint64_t id) const
{
  return d_parents.at(id);
}

template <class VALUE>
uint64_t
LocalSearch<VALUE>::add_node(std::unique_ptr<Node<VALUE>> node)
{
  // Ids are indices into d_nodes, and d_parents grows by one entry with it, so the two lists must
  // stay the same length.
  uint64_t id = d_nodes.size();
  node->set_id(id);
  node->set_path_selection(&d_path_sel);
  for (uint32_t i = 0; i < node->arity(); ++i)
  {
    // The new id is the largest: a repeated child has it last already.
    std::vector<uint64_t>& ps = d_parents.at((*node)[i]->id());
    if (ps.empty() || ps.back() != id) ps.push_back(id);
  }
  d_nodes.push_back(std::move(node));
  d_parents.emplace_back();
  return id;
}

template <class VALUE>
void
LocalSearch<VALUE>::RootSet::insert(uint64_t id)
{
  // A failed emplace means the id is already in the set, which is then left unchanged.
  if (!d_pos.emplace(id, d_ids.size()).second) return;
  d_ids.push_back(id);
}

template <class VALUE>
void
LocalSearch<VALUE>::RootSet::erase(uint64_t id)
{
  auto it = d_pos.find(id);
  if (it == d_pos.end()) return;
  size_t i = it->second;
  // The last id fills the gap, so erasing takes constant time but changes the order: erasing 4
  // from [4, 7, 9] leaves [9, 7], with 9 now at position 0.
  d_pos.erase(it);
  uint64_t last = d_ids.back();
  d_ids.pop_back();
  // The erased id was itself the last one. Going on would write past the end and put it back into
  // d_pos.
  if (i == d_ids.size()) return;
  d_ids[i] = last;
  d_pos[last] = i;
}

// Brings the unsatisfied set in line with the root's current value; calling it again without a
// change of value does nothing.
template <class VALUE>
void
LocalSearch<VALUE>::update_unsat_roots(Node<VALUE>* root)
{
  uint64_t id = root->id();
  const VALUE& v = root->assignment();
  if (d_roots_unsat.contains(id))
  {
    if (v.is_true()) d_roots_unsat.erase(id);
  }
  else if (v.is_false())
  {
    d_roots_unsat.insert(id);
  }
}

template <class VALUE>
void
LocalSearch<VALUE>::register_root(uint64_t id, bool is_top_level)
{
  Node<VALUE>* root = get_node(id);
  if (is_top_level && !d_control.empty())
  {
    // Pop cuts the list from the back, so a root that must survive goes to the front. Each scope
    // mark moves up by one to still delimit the same roots: marks [2, 3] become [3, 4].
    d_roots.insert(d_roots.begin(), id);
    for (size_t& size : d_control) ++size;
  }
  else
  {
    d_roots.push_back(id);
  }
  root->set_is_root(true);
  // The same node may be registered several times; the count tells pop when the last registration
  // is gone.
  ++d_roots_cnt[id];
  // The stored flag is the value the inequality itself must have: a root a < b is stored with
  // true, while a root not (a < b) stores its child a < b with false.
  if (root->is_inequality())
  {
    d_roots_ineq.emplace(root, true);
  }
  else if (root->is_not() && (*root)[0]->is_inequality())
  {
    d_roots_ineq.emplace((*root)[0], false);
  }
  update_unsat_roots(root);
}

template <class VALUE>
void
LocalSearch<VALUE>::push()
{
  if (d_logger->is_log_enabled(1)) log_line("push");
  d_control.push_back(d_roots.size());
}

template <class VALUE>
void
LocalSearch<VALUE>::pop()
{
  if (d_logger->is_log_enabled(1)) log_line("pop");
  // A pop without an open scope changes nothing, and the roots stay.
  if (d_control.empty()) return;
  size_t size = d_control.back();
  d_control.pop_back();
  while (d_roots.size() > size)
  {
    uint64_t id = d_roots.back();
    d_roots.pop_back();
    auto it = d_roots_cnt.find(id);
    // Another registration of this node remains, perhaps in an outer scope, so it keeps its root
    // state.
    if (--it->second > 0) continue;
    d_roots_cnt.erase(it);
    Node<VALUE>* root = get_node(id);
    d_roots_unsat.erase(id);
    d_roots_ineq.erase(root);
    root->set_is_root(false);
    // The entry this root made for its negated inequality goes with it,
    // unless that inequality is a root of its own.
    if (root->is_not() && (*root)[0]->is_inequality())
    {
      Node<VALUE>* child = (*root)[0];
      auto entry = d_roots_ineq.find(child);
      if (entry != d_roots_ineq.end() && !entry->second
          && d_roots_cnt.count(child->id()) == 0)
      {
        d_roots_ineq.erase(entry);
      }
    }
  }
}

template <class VALUE>
void
LocalSearch<VALUE>::normalize_ids()
{
  // Post-order walks with an explicit stack; awaiting[id] while the node's
  // children are still being numbered.
  enum : uint8_t
  {
    UNSEEN,
    AWAITING,
    NUMBERED
  };
  std::vector<uint8_t> state(d_nodes.size(), UNSEEN);
  std::vector<Node<VALUE>*> stack;
  uint64_t counter = 0;
  auto walk = [&]() {
    while (!stack.empty())
    {
      Node<VALUE>* cur = stack.back();
      uint8_t& st = state[cur->id()];
      // The first visit leaves the node on the stack beneath its children, and the second numbers
      // it. A shared node can be stacked more than once; copies met after it was numbered are just
      // dropped. For and(x, x) this gives x number 0 and the and number 1.
      if (st == UNSEEN)
      {
        st = AWAITING;
        for (uint32_t i = 0; i < cur->arity(); ++i) stack.push_back((*cur)[i]);
        continue;
      }
      stack.pop_back();
      if (st == AWAITING)
      {
        cur->set_normalized_id(counter++);
        st = NUMBERED;
      }
    }
  };
  // All roots share one stack, so the last root in the list is walked first.
  for (uint64_t id : d_roots) stack.push_back(get_node(id));
  walk();
  // Nodes no root reaches (of popped assertions) are numbered after, so
  // that a cone through them still sees children before parents.
  for (uint64_t id = 0; id < d_nodes.size(); ++id)
  {
    if (state[id] != UNSEEN) continue;
    stack.push_back(get_node(id));
    walk();
  }
}

template <class VALUE>
void
LocalSearch<VALUE>::log_line(const std::string& text) const
{
  d_logger->log(1) << text;
}

// The member templates are defined in a source file, so they must be instantiated here for other
// files to link against them.
template class LocalSearch<BitVector>;

}  // namespace vorx::ls
