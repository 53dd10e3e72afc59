// The dispatchers, rule lists and evaluation rules, all made from the table
// of rewriter_dispatch.h.
#include <array>
#include <cstddef>

#include "rewrite/rewrite_rule.h"
#include "rewrite/rewriter.h"
#include "rewrite/rewrites_bool.h"
#include "rewrite/rewrites_bv_arith.h"
#include "rewrite/rewrites_bv_bitwise.h"
#include "rewrite/rewrites_bv_compare.h"
#include "rewrite/rewrites_bv_concat.h"
#include "rewrite/rewrites_bv_derived.h"
#include "rewrite/rewrites_bv_elim.h"
#include "rewrite/rewrites_bv_norm.h"
#include "rewrite/rewrites_bv_shift.h"
#include "rewrite/rewrites_core.h"
#include "rewrite/rewrites_equal.h"
#include "rewrite/rewrites_eval.h"
#include "rewrite/rewrites_fp.h"
#include "rewrite/rewrites_fp_eval.h"
#include "rewrite/rewrites_ite.h"

namespace vorx {

using node::Kind;
using rewrite::RuleEntry;

namespace {

// One slot per row of the kind table, so a kind's number directly indexes the arrays sized by
// this.
constexpr size_t s_num_kinds = node::s_info.rows.size();

constexpr size_t
idx(Kind kind)
{
  return static_cast<size_t>(kind);
}

template <RewriteRuleKind K>
constexpr RuleEntry
rule(uint8_t min_level, uint8_t max_level)
{
  return RuleEntry{K, &RewriteRule<K>::_apply, min_level, max_level};
}

/** One row of the table: a kind's head, its evaluation rule or a rule. */
struct Row
{
  enum class Tag : uint8_t
  {
    KIND,
    EVAL,
    RULE,
  };
  Tag tag;
  // Meaningful only in a KIND row. EVAL and RULE rows belong to the closest KIND row above them,
  // so the loops that need the kind carry it along, and moving a row in the table can change its
  // owner.
  Kind kind;
  RuleEntry rule;
};

// Each of these names expands to two arguments, the lowest and the highest level. A FROM2 rule is
// skipped at level 1 and runs at 2 and 3; an AT1 rule no longer runs at level 2. A minimum of 0
// also makes the rule an elimination, which is what elimination mode selects.
#define VORX_LEVELS_ALL 0, 3
#define VORX_LEVELS_FROM1 1, 3
#define VORX_LEVELS_FROM2 2, 3
#define VORX_LEVELS_AT1 1, 1
#define VORX_LEVELS_AT3 3, 3
#define VORX_ROW_KIND(kind, name) Row{Row::Tag::KIND, Kind::kind, {}},
// The minimum of 0 does not make the kind an eliminated one, because evaluation rules go into
// s_eval and not into the rule lists.
#define VORX_ROW_EVAL(name) \
  Row{Row::Tag::EVAL, Kind::NULL_NODE, rule<RewriteRuleKind::name>(0, 3)},
#define VORX_ROW_RULE(levels, name)    \
  Row{Row::Tag::RULE, Kind::NULL_NODE, \
      rule<RewriteRuleKind::name>(VORX_LEVELS_##levels)},
constexpr Row s_rows[] = {
    VORX_REWRITE_DISPATCH(VORX_ROW_KIND, VORX_ROW_EVAL, VORX_ROW_RULE)};
#undef VORX_ROW_KIND
#undef VORX_ROW_EVAL
#undef VORX_ROW_RULE
#undef VORX_LEVELS_ALL
#undef VORX_LEVELS_FROM1
#undef VORX_LEVELS_FROM2
#undef VORX_LEVELS_AT1
#undef VORX_LEVELS_AT3

// Rules placed before the first KIND row would be credited to NULL_NODE.
static_assert(s_rows[0].tag == Row::Tag::KIND,
              "the table starts with the row of a kind");

// The array below needs its size as a constant, hence a separate counting pass.
constexpr size_t s_num_rules = [] {
  size_t n = 0;
  for (const Row& row : s_rows) n += row.tag == Row::Tag::RULE;
  return n;
}();

// Every kind's rules stand next to each other, in table order, so a kind's
// list is one slice of this array.
constexpr std::array<RuleEntry, s_num_rules> s_rule_entries = [] {
  std::array<RuleEntry, s_num_rules> entries{};
  size_t n = 0;
  for (const Row& row : s_rows)
  {
    if (row.tag == Row::Tag::RULE) entries[n++] = row.rule;
  }
  return entries;
}();

struct Slice
{
  size_t begin = 0;
  size_t size = 0;
};

constexpr std::array<Slice, s_num_kinds> s_slices = [] {
  std::array<Slice, s_num_kinds> slices{};
  size_t n = 0;
  Kind kind = Kind::NULL_NODE;
  for (const Row& row : s_rows)
  {
    if (row.tag == Row::Tag::KIND)
    {
      kind = row.kind;
      // The n rules counted so far belong to earlier kinds, so this list starts at n. A first kind
      // with two rules and a second with three get the slices {0, 2} and {2, 3}; a kind without a
      // row keeps {0, 0}, an empty list.
      slices[idx(kind)].begin = n;
    }
    else if (row.tag == Row::Tag::RULE)
    {
      ++slices[idx(kind)].size;
      ++n;
    }
  }
  return slices;
}();

// A kind without an evaluation rule keeps a null `apply`.
constexpr std::array<RuleEntry, s_num_kinds> s_eval = [] {
  std::array<RuleEntry, s_num_kinds> eval{};
  Kind kind = Kind::NULL_NODE;
  for (const Row& row : s_rows)
  {
    if (row.tag == Row::Tag::KIND) kind = row.kind;
    if (row.tag == Row::Tag::EVAL) eval[idx(kind)] = row.rule;
  }
  return eval;
}();

// Counts evaluation rows per kind, since s_eval has one slot for each and a second row would
// silently replace the first.
constexpr bool
one_eval_per_kind()
{
  std::array<size_t, s_num_kinds> count{};
  Kind kind = Kind::NULL_NODE;
  for (const Row& row : s_rows)
  {
    if (row.tag == Row::Tag::KIND) kind = row.kind;
    if (row.tag == Row::Tag::EVAL && ++count[idx(kind)] > 1) return false;
  }
  return true;
}
static_assert(one_eval_per_kind(), "a kind has at most one evaluation rule");

// The kind table marks the kinds that rewriting replaces at every level; its
// consumers rely on that, so the mark must match the rule lists.
constexpr bool
eliminations_match_kind_table()
{
  // Kinds without rules are checked too: their empty slice leaves all_levels false, so the kind
  // table must not mark them.
  for (size_t k = 0; k < s_num_kinds; ++k)
  {
    bool all_levels = false;
    for (size_t i = 0; i < s_slices[k].size; ++i)
    {
      all_levels |= s_rule_entries[s_slices[k].begin + i].all_levels();
    }
    if (all_levels != node::s_info.rows[k].is_eliminated()) return false;
  }
  return true;
}
static_assert(eliminations_match_kind_table(),
              "a kind's elimination mark differs from its rule list");

}  // namespace

std::span<const RuleEntry>
Rewriter::rules(Kind kind)
{
  const Slice& slice = s_slices[idx(kind)];
  return {s_rule_entries.data() + slice.begin, slice.size};
}

const RuleEntry*
Rewriter::eval_rule(Kind kind)
{
  // The result points into a static table, so callers may keep it.
  const RuleEntry& entry = s_eval[idx(kind)];
  return entry.apply ? &entry : nullptr;
}

// Defines one member per KIND row, matching the declarations that rewriter.h makes from the same
// table.
#define VORX_RW_DEF(kind, name)                  \
  Node Rewriter::name(const Node& node)          \
  {                                              \
    return apply_rules(node, rules(Kind::kind)); \
  }
// Variadic because it drops both EVAL rows, which have one argument, and RULE rows, which have
// two.
#define VORX_RW_SKIP(...)
VORX_REWRITE_DISPATCH(VORX_RW_DEF, VORX_RW_SKIP, VORX_RW_SKIP)
#undef VORX_RW_DEF

Node
Rewriter::dispatch(const Node& node)
{
  // A kind with two KIND rows cannot build, as its case label would be repeated; this also keeps
  // every slice in one piece.
  switch (node.kind())
  {
#define VORX_RW_CASE(kind, name) \
  case Kind::kind: return name(node);
    VORX_REWRITE_DISPATCH(VORX_RW_CASE, VORX_RW_SKIP, VORX_RW_SKIP)
#undef VORX_RW_CASE
    case Kind::NULL_NODE:
    // Kinds without a row in the table come back unchanged. With no default label, a compiler that
    // checks enum switches can report a new kind that is neither here nor in the table.
    case Kind::CONSTANT:
    case Kind::VALUE:
    case Kind::VARIABLE:
    case Kind::FP_TO_SBV:
    case Kind::FP_TO_UBV:
    case Kind::CONST_ARRAY: return node;
  }
  return node;
}
#undef VORX_RW_SKIP

}  // namespace vorx
