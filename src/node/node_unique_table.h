// The hash-consing table of a node manager: every live node except the
// constants and variables, in chained buckets that double when full.
#pragma once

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
    for (NodeData* cur = d_buckets[bucket(hash)]; cur; cur = cur->d_next)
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
  void resize();

  uint64_t size() const { return d_size; }
  size_t num_buckets() const { return d_buckets.size(); }
  /** Unlinks and returns every record, leaving the table empty. */
  std::vector<NodeData*> release_all();

 private:
  size_t bucket(uint64_t hash) const { return hash & (d_buckets.size() - 1); }

  uint64_t d_size = 0;
  std::vector<NodeData*> d_buckets;
};

}  // namespace vorx::node
