#include "solver/bv/aig_term_bitblaster.h"

#include <algorithm>
#include <sstream>

#include "bv/bitvector.h"
#include "solver/bv/bv_solver.h"
#include "util/error.h"

namespace vorx::bv {

using bitblast::AigNode;
using node::Kind;

void
AigTermBitblaster::bitblast(const Node& term)
{
  std::vector<std::reference_wrapper<const Node>> visit{term};
  try
  {
    while (!visit.empty())
    {
      const Node& cur = visit.back();
      auto [it, inserted] = d_cache.try_emplace(cur);
      if (inserted)
      {
        // An empty entry marks a term whose children are under way.
        if (!BvSolver::is_leaf(cur))
        {
          visit.insert(visit.end(), cur.begin(), cur.end());
        }
        continue;
      }
      if (it->second.empty()) it->second = compute_bits(cur);
      visit.pop_back();
    }
  }
  catch (...)
  {
    // A refused term, a stop or an allocation failure: drop the marks of
    // unfinished terms, so that a later call visits their children again
    // rather than read missing bits.
    for (const Node& pending : visit)
    {
      auto p = d_cache.find(pending);
      if (p != d_cache.end() && p->second.empty()) d_cache.erase(p);
    }
    throw;
  }
}

const AigTermBitblaster::Bits&
AigTermBitblaster::bits(const Node& term) const
{
  auto it = d_cache.find(term);
  return it == d_cache.end() ? d_empty : it->second;
}

uint64_t
AigTermBitblaster::count_aig_ands(const Node& term, AigNodeRefSet& cache)
{
  bitblast(term);
  uint64_t count = 0;
  std::vector<const AigNode*> visit;
  for (const AigNode& bit : bits(term))
  {
    visit.push_back(&bit);
  }
  while (!visit.empty())
  {
    const AigNode* cur = visit.back();
    visit.pop_back();
    if (!cur->is_and() || !cache.insert(*cur).second)
    {
      continue;
    }
    ++count;
    visit.push_back(&(*cur)[0]);
    visit.push_back(&(*cur)[1]);
  }
  return count;
}

std::pair<const AigTermBitblaster::Bits*, const AigTermBitblaster::Bits*>
AigTermBitblaster::ordered(const Bits& a, const Bits& b)
{
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end()))
  {
    return {&b, &a};
  }
  return {&a, &b};
}

AigTermBitblaster::Bits
AigTermBitblaster::fresh_bits(const Node& term)
{
  const Type& type = term.type();
  return d_bitblaster.bv_constant(type.is_bv() ? type.bv_size() : 1);
}

AigTermBitblaster::Bits
AigTermBitblaster::compute_bits(const Node& term)
{
  const Kind kind = term.kind();
  // Children's bits; a leaf's children are never read.
  auto child = [&](size_t i) -> const Bits& { return bits(term[i]); };
  // Terms of other theories are inputs; EXISTS is a leaf too, but rewriting
  // eliminates it before a term gets here.
  if (kind != Kind::VALUE && kind != Kind::EXISTS && BvSolver::is_leaf(term))
  {
    return fresh_bits(term);
  }
  switch (kind)
  {
    case Kind::VALUE:
      if (term.type().is_bool())
      {
        return d_bitblaster.bv_value(
            term.value<bool>() ? BitVector::mk_true() : BitVector::mk_false());
      }
      return d_bitblaster.bv_value(term.value<BitVector>());

    case Kind::EQUAL: return d_bitblaster.bv_eq(child(0), child(1));

    case Kind::ITE: return d_bitblaster.bv_ite(child(0)[0], child(1), child(2));
    case Kind::AND:
    case Kind::BV_AND: return d_bitblaster.bv_and(child(0), child(1));
    case Kind::OR: return d_bitblaster.bv_or(child(0), child(1));
    case Kind::NOT:
    case Kind::BV_NOT: return d_bitblaster.bv_not(child(0));
    case Kind::BV_XOR: return d_bitblaster.bv_xor(child(0), child(1));

    case Kind::BV_ADD: {
      auto [a, b] = ordered(child(0), child(1));
      return d_bitblaster.add_helper(*a, *b);
    }
    case Kind::BV_MUL: {
      if (term[0] == term[1])
      {
        return d_bitblaster.bv_mul_square(child(0));
      }
      auto [a, b] = ordered(child(0), child(1));
      return d_bitblaster.mul_helper(*a, *b);
    }

    case Kind::BV_ASHR: return d_bitblaster.bv_ashr(child(0), child(1));
    case Kind::BV_SHL: return d_bitblaster.bv_shl(child(0), child(1));
    case Kind::BV_SHR: return d_bitblaster.bv_shr(child(0), child(1));
    case Kind::BV_COMP: return d_bitblaster.bv_eq(child(0), child(1));
    case Kind::BV_CONCAT: return d_bitblaster.bv_concat(child(0), child(1));
    case Kind::BV_EXTRACT:
      return d_bitblaster.bv_extract(child(0), term.index(0), term.index(1));
    case Kind::BV_SLT: return d_bitblaster.bv_slt(child(0), child(1));
    case Kind::BV_ULT: return {d_bitblaster.ult_helper(child(0), child(1))};
    case Kind::BV_UDIV:
      return d_bitblaster.udiv_urem_helper(child(0), child(1)).first;
    case Kind::BV_UREM:
      return d_bitblaster.udiv_urem_helper(child(0), child(1)).second;

    // The kinds that rewriting eliminates (see the kind table), and terms
    // that never stand below a Boolean assertion.
    default: break;
  }
  std::ostringstream msg;
  msg << "no bit-blasting circuit for kind " << kind;
  throw Error(msg.str());
}

}  // namespace vorx::bv
