// The bit-vector local search: creates the nodes of each kind over their
// domains, derives operand bounds from satisfied inequality roots, and
// rewrites overlapping extracts of one node as concatenations of disjoint
// slices.
//   local_search_bv.cpp           node creation, bounds
//   local_search_bv_extracts.cpp  extract normalisation
#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bv/bitvector.h"
#include "ls/bitvector_domain.h"
#include "ls/local_search.h"

namespace vorx::ls {

class BitVectorNode;
class BitVectorExtract;

class LocalSearchBV : public LocalSearch<BitVector>
{
 public:
  LocalSearchBV(uint64_t max_nprops, uint64_t max_nupdates,
                uint32_t seed = 1234, uint32_t log_level = 0,
                uint32_t verbosity = 0, const std::string& stats_prefix = "",
                util::Statistics* stats = nullptr);
  ~LocalSearchBV() override;

  /** An input, or a constant when the domain is fixed. */
  uint64_t mk_node(const BitVector& assignment, const BitVectorDomain& domain,
                   const std::optional<std::string>& symbol = std::nullopt);
  /** A node of the kind over the children; an extract registers itself on
   *  its child. Throws std::out_of_range for an unknown child id. */
  uint64_t mk_node(NodeKind kind, const BitVectorDomain& domain,
                   const std::vector<uint64_t>& children,
                   const std::vector<uint64_t>& indices = {},
                   const std::optional<std::string>& symbol = std::nullopt);
  uint64_t mk_node(NodeKind kind, uint64_t size,
                   const std::vector<uint64_t>& children,
                   const std::vector<uint64_t>& indices = {},
                   const std::optional<std::string>& symbol = std::nullopt);
  /** A bitwise negation of the node, over its domain negated. */
  uint64_t invert_node(uint64_t id);

  BitVectorNode* get_node(uint64_t id) const;
  const BitVectorDomain& get_domain(uint64_t id) const;
  /** Fixes a bit of the node's domain; its value stays. */
  void fix_bit(uint64_t id, uint64_t index, bool value);

  void compute_bounds(Node<BitVector>* node) override;
  /** Normalises the extracts of every node that has several, then
   *  renumbers the normalized ids. */
  void normalize() override;

  /** The partition of the node's bits that every registered extract's
   *  indices bound, as (upper, lower) ascending; empty below two extracts. */
  std::vector<std::pair<uint64_t, uint64_t>> split_indices(
      BitVectorNode* node) const;

 private:
  uint64_t _mk_node(NodeKind kind, const BitVectorDomain& domain,
                    const std::vector<uint64_t>& children,
                    const std::vector<uint64_t>& indices, bool normalize,
                    const std::optional<std::string>& symbol);
  BitVectorNode* mk_normalized_concat(BitVectorNode* a, BitVectorNode* b);
  BitVectorNode* mk_normalized_extract(BitVectorNode* node, uint64_t hi,
                                       uint64_t lo);
  void normalize_extracts(BitVectorNode* node);
  /** Narrows the bounds of the operands of inequality p at pos (0, 1, or
   *  -1 for both). */
  void update_bounds_aux(BitVectorNode* p, int32_t pos);

  /** The nodes extracts registered on, in id order. */
  std::set<uint64_t> d_nodes_with_extracts;
};

}  // namespace vorx::ls
