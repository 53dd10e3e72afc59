// The operator node classes as families of test cases: for each width, the
// operand widths, how to build the node, and the value it must take, written
// with BitVector arithmetic alone.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bv/bitvector.h"
#include "ls/bitvector_nodes.h"

namespace vorx::test {

using Operands = std::vector<ls::BitVectorNode*>;
using Values = std::vector<BitVector>;

// One operator at one choice of operand widths. make and eval describe the same operation twice,
// so a test can hold the node's answers against plain BitVector values. Operands are raw pointers,
// and the caller keeps the nodes behind them.
struct NodeCase
{
  std::string name;
  // One entry per operand, in operand order. The tests take the operand positions from the size of
  // this list.
  std::vector<uint64_t> widths;
  // Indexes the operands without a check, so the list passed in needs one node per entry of
  // widths, in the same order.
  std::function<std::unique_ptr<ls::BitVectorNode>(RNG*, const Operands&)> make;
  // Takes the values in operand order. The size of the result is the width of the target values,
  // which can differ from the operand widths.
  std::function<BitVector(const Values&)> eval;
};

// The position lists loosen the checks: at a listed position the exhaustive test counts a miss,
// where elsewhere it fails. An empty list thus claims exact answers at every position. The name
// becomes part of a parameterized test's name, so it must be unique and hold only letters, digits
// and underscores.
struct NodeFamily
{
  std::string name;
  /** The cases of size w (the operand width; the total width of a
   *  concatenation). */
  std::function<std::vector<NodeCase>(uint64_t w)> cases;
  /** Positions whose invertibility test may miss a solution. */
  std::vector<uint64_t> inexact_inverse;
  /** Positions whose consistency test may miss a solution. */
  std::vector<uint64_t> inexact_consistent;
  /** Positions whose essential-operand test may store a value. */
  std::vector<uint64_t> stores_when_essential;
};

/** A family of two operands of width w. */
template <class Node>
NodeFamily
binary(const std::string& name,
       BitVector (BitVector::*op)(const BitVector&) const,
       std::vector<uint64_t> inexact_inverse = {},
       std::vector<uint64_t> inexact_consistent = {},
       std::vector<uint64_t> stores = {})
{
  // The lambdas copy name and op, because the family outlives this call and the reference
  // parameter.
  return {name,
          [name, op](uint64_t w) {
            return std::vector<NodeCase>{
                {name + std::to_string(w),
                 {w, w},
                 [w](RNG* rng, const Operands& ops) {
                   return std::make_unique<Node>(rng, w, ops[0], ops[1]);
                 },
                 [op](const Values& v) { return (v[0].*op)(v[1]); }}};
          },
          inexact_inverse, inexact_consistent, stores};
}

template <class Node>
NodeFamily
comparison(const std::string& name,
           BitVector (BitVector::*op)(const BitVector&) const)
{
  // The three empty lists hold comparisons to exact answers at both positions, with nothing stored
  // by an essential test.
  return {name,
          [name, op](uint64_t w) {
            return std::vector<NodeCase>{
                {name + std::to_string(w),
                 {w, w},
                 [](RNG* rng, const Operands& ops) {
                   // The node has width 1 whatever w is, so there are only two targets, 0 and 1.
                   return std::make_unique<Node>(rng, 1, ops[0], ops[1]);
                 },
                 [op](const Values& v) { return (v[0].*op)(v[1]); }}};
          },
          {},
          {},
          {}};
}

// Builds a new list on each call. The parameterized tests pass only an index and call this again
// to look it up, so the order must be the same every time.
inline std::vector<NodeFamily>
node_families()
{
  using B = BitVector;
  // The trailing lists are, in order, inexact inverse, inexact consistent and stores when
  // essential. For bvurem, {0, 1}, {}, {0} means that inverses may be missed at both positions,
  // consistency is exact, and an essential test of position 0 may leave a value stored.
  std::vector<NodeFamily> res = {
      binary<ls::BitVectorAdd>("bvadd", &B::bvadd),
      binary<ls::BitVectorAnd>("bvand", &B::bvand),
      binary<ls::BitVectorXor>("bvxor", &B::bvxor),
      binary<ls::BitVectorMul>("bvmul", &B::bvmul),
      binary<ls::BitVectorShl>("bvshl", &B::bvshl, {}, {}, {1}),
      binary<ls::BitVectorShr>("bvshr", &B::bvshr),
      binary<ls::BitVectorAshr>("bvashr", &B::bvashr),
      binary<ls::BitVectorUdiv>("bvudiv", &B::bvudiv, {}, {0}),
      binary<ls::BitVectorUrem>("bvurem", &B::bvurem, {0, 1}, {}, {0}),
      comparison<ls::BitVectorEq>("eq", &B::bveq),
      comparison<ls::BitVectorUlt>("bvult", &B::bvult),
      comparison<ls::BitVectorSlt>("bvslt", &B::bvslt),
  };
  res.push_back({"bvnot",
                 [](uint64_t w) {
                   return std::vector<NodeCase>{
                       {"bvnot" + std::to_string(w),
                        {w},
                        [w](RNG* rng, const Operands& ops) {
                          return std::make_unique<ls::BitVectorNot>(rng, w,
                                                                    ops[0]);
                        },
                        [](const Values& v) { return v[0].bvnot(); }}};
                 },
                 {},
                 {},
                 {}});
  res.push_back(
      {"bvconcat",
       [](uint64_t w) {
         // Every split of w bits into a high and a low part.
         std::vector<NodeCase> cs;
         // For w = 4 the splits are 1_3, 2_2 and 3_1, with the high part as operand 0. For w = 1
         // there is no split and the list is empty.
         for (uint64_t a = 1; a < w; ++a)
           cs.push_back(
               {"bvconcat" + std::to_string(a) + "_" + std::to_string(w - a),
                {a, w - a},
                [w](RNG* rng, const Operands& ops) {
                  return std::make_unique<ls::BitVectorConcat>(rng, w, ops[0],
                                                               ops[1]);
                },
                [](const Values& v) { return v[0].bvconcat(v[1]); }});
         return cs;
       },
       {},
       {},
       {}});
  res.push_back(
      {"bvsext",
       [](uint64_t w) {
         std::vector<NodeCase> cs;
         // Includes n = 0, where the result equals the operand. Here w is the operand width, so
         // size 64 yields nodes of 64, 65 and 66 bits.
         for (uint64_t n = 0; n <= 2; ++n)
           cs.push_back({"bvsext" + std::to_string(w) + "_" + std::to_string(n),
                         {w},
                         [w, n](RNG* rng, const Operands& ops) {
                           return std::make_unique<ls::BitVectorSignExtend>(
                               rng, w + n, ops[0], n);
                         },
                         [n](const Values& v) { return v[0].bvsext(n); }});
         return cs;
       },
       {},
       {},
       {}});
  res.push_back({"bvextract",
                 [](uint64_t w) {
                   std::vector<NodeCase> cs;
                   // Gives w * (w + 1) / 2 ranges: 10 for w = 4, but 8256 for w = 128, so callers
                   // at large widths may want to sample them.
                   for (uint64_t hi = 0; hi < w; ++hi)
                     for (uint64_t lo = 0; lo <= hi; ++lo)
                       cs.push_back(
                           {"bvextract" + std::to_string(w) + "_"
                                + std::to_string(hi) + "_" + std::to_string(lo),
                            {w},
                            [hi, lo](RNG* rng, const Operands& ops) {
                              // Both bounds are inclusive: hi = 5 and lo = 2 give a node of 4
                              // bits.
                              return std::make_unique<ls::BitVectorExtract>(
                                  rng, hi - lo + 1, ops[0], hi, lo, false);
                            },
                            [hi, lo](const Values& v) {
                              return v[0].bvextract(hi, lo);
                            }});
                   return cs;
                 },
                 {},
                 {},
                 {}});
  res.push_back({"ite",
                 [](uint64_t w) {
                   // The condition is operand 0 and has one bit at every size; only the two
                   // branches grow with w.
                   return std::vector<NodeCase>{
                       {"ite" + std::to_string(w),
                        {1, w, w},
                        [w](RNG* rng, const Operands& ops) {
                          return std::make_unique<ls::BitVectorIte>(
                              rng, w, ops[0], ops[1], ops[2]);
                        },
                        [](const Values& v) {
                          return BitVector::bvite(v[0], v[1], v[2]);
                        }}};
                 },
                 {},
                 {},
                 {}});
  return res;
}

}  // namespace vorx::test
