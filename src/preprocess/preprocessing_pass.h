// The base of every preprocessing pass: its id and name, its apply timer,
// the assertions it has processed in the current preprocessing call, and
// the substitution helpers the passes share.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "backtrack/unordered_map.h"
#include "node/node.h"
#include "node/node_utils.h"

namespace vorx {
class Env;
namespace backtrack {
class BacktrackManager;
}
namespace util {
class Logger;
class TimerStatistic;
}  // namespace util
}  // namespace vorx

namespace vorx::preprocess {

class AssertionVector;

class PreprocessingPass
{
 public:
  using NodeMap = node::utils::NodeMap;
  using BacktrackNodeMap = backtrack::unordered_map<Node, Node>;

  /** The manager is not used here; passes register their backtrackable
   * state on it. */
  PreprocessingPass(Env& env, backtrack::BacktrackManager* mgr, const char* id,
                    const char* name);
  virtual ~PreprocessingPass() = default;
  PreprocessingPass(const PreprocessingPass&) = delete;
  PreprocessingPass& operator=(const PreprocessingPass&) = delete;

  /** The pass's work on one window. */
  virtual void apply(AssertionVector& assertions) = 0;
  /** The pass's work on a single term; here the term itself. */
  virtual Node process(const Node& term) { return term; }

  bool processed(const Node& assertion) const
  {
    return d_processed.contains(assertion);
  }
  /** Whether the assertion was new to the processed set; it is in it after. */
  bool cache_assertion(const Node& assertion)
  {
    return d_processed.insert(assertion).second;
  }
  /** Called by the preprocessor at the end of every call with work. */
  void clear_cache() { d_processed.clear(); }

  const std::string& id() const { return d_id; }
  const std::string& name() const { return d_name; }
  const util::TimerStatistic& time_apply() const { return d_stats.time_apply; }

  /** For every node of the term not yet visited, counts one parent for
   * each of its children; the term itself gets an entry. */
  static void count_parents(const Node& term,
                            std::unordered_map<Node, uint64_t>& parents,
                            std::unordered_set<Node>& visited);

 protected:
  /** Replaces every key and substitutes the mapped terms again (they must
   * not lead back to their key); the cache is the caller's. */
  Node substitute(const Node& term, const NodeMap& substitutions,
                  NodeMap& cache);
  /**
   * Replaces every key by its mapped term as it is, not substituted again.
   * Answers the result and the number of nodes replaced in this call: nodes
   * whose results were already in the cache are not counted again.
   */
  std::pair<Node, uint64_t> substitute_once(
      const Node& term, const BacktrackNodeMap& substitutions, NodeMap& cache);

  /** The entry of `key`; a missing one is a broken invariant of the
   * calling pass and raises vorx::Error. */
  static const Node& lookup(const NodeMap& map, const Node& key);

  Env& d_env;
  util::Logger& d_logger;

  struct Statistics
  {
    Statistics(Env& env, const std::string& name);
    util::TimerStatistic& time_apply;
  } d_stats;

 private:
  std::string d_id;
  std::string d_name;
  std::unordered_set<Node> d_processed;
};

}  // namespace vorx::preprocess
