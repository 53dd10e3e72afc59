/*
 * Counts and enumerates the values of a sort by treating an index as a bit pattern. The count
 * comes from arithmetic on the sort's widths alone, while enumeration asks for one index after
 * another until a null node marks the end. The two disagree on floating point: counting merges all
 * NaN patterns into one value, but enumeration yields a node for each pattern, so a NaN appears
 * repeatedly.
 */
#include "node/sort_values.h"

#include <utility>

#include "bv/bitvector.h"
#include "fp/floating_point.h"
#include "fp/rounding_mode.h"
#include "node/node_manager.h"
#include "type/type.h"

namespace vorx::node {

std::optional<uint64_t>
num_values(const Type& type)
{
  // Keeps every shift below well inside 64 bits, since shifting a uint64_t by 64 or more is
  // undefined. A 62-bit vector still gets a count, a 63-bit one gets none.
  constexpr uint64_t max_bits = 62;
  if (type.is_bool()) return 2;
  if (type.is_rm()) return 5;
  if (type.is_bv())
  {
    if (type.bv_size() > max_bits) return std::nullopt;
    return uint64_t{1} << type.bv_size();
  }
  if (type.is_fp())
  {
    uint64_t bits = type.fp_exp_size() + type.fp_sig_size();
    if (bits > max_bits) return std::nullopt;
    // NaN patterns have an all-ones exponent and a nonzero fraction: 2^sig - 2 of them over both
    // signs, as the significand size includes the hidden bit. Dropping them and adding one NaN
    // back gives the + 3. With exponent 5 and significand 11 that is 65536 - 2048 + 3 = 63491.
    return (uint64_t{1} << bits) - (uint64_t{1} << type.fp_sig_size()) + 3;
  }
  // Uninterpreted sorts are unbounded; function sorts are taken as such.
  return std::nullopt;
}

Node
nth_value(NodeManager& nm, const Type& type, uint64_t i)
{
  if (type.is_bool()) return i < 2 ? nm.mk_value(i == 1) : Node();
  if (type.is_rm())
  {
    return i < 5 ? nm.mk_value(static_cast<RoundingMode>(i)) : Node();
  }
  // Stays 0 for sorts that are neither bit-vector nor floating-point, which the test below turns
  // into a null node.
  uint64_t width = 0;
  if (type.is_bv()) width = type.bv_size();
  if (type.is_fp()) width = type.fp_exp_size() + type.fp_sig_size();
  // An index with a bit at or above the width is past the last pattern: for width 3, 8 >> 3 is 1,
  // so index 8 yields null while 7 is still valid. From width 64 on every index fits, and the
  // width test must come first because the shift would be undefined.
  if (width == 0 || (width < 64 && i >> width != 0)) return Node();
  BitVector bits = BitVector::from_ui(width, i);
  if (type.is_bv()) return nm.mk_value(bits);
  return nm.mk_value(FloatingPoint(type, bits));
}

// An empty result has two meanings: more than `max` values, or a sort for which nth_value names
// none, where index 0 is already null.
std::vector<Node>
values_of(NodeManager& nm, const Type& type, uint64_t max)
{
  std::vector<Node> values;
  for (uint64_t i = 0;; ++i)
  {
    Node value = nth_value(nm, type, i);
    // The end is tested before the limit so that a sort with exactly `max` values is returned in
    // full. For Booleans and max 2, index 2 is null and both values come back; with max 1, index 1
    // still exists and the result is empty.
    if (value.is_null()) return values;
    if (values.size() == max) return {};
    values.push_back(std::move(value));
  }
}

}  // namespace vorx::node
