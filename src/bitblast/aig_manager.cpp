#include "bitblast/aig_manager.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <exception>
#include <new>

namespace vorx::bitblast {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Plain heap records let the address sanitizer see every use after free.
constexpr bool s_pool_records = false;
#else
constexpr bool s_pool_records = true;
#endif

constexpr size_t s_first_chunk = 256;
constexpr size_t s_max_chunk = size_t{1} << 16;

}  // namespace

AigManager::AigManager()
{
  AigNodeData* data = new_data();
  d_true = AigNode(data, false);
  d_false = AigNode(data, true);
}

AigManager::~AigManager()
{
  // Records are freed directly below; nothing may reach the collector.
  d_gc_in_progress = true;
  d_true.d_data = nullptr;
  d_false.d_data = nullptr;
  for (AigNodeData* data : d_id_table)
  {
    if (data == nullptr)
    {
      continue;
    }
    data->d_left.d_data = nullptr;
    data->d_right.d_data = nullptr;
    deallocate(data);
  }
}

AigNode
AigManager::mk_input()
{
  AigNodeData* data = new_data();
  ++d_stats.num_consts;
  return AigNode(data, false);
}

AigNode
AigManager::get_node(int64_t id) const
{
  uint64_t index = static_cast<uint64_t>(std::llabs(id)) - 1;
  if (id == 0 || index >= d_id_table.size() || d_id_table[index] == nullptr)
  {
    return AigNode();
  }
  return AigNode(d_id_table[index], id < 0);
}

std::pair<int64_t, int64_t>
AigManager::get_children(int64_t id) const
{
  AigNode node = get_node(id);
  if (!node.is_and())
  {
    return {0, 0};
  }
  return {node[0].get_id(), node[1].get_id()};
}

AigNode
AigManager::find_or_create_and(AigNodeData* left, bool left_neg,
                               AigNodeData* right, bool right_neg)
{
  int64_t lid = left_neg ? -left->d_id : left->d_id;
  int64_t rid = right_neg ? -right->d_id : right->d_id;
  assert(std::llabs(lid) < std::llabs(rid));
  if (AigNodeData* found =
          d_unique_table.find(lid, left, left_neg, rid, right, right_neg))
  {
    ++d_stats.num_shared;
    return AigNode(found, false);
  }
  // Before anything changes: a stop leaves the graph as it was.
  if (d_poll != nullptr) d_poll->step();
  // Grow both tables first: once the record exists nothing may throw.
  if (d_id_table.size() == d_id_table.capacity())
  {
    d_id_table.reserve(2 * d_id_table.capacity() + 16);
  }
  d_unique_table.make_room();
  auto* data =
      new (allocate()) AigNodeData(this, left, left_neg, right, right_neg);
  d_unique_table.insert_new(data);
  init_id(data);
  ++d_stats.num_ands;
  return AigNode(data, false);
}

AigNodeData*
AigManager::new_data()
{
  if (d_id_table.size() == d_id_table.capacity())
  {
    d_id_table.reserve(2 * d_id_table.capacity() + 16);
  }
  auto* data = new (allocate()) AigNodeData(this);
  init_id(data);
  return data;
}

void
AigManager::init_id(AigNodeData* data)
{
  d_id_table.push_back(data);
  data->d_id = d_next_id++;
  if (data->is_and())
  {
    ++data->d_left.d_data->d_parents;
    ++data->d_right.d_data->d_parents;
  }
}

void
AigManager::garbage_collect(AigNodeData* data)
{
  if (d_gc_in_progress)
  {
    return;
  }
  // While a stop or an allocation failure unwinds, the graph it leaves is
  // kept as it is: collecting millions of gates would delay the stop, and
  // a later request for a gate may take the record up again. Such records
  // go with the manager.
  if (std::uncaught_exceptions() > 0)
  {
    return;
  }
  d_gc_in_progress = true;
  // The work list is chained through the records' own table links.
  unlink(data);
  AigNodeData* work = data;
  while (work != nullptr)
  {
    AigNodeData* cur = work;
    work = cur->d_next;
    cur->d_next = nullptr;
    assert(cur->d_refs == 0);
    if (cur->is_and())
    {
      for (AigNode* child : {&cur->d_left, &cur->d_right})
      {
        AigNodeData* cdata = child->d_data;
        child->d_data = nullptr;
        --cdata->d_parents;
        if (--cdata->d_refs == 0)
        {
          unlink(cdata);
          cdata->d_next = work;
          work = cdata;
        }
      }
      --d_stats.num_ands;
    }
    else
    {
      assert(cur->d_id != 1 && "TRUE is held by its manager");
      --d_stats.num_consts;
    }
    d_id_table[cur->d_id - 1] = nullptr;
    deallocate(cur);
  }
  d_gc_in_progress = false;
}

void
AigManager::unlink(AigNodeData* data)
{
  // Inputs never enter the table; their link is unused.
  if (data->is_and()) d_unique_table.erase(data);
  data->d_next = nullptr;
}

void*
AigManager::allocate()
{
  if constexpr (!s_pool_records)
  {
    return ::operator new(sizeof(AigNodeData));
  }
  if (d_free != nullptr)
  {
    FreeSlot* slot = d_free;
    d_free = slot->next;
    return slot;
  }
  if (d_chunk_pos == d_chunk_end)
  {
    size_t records = std::min(
        s_max_chunk, s_first_chunk << std::min<size_t>(d_chunks.size(), 16));
    size_t bytes = records * sizeof(AigNodeData);
    d_chunks.emplace_back(new std::byte[bytes]);
    d_chunk_pos = d_chunks.back().get();
    d_chunk_end = d_chunk_pos + bytes;
  }
  void* res = d_chunk_pos;
  d_chunk_pos += sizeof(AigNodeData);
  return res;
}

void
AigManager::deallocate(AigNodeData* data)
{
  data->~AigNodeData();
  if constexpr (!s_pool_records)
  {
    ::operator delete(data);
    return;
  }
  d_free = new (data) FreeSlot{d_free};
}

}  // namespace vorx::bitblast
