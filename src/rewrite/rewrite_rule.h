// The form of a rewrite rule: one class per rule kind with a static _apply
// that returns the rewritten node, or the given node when it does not match.
#pragma once

#include <cstdint>

#include "node/node.h"
#include "rewrite/rewrite_rule_kind.h"

namespace vorx {

class Rewriter;

template <RewriteRuleKind K>
class RewriteRule
{
 public:
  static constexpr RewriteRuleKind s_kind = K;
  static Node _apply(Rewriter& rw, const Node& node);
};

namespace rewrite {

using RuleFun = Node (*)(Rewriter&, const Node&);

/** One entry of a kind's rule list: the rule and the levels it runs at. */
struct RuleEntry
{
  RewriteRuleKind kind;
  RuleFun apply;
  uint8_t min_level;
  uint8_t max_level;

  constexpr bool enabled(uint8_t level) const
  {
    return min_level <= level && level <= max_level;
  }
  /** Whether the rule is one of the eliminations that run at every level. */
  constexpr bool all_levels() const { return min_level == 0; }
};

}  // namespace rewrite
}  // namespace vorx

/**
 * The head of the rule of kind `name`, used inside namespace vorx: followed by
 * ';' it declares the rule, followed by a body it defines it.
 */
#define VORX_RULE(name)                            \
  template <>                                      \
  Node RewriteRule<RewriteRuleKind::name>::_apply( \
      [[maybe_unused]] Rewriter& rw, [[maybe_unused]] const Node& node)
