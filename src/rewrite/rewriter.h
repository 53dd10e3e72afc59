// The rewriter: turns a term into an equivalent, simpler term bottom-up at a
// fixed level, through an ordered rule list per node kind, and evaluates terms
// whose leaves are values.
//   rewriter.cpp           construction, walk, caches, nesting limit
//   rewriter_dispatch.h    the dispatch table: every kind's rule list
//   rewriter_dispatch.cpp  the dispatchers and rule lists made from it
//   rewriter_matchers.cpp  node matchers shared by the rules
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "node/kind.h"
#include "node/node.h"
#include "rewrite/rewrite_rule_kind.h"
#include "rewrite/rewriter_dispatch.h"

namespace vorx {

class Env;
class NodeManager;
class RewriterTestAccess;

namespace util {
class HistogramStatistic;
class Logger;
}  // namespace util

namespace rewrite {
struct RuleEntry;
}

class Rewriter
{
 public:
  /** The nesting of rewriter-built nodes past which a node stays unrewritten.
   */
  static constexpr uint64_t s_max_depth = 4095;

  /**
   * Registers the statistics under "rewriter::", or "rewriter::(<id>)::"
   * when `id` is not empty.
   */
  Rewriter(Env& env, uint8_t level = 2, const std::string& id = "");
  Rewriter(const Rewriter&) = delete;
  Rewriter& operator=(const Rewriter&) = delete;

  /**
   * The rewritten form of `node`. The reference points into the cache and
   * stays valid until clear_cache(); callers that keep it copy it.
   */
  const Node& rewrite(const Node& node);

  /**
   * Builds the node with the node manager and rewrites it; rules build their
   * results through this, so every result is rewritten again.
   */
  const Node& mk_node(node::Kind kind, std::span<const Node> children,
                      std::span<const uint64_t> indices = {});
  const Node& mk_node(node::Kind kind, std::initializer_list<Node> children,
                      std::initializer_list<uint64_t> indices = {})
  {
    return mk_node(kind,
                   std::span<const Node>(children.begin(), children.size()),
                   std::span<const uint64_t>(indices.begin(), indices.size()));
  }

  /** Evaluates `node` bottom-up; subterms over values become values. */
  Node eval(const Node& node);

  NodeManager& nm() { return d_nm; }
  uint8_t level() const { return d_level; }

  /** Drops every cached rewrite and evaluation result. */
  void clear_cache();

  // Node matchers. Out nodes are written only when the matcher answers true.

  /** The rewritten negation of `node` (NOT for Booleans, else BV_NOT). */
  const Node& invert_node(const Node& node);
  Node invert_node_if(bool cond, const Node& node);
  bool is_or(const Node& node, Node& a, Node& b);
  bool is_bv_or(const Node& node, Node& a, Node& b);
  bool is_xor(const Node& node, Node& a, Node& b);
  bool is_xnor(const Node& node, Node& a, Node& b);
  bool is_bv_xnor(const Node& node, Node& a, Node& b);
  bool is_bv_neg(const Node& node, Node& a);
  bool is_bv_sub(const Node& node, Node& a, Node& b);

 private:
  friend class RewriterTestAccess;

  struct Statistics
  {
    Statistics(Env& env, const std::string& prefix);
    util::HistogramStatistic& rewrite;
    util::HistogramStatistic& eval;
    uint64_t& num_rewrites;
    uint64_t& num_evals;
  };

  using NodeMap = std::unordered_map<Node, Node>;

  /** Rewrites one node whose children are already rewritten. */
  const Node& _rewrite(const Node& node);
  /** Evaluates one node whose children are already evaluated. */
  const Node& _eval(const Node& node);
  Node normalize_commutative(const Node& node);
  /** The node over the cached images of its children in `map`. */
  Node rebuild(const Node& node, const NodeMap& map);
  /**
   * Maps every node of the cone of `root` without an entry in `cache`,
   * children first: a leaf to itself, any other node to `step(node,
   * rebuilt)`, where `rebuilt` is the node over its children's images.
   */
  template <class Step>
  void walk(const Node& root, NodeMap& cache, Step&& step);

  /** The rule list of a kind, in the order in which rules are tried. */
  static std::span<const rewrite::RuleEntry> rules(node::Kind kind);
  /** The evaluation rule of a kind; null for a kind that has none. */
  static const rewrite::RuleEntry* eval_rule(node::Kind kind);
  /** Applies the first rule of `list` enabled at this level that changes it. */
  Node apply_rules(const Node& node, std::span<const rewrite::RuleEntry> list);
  Node dispatch(const Node& node);
#define VORX_RW_DECL(kind, name) Node name(const Node& node);
#define VORX_RW_SKIP(...)
  VORX_REWRITE_DISPATCH(VORX_RW_DECL, VORX_RW_SKIP, VORX_RW_SKIP)
#undef VORX_RW_DECL
#undef VORX_RW_SKIP
  void count_rewrite(RewriteRuleKind kind);

  // Repairs of the nesting limit: a node cut by the limit is never kept as
  // final; once the outermost call is done, every result stored after the
  // cut is passed through the all-level eliminations.
  void repair_cut(const Node& root);
  /** Ends an outermost rewrite or mk_node call. */
  void finish(const Node& root);
  /** Restores a consistent state after a rule threw out of an outer call. */
  void recover();
  Node eliminate(const Node& node);
  const Node& eliminate_node(const Node& node);

  Env& d_env;
  NodeManager& d_nm;
  util::Logger& d_logger;
  uint8_t d_level;
  NodeMap d_cache;
  NodeMap d_eval_cache;
  uint64_t d_depth = 0;
  uint64_t d_max_depth = s_max_depth;
  // Nodes cut by the nesting limit so far: a rule cycle or unbounded growth
  // shows up here.
  uint64_t d_num_cut = 0;
  Statistics d_stats;

  // Whether an outermost rewrite or mk_node call is running.
  bool d_active = false;
  bool d_cut = false;
  bool d_elim_mode = false;
  std::vector<Node> d_cut_nodes;
  std::vector<Node> d_after_cut;
  NodeMap d_elim_cache;
};

}  // namespace vorx
