// Removes the constants that the assertions define (x = t), keeping every
// definition with the assertion it was taken from, per level.
//
//   variable_substitution.cpp               apply, process, the walks
//   variable_substitution_cycles.cpp        the two cycle checks
//   variable_substitution_normal_forms.cpp  assertions turned into
//                                           definitions: disequalities,
//                                           inequalities, concatenations,
//                                           linear equations
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "backtrack/backtrackable.h"
#include "backtrack/insertion_log.h"
#include "backtrack/unordered_map.h"
#include "backtrack/unordered_set.h"
#include "node/kind.h"
#include "preprocess/preprocessing_pass.h"

namespace vorx {
class BitVector;
class Rewriter;
}  // namespace vorx

namespace vorx::preprocess::pass {

/** The comparison that holds when the operands of `kind` are swapped;
 * BV_SLE for a kind that is no comparison. */
node::Kind get_subst_inv_ineq_kind(node::Kind kind);

class PassVariableSubstitution : public PreprocessingPass
{
 public:
  /** Candidates of one call, in creation order of their constants. */
  using CandidateMap = std::map<Node, Node>;

  PassVariableSubstitution(Env& env, backtrack::BacktrackManager* mgr);

  void apply(AssertionVector& assertions) override;
  /** The term with every definition in force applied, then rewritten. */
  Node process(const Node& term) override;
  /** The same, leaving `excluded` in place; a fresh cache. */
  Node process(const Node& term, const Node& excluded);

  /** Every definition in force: constant -> (the term that replaces it,
   * the assertion it was taken from, as it stood when committed). */
  using Substitutions = backtrack::unordered_map<Node, std::pair<Node, Node>>;

  const Substitutions& substitutions() const { return d_substitutions; }
  /** The assertion a definition was taken from; null for a constant
   * without definition. */
  Node substitution_assertion(const Node& var) const;

  /** Called when the terminator ended the loop over the window: records
   * the constants of the assertions this pass has not walked, so that a
   * later window does not take them for new. */
  void window_stopped(AssertionVector& assertions);

  /** The candidate rules: (constant, term), both null when none applies. */
  std::pair<Node, Node> find_substitution(const Node& assertion);
  /** Derived assertions of the normal forms; empty when none applies. */
  std::vector<Node> normalize_for_substitution(const Node& assertion);
  std::pair<Node, Node> normalize_substitution_bv_ineq(const Node& assertion);
  std::vector<Node> normalize_substitution_eq_bv_concat(const Node& assertion);
  std::pair<Node, Node> normalize_substitution_eq(const Node& assertion);

  /** Whether `var` occurs in `term`. */
  bool is_direct_cycle(const Node& var, const Node& term) const;
  /** Erases candidates until following terms through the map never leads
   * a candidate back to itself. */
  void remove_indirect_cycles(CandidateMap& candidates) const;
  /** Whether no constant reaches itself by following the terms of the
   * substitutions in force. */
  bool is_acyclic() const;

 private:
  /**
   * The memoised results of the plain process under the definitions in
   * force, as they stand at the current level. Push copies nothing: what a
   * level adds is logged and taken back by its pop; a level that empties
   * the results keeps the ones of the level below aside until its pop.
   */
  class Cache : public backtrack::Backtrackable
  {
   public:
    using Log = backtrack::InsertionLog<NodeMap>;

    explicit Cache(backtrack::BacktrackManager* mgr);
    void push() override;
    void pop() override;
    NodeMap& results() { return d_results; }
    /** Where the keys inserted into results() go, null when no pop will
     * need them (no open level). */
    Log* results_log() { return d_saved.empty() ? nullptr : &d_results_log; }
    void clear_results();

   private:
    /** What a push saves: the log length, and the results of the level
     * below once this level emptied them. */
    struct Saved
    {
      size_t results_log;
      std::unique_ptr<NodeMap> results_below;
    };

    NodeMap d_results;
    /** Keys inserted while a level is open. */
    Log d_results_log;
    std::vector<Saved> d_saved;
  };

  void find_vars(const Node& assertion, uint64_t index);
  /** Global index of the first assertion walked that holds `var`. */
  uint64_t first_seen(const Node& var) const;
  bool is_safe_to_substitute(const Node& var, uint64_t start) const;
  /** The substitution of a window after the first. */
  void substitute_later_window(AssertionVector& assertions);
  /** `inserted`, if not null, logs the keys new in `cache`, which holds
   * results for these excluded constants only. */
  Node substitute(const Node& term, const std::unordered_set<Node>& excluded,
                  const Substitutions& substitutions, NodeMap& cache,
                  Cache::Log* inserted);

  /** c * x + r == term with x a constant and c odd; the budget is shared
   * by every step of one decomposition. */
  bool extract_linear_term(const Node& term, BitVector& coeff, Node& var,
                           Node& rest, uint64_t& budget);

  Substitutions d_substitutions;
  /** Global index of a defining assertion -> the constant it defines. */
  backtrack::unordered_map<uint64_t, Node> d_index_to_var;
  /** Constant -> global index of the first assertion that contains it. */
  backtrack::unordered_map<Node, uint64_t> d_first_seen;
  backtrack::unordered_set<Node> d_visited;
  /** Global index of a defining assertion that keeps its constant -> the
   * form this pass last gave it. */
  backtrack::unordered_map<uint64_t, Node> d_carriers;
  /** Constants whose carrier another pass rewrote. */
  backtrack::unordered_set<Node> d_unkept;
  Cache d_cache;

  struct Statistics
  {
    Statistics(Env& env, const std::string& prefix);
    util::TimerStatistic& time_register;
    util::TimerStatistic& time_direct_cycle_check;
    util::TimerStatistic& time_remove_cycles;
    util::TimerStatistic& time_substitute;
    util::TimerStatistic& time_find_vars;
    util::TimerStatistic& time_find_substitution;
    uint64_t& num_substs;
    uint64_t& num_linear_eq;
    uint64_t& num_gauss_elim;
    uint64_t& num_bv_concat;
    uint64_t& num_ult;
    uint64_t& num_slt;
  } d_stats_subst;
};

}  // namespace vorx::preprocess::pass
