/*
 * Maps rule kinds to their names through a table that is indexed by the kind's number and
 * generated from the rule list macro.
 */
#include "rewrite/rewrite_rule_kind.h"

#include <array>

namespace vorx {

namespace {

constexpr std::array<std::string_view, s_num_rewrite_rule_kinds> s_names = {
#define VORX_RRK_NAME(name) #name,
    VORX_REWRITE_RULE_KINDS(VORX_RRK_NAME)
#undef VORX_RRK_NAME
};

// A change in the number of kinds stops the build until these values follow; the last of 274 kinds
// has number 273.
static_assert(s_num_rewrite_rule_kinds == 274);
static_assert(static_cast<std::size_t>(RewriteRuleKind::NORMALIZE_COMM) == 48);
static_assert(static_cast<std::size_t>(RewriteRuleKind::EXISTS_ELIM) == 273);

}  // namespace

std::string_view
rewrite_rule_kind_name(RewriteRuleKind kind)
{
  // A number past the table gives an empty view instead of an out-of-range read.
  const auto i = static_cast<std::size_t>(kind);
  return i < s_names.size() ? s_names[i] : std::string_view();
}

std::ostream&
operator<<(std::ostream& out, RewriteRuleKind kind)
{
  return out << rewrite_rule_kind_name(kind);
}

}  // namespace vorx
