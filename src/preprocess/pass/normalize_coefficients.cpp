// Coefficient maps: a tree of additions as a linear combination of its
// leaves, a tree of multiplications as a product of powers of its leaves.
#include <algorithm>
#include <cassert>
#include <limits>
#include <unordered_map>

#include "env/env.h"
#include "node/node_manager.h"
#include "preprocess/pass/normalize.h"
#include "util/timer_statistic.h"

namespace vorx::preprocess::pass {

using node::Kind;

namespace {

constexpr uint64_t s_count_width = 64;

uint64_t
saturating_add(uint64_t a, uint64_t b)
{
  return a > std::numeric_limits<uint64_t>::max() - b
             ? std::numeric_limits<uint64_t>::max()
             : a + b;
}

/** base^exponent modulo 2^w, by repeated squaring. */
BitVector
power(const BitVector& base, uint64_t exponent)
{
  BitVector res = BitVector::mk_one(base.size());
  BitVector square(base);
  while (exponent != 0)
  {
    // Exponent 5 is binary 101: base goes in on the first round and base^4 on the third, which
    // gives base^5. Exponent 0 skips the loop and leaves 1.
    if (exponent & 1) res.ibvmul(res, square);
    exponent >>= 1;
    if (exponent != 0) square.ibvmul(square, square);
  }
  return res;
}

void
add_to(PassNormalize::CoeffMap& map, const Node& key, const BitVector& coeff)
{
  // try_emplace leaves an existing entry alone, so its coefficient is raised here, modulo 2^width.
  // One that wraps to zero stays in the map.
  auto [it, inserted] = map.try_emplace(key, coeff);
  if (!inserted) it->second.ibvadd(it->second, coeff);
}

}  // namespace

// Adds the leaves of node to map with their counts. Entries already there are added to, so a
// caller that wants this node alone passes an empty map. A node of another kind is its own single
// leaf with count 1.
void
PassNormalize::compute_coefficients(const Node& node, Kind kind,
                                    CoeffMap& map) const
{
  util::Timer timer(d_stats_normalize.time_compute_coeff);
  // Products count exactly (saturating at 2^64 - 1), sums modulo 2^w.
  const bool exact = kind == Kind::BV_MUL;
  // Exponents must not wrap at the bit width: over 8 bits x^256 is not x^0.
  const uint64_t width = exact ? s_count_width : node.type().bv_size();
  struct Count
  {
    BitVector modular;
    uint64_t exact = 0;
  };
  std::unordered_map<Node, Count> counts;
  std::vector<Node> nodes;
  std::vector<Node> visit{node};
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    // A node is entered once however often it is shared. With t1 = x + x and t2 = t1 + t1 only
    // three nodes are visited, and x still gets 4 when the counts are handed down.
    auto [it, inserted] = counts.try_emplace(cur);
    if (!inserted) continue;
    d_budget.charge(1);
    if (!exact) it->second.modular = BitVector::mk_zero(width);
    nodes.push_back(cur);
    if (cur.kind() == kind) visit.insert(visit.end(), cur.begin(), cur.end());
  }
  // Children are older than their parents: in descending id order every
  // node's count is complete before it is handed down.
  std::sort(nodes.begin(), nodes.end());
  if (exact)
  {
    counts.at(node).exact = 1;
  }
  else
  {
    counts.at(node).modular = BitVector::mk_one(width);
  }
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
  {
    const Count& count = counts.at(*it);
    if (it->kind() == kind)
    {
      for (const Node& child : *it)
      {
        Count& c = counts.at(child);
        if (exact)
        {
          c.exact = saturating_add(c.exact, count.exact);
        }
        else
        {
          c.modular.ibvadd(c.modular, count.modular);
        }
      }
      continue;
    }
    if (exact)
    {
      auto [mit, inserted] =
          map.try_emplace(*it, BitVector::from_ui(width, count.exact));
      if (!inserted)
      {
        mit->second = BitVector::from_ui(
            width, saturating_add(mit->second.to_uint64(), count.exact));
      }
      continue;
    }
    add_to(map, *it, count.modular);
  }
}

