// Soundness of single rewrite rules against the oracle: a row builds terms
// that match a rule's pattern, with the node manager, from free leaves and
// value operands; both range over all values of small sorts (Booleans, bit-
// vectors up to 4 bits, rounding modes, floating-point format (3,3), tables
// of array values) and over special and random values otherwise. The rule's
// _apply is called on each term, and wherever it changes the term, input and
// result must agree under every assignment of the free leaves.
#pragma once

#include <functional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "fp/symfpu_nm.h"
#include "rewrite_test_util.h"

namespace vorx::test {

/** The leaves of a row's term, made by the row's builder in a fixed order. */
class Slots
{
 public:
  enum class Sort
  {
    BOOL,
    BV,
    FP,
    RM,
    ARRAY,
  };

  struct Slot
  {
    Sort sort;
    Type type;
    bool is_value;
    Node leaf;  // the constant of a free leaf
  };

  Slots(NodeManager& nm, uint64_t width, const Type& fp_type)
      : d_nm(nm), d_width(width), d_fp_type(fp_type)
  {
  }

  /** The width a row is checked at. */
  uint64_t w() const { return d_width; }
  const Type& fp_type() const { return d_fp_type; }

  Node p() { return slot(Sort::BOOL, d_nm.mk_bool_type(), false); }
  Node vp() { return slot(Sort::BOOL, d_nm.mk_bool_type(), true); }
  /** A bit-vector leaf of `width` bits, w() bits if 0. */
  Node bv(uint64_t width = 0) { return slot(Sort::BV, bv_type(width), false); }
  Node vbv(uint64_t width = 0) { return slot(Sort::BV, bv_type(width), true); }
  Node fp() { return slot(Sort::FP, d_fp_type, false); }
  Node vfp() { return slot(Sort::FP, d_fp_type, true); }
  Node rm() { return slot(Sort::RM, d_nm.mk_rm_type(), false); }
  Node vrm() { return slot(Sort::RM, d_nm.mk_rm_type(), true); }
  /** An array leaf from `index` to `element`. */
  Node arr(const Type& index, const Type& element)
  {
    return slot(Sort::ARRAY, d_nm.mk_array_type(index, element), false);
  }
  Type bv_type(uint64_t width = 0)
  {
    return d_nm.mk_bv_type(width ? width : d_width);
  }

  Node mk(node::Kind kind, std::initializer_list<Node> children,
          std::initializer_list<uint64_t> indices = {})
  {
    return d_nm.mk_node(kind, children, indices);
  }
  Node mk(node::Kind kind, const std::vector<Node>& children,
          const std::vector<uint64_t>& indices = {})
  {
    return d_nm.mk_node(kind, children, indices);
  }
  /** NOT or BV_NOT, built unrewritten. */
  Node neg(const Node& x)
  {
    return mk(x.type().is_bool() ? node::Kind::NOT : node::Kind::BV_NOT, {x});
  }
  NodeManager& nm() { return d_nm; }

  // Used by the checker.
  void start(const std::vector<Node>* values)
  {
    d_next = 0;
    d_values = values;
  }
  const std::vector<Slot>& slots() const { return d_slots; }

 private:
  Node slot(Sort sort, const Type& type, bool is_value)
  {
    const size_t i = d_next++;
    if (i == d_slots.size())
    {
      Node leaf = is_value ? Node() : d_nm.mk_const(type);
      d_slots.push_back({sort, type, is_value, leaf});
    }
    if (!d_slots[i].is_value) return d_slots[i].leaf;
    if (d_values) return (*d_values)[i];
    // the first build only finds the slots: any value of the sort will do
    return placeholder(d_slots[i]);
  }

  Node placeholder(const Slot& s)
  {
    switch (s.sort)
    {
      case Sort::BOOL: return d_nm.mk_value(false);
      case Sort::BV: return d_nm.mk_value(BitVector::mk_zero(s.type.bv_size()));
      case Sort::FP: return d_nm.mk_value(FloatingPoint::fpzero(s.type, false));
      case Sort::RM: return d_nm.mk_value(RoundingMode::RNE);
      case Sort::ARRAY: break;
    }
    return Node();
  }

  NodeManager& d_nm;
  uint64_t d_width;
  Type d_fp_type;
  std::vector<Slot> d_slots;
  size_t d_next = 0;
  const std::vector<Node>* d_values = nullptr;
};

/** One row: a rule and a family of terms that match its pattern. */
struct RuleRow
{
  std::string rule;
  rewrite::RuleFun apply;
  std::function<Node(Slots&)> build;
  /** Also check the term with the root's two children swapped. */
  bool both_orders = false;
  /** The widths of Slots::w(); empty for the default ones. */
  std::vector<uint64_t> widths = {};
  /** Check at floating-point formats (3,3) and (4,4), at width 1 only. */
  bool fp = false;
  /** Sample assignments even where all could be enumerated. */
  bool sample = false;
};

/** The test name of a row: the rule and its position among the rule's rows. */
std::string row_name(const std::vector<RuleRow>& rows, size_t i);

/** How often a row's rule changed a term, and the first disagreement. */
struct RowResult
{
  uint64_t matched = 0;
  uint64_t checked = 0;
  std::string failure;
};

class RuleChecker
{
 public:
  static constexpr uint64_t s_max_assignments = uint64_t{1} << 17;
  static constexpr uint64_t s_num_samples = 120;

  RuleChecker(NodeManager& nm, Env& env) : d_nm(nm), d_env(env), d_oracle(nm) {}

  /** Checks `row` at every width and format it names. */
  RowResult check(const RuleRow& row);

 private:
  struct Program
  {
    // post-order: slot index of a leaf, or the node and its children's places
    std::vector<Node> nodes;
    std::vector<int64_t> slot;
    std::vector<std::vector<size_t>> children;
  };
  struct Entry
  {
    Node result;
    Program in;
    Program out;
  };

  void check_at(const RuleRow& row, uint64_t width, const Type& fp_type,
                bool exhaustive_fp, RowResult& res);
  /** The values a slot ranges over; `complete` tells whether that is all. */
  std::vector<Node> domain(const Slots::Slot& slot, bool& complete);
  Node sample_value(const Slots::Slot& slot, const std::vector<Node>& dom);
  BitVector random_bv(uint64_t width);
  std::vector<Node> array_values(const Type& type);
  Program compile(const Node& term, const std::vector<Slots::Slot>& slots);
  Node run(const Program& prog, const std::vector<Node>& values);
  void visit(const RuleRow& row, Rewriter& rw, Slots& slots,
             const std::vector<Node>& values, uint64_t width, RowResult& res);

  NodeManager& d_nm;
  Env& d_env;
  Oracle d_oracle;
  std::mt19937_64 d_rng{20260613};
  std::unordered_map<Node, Entry> d_cache;
  bool d_complete_fp = true;
};

}  // namespace vorx::test
