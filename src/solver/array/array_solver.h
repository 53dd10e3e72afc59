// The array theory solver: a lazy decision procedure that propagates reads
// and writes along store chains, if-then-else terms and true equalities in
// the current model, and refutes every inconsistency with a lemma.
//   array_solver.cpp         registration, the check, propagation
//   array_solver_lemmas.cpp  lemma schemas and path conditions
//   array_solver_value.cpp   model values of arrays, reads and equalities
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "backtrack/unordered_set.h"
#include "backtrack/vector.h"
#include "node/node.h"
#include "solver/array/array_parents.h"
#include "solver/solver.h"

namespace vorx {
class Env;
class SolverState;
namespace util {
class HistogramStatistic;
class Statistics;
class TimerStatistic;
}  // namespace util
}  // namespace vorx

namespace vorx::array {

class ArraySolver : public Solver
{
 public:
  /** A read (SELECT) or a write (STORE, an access of itself) under the
   * current model. */
  class Access
  {
   public:
    Access(const Node& access, const Node& index_value,
           const Node& element_value);

    const Node& get() const { return d_access; }
    const Node& index() const { return d_access[1]; }
    /** The read itself, or the stored element. */
    const Node& element() const;
    /** The read array, or the store itself. */
    const Node& array() const;
    const Node& index_value() const { return d_index_value; }
    /** Null for array elements, which compare as terms, not values. */
    const Node& element_value() const { return d_element_value; }
    uint64_t hash() const { return d_hash; }
    /** Accesses are keyed by their index value. */
    bool operator==(const Access& other) const
    {
      return d_index_value == other.d_index_value;
    }

   private:
    Node d_access;
    uint64_t d_hash;
    Node d_element_value;
    Node d_index_value;
  };

  struct HashAccess
  {
    size_t operator()(const Access& access) const { return access.hash(); }
  };

  using NodePair = std::pair<Node, Node>;
  /** An unordered pair: the sum of the hashes. */
  struct HashPair
  {
    size_t operator()(const NodePair& pair) const;
  };
  struct KeyEqualPair
  {
    bool operator()(const NodePair& a, const NodePair& b) const;
  };

  /** Index values to element values, by ascending node id; the first
   * insertion of an index wins. */
  using IndexValuePairs = std::map<Node, Node>;

  ArraySolver(Env& env, SolverState& state);
  ~ArraySolver() override;

  /** SELECT and STORE terms, and equalities over arrays. */
  static bool is_theory_leaf(const Node& term);

  /** Queues a lemma for every inconsistency of the current model; always
   * true, the engine judges the call by the pending lemmas. */
  bool check() override;
  /** The value of an array term (a store chain over a constant array in
   * one normal form, so equal arrays get the same node), of a read, or of
   * an equality over arrays. */
  Node value(const Node& term) override;
  /** Keeps reads and equalities; stores and other terms are ignored. */
  void register_term(const Node& term) override;

  /** Fills `pairs` with what the last check recorded for `array` and
   * returns the array value that holds at every other index. */
  Node get_index_value_pairs(const Node& array, IndexValuePairs& pairs);

  /** The parents recorded for an array term; for tests. */
  const std::vector<Node>& parents(const Node& array) const
  {
    return d_parents.get(array);
  }

 private:
  using AccessSet = std::unordered_set<Access, HashAccess>;
  using Conditions = std::vector<Node>;

  // Propagation.
  void check_access(const Node& term);
  void check_equality(const Node& equality);
  void compute_parents(const Node& equality);
  /** Pushes the parents of `array` that the access propagates up to. */
  void propagate_up(const Access& access, const Node& array,
                    std::vector<Node>& visit);
  Access make_access(const Node& term);
  /**
   * Registers what lies inside an array element: the engine does not look
   * into stores, and an element, compared as a term, is not walked by the
   * check unless an equality reaches it; its reads must still be checked.
   */
  void register_element(const Node& element);
  /** For array elements: the same term, or a true registered equality
   * between them; their values are compared after propagation. */
  bool is_equal(const Access& access, const Node& term);
  bool is_equal(const Access& access1, const Access& access2);
  /** Notes array elements that met without being found equal as terms:
   * `existing` is the access found at `target`, or null where the access
   * met a store at its index or a constant array. */
  void defer(const Node& target, const Access& access,
             const Access* existing);
  /**
   * Compares by value what propagation could only compare as terms: the
   * elements of the deferred meetings and the two sides of every true
   * equality over arrays whose values need more than their accesses. The
   * values are those of the accesses now complete; a difference gets the
   * lemma of the meeting, or for an equality the read of both sides at an
   * index where they differ.
   */
  void check_values();
  /** The model value, asked of the solver state once per term and check:
   * the model does not change while the check runs. */
  Node model_value(const Node& term);
  /** The model value during the check, the solver state's after it. */
  Node term_value(const Node& term);
  bool bool_value(const Node& term);