// Folds constants and negations out of map and returns the constant part. With keep_value that
// constant also goes back into map as a term, and the caller must not add the returned value
// again.
BitVector
PassNormalize::normalize_add(const Node& node, CoeffMap& map, bool keep_value,
                             bool expand_negated_sums) const
{
  util::Timer timer(d_stats_normalize.time_normalize_add);
  const uint64_t width = node.type().bv_size();
  BitVector value = BitVector::mk_zero(width);
  bool restart = true;
  while (restart)
  {
    restart = false;
    // An operand is older than its negation, so descending order meets ~b before b, and what is
    // moved onto b is still seen later in this scan.
    for (auto it = map.rbegin(); it != map.rend(); ++it)
    {
      const Node& term = it->first;
      BitVector& coeff = it->second;
      if (coeff.is_zero()) continue;
      if (term.is_value())
      {
        value.ibvadd(value, term.value<BitVector>().bvmul(coeff));
        coeff = BitVector::mk_zero(width);
        continue;
      }
      if (!term.is_inverted()) continue;
      const Node& operand = term[0];
      // c * ~b == -c * b - c
      auto oit = map.find(operand);
      if (oit != map.end())
      {
        // For 3 * ~b + 5 * b the constant drops by 3 and b keeps 2.
        value.ibvsub(value, coeff);
        oit->second.ibvsub(oit->second, coeff);
        coeff = BitVector::mk_zero(width);
        continue;
      }
      if (operand.kind() != Kind::BV_ADD || !expand_negated_sums) continue;
      // c * ~s == -c * s - c, with s expanded into its terms.
      BitVector c = coeff;
      coeff = BitVector::mk_zero(width);
      CoeffMap sum;
      compute_coefficients(operand, Kind::BV_ADD, sum);
      // The scan starts again over the whole map.
      d_budget.charge(sum.size() + map.size());
      // For 2 * ~(a + 1), neg_c is -2: a gets -2, the constant gets -2 from the 1 and another -2
      // after the loop, together -2 * a - 4.
      BitVector neg_c = c.bvneg();
      for (const auto& [u, d] : sum)
      {
        BitVector scaled = neg_c.bvmul(d);
        if (u.is_value())
        {
          value.ibvadd(value, u.value<BitVector>().bvmul(scaled));
        }
        else
        {
          add_to(map, u, scaled);
        }
      }
      value.ibvsub(value, c);
      // The new terms may sort into the part already scanned, or be the operand of a negation that
      // was passed over before.
      restart = true;
      break;
    }
  }
  if (keep_value && !value.is_zero())
  {
    add_to(map, d_env.nm().mk_value(value), BitVector::mk_one(width));
  }
  return value;
}

// Folds the constant factors into one value and zeroes their exponents. These must be exact, not
// saturated; normalize_eq_add_mul and normalize_comm_assoc turn large ones away with is_expandable
// first.
BitVector
PassNormalize::normalize_mul(const Node& node, CoeffMap& map,
                             bool keep_value) const
{
  const uint64_t width = node.type().bv_size();
  BitVector value = BitVector::mk_one(width);
  for (auto& [term, exponent] : map)
  {
    if (!term.is_value() || exponent.is_zero()) continue;
    value.ibvmul(value, power(term.value<BitVector>(), exponent.to_uint64()));
    exponent = BitVector::mk_zero(exponent.size());
  }
  if (keep_value && !value.is_one())
  {
    add_to(map, d_env.nm().mk_value(value), BitVector::mk_one(s_count_width));
  }
  return value;
}

// Moves c * ~x from map to the other side of the equation as c * x, and -c into value, the
// constant on map's own side. A negated sum moves only if one of its operands is the constant one.
void
PassNormalize::normalize_coefficients_eq_add(CoeffMap& map, CoeffMap& other,
                                             BitVector& value) const
{
  NodeManager& nm = d_env.nm();
  Node one = nm.mk_value(BitVector::mk_one(value.size()));
  for (auto& [term, coeff] : map)
  {
    if (coeff.is_zero() || !term.is_inverted()) continue;
    const Node& x = term[0];
    Node rest = x;
    if (x.kind() == Kind::BV_ADD)
    {
      // ~(1 + y) == -y - 2
      if (x[0] == one)
      {
        rest = x[1];
      }
      else if (x[1] == one)
      {
        rest = x[0];
      }
      else
      {
        continue;
      }
      // With the subtraction at the end of the loop this takes 2 * c: 3 * ~(1 + y) puts 3 * y on
      // the other side and -6 into value.
      value.ibvsub(value, coeff);
    }
    BitVector c = coeff;
    coeff = BitVector::mk_zero(c.size());
    if (rest.is_value())
    {
      value.ibvsub(value, rest.value<BitVector>().bvmul(c));
    }
    else
    {
      add_to(other, rest, c);
    }
    value.ibvsub(value, c);
  }
}

