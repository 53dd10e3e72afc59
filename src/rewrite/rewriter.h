// The rewriter: turns a term into an equivalent, simpler term bottom-up at a
// fixed level, through an ordered rule list per node kind, and evaluates terms
// whose leaves are values.
//   rewriter.cpp           construction, walk, caches, nesting limit
//   rewriter_dispatch.cpp  the rule lists of every node kind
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

// The node kinds that have a dispatcher, with the dispatcher's name.
#define VORX_REWRITE_DISPATCHERS(X) \
  X(DISTINCT, rewrite_distinct) \
  X(EQUAL, rewrite_eq) \
  X(ITE, rewrite_ite) \
  X(AND, rewrite_and) \
  X(IMPLIES, rewrite_implies) \
  X(NOT, rewrite_not) \
  X(OR, rewrite_or) \
  X(XOR, rewrite_xor) \
  X(BV_ADD, rewrite_bv_add) \
  X(BV_AND, rewrite_bv_and) \
  X(BV_ASHR, rewrite_bv_ashr) \
  X(BV_COMP, rewrite_bv_comp) \
  X(BV_CONCAT, rewrite_bv_concat) \
  X(BV_DEC, rewrite_bv_dec) \
  X(BV_EXTRACT, rewrite_bv_extract) \
  X(BV_INC, rewrite_bv_inc) \
  X(BV_MUL, rewrite_bv_mul) \
  X(BV_NAND, rewrite_bv_nand) \
  X(BV_NEG, rewrite_bv_neg) \
  X(BV_NEGO, rewrite_bv_nego) \
  X(BV_NOR, rewrite_bv_nor) \
  X(BV_NOT, rewrite_bv_not) \
  X(BV_OR, rewrite_bv_or) \
  X(BV_REDAND, rewrite_bv_redand) \
  X(BV_REDOR, rewrite_bv_redor) \
  X(BV_REDXOR, rewrite_bv_redxor) \
  X(BV_REPEAT, rewrite_bv_repeat) \
  X(BV_ROL, rewrite_bv_rol) \
  X(BV_ROLI, rewrite_bv_roli) \
  X(BV_ROR, rewrite_bv_ror) \
  X(BV_RORI, rewrite_bv_rori) \
  X(BV_SADDO, rewrite_bv_saddo) \
  X(BV_SDIV, rewrite_bv_sdiv) \
  X(BV_SDIVO, rewrite_bv_sdivo) \
  X(BV_SGE, rewrite_bv_sge) \
  X(BV_SGT, rewrite_bv_sgt) \
  X(BV_SHL, rewrite_bv_shl) \
  X(BV_SHR, rewrite_bv_shr) \
  X(BV_SIGN_EXTEND, rewrite_bv_sign_extend) \
  X(BV_SLE, rewrite_bv_sle) \
  X(BV_SLT, rewrite_bv_slt) \
  X(BV_SMOD, rewrite_bv_smod) \
  X(BV_SMULO, rewrite_bv_smulo) \
  X(BV_SREM, rewrite_bv_srem) \
  X(BV_SSUBO, rewrite_bv_ssubo) \
  X(BV_SUB, rewrite_bv_sub) \
  X(BV_UADDO, rewrite_bv_uaddo) \
  X(BV_UDIV, rewrite_bv_udiv) \
  X(BV_UGE, rewrite_bv_uge) \
  X(BV_UGT, rewrite_bv_ugt) \
  X(BV_ULE, rewrite_bv_ule) \
  X(BV_ULT, rewrite_bv_ult) \
  X(BV_UMULO, rewrite_bv_umulo) \
  X(BV_UREM, rewrite_bv_urem) \
  X(BV_USUBO, rewrite_bv_usubo) \
  X(BV_XNOR, rewrite_bv_xnor) \
  X(BV_XOR, rewrite_bv_xor) \
  X(BV_ZERO_EXTEND, rewrite_bv_zero_extend) \
  X(FP_ABS, rewrite_fp_abs) \
  X(FP_ADD, rewrite_fp_add) \
  X(FP_DIV, rewrite_fp_div) \
  X(FP_EQUAL, rewrite_fp_equal) \
  X(FP_FMA, rewrite_fp_fma) \
  X(FP_FP, rewrite_fp_fp) \
  X(FP_GEQ, rewrite_fp_geq) \
  X(FP_GT, rewrite_fp_gt) \
  X(FP_IS_INF, rewrite_fp_is_inf) \
  X(FP_IS_NAN, rewrite_fp_is_nan) \
  X(FP_IS_NEG, rewrite_fp_is_neg) \
  X(FP_IS_NORMAL, rewrite_fp_is_normal) \
  X(FP_IS_POS, rewrite_fp_is_pos) \
  X(FP_IS_SUBNORMAL, rewrite_fp_is_subnormal) \
  X(FP_IS_ZERO, rewrite_fp_is_zero) \
  X(FP_LEQ, rewrite_fp_leq) \
  X(FP_LT, rewrite_fp_lt) \
  X(FP_MAX, rewrite_fp_max) \
  X(FP_MIN, rewrite_fp_min) \
  X(FP_MUL, rewrite_fp_mul) \
  X(FP_NEG, rewrite_fp_neg) \
  X(FP_REM, rewrite_fp_rem) \
  X(FP_RTI, rewrite_fp_rti) \
  X(FP_SQRT, rewrite_fp_sqrt) \
  X(FP_SUB, rewrite_fp_sub) \
  X(FP_TO_FP_FROM_BV, rewrite_fp_to_fp_from_bv) \
  X(FP_TO_FP_FROM_FP, rewrite_fp_to_fp_from_fp) \
  X(FP_TO_FP_FROM_SBV, rewrite_fp_to_fp_from_sbv) \
  X(FP_TO_FP_FROM_UBV, rewrite_fp_to_fp_from_ubv) \
  X(SELECT, rewrite_select) \
  X(STORE, rewrite_store) \
  X(EXISTS, rewrite_exists) \
  X(FORALL, rewrite_forall) \
  X(APPLY, rewrite_apply) \
  X(LAMBDA, rewrite_lambda)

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
  /** The nesting of rewriter-built nodes past which a node stays unrewritten. */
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
  const Node& mk_node(node::Kind kind,
                      std::span<const Node> children,
                      std::span<const uint64_t> indices = {});
  const Node& mk_node(node::Kind kind,
                      std::initializer_list<Node> children,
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
  VORX_REWRITE_DISPATCHERS(VORX_RW_DECL)
#undef VORX_RW_DECL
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
