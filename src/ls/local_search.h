// Propagation-based local search over a graph of operator nodes. Roots are
// 1-bit nodes that must be 1; a move descends from an unsatisfied root to one
// input, choosing a child and a value for it at every node, assigns the input
// and re-evaluates the input's upward cone.
//   local_search.cpp       construction, nodes, roots and scopes, ids
//   local_search_move.cpp  moves, descents and cone updates
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ls/node.h"
#include "util/logger.h"
#include "util/rng.h"
#include "util/statistics.h"

namespace vorx::ls {

/** The result of one descent. */
template <class VALUE>
struct LocalSearchMove
{
  uint64_t d_nprops = 0;
  uint64_t d_nupdates = 0;
  /** The input reached; null after a conflict. */
  Node<VALUE>* d_input = nullptr;
  VALUE d_assignment;
};

template <class VALUE>
class LocalSearch
{
 public:
  /** The answers of move, as the public results number them. */
  static constexpr int32_t s_sat = 10;
  static constexpr int32_t s_unsat = 20;
  static constexpr int32_t s_unknown = 0;

  struct Options
  {
    bool path_sel_essential = true;
    bool use_ineq_bounds = false;
    bool use_opt_lt_concat_sext = false;
    uint32_t prob_pick_inv_value = 990;
    uint32_t prob_pick_ess_input = 990;
  };

  /**
   * Limits of 0 mean none. Statistics are registered under stats_prefix in
   * `stats`, or in a registry of the engine's own when it is null.
   */
  LocalSearch(uint64_t max_nprops, uint64_t max_nupdates, uint32_t seed,
              uint32_t log_level, uint32_t verbosity,
              const std::string& stats_prefix, const std::string& log_prefix,
              util::Statistics* stats = nullptr);
  virtual ~LocalSearch();
  LocalSearch(const LocalSearch&) = delete;
  LocalSearch& operator=(const LocalSearch&) = delete;

  /** Takes the path-selection settings from the options; the engine's
   *  nodes read them from there. */
  void init();
  void set_max_nprops(uint64_t n) { d_max_nprops = n; }
  void set_max_nupdates(uint64_t n) { d_max_nupdates = n; }
  /** Polled between the descents of a move, which answers unknown once it
   *  says stop. */
  void set_terminate(std::function<bool()> terminate)
  {
    d_terminate = std::move(terminate);
  }

  uint64_t num_moves() const { return d_stats.num_moves; }
  uint64_t num_props() const { return d_stats.num_props; }
  uint64_t num_updates() const { return d_stats.num_updates; }
  uint64_t get_num_roots() const { return d_roots.size(); }
  uint64_t get_num_roots_unsat() const { return d_roots_unsat.size(); }
  uint64_t get_num_roots_sat() const
  {
    return get_num_roots() - get_num_roots_unsat();
  }
  bool all_roots_sat() const { return d_roots_unsat.empty(); }
  uint64_t get_false_root() const { return d_false_root; }
  /** The root ids in list order, once per registration. */
  const std::vector<uint64_t>& roots() const { return d_roots; }
  /** The ids of the roots whose value is 0, each once. */
  const std::vector<uint64_t>& unsat_roots() const
  {
    return d_roots_unsat.ids();
  }
  uint64_t num_nodes() const { return d_nodes.size(); }

  Node<VALUE>* get_node(uint64_t id) const;
  const VALUE& get_assignment(uint64_t id) const;
  /** Sets the value alone: no cone update, no root update. */
  void set_assignment(uint64_t id, const VALUE& value);
  bool is_leaf_node(const Node<VALUE>* node) const
  {
    return node->arity() == 0;
  }
  uint32_t get_arity(uint64_t id) const;
  uint64_t get_child(uint64_t id, uint32_t index) const;
  bool is_ineq_root(const Node<VALUE>* node) const;
  /** The parents of a node, each once. */
  const std::vector<uint64_t>& parents(uint64_t id) const;

