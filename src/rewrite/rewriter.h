// Rewrites terms bottom-up at a fixed level, caching every result. This
// version walks and caches only: it applies no rules yet, so every term
// rewrites to itself.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "node/node.h"
#include "util/histogram_statistic.h"

namespace vorx {

class Env;
class NodeManager;

namespace util {
class Logger;
class Statistics;
}

class Rewriter
{
 public:
  /**
   * Registers its statistics in the environment under "rewriter::", or
   * under "rewriter::(id)::" for a non-empty identifier. Only stores the
   * environment and its logger, which may still be under construction.
   */
  Rewriter(Env& env, uint8_t level, const std::string& id = "");
  Rewriter(const Rewriter&) = delete;
  Rewriter& operator=(const Rewriter&) = delete;

  /**
   * The rewritten form of the node. The reference points into the cache and
   * stays valid until clear_cache(); callers that keep it copy it.
   */
  const Node& rewrite(const Node& node);

  void clear_cache();

  NodeManager& nm();
  uint8_t level() const { return d_level; }

 private:
  /** Rewrites one node whose children are in rewritten form. */
  Node _rewrite(const Node& node);

  struct Statistics
  {
    Statistics(util::Statistics& stats, const std::string& prefix);
    util::HistogramStatistic& rewrite;
    util::HistogramStatistic& eval;
    uint64_t& num_rewrites;
    uint64_t& num_evals;
  };

  Env& d_env;
  util::Logger& d_logger;
  uint8_t d_level;
  /** Node to its rewritten form; null while the form is not yet known. */
  std::unordered_map<Node, Node> d_cache;
  /** The rewrite cache itself, or d_eval_cache_own at rewrite level 0. */
  std::unordered_map<Node, Node>* d_eval_cache;
  std::unordered_map<Node, Node> d_eval_cache_own;
  Statistics d_stats;
};

}  // namespace vorx
