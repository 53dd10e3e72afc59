/*
 * Walks the terms on a stack in post-order and caches the bits of each, so that a term is
 * translated after its operands. The stack and the cache outlive a call, which lets process stop
 * when the budget is used up and resume at the same point in the next call. An empty cache entry
 * marks a term whose operands have been pushed but whose bits are still to come; operand throws on
 * such an entry.
 */
#include "preprocess/pass/aig_score.h"

#include <algorithm>

#include "bitblast/aig_manager.h"
#include "bv/bitvector.h"
#include "node/kind.h"
#include "node/theory_of.h"
#include "util/error.h"

namespace vorx::preprocess::pass {

using node::Kind;

namespace {

/** The operands in canonical order, so that a+b and b+a share gates. */
std::pair<const AigScore::Bits*, const AigScore::Bits*>
canonical(const AigScore::Bits& a, const AigScore::Bits& b)
{
  // The order compares bits, not nodes, so distinct terms with equal bits are treated alike. The
  // result points into the caller's vectors, which must outlive it.
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end()))
  {
    return {&b, &a};
  }
  return {&a, &b};
}

}  // namespace

AigScore::AigScore(TerminatorPoll* poll)
{
  d_bitblaster.bit_interface().aig_manager().set_poll(poll);
}

AigScore::~AigScore()
{
  // Everything goes with the manager at once.
  d_bitblaster.bit_interface().aig_manager().stop_collecting();
  d_bits.clear();
  d_roots.clear();
}

uint64_t
AigScore::size() const
{
  return d_bitblaster.bit_interface().aig_manager().statistics().num_ands;
}

const AigScore::Bits&
AigScore::bits(const Node& term) const
{
  auto it = d_bits.find(term);
  return it == d_bits.end() ? d_empty : it->second;
}

const AigScore::Bits&
AigScore::operand(const Node& term, size_t i) const
{
  auto it = d_bits.find(term[i]);
  if (it == d_bits.end() || it->second.empty())
  {
    throw Error("AIG score: an operand without bits");
  }
  return it->second;
}

void
AigScore::process(uint64_t budget)
{
  const uint64_t base = size();
  // A budget of 0 does nothing. One term may overshoot: with a budget of 100 and 99 gates added,
  // the next term is still translated in full.
  while (!d_roots.empty() && size() - base < budget)
  {
    // A copy, since pushing the operands below may move the stack.
    Node cur = d_roots.back();
    auto [it, inserted] = d_bits.try_emplace(cur);
    if (inserted)
    {
      if (!node::is_bv_leaf(cur))
      {
        d_roots.insert(d_roots.end(), cur.begin(), cur.end());
      }
      continue;
    }
    d_roots.pop_back();
    // A term pushed by several parents is found finished here on its later pops.
    if (!it->second.empty()) continue;
    Bits res = compute(cur);
    // Computing may rehash: the entry is looked up again.
    d_bits.at(cur) = std::move(res);
  }
}

AigScore::Bits
AigScore::compute(const Node& term)
{
  auto& bb = d_bitblaster;
  auto& bi = bb.bit_interface();
  const Type& type = term.type();
  auto fresh = [&]() {
    return bb.bv_constant(type.is_bv() ? type.bv_size() : 1);
  };
  if (node::is_bv_leaf(term))
  {
    if (!term.is_value()) return fresh();
    if (type.is_bool())
      return {term.value<bool>() ? bi.mk_true() : bi.mk_false()};
    if (type.is_bv()) return bb.bv_value(term.value<BitVector>());
    return fresh();
  }
  switch (term.kind())
  {
    case Kind::EQUAL:
    case Kind::BV_COMP: {
      const Type& t0 = term[0].type();
      // Equality over other types becomes one unconstrained bit.
      if (!t0.is_bool() && !t0.is_bv()) return bb.bv_constant(1);
      return bb.bv_eq(operand(term, 0), operand(term, 1));
    }
    case Kind::ITE:
      return bb.bv_ite(operand(term, 0)[0], operand(term, 1), operand(term, 2));
    case Kind::AND:
    case Kind::BV_AND: return bb.bv_and(operand(term, 0), operand(term, 1));
    case Kind::NOT:
    case Kind::BV_NOT: return bb.bv_not(operand(term, 0));
    case Kind::OR: return bb.bv_or(operand(term, 0), operand(term, 1));
    case Kind::BV_XOR: return bb.bv_xor(operand(term, 0), operand(term, 1));
    case Kind::BV_ASHR: return bb.bv_ashr(operand(term, 0), operand(term, 1));
    case Kind::BV_SHL: return bb.bv_shl(operand(term, 0), operand(term, 1));
    case Kind::BV_SHR: return bb.bv_shr(operand(term, 0), operand(term, 1));
    case Kind::BV_SLT: return bb.bv_slt(operand(term, 0), operand(term, 1));
    case Kind::BV_ULT:
      return {bb.ult_helper(operand(term, 0), operand(term, 1))};
    case Kind::BV_CONCAT: {
      // Bits run from the most significant down, so the first operand leads: a 2-bit and a 3-bit
      // operand give 5 bits, the first two from operand 0.
      Bits res = operand(term, 0);
      const Bits& low = operand(term, 1);
      res.insert(res.end(), low.begin(), low.end());
      return res;
    }
    case Kind::BV_EXTRACT:
      return bb.bv_extract(operand(term, 0), term.index(0), term.index(1));
    case Kind::BV_ADD: {
      auto [a, b] = canonical(operand(term, 0), operand(term, 1));
      return bb.add_helper(*a, *b);
    }
    case Kind::BV_MUL: {
      if (term[0] == term[1]) return bb.bv_mul_square(operand(term, 0));
      auto [a, b] = canonical(operand(term, 0), operand(term, 1));
      return bb.mul_helper(*a, *b);
    }
    // Other operators get unconstrained bits of the term's width, or a single bit if the term is
    // not a bit-vector, so they add no gates for their own function.
    default: return fresh();
  }
}

}  // namespace vorx::preprocess::pass