  /** A top-level root registered in an open scope survives every pop. */
  void register_root(uint64_t id, bool is_top_level);
  void push();
  void pop();

  /**
   * Descends from random unsatisfied roots until one descent reaches an
   * input, which is then assigned: s_sat once every root holds, s_unsat for
   * a root that is the constant false, s_unknown otherwise, also at a limit
   * or when asked to stop.
   */
  int32_t move();

  virtual void normalize() {}
  /** The bounds of the node's children, from the satisfied inequality
   *  roots above them. */
  virtual void compute_bounds(Node<VALUE>* node) = 0;

  Options d_options;

 protected:
  /** Takes ownership of a new node (its id is the store's size) and makes
   *  it a parent of its children. */
  uint64_t add_node(std::unique_ptr<Node<VALUE>> node);
  /** Renumbers the normalized ids in post-order from the roots, then from
   *  every node not yet numbered in id order: children below parents, also
   *  below the nodes of popped roots, which a later root may reach again. */
  void normalize_ids();
  void log_line(const std::string& text) const;

  RNG d_rng;
  PathSelectionSettings d_path_sel;
  std::vector<std::unique_ptr<Node<VALUE>>> d_nodes;
  std::vector<std::vector<uint64_t>> d_parents;
  std::vector<uint64_t> d_roots;
  std::unordered_map<uint64_t, uint64_t> d_roots_cnt;
  std::vector<size_t> d_control;
  /** Inequality nodes with the polarity a root requires of them. */
  std::unordered_map<const Node<VALUE>*, bool> d_roots_ineq;
  VALUE d_true;
  std::unique_ptr<util::Logger> d_logger;

 private:
  /** Unsatisfied roots as an indexable set: a random pick is one draw. */
  class RootSet
  {
   public:
    bool contains(uint64_t id) const { return d_pos.count(id) > 0; }
    void insert(uint64_t id);
    void erase(uint64_t id);
    size_t size() const { return d_ids.size(); }
    bool empty() const { return d_ids.empty(); }
    uint64_t operator[](size_t i) const { return d_ids[i]; }
    const std::vector<uint64_t>& ids() const { return d_ids; }

   private:
    std::vector<uint64_t> d_ids;
    std::unordered_map<uint64_t, size_t> d_pos;
  };

  LocalSearchMove<VALUE> select_move(Node<VALUE>* root, const VALUE& t);
  uint64_t update_cone(Node<VALUE>* node, const VALUE& value);
  void update_unsat_roots(Node<VALUE>* root);
  bool limit_reached() const;
  void log_move_start() const;
  void log_path(Node<VALUE>* node, const SelectedPath& path) const;

  struct StatisticsInternal
  {
    StatisticsInternal(util::Statistics& stats, const std::string& prefix);
    uint64_t& num_roots;
    uint64_t& num_roots_ineq;
    uint64_t& num_roots_sat;
    uint64_t& num_roots_unsat;
    uint64_t& num_props;
    uint64_t& num_updates;
    uint64_t& num_moves;
    uint64_t& num_props_inv;
    uint64_t& num_props_cons;
    uint64_t& num_conflicts;
    util::TimerStatistic& time_move;
    util::TimerStatistic& time_update_cone;
  };

  uint64_t d_max_nprops;
  uint64_t d_max_nupdates;
  uint32_t d_seed;
  uint64_t d_false_root = 0;
  RootSet d_roots_unsat;
  std::function<bool()> d_terminate;
  std::unique_ptr<util::Statistics> d_own_stats;
  StatisticsInternal d_stats;
  /** Scratch of the descents and cone updates, kept across calls. */
  std::vector<uint64_t> d_ess_inputs;
  std::vector<Node<VALUE>*> d_cone;
  std::vector<Node<VALUE>*> d_visit;
  std::vector<uint64_t> d_visited_epoch;
  uint64_t d_epoch = 0;
};

}  // namespace vorx::ls
