// Abstraction refinement: wide multiplications, divisions, remainders (and,
// by option, additions, equalities, if-then-else terms and whole assertions)
// reach the bit-vector solver as applications of fresh functions; after each
// satisfiable check the model is compared with the real operators and lemmas
// are added until it agrees.
//   abstraction_module.cpp          construction, statistics
//   abstraction_module_process.cpp  term and assertion abstraction
//   abstraction_module_check.cpp    the refinement check
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "backtrack/unordered_set.h"
#include "backtrack/vector.h"
#include "node/kind.h"
#include "node/node.h"
#include "node/node_utils.h"
#include "solver/abstract/lemma_lists.h"
#include "solver/abstract/processed_assertions.h"
#include "type/type.h"

namespace vorx {

class Env;
class Rewriter;
class SolverState;
namespace util {
class HistogramStatistic;
class Logger;
class Statistics;
class TimerStatistic;
}  // namespace util

namespace abstract {

class AbstractionModuleTestAccess;

class AbstractionModule
{
 public:
  AbstractionModule(Env& env, SolverState& state);
  ~AbstractionModule();
  AbstractionModule(const AbstractionModule&) = delete;
  AbstractionModule& operator=(const AbstractionModule&) = delete;

  /** The assertion with its abstractable terms replaced; the engine
   * registers the result instead. */
  const Node& process(const Node& assertion, bool is_lemma);
  /** Whether `n` is an abstraction term made by `process`. */
  bool is_abstraction(const Node& n) const;
  /** Hands an abstraction term to the refinement check. */
  void register_abstraction(const Node& abstr);
  /** One refinement round after a satisfiable bit-vector check. */
  void check();

  bool is_processed_assertion(const Node& n) const;
  /** Requires is_processed_assertion(n). */
  const Node& get_original_assertion(const Node& n) const;
  /** Requires an abstraction for `term`. */
  const Node& get_abstraction(const Node& term) const;
  /** The processed assertion that the Boolean constant `n` stands for, or
   * the null node if `n` is no abstracted assertion. */
  Node abstracted_assertion(const Node& n) const;

 private:
  friend class AbstractionModuleTestAccess;

  struct Statistics
  {
    Statistics(util::Statistics& stats, const std::string& prefix);
    uint64_t& num_terms;
    uint64_t& num_checks;
    util::HistogramStatistic& terms;
    util::HistogramStatistic& lemmas;
    util::TimerStatistic& time_check;
  };

  bool abstract(const Node& n) const;
  const Node& abstr_uf(const Node& n);
  void add_abstraction(const Node& term, const Node& abstr);
  /** Adds the abstraction terms of a processed lemma of another solver
   * not walked before to d_lemma_abstractions. */
  void keep_lemma_abstractions(const Node& lemma);
  /** The abstraction constant of a processed client assertion. */
  Node abstract_assertion(const Node& processed, const Node& assertion);

  void check_term_abstraction(const Node& t);
  void check_term_abstraction_ite(const Node& t, const Node& term);
  void check_equality(const Node& t, const Node& term, const Node& x,
                      const Node& s, const Node& val_t);
  /** Queues the fallback lemma of a wrong operator term. */
  void queue_fallback(const Node& t, const Node& term, const Node& val_x,
                      const Node& val_s, const Node& val_t,
                      const Node& expected);
  bool check_assertion_abstractions();
  bool check_lemma(const AbstractionLemma* lemma, const Node& val_x,
                   const Node& val_s, const Node& val_t, const Node& x,
                   const Node& s, const Node& t);
  bool lemma_no_abstract(const Node& lemma, LemmaKind kind);
  void queue(const Node& term, const Node& lemma, LemmaKind kind);
  Node mk_fresh_const(const Type& type);
  bool bool_value(const Node& n);

  Env& d_env;
  util::Logger& d_logger;
  SolverState& d_solver_state;
  Rewriter& d_rewriter;
  backtrack::vector<Node> d_active_abstractions;
  /** Abstraction terms of lemmas: the lemmas hold for good, and so must
   * the refinement of their terms, also after the level on which the
   * engine registered them was popped. */
  std::vector<Node> d_lemma_abstractions;
  /** Every node walked for d_lemma_abstractions. */
  std::unordered_set<Node> d_lemma_nodes;
  /** The module's own lemmas, in both rewritten forms: they only tie
   * abstraction terms to their operands, and are not walked. */
  std::unordered_set<Node> d_own_lemmas;
  std::unordered_map<Node, Node> d_abstractions;
  std::unordered_map<Node, Node> d_abstractions_rev;
  node::utils::NodeMap d_abstraction_cache;
  ProcessedAssertions d_processed_assertions;
  std::unordered_map<node::Kind, std::unordered_map<Type, Node>> d_abstr_ufs;
  std::unordered_map<Node, Node> d_assertion_abstractions;
  std::unordered_map<Node, std::vector<Node>> d_fresh_consts;
  LemmaLists d_abstr_lemmas;
  std::unordered_map<Node, uint64_t> d_value_insts;
  std::unordered_map<Node, uint64_t> d_square_insts;
  backtrack::vector<Node> d_active_assertions;
  backtrack::unordered_set<Node> d_refined_assertions;
  std::vector<std::tuple<Node, Node, LemmaKind>> d_pending_lemmas;
  backtrack::unordered_set<Node> d_added_lemmas;
  bool d_added_lemma = false;
  /** A relevant abstraction disagreed with the model in this check. */
  bool d_found_wrong = false;
  uint64_t d_minimum_size;
  bool d_opt_eager_refine;
  uint64_t d_opt_value_inst_limit;
  bool d_opt_value_inst_only;
  bool d_opt_abstract_assertions;
  uint64_t d_opt_assertion_refinements;
  bool d_opt_inc_bitblast;
  Statistics d_stats;
};

}  // namespace abstract
}  // namespace vorx
