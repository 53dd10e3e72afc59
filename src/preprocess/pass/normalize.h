// Rewrites bit-vector arithmetic into a canonical form, in the first check
// of a context, when the bit-blasted circuit gets smaller: sums and products
// as coefficient maps, equations and comparisons with their common parts
// cancelled or shared, products distributed, and the sums of all assertions
// rebuilt as chains that share their common inner sums.
//
//   normalize.cpp               apply (the two passes and scoring), process
//   normalize_coefficients.cpp  coefficient maps of sums and products
//   normalize_rules.cpp         the rules for equations, comparisons and
//                               products
//   normalize_adders.cpp        adder chains
//   normalize_budget.h          the work budget of each pass
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "bv/bitvector.h"
#include "node/kind.h"
#include "preprocess/pass/normalize_budget.h"
#include "preprocess/preprocessing_pass.h"
#include "rewrite/rewriter.h"

namespace vorx::preprocess::pass {

class PassNormalize : public PreprocessingPass
{
 public:
  /**
   * A sum's or a product's leaves with their coefficients, in creation
   * order. A sum's coefficients are reduced modulo 2^w; a product's
   * exponents are exact 64-bit counts (saturating), since x^e is not
   * periodic in e modulo 2^w.
   */
  using CoeffMap = std::map<Node, BitVector>;
  /** A rule's result and whether the rule changed the term. */
  using RuleResult = std::pair<Node, bool>;

  /** Products with an exponent above this are left as they are. */
  static constexpr uint64_t s_max_exponent = 64;
  /** Each pass may spend this many units of work (NormalizeBudget) per
   * node of its input DAG, and at least the floor. */
  static constexpr uint64_t s_budget_factor = 8;
  static constexpr uint64_t s_budget_floor = 20000;

  PassNormalize(Env& env, backtrack::BacktrackManager* mgr);
  ~PassNormalize() override;

  void apply(AssertionVector& assertions) override;
  /** The normalised form of a term. */
  Node process(const Node& term) override;

  /** Units of work per input node, and at least, for later applies. */
  void set_budget(uint64_t factor, uint64_t floor)
  {
    d_budget_factor = factor;
    d_budget_floor = floor;
  }

  /* Coefficient maps. */

  /** Adds the leaves of the maximal `kind`-tree below `node` to `map`,
   * each with its number of paths from `node`. */
  void compute_coefficients(const Node& node, node::Kind kind,
                            CoeffMap& map) const;
  /** Folds the values of a sum's map into the constant part (returned),
   * and removes negations; `keep` puts the constant back into the map. */
  BitVector normalize_add(const Node& node, CoeffMap& map, bool keep_value,
                          bool expand_negated_sums) const;
  /** Folds the value factors of a product's map (returned). */
  BitVector normalize_mul(const Node& node, CoeffMap& map,
                          bool keep_value) const;
  /** Moves the negated terms of one side of a sum equation to the other. */
  void normalize_coefficients_eq_add(CoeffMap& map, CoeffMap& other,
                                     BitVector& value) const;
  /** Takes the part common to both maps out of them and answers it. */
  static CoeffMap compute_common_coefficients(CoeffMap& a, CoeffMap& b);
  static void remove_zero_coeffs(CoeffMap& map);
  /** The term a map stands for; null for an empty map. */
  Node mk_node(node::Kind kind, const CoeffMap& map) const;
  static Node mk_coeff_term(NodeManager& nm, const Node& term,
                            const BitVector& coeff);

  /* Rules. */

  RuleResult normalize_eq_add_mul(const Node& left, const Node& right);
  void normalize_coefficients_eq(const Node& left, const Node& right,
                                 CoeffMap& lcoeffs, CoeffMap& rcoeffs);
  std::pair<Node, Node> _normalize_eq_add(CoeffMap& lcoeffs, CoeffMap& rcoeffs,
                                          uint64_t width);
  std::pair<Node, Node> _normalize_eq_mul(CoeffMap& lcoeffs, CoeffMap& rcoeffs);
  RuleResult normalize_comm_assoc(node::Kind kind, const Node& a,
                                  const Node& b);
  std::pair<Node, Node> normalize_common(node::Kind kind, CoeffMap& lcoeffs,
                                         CoeffMap& rcoeffs);
  static Node get_top(const Node& node);
  Node rebuild_top(const Node& node, const Node& top, const Node& replacement);
  static Node distribute_mul(NodeManager& nm, const Node& a, const Node& b,
                             uint64_t depth);
  /** (x udiv d) * d = 0 as d = 0 or d > x; null when it does not match. */
  Node normalize_udiv_mul_zero(const Node& left, const Node& right);

  /* Adder chains. */

  void collect_adders(const std::vector<Node>& assertions,
                      std::map<Node, CoeffMap>& adders) const;
  void normalize_adders(const std::vector<Node>& assertions,
                        std::vector<Node>& normalized);

 private:
  /** The node's result over its operands' results. */
  Node process_node(const Node& node, bool& changed);
  /** Whether the product's exponents are small enough to expand. */
  static bool is_expandable(const CoeffMap& map);
  /** Starts the budget of a pass over the DAG of `terms`. */
  void start_budget(const std::vector<Node>& terms);
  void note_budget_stop(const char* pass);

  /** Results of the current apply; null while operands are pending. */
  NodeMap d_process_cache;
  Rewriter d_rewriter;
  bool d_enable_scoring = true;
  /** Charged by the const map operations too. */
  mutable NormalizeBudget d_budget;
  uint64_t d_budget_factor = s_budget_factor;
  uint64_t d_budget_floor = s_budget_floor;

  struct Statistics
  {
    explicit Statistics(Env& env);
    util::TimerStatistic& time_normalize_add;
    util::TimerStatistic& time_compute_coeff;
    util::TimerStatistic& time_adder_chains;
    util::TimerStatistic& time_score;
    uint64_t& num_normalizations;
    uint64_t& num_normalized_assertions;
    /** Passes that gave up on their budget, leaving their input as it was. */
    uint64_t& num_budget_stops;
  } d_stats_normalize;
};

}  // namespace vorx::preprocess::pass