  // Lemmas.
  void add_congruence_lemma(const Node& array, const Access& access1,
                            const Access& access2);
  void add_access_store_lemma(const Access& access, const Node& store);
  void add_access_const_array_lemma(const Access& access,
                                    const Node& const_array);
  const NodePair& add_disequality_lemma(const Node& equality);
  void collect_path_conditions(const Access& access, const Node& target,
                               Conditions& conditions);
  void add_path_condition(const Access& access, const Node& term,
                          Conditions& conditions,
                          std::unordered_set<Node>& cache);
  /** IMPLIES(AND(conditions), conclusion), or the bare conclusion. */
  void send_lemma(const Conditions& conditions, const Node& conclusion);
  void lemma(const Node& term);
  /** The equality implies that its sides agree at `index` (a value). */
  void add_extensionality_lemma(const Node& equality, const Node& index);

  // Values.
  Node select_value(const Node& select);
  Node equality_value(const Node& equality);
  /** The canonical store chain over the pairs and the base. */
  Node normalize(IndexValuePairs& pairs, Node base);
  /** The pairs of the last check's accesses on `array`. */
  void insert_accesses(const Node& array, IndexValuePairs& pairs);
  /** The value of an array element, null while it is being computed. */
  Node element_value(const Node& element);
  /** The value of an application of an array-valued function: what the
   * function's value gives at the values of the arguments. */
  Node apply_value(const Node& apply);

  backtrack::vector<Node> d_selects;
  backtrack::vector<Node> d_equalities;
  std::unordered_map<Node, AccessSet> d_accesses;
  std::unordered_set<Node> d_checked;
  ArrayParents d_parents;
  backtrack::unordered_set<Node> d_parents_visited;
  struct Witness
  {
    NodePair reads;
    Node lemma;
  };
  std::unordered_map<Node, Witness> d_diseq_witnesses;
  /** The equalities whose witness lemma was sent on a level still open. */
  backtrack::unordered_set<Node> d_diseq_sent;
  /** The array elements whose inside is registered. */
  backtrack::unordered_set<Node> d_registered_elements;
  std::unordered_set<Node> d_lemma_cache;
  std::unordered_map<NodePair, bool, HashPair, KeyEqualPair>
      d_active_equalities;
  /** The array terms whose value is being computed: an array element read
   * back from one of them would need its own value. */
  std::unordered_set<Node> d_values_in_progress;
  /** The model values asked for by the current check. */
  std::unordered_map<Node, Node> d_model_values;
  struct Meeting
  {
    Node target;
    Access access;
    std::optional<Access> existing;
  };
  /** The meetings of array elements of the current check. */
  std::vector<Meeting> d_meetings;
  /** Whether the current check met an array element: only then do values
   * need more than the accesses. */
  bool d_nested = false;
  /** Whether check() runs: values then come from the current model and
   * the accesses alone. */
  bool d_in_check = false;
  /** Whether the current check met a constant array it cannot handle. */
  bool d_unsupported = false;
  /** The lemmas of the current check that the engine took as new. */
  uint64_t d_num_sent = 0;

  struct Statistics
  {
    explicit Statistics(util::Statistics& stats);
    uint64_t& num_checks;
    uint64_t& propagations;
    uint64_t& propagations_up;
    uint64_t& propagations_down;
    util::HistogramStatistic& lemma_size;
    util::TimerStatistic& time_check;
  } d_stats;
};

}  // namespace vorx::array
