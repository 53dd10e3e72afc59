// A small evaluator of Boolean and bit-vector terms over machine bit-vector
// values, independent of the solver: the oracle of the engine tests.
#pragma once

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "bv/bitvector.h"
#include "node/kind.h"
#include "node/node.h"

namespace vorx::engine_test {

/** Booleans are one-bit vectors. */
using Assignment = std::unordered_map<Node, BitVector>;

/** The value of the term under the assignment of its constants. */
inline BitVector
evaluate(const Node& term, const Assignment& assignment)
{
  using node::Kind;
  // Starts as a copy of the assignment and then doubles as the cache: an assigned term is never
  // expanded, and a subterm shared by several parents is computed once.
  std::unordered_map<Node, BitVector> values(assignment);
  // An explicit stack instead of recursion, so deep terms do not exhaust the call stack. The flag
  // says whether the children of the node have already been pushed.
  std::vector<std::pair<Node, bool>> visit{{term, false}};
  while (!visit.empty())
  {
    // Copies the entry, since pop_back destroys the original.
    auto [cur, done] = visit.back();
    visit.pop_back();
    // A node can be on the stack more than once: for x + x, x is pushed twice and the second entry
    // is dropped here.
    if (values.contains(cur)) continue;
    if (!done)
    {
      // Goes below its children, so it is popped again only after all of them have values.
      visit.emplace_back(cur, true);
      for (const Node& child : cur) visit.emplace_back(child, false);
      continue;
    }
    // Reads the value of the i-th child; at() throws if it has none.
    auto v = [&](size_t i) -> const BitVector& { return values.at(cur[i]); };
    BitVector res;
    switch (cur.kind())
    {
      case Kind::VALUE:
        // A Boolean value node holds a bool, so it is turned into a one-bit vector here to fit the
        // operations below.
        res = cur.type().is_bool() ? (cur.value<bool>() ? BitVector::mk_true()
                                                        : BitVector::mk_false())
                                   : cur.value<BitVector>();
        break;
      case Kind::EQUAL: res = v(0).bveq(v(1)); break;
      // Both branches have been evaluated by now, so the constants of the branch not taken need
      // values too.
      case Kind::ITE: res = v(0).is_true() ? v(1) : v(2); break;
      case Kind::AND: res = v(0).bvand(v(1)); break;
      case Kind::OR: res = v(0).bvor(v(1)); break;
      // On one bit the bitwise operations are the logical ones: bvnot turns 1 into 0 and 0 into 1.
      case Kind::NOT: res = v(0).bvnot(); break;
      case Kind::BV_ADD: res = v(0).bvadd(v(1)); break;
      case Kind::BV_AND: res = v(0).bvand(v(1)); break;
      case Kind::BV_ASHR: res = v(0).bvashr(v(1)); break;
      case Kind::BV_CONCAT: res = v(0).bvconcat(v(1)); break;
      case Kind::BV_MUL: res = v(0).bvmul(v(1)); break;
      case Kind::BV_SHL: res = v(0).bvshl(v(1)); break;
      case Kind::BV_SHR: res = v(0).bvshr(v(1)); break;
      case Kind::BV_UDIV: res = v(0).bvudiv(v(1)); break;
      case Kind::BV_UREM: res = v(0).bvurem(v(1)); break;
      case Kind::BV_XOR: res = v(0).bvxor(v(1)); break;
      case Kind::BV_NOT: res = v(0).bvnot(); break;
      case Kind::BV_INC: res = v(0).bvinc(); break;
      case Kind::BV_DEC: res = v(0).bvdec(); break;
      case Kind::BV_EXTRACT:
        res = v(0).bvextract(cur.index(0), cur.index(1));
        break;
      case Kind::BV_COMP: res = v(0).bveq(v(1)); break;
      case Kind::BV_SLT: res = v(0).bvslt(v(1)); break;
      case Kind::BV_ULT: res = v(0).bvult(v(1)); break;
      case Kind::IMPLIES: res = v(0).bvimplies(v(1)); break;
      case Kind::XOR: res = v(0).bvxor(v(1)); break;
      case Kind::DISTINCT: res = v(0).bvne(v(1)); break;
      case Kind::BV_SUB: res = v(0).bvsub(v(1)); break;
      case Kind::BV_OR: res = v(0).bvor(v(1)); break;
      case Kind::BV_NAND: res = v(0).bvnand(v(1)); break;
      case Kind::BV_NOR: res = v(0).bvnor(v(1)); break;
      case Kind::BV_XNOR: res = v(0).bvxnor(v(1)); break;
      case Kind::BV_SDIV: res = v(0).bvsdiv(v(1)); break;
      case Kind::BV_SREM: res = v(0).bvsrem(v(1)); break;
      case Kind::BV_SMOD: res = v(0).bvsmod(v(1)); break;
      case Kind::BV_NEG: res = v(0).bvneg(); break;
      case Kind::BV_REDOR: res = v(0).bvredor(); break;
      case Kind::BV_REDAND: res = v(0).bvredand(); break;
      case Kind::BV_REDXOR: res = v(0).bvredxor(); break;
      case Kind::BV_ULE: res = v(0).bvule(v(1)); break;
      case Kind::BV_UGT: res = v(0).bvugt(v(1)); break;
      case Kind::BV_UGE: res = v(0).bvuge(v(1)); break;
      case Kind::BV_SLE: res = v(0).bvsle(v(1)); break;
      case Kind::BV_SGT: res = v(0).bvsgt(v(1)); break;
      case Kind::BV_SGE: res = v(0).bvsge(v(1)); break;
      case Kind::BV_UADDO: res = v(0).bvuaddo(v(1)); break;
      case Kind::BV_UMULO: res = v(0).bvumulo(v(1)); break;
      // The extension width is an index of the node, not a child, so it is not looked up in the
      // values.
      case Kind::BV_SIGN_EXTEND: res = v(0).bvsext(cur.index(0)); break;
      case Kind::BV_ZERO_EXTEND: res = v(0).bvzext(cur.index(0)); break;
      // A constant missing from the assignment also ends here: it has no children, comes back with
      // the flag set and matches no case.
      default: throw std::logic_error("kind not in the test evaluator");
    }
    values.emplace(cur, std::move(res));
  }
  // The term was pushed first and leaves the stack last, so its value is present once the loop
  // ends.
  return values.at(term);
}

/** The value node of a model value as the evaluator's bit-vector. */
inline BitVector
to_bv(const Node& value)
{
  if (value.type().is_bool())
  {
    return value.value<bool>() ? BitVector::mk_true() : BitVector::mk_false();
  }
  return value.value<BitVector>();
}

}  // namespace vorx::engine_test
