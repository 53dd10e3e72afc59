/*
 * Builds bit-vector nodes and gives the operator classes their shared steps. A constructor hands
 * the base node a start value and whether the domain is fixed. The operator's own constructor then
 * calls evaluate_and_set_domain(), which computes the value from the operands and may turn the
 * node into a constant. During the search, the operators' inverse tests use
 * invertible_if_matches() and random_value() to respect the operand's fixed bits.
 */
#include "ls/bitvector_node.h"

#include <ostream>

#include "ls/bitvector_domain_generator.h"
#include "util/rng.h"

namespace vorx::ls {

BitVectorNode::BitVectorNode(RNG* rng, const BitVector& assignment,
                             const BitVectorDomain& domain)
    : Node(rng, assignment, domain.is_fixed()), d_domain(domain)
{
}

BitVectorNode::BitVectorNode(RNG* rng, uint64_t size)
    : Node(rng, BitVector::mk_zero(size), false), d_domain(size)
{
}

BitVectorNode::BitVectorNode(RNG* rng, const BitVectorDomain& domain,
                             BitVectorNode* child0)
    : Node(rng, domain.lo(), child0, domain.is_fixed()), d_domain(domain)
{
}

BitVectorNode::BitVectorNode(RNG* rng, const BitVectorDomain& domain,
                             BitVectorNode* child0, BitVectorNode* child1)
    : Node(rng, domain.lo(), child0, child1, domain.is_fixed()),
      d_domain(domain)
{
}

BitVectorNode::BitVectorNode(RNG* rng, const BitVectorDomain& domain,
                             BitVectorNode* child0, BitVectorNode* child1,
                             BitVectorNode* child2)
    : Node(rng, domain.lo(), child0, child1, child2, domain.is_fixed()),
      d_domain(domain)
{
}

bool
BitVectorNode::is_inequality() const
{
  NodeKind k = kind();
  return k == NodeKind::BV_SLT || k == NodeKind::BV_ULT;
}

bool
BitVectorNode::is_not() const
{
  return kind() == NodeKind::BV_NOT;
}

bool
BitVectorNode::is_value_false() const
{
  // The domain, not the value: an operator whose bits bit-blasting found
  // constant is a value, but its value is computed from its operands, among
  // them inputs for operators the search does not know, which may disagree.
  return d_is_value && d_domain.is_fixed() && d_domain.lo().is_false();
}

void
BitVectorNode::set_assignment(const BitVector& value)
{
  d_assignment.iset(value);
}

// Left to the operator constructors, because a virtual call made from this class's constructor
// would not reach the operator's evaluate().
void
BitVectorNode::evaluate_and_set_domain()
{
  evaluate();
  // A node built with a fixed domain is a value already and keeps that domain, even where the
  // computed value differs from it.
  if (d_all_value && !d_is_value)
  {
    d_domain.fix(d_assignment);
    d_is_value = true;
  }
}

BitVector
BitVectorNode::random_value(const BitVectorDomain& d)
{
  // The domain is the caller's choice: the shifts pass the operand's domain or a slice of it, so
  // the result has the width of d, not of this node.
  return random_member(*d_rng, d);
}

bool
BitVectorNode::invertible_if_matches(uint64_t pos_x, bool is_essential_check,
                                     const BitVector& v)
{
  const BitVectorDomain& d = child(pos_x)->domain();
  // A mismatch returns before d_inverse is written, so callers run reset_stored() first to keep an
  // older value from passing as the answer.
  if (d.has_fixed_bits() && !d.match_fixed_bits(v)) return false;
  store_inverse(is_essential_check, v);
  return true;
}

std::string
BitVectorNode::ids_and_kind() const
{
  return std::string("[")
      .append(std::to_string(d_id))
      .append("] (")
      .append(std::to_string(d_normalized_id))
      .append(") ")
      .append(std::to_string(kind()))
      .append(": ");
}

std::string
BitVectorNode::str() const
{
  std::string res = d_symbol ? *d_symbol + " " : "";
  return res + ids_and_kind() + d_domain.str() + " (" + d_assignment.str(2)
         + ")";
}

std::vector<std::string>
BitVectorNode::log() const
{
  std::vector<std::string> lines;
  for (uint32_t i = 0; i < d_arity; ++i)
  {
    const BitVectorNode* c = child(i);
    lines.push_back("      |- node[" + std::to_string(i) + "]: " + c->str());
    // Ranges are listed only when set, so an operand without a bounds line has no bound of that
    // kind.
    if (!c->d_bounds_u.empty())
      lines.push_back("           + bounds_u: " + c->d_bounds_u.str());
    if (!c->d_bounds_s.empty())
      lines.push_back("           + bounds_s: " + c->d_bounds_s.str());
  }
  return lines;
}

std::ostream&
operator<<(std::ostream& out, const BitVectorNode& node)
{
  return out << node.str();
}

}  // namespace vorx::ls
