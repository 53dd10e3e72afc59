/*
 * Chains and-gate records through their own d_next links, hashed by the absolute ids of their two
 * children. An insertion first calls make_room, which finishes a pending move or doubles a full
 * table, and then puts the record at the head of its chain. While a move is pending, bucket
 * consults d_split, so lookups and erasures still reach records whose chain has not been split.
 */
#include "bitblast/aig_node_unique_table.h"

#include <cassert>
#include <cstdlib>

#include "bitblast/aig_node.h"
#include "env/terminator_poll.h"

namespace vorx::bitblast {

AigNodeUniqueTable::AigNodeUniqueTable() : d_buckets(16, nullptr)
{
}

// Complement flags do not affect the bucket: children (2, 3) and (2, -3) both land in bucket 9 of
// 16, and the chain walk tells them apart.
size_t
AigNodeUniqueTable::bucket(int64_t left, int64_t right) const
{
  // Unsigned arithmetic: the products wrap around by design.
  uint64_t h = static_cast<uint64_t>(std::llabs(left)) * 547789289u
               + static_cast<uint64_t>(std::llabs(right)) * 786695309u;
  size_t index = static_cast<size_t>(h & (d_buckets.size() - 1));
  if (d_moving)
  {
    // A chain not yet split is still placed by the old, narrower mask. With 32 buckets and d_split
    // at 5, index 25 folds to 9, so bucket 9 is used.
    size_t old = index & (d_buckets.size() / 2 - 1);
    if (old >= d_split) return old;
  }
  return index;
}

size_t
AigNodeUniqueTable::hash(const AigNode& left, const AigNode& right) const
{
  return bucket(left.get_id(), right.get_id());
}

AigNodeData*
AigNodeUniqueTable::find(int64_t left, int64_t right) const
{
  for (AigNodeData* cur = d_buckets[bucket(left, right)]; cur != nullptr;
       cur = cur->d_next)
  {
    if (cur->d_left.get_id() == left && cur->d_right.get_id() == right)
    {
      return cur;
    }
  }
  return nullptr;
}

AigNodeData*
AigNodeUniqueTable::find(int64_t left_id, const AigNodeData* left,
                         bool left_neg, int64_t right_id,
                         const AigNodeData* right, bool right_neg) const
{
  for (AigNodeData* cur = d_buckets[bucket(left_id, right_id)]; cur != nullptr;
       cur = cur->d_next)
  {
    if (cur->d_left.d_data == left && cur->d_right.d_data == right
        && cur->d_left.d_negated == left_neg
        && cur->d_right.d_negated == right_neg)
    {
      return cur;
    }
  }
  return nullptr;
}

std::pair<bool, AigNodeData*>
AigNodeUniqueTable::insert(AigNodeData* data)
{
  AigNodeData* found = find(data->d_left.get_id(), data->d_right.get_id());
  if (found != nullptr)
  {
    return {false, found};
  }
  insert_new(data);
  return {true, data};
}

void
AigNodeUniqueTable::insert_new(AigNodeData* data)
{
  assert(find(data->d_left.get_id(), data->d_right.get_id()) == nullptr);
  // Must come before the bucket is computed: growing reallocates d_buckets and changes indices.
  make_room();
  AigNodeData*& head =
      d_buckets[bucket(data->d_left.get_id(), data->d_right.get_id())];
  data->d_next = head;
  head = data;
  ++d_num_elements;
}

// The bucket is derived from the children's ids, so the record must still hold its children here.
void
AigNodeUniqueTable::erase(AigNodeData* data)
{
  // Children are unique per record, so the record itself is what to find.
  AigNodeData** link =
      &d_buckets[bucket(data->d_left.get_id(), data->d_right.get_id())];
  while (*link != nullptr)
  {
    AigNodeData* cur = *link;
    if (cur == data)
    {
      *link = cur->d_next;
      cur->d_next = nullptr;
      --d_num_elements;
      return;
    }
    link = &cur->d_next;
  }
  assert(false && "erased record not in the unique table");
}

void
AigNodeUniqueTable::make_room()
{
  if (d_moving)
  {
    move_chains();
  }
  else if (d_num_elements == d_buckets.size())
  {
    resize();
  }
}

void
AigNodeUniqueTable::resize()
{
  if (d_moving)
  {
    move_chains();
  }
  // The lower half keeps the chains; they move up bucket by bucket.
  d_buckets.resize(d_buckets.size() * 2, nullptr);
  // Set only after the allocation succeeded, so a failed one leaves the old table usable.
  d_split = 0;
  d_moving = true;
  move_chains();
}

void
AigNodeUniqueTable::move_chains()
{
  const size_t half = d_buckets.size() / 2;
  while (d_split < half)
  {
    if (d_poll != nullptr)
    {
      // Polled before the chain is detached, so a stop here loses no record.
      d_poll->step();
    }
    // Split one bucket: each record stays or moves to the upper twin.
    AigNodeData* cur = d_buckets[d_split];
    AigNodeData** stay = &d_buckets[d_split];
    AigNodeData** move = &d_buckets[d_split + half];
    *stay = nullptr;
    while (cur != nullptr)
    {
      AigNodeData* next = cur->d_next;
      // Must match the hash in bucket, or moved records could not be found. The bit worth `half`
      // is the one the wider mask adds: children (2, 3) go from bucket 9 to 25 when 16 buckets
      // become 32.
      uint64_t h =
          static_cast<uint64_t>(std::llabs(cur->d_left.get_id())) * 547789289u
          + static_cast<uint64_t>(std::llabs(cur->d_right.get_id()))
                * 786695309u;
      AigNodeData** to = (h & half) != 0 ? move : stay;
      cur->d_next = *to;
      *to = cur;
      cur = next;
    }
    ++d_split;
  }
  d_moving = false;
}

}  // namespace vorx::bitblast
