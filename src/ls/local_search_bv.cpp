/*
 * Creates bit-vector nodes and derives operand bounds from inequality roots. The public creation
 * calls for operators all end in one switch that picks the class, while constants and inputs take
 * the shorter path for leaves. Each finished node is handed to the base class, which gives it its
 * id and links it to its children. compute_bounds later follows those parent links to find the
 * inequalities over a node's children, and update_bounds_aux turns each one that currently holds
 * as required into an interval.
 */
#include "ls/local_search_bv.h"

#include <cassert>
#include <stdexcept>

#include "ls/bitvector_nodes.h"

namespace vorx::ls {

LocalSearchBV::LocalSearchBV(uint64_t max_nprops, uint64_t max_nupdates,
                             uint32_t seed, uint32_t log_level,
                             uint32_t verbosity,
                             const std::string& stats_prefix,
                             util::Statistics* stats)
    : LocalSearch<BitVector>(max_nprops, max_nupdates, seed, log_level,
                             verbosity, stats_prefix, "(lib::ls::bv)", stats)
{
  // The base constructor leaves d_true at its default, as it does not know the value type's 1-bit
  // true.
  d_true = BitVector::mk_true();
}

LocalSearchBV::~LocalSearchBV() = default;

BitVectorNode*
LocalSearchBV::get_node(uint64_t id) const
{
  // The cast is unchecked, so each node put into the store must be a BitVectorNode.
  return static_cast<BitVectorNode*>(LocalSearch<BitVector>::get_node(id));
}

const BitVectorDomain&
LocalSearchBV::get_domain(uint64_t id) const
{
  return get_node(id)->domain();
}

void
LocalSearchBV::fix_bit(uint64_t id, uint64_t index, bool value)
{
  get_node(id)->fix_bit(index, value);
}

uint64_t
LocalSearchBV::mk_node(const BitVector& assignment,
                       const BitVectorDomain& domain,
                       const std::optional<std::string>& symbol)
{
  uint64_t id =
      add_node(std::make_unique<BitVectorNode>(&d_rng, assignment, domain));
  get_node(id)->set_symbol(symbol);
  return id;
}

uint64_t
LocalSearchBV::mk_node(NodeKind kind, const BitVectorDomain& domain,
                       const std::vector<uint64_t>& children,
                       const std::vector<uint64_t>& indices,
                       const std::optional<std::string>& symbol)
{
  return _mk_node(kind, domain, children, indices, true, symbol);
}

uint64_t
LocalSearchBV::mk_node(NodeKind kind, uint64_t size,
                       const std::vector<uint64_t>& children,
                       const std::vector<uint64_t>& indices,
                       const std::optional<std::string>& symbol)
{
  return _mk_node(kind, BitVectorDomain(size), children, indices, true, symbol);
}

uint64_t
LocalSearchBV::invert_node(uint64_t id)
{
  // Fixed bits flip and free ones stay free: the domain 1x0 becomes 0x1.
  return _mk_node(NodeKind::NOT, get_domain(id).bvnot(), {id}, {}, true,
                  std::nullopt);
}

uint64_t
LocalSearchBV::_mk_node(NodeKind kind, const BitVectorDomain& domain,
                        const std::vector<uint64_t>& children,
                        const std::vector<uint64_t>& indices, bool normalize,
                        const std::optional<std::string>& symbol)
{
  // A constant takes its value from the domain's lower end, so the domain should be fixed;
  // children and indices are ignored. This has to come before the switch, which rejects the kind.
  if (kind == NodeKind::CONST) return mk_node(domain.lo(), domain, symbol);
  std::vector<BitVectorNode*> c;
  // Children are looked up before anything is created, so an unknown id leaves the graph as it
  // was.
  for (uint64_t id : children) c.push_back(get_node(id));  // may throw
  // The nodes share the engine's one generator and keep no seed of their own, so the order of
  // draws affects a run.
  RNG* rng = &d_rng;
  // Read at creation: changing the option later does not affect existing less-than nodes.
  bool opt = d_options.use_opt_lt_concat_sext;
  std::unique_ptr<BitVectorNode> node;
  // Counts are not checked here. The caller must pass as many children and indices as the kind
  // reads, such as three children for ITE or two indices for BV_EXTRACT.
  switch (kind)
  {
    case NodeKind::AND:
    case NodeKind::BV_AND:
      node = std::make_unique<BitVectorAnd>(rng, domain, c[0], c[1]);
      break;
    case NodeKind::EQ:
      node = std::make_unique<BitVectorEq>(rng, domain, c[0], c[1]);
      break;
    case NodeKind::ITE:
      node = std::make_unique<BitVectorIte>(rng, domain, c[0], c[1], c[2]);
      break;
    case NodeKind::NOT:
    case NodeKind::BV_NOT:
      node = std::make_unique<BitVectorNot>(rng, domain, c[0]);
      break;
    case NodeKind::XOR:
    case NodeKind::BV_XOR:
      node = std::make_unique<BitVectorXor>(rng, domain, c[0], c[1]);
      break;
    case NodeKind::BV_ADD:
      node = std::make_unique<BitVectorAdd>(rng, domain, c[0], c[1]);
      break;
    case NodeKind::BV_ASHR:
      node = std::make_unique<BitVectorAshr>(rng, domain, c[0], c[1]);
      break;
    case NodeKind::BV_CONCAT:
      node = std::make_unique<BitVectorConcat>(rng, domain, c[0], c[1]);
      break;
    case NodeKind::BV_EXTRACT:
      node = std::make_unique<BitVectorExtract>(rng, domain, c[0], indices[0],
                                                indices[1], normalize);
      // An extract made with normalize off is not recorded here. The set keeps a child once,
      // however many extracts it has.
      if (normalize) d_nodes_with_extracts.insert(children[0]);
      break;
    case NodeKind::BV_MUL:
      node = std::make_unique<BitVectorMul>(rng, domain, c[0], c[1]);
      break;
    case NodeKind::BV_SEXT:
      node =
          std::make_unique<BitVectorSignExtend>(rng, domain, c[0], indices[0]);
      break;
    case NodeKind::BV_SHL:
      node = std::make_unique<BitVectorShl>(rng, domain, c[0], c[1]);
      break;
    case NodeKind::BV_SHR:
      node = std::make_unique<BitVectorShr>(rng, domain, c[0], c[1]);
      break;
    case NodeKind::BV_SLT:
      node = std::make_unique<BitVectorSlt>(rng, domain, c[0], c[1], opt);
      break;
    case NodeKind::BV_UDIV:
      node = std::make_unique<BitVectorUdiv>(rng, domain, c[0], c[1]);
      break;
    case NodeKind::BV_ULT:
      node = std::make_unique<BitVectorUlt>(rng, domain, c[0], c[1], opt);
      break;
    case NodeKind::BV_UREM:
      node = std::make_unique<BitVectorUrem>(rng, domain, c[0], c[1]);
      break;
    case NodeKind::CONST:
    case NodeKind::NUM_KINDS:
      throw std::invalid_argument("no local-search node of this kind");
  }
  // Set before the node is handed over, since the pointer is empty after the move.
  node->set_symbol(symbol);
  return add_node(std::move(node));
}

void
LocalSearchBV::compute_bounds(Node<BitVector>* node)
{
  uint32_t arity = node->arity();
  if (arity == 0) return;
  // Bounds left from an earlier call reflect older assignments, and updates build on what is
  // there, so they are cleared first.
  for (uint32_t i = 0; i < arity; ++i)
    static_cast<BitVectorNode*>((*node)[i])->reset_bounds();
  for (uint32_t i = 0; i < arity; ++i)
  {
    Node<BitVector>* child = (*node)[i];
    // Looks at all parents of the child, not just this node, since an inequality root elsewhere in
    // the graph also restricts it.
    for (uint64_t pid : d_parents[child->id()])
    {
      BitVectorNode* p = get_node(pid);
      auto it = d_roots_ineq.find(p);
      if (it == d_roots_ineq.end()) continue;
      // Only a root that currently has its required value gives bounds; a violated one has nothing
      // to preserve.
      if (p->assignment().is_true() != it->second) continue;
      // The child is an operand of p, so if it is not the left one it is the right one. For x < x
      // it is both, and -1 covers the two sides.
      bool left = (*p)[0] == child, right = (*p)[1] == child;
      update_bounds_aux(p, left && right ? -1 : (left ? 0 : 1));
    }
  }
}

// p must be an entry of d_roots_ineq, or the lookup of its polarity throws. Each operand is
// bounded by the other's current value.
void
LocalSearchBV::update_bounds_aux(BitVectorNode* p, int32_t pos)
{
  bool is_signed = p->kind() == NodeKind::BV_SLT;
  BitVectorNode* a = p->child(0);
  BitVectorNode* b = p->child(1);
  uint64_t w = a->assignment().size();
  // The side that the other operand does not limit gets the end of the full range in the
  // relation's own order: for width 4, 0 to 15 unsigned and -8 to 7 signed.
  BitVector min = is_signed ? BitVector::mk_min_signed(w) : BitVector(w);
  BitVector max =
      is_signed ? BitVector::mk_max_signed(w) : BitVector::mk_ones(w);
  bool holds = d_roots_ineq.at(p);
  const BitVector& av = a->assignment();
  const BitVector& bv = b->assignment();
  if (pos != 1 && !a->all_value())
  {
    // With b = 5 at width 4, unsigned, a < b leaves a in 0 to 4, excluding b itself. The negation
    // is a >= b and leaves 5 to 15, including it.
    if (holds)
      a->update_bounds(min, bv, false, true, is_signed);
    else
      a->update_bounds(bv, max, false, false, is_signed);
  }
  if (pos != 0 && !b->all_value())
  {
    // The mirror case: with a = 5, a < b leaves b in 6 to 15, and its negation b <= a leaves 0 to
    // 5.
    if (holds)
      b->update_bounds(av, max, true, false, is_signed);
    else
      b->update_bounds(min, av, false, false, is_signed);
  }
}

}  // namespace vorx::ls
