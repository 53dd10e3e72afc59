/*
 * Finds or creates records by kind, children and indices, in chains threaded through the records'
 * own d_next. While a doubling is under way two bucket lists are live, and head picks the right
 * one for a hash, so lookups, insertions and removals all go through it. No hash is stored: erase
 * and move_buckets compute it again from the record. A linked record must therefore keep its kind,
 * children and indices, and its children must still be readable.
 */
#include "node/node_unique_table.h"

namespace vorx::node {

// The number of buckets must be a power of two, as bucket takes its logarithm by counting trailing
// zeros; doubling keeps it so. With 16 buckets the top 4 bits of the mixed hash choose one.
NodeUniqueTable::NodeUniqueTable() : d_buckets(16, nullptr)
{
}

// The primes make the position count: children with ids 5 and 7 add 333444569 * 5 + 76891121 * 7,
// the reverse order another sum. They repeat after four, so swapping children 0 and 4 collides,
// and equals has to tell such nodes apart. Overflow wraps, which is harmless for a hash.
uint64_t
NodeUniqueTable::hash(Kind kind, std::span<const Node> children,
                      std::span<const uint64_t> indices)
{
  uint64_t h = static_cast<uint64_t>(kind);
  for (size_t i = 0; i < children.size(); ++i)
  {
    h += s_primes[i % 4] * children[i].id();
  }
  for (size_t j = 0; j < indices.size(); ++j)
  {
    h += s_primes[j % 4] * indices[j];
  }
  return h;
}

uint64_t
NodeUniqueTable::hash(const NodeData* data)
{
  if (data->kind() == Kind::VALUE)
  {
    // Whoever inserts a value must pass this same sum, or erase would search the wrong chain.
    return static_cast<uint64_t>(Kind::VALUE) + data->value_hash();
  }
  std::span<const Node> children(data->begin(), data->get_num_children());
  std::span<const uint64_t> indices;
  if (data->is_indexed())
  {
    indices = {data->index_words() + 1, data->get_num_indices()};
  }
  return hash(data->kind(), children, indices);
}

bool
NodeUniqueTable::equals(const NodeData* data, Kind kind, const Type& type,
                        std::span<const Node> children,
                        std::span<const uint64_t> indices)
{
  if (data->kind() != kind) return false;
  if (!children.empty())
  {
    if (data->get_num_children() != children.size()) return false;
    const Node* stored = data->begin();
    for (size_t i = 0; i < children.size(); ++i)
    {
      if (stored[i] != children[i]) return false;
    }
    // The element alone does not fix the sort: arrays with different index sorts can hold the same
    // element.
    if (kind == Kind::CONST_ARRAY) return data->type() == type;
  }
  if (indices.empty()) return true;
  if (data->get_num_indices() != indices.size()) return false;
  for (size_t j = 0; j < indices.size(); ++j)
  {
    if (data->get_index(j) != indices[j]) return false;
  }
  return true;
}

std::pair<bool, NodeData*>
NodeUniqueTable::find_or_insert(Kind kind, const Type& type,
                                std::span<const Node> children,
                                std::span<const uint64_t> indices)
{
  // This is the full hash, not a bucket position, so it stays valid when the list grows below.
  const uint64_t h = hash(kind, children, indices);
  NodeData* found = find(h, [&](const NodeData* cur) {
    return equals(cur, kind, type, children, indices);
  });
  if (found) return {false, found};
  // Grow before allocating, so that a failing allocation leaves no record.
  if (d_size >= d_buckets.size()) grow();
  NodeData* data = NodeData::alloc(kind, children, indices);
  // Room has been made above, so this call does not allocate and the new record cannot be lost.
  insert(data, h);
  return {true, data};
}

void
NodeUniqueTable::insert(NodeData* data, uint64_t hash)
{
  move_buckets(s_moves_per_insert);
  if (d_size >= d_buckets.size()) grow();
  // The chain is looked up only after moving and growing, since both can change where this hash
  // belongs.
  NodeData*& slot = head(hash);
  data->d_next = slot;
  slot = data;
  ++d_size;
}

void
NodeUniqueTable::erase(NodeData* data)
{
  // Walking the links rather than the records lets the head of a chain be removed like any other
  // entry.
  NodeData** link = &head(hash(data));
  while (*link && *link != data) link = &(*link)->d_next;
  if (!*link) return;
  *link = data->d_next;
  data->d_next = nullptr;
  --d_size;
}

void
NodeUniqueTable::grow()
{
  // Only one old list can exist. As a rule nothing is left to move: n old buckets are done after n
  // / 4 insertions, while the next doubling is at least n away.
  move_buckets(d_old.size());
  // Allocated before the swaps, so that a failure leaves the table usable.
  std::vector<NodeData*> bigger(d_buckets.size() * 2, nullptr);
  d_old.swap(d_buckets);
  d_buckets.swap(bigger);
  d_moved = 0;
}

void
NodeUniqueTable::move_buckets(size_t n)
{
  if (d_old.empty()) return;
  for (; n > 0 && d_moved < d_old.size(); --n, ++d_moved)
  {
    for (NodeData* cur = d_old[d_moved]; cur;)
    {
      NodeData* next = cur->d_next;
      NodeData*& slot = d_buckets[bucket(hash(cur), d_buckets.size())];
      cur->d_next = slot;
      slot = cur;
      cur = next;
    }
    d_old[d_moved] = nullptr;
  }
  if (d_moved == d_old.size())
  {
    // Assigning a new vector gives the memory back, and the empty list tells head to look only at
    // d_buckets.
    d_old = std::vector<NodeData*>();
    d_moved = 0;
  }
}

std::vector<NodeData*>
NodeUniqueTable::release_all()
{
  std::vector<NodeData*> records;
  records.reserve(d_size);
  // Brings all records into one list. This hashes them, so no record may be freed before.
  move_buckets(d_old.size());
  for (NodeData*& first : d_buckets)
  {
    for (NodeData* cur = first; cur; cur = cur->d_next) records.push_back(cur);
    first = nullptr;
  }
  d_size = 0;
  return records;
}

}  // namespace vorx::node