// Takes the smaller count of each shared term out of both maps and returns what was taken: x^3 and
// x^1 become x^2 and x^0, with x^1 in common. The zeros stay as entries.
PassNormalize::CoeffMap
PassNormalize::compute_common_coefficients(CoeffMap& a, CoeffMap& b)
{
  CoeffMap common;
  if (b.empty()) return common;
  for (auto& [term, ca] : a)
  {
    auto it = b.find(term);
    if (it == b.end()) continue;
    BitVector& cb = it->second;
    BitVector m = ca.compare(cb) <= 0 ? ca : cb;
    if (m.is_zero()) continue;
    ca.ibvsub(ca, m);
    cb.ibvsub(cb, m);
    common.emplace(term, m);
  }
  return common;
}

void
PassNormalize::remove_zero_coeffs(CoeffMap& map)
{
  std::erase_if(map, [](const auto& entry) { return entry.second.is_zero(); });
}

// Builds the sum or product that map stands for, without its zero entries. If nothing remains the
// result is a null node, which callers must test for or rule out.
Node
PassNormalize::mk_node(Kind kind, const CoeffMap& map) const
{
  NodeManager& nm = d_env.nm();
  std::vector<std::pair<Node, BitVector>> list;
  for (const auto& entry : map)
  {
    if (!entry.second.is_zero()) list.push_back(entry);
  }
  if (list.empty()) return Node();
  if (kind == Kind::BV_ADD)
  {
    Node res;
    for (const auto& [term, coeff] : list)
    {
      Node t = coeff.is_one()
                   ? term
                   : nm.mk_node(Kind::BV_MUL, {nm.mk_value(coeff), term});
      res = res.is_null() ? t : nm.mk_node(Kind::BV_ADD, {res, t});
    }
    return res;
  }
  assert(is_expandable(map) && "a power too large to expand");
  // x1^c1 * ... * xn^cn with c1 >= ... >= cn as the product of the prefix
  // products (x1 ... xi)^(ci - c(i+1)).
  while (list.size() >= 2)
  {
    d_budget.charge(list.size());
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) {
                       return a.second.compare(b.second) > 0;
                     });
    while (!list.empty() && list.back().second.is_zero()) list.pop_back();
    if (list.size() < 2) break;
    // From x^3, y^2, z^1 this round makes x, x * y and (x * y) * z, each with exponent 1, and the
    // next merges them into one entry. A round brings the sum of the exponents down to the largest
    // of them, so the loop ends.
    for (size_t i = 1; i < list.size(); ++i)
    {
      list[i].first = nm.mk_node(kind, {list[i - 1].first, list[i].first});
      list[i - 1].second.ibvsub(list[i - 1].second, list[i].second);
    }
  }
  const auto& [term, exponent] = list.back();
  Node res = term;
  for (uint64_t i = 1, n = exponent.to_uint64(); i < n; ++i)
  {
    res = nm.mk_node(kind, {res, term});
  }
  return res;
}

Node
PassNormalize::mk_coeff_term(NodeManager& nm, const Node& term,
                             const BitVector& coeff)
{
  // At width 1 the coefficient 1 is also all ones, so this test comes first to keep the plain
  // term.
  if (coeff.is_one()) return term;
  if (coeff.is_ones()) return nm.mk_node(Kind::BV_NEG, {term});
  return nm.mk_node(Kind::BV_MUL, {nm.mk_value(coeff), term});
}

// Limits the powers that mk_node and _normalize_eq_mul write out by repeated multiplication. An
// empty map passes.
bool
PassNormalize::is_expandable(const CoeffMap& map)
{
  return std::all_of(map.begin(), map.end(), [](const auto& entry) {
    return entry.second.to_uint64() <= s_max_exponent;
  });
}

}  // namespace vorx::preprocess::pass
