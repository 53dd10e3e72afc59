// The hash-consing table of a node manager: every live node except the
// constants and variables, in chained buckets that double when full. The
// old buckets move over a few per insertion: node makers never poll the
// terminator, so no one insertion may pay for a pass over the table.
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "node/node.h"

namespace vorx::node {

class NodeUniqueTable
{
 public:
  static constexpr uint64_t s_primes[4] = {333444569u, 76891121u, 456790003u,
                                           111130391u};

  NodeUniqueTable();
  /** Frees the bucket list only; the manager deallocates the records. */
  ~NodeUniqueTable() = default;
  NodeUniqueTable(const NodeUniqueTable&) = delete;
  NodeUniqueTable& operator=(const NodeUniqueTable&) = delete;

  /** The equal record (inserted false), else a new record that is put into
   * the table (inserted true); the caller enters it and sets its sort. The
   * sort matters only for CONST_ARRAY. Looking up allocates nothing. */
  std::pair<bool, NodeData*> find_or_insert(Kind kind, const Type& type,
                                            std::span<const Node> children,
                                            std::span<const uint64_t> indices);

  /** The first record in the bucket of a hash that satisfies the test. */
  template <class Pred>
  NodeData* find(uint64_t hash, Pred&& pred) const
  {
    for (NodeData* cur = head(hash); cur; cur = cur->d_next)
    {
      if (pred(cur)) return cur;
    }
    return nullptr;
  }
  /** Puts a record with the given hash at the head of its chain, doubling
   * the bucket list first when it holds as many records as buckets. */
  void insert(NodeData* data, uint64_t hash);
  /** Unlinks a record that is in the table. */
  void erase(NodeData* data);

  static uint64_t hash(Kind kind, std::span<const Node> children,
                       std::span<const uint64_t> indices);
  /** The structural hash, or for a VALUE record the value hash. */
  static uint64_t hash(const NodeData* data);
  static bool equals(const NodeData* data, Kind kind, const Type& type,
                     std::span<const Node> children,
                     std::span<const uint64_t> indices);
  uint64_t size() const { return d_size; }
  size_t num_buckets() const { return d_buckets.size(); }
  /** Unlinks and returns every record, leaving the table empty. */
  std::vector<NodeData*> release_all();

 private:
  /** Records of one old bucket moved per insertion while the list grows:
   * a doubling is spread over the insertions that follow it instead of
   * stopping one of them (and every limit) for a pass over the table. */
  static constexpr size_t s_moves_per_insert = 4;
  static constexpr uint64_t s_mix = 0x9e3779b97f4a7c15u;

  /** The structural hash is linear in the children's ids, and ids come in
   * runs: its low bits alone leave most buckets empty on regular terms
   * (store chains, pairwise disequalities). The top bits of a
   * multiplicative mix depend on every bit of the hash; and doubling the
   * list splits old bucket i into buckets 2i and 2i+1. */
  static size_t bucket(uint64_t hash, size_t num_buckets)
  {
    const int bits = std::countr_zero(num_buckets);
    return static_cast<size_t>((hash * s_mix) >> (64 - bits));
  }
  /** The chain that holds (or gets) records of this hash: in the old list
   * while its bucket there is not yet moved. */
  NodeData* const& head(uint64_t hash) const
  {
    if (!d_old.empty())
    {
      const size_t b = bucket(hash, d_old.size());
      if (b >= d_moved) return d_old[b];
    }
    return d_buckets[bucket(hash, d_buckets.size())];
  }
  NodeData*& head(uint64_t hash)
  {
    return const_cast<NodeData*&>(std::as_const(*this).head(hash));
  }
  /** Starts a doubling: the current list becomes the old one. */
  void grow();
  /** Moves up to n old buckets into the current list. */
  void move_buckets(size_t n);

  uint64_t d_size = 0;
  std::vector<NodeData*> d_buckets;
  /** The list before the last doubling, while records remain in it. */
  std::vector<NodeData*> d_old;
  /** Old buckets below this position are moved. */
  size_t d_moved = 0;
};

}  // namespace vorx::node
