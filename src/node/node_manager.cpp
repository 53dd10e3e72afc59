/*
 * Creates terms so that equal values and equal applications share one record, and frees records
 * whose last reference is gone. Values and applications are looked up in the unique table first;
 * constants and variables are new on each call and kept in a separate set, so two with the same
 * symbol stay different. A new record receives its id and owner before a handle wraps it, because
 * dropping that handle can already start garbage_collect(), which needs the owner.
 */
#include "node/node_manager.h"

#include <cassert>

#include "bv/bitvector.h"
#include "node/node_fp_value.h"

namespace vorx {

using node::Kind;
using node::NodeData;

// Frees records whatever their reference counts, so no Node may outlive its manager: its release
// would touch freed memory.
NodeManager::~NodeManager()
{
  for (NodeData* data : d_leaves) NodeData::dealloc(data);
  // Children may be freed before their parents here: drop the slots
  // unreleased.
  for (NodeData* data : d_unique_table.release_all())
  {
    if (data->has_children())
    {
      Node* slots = data->children();
      for (size_t i = 0, n = data->get_num_children(); i < n; ++i)
      {
        // Keeps the slot destructors in dealloc() from counting down a child that may already be
        // gone.
        slots[i].d_data = nullptr;
      }
    }
    NodeData::dealloc(data);
  }
  d_leaves.clear();
}

template <class T, class Equal>
Node
NodeManager::find_or_insert_value(const Type& type, uint64_t value_hash,
                                  const T& value, Equal&& equal)
{
  // Different sorts can collide: true and a rounding mode numbered 1 both give VALUE + 1 = 3.
  const uint64_t h = static_cast<uint64_t>(Kind::VALUE) + value_hash;
  NodeData* found = d_unique_table.find(h, [&](const NodeData* cur) {
    // The order matters: equal() casts the payload, which is meaningful only after kind and sort
    // have matched.
    return cur->kind() == Kind::VALUE && cur->type() == type && equal(cur);
  });
  if (found) return Node(found);
  NodeData* data = NodeData::alloc_value(type, value);
  d_unique_table.insert(data, h);
  init_id(data);
  return Node(data);
}

Node
NodeManager::mk_value(bool value)
{
  return find_or_insert_value(
      mk_bool_type(), value ? 1 : 0, value, [value](const NodeData* cur) {
        return *static_cast<const bool*>(cur->value_payload()) == value;
      });
}

Node
NodeManager::mk_value(const BitVector& value)
{
  return find_or_insert_value(
      mk_bv_type(value.size()), value.hash(), value, [&](const NodeData* cur) {
        return *static_cast<const BitVector*>(cur->value_payload()) == value;
      });
}

Node
NodeManager::mk_value(RoundingMode value)
{
  return find_or_insert_value(
      mk_rm_type(), static_cast<uint64_t>(value), value,
      [value](const NodeData* cur) {
        return *static_cast<const RoundingMode*>(cur->value_payload()) == value;
      });
}

Node
NodeManager::mk_value(const FloatingPoint& value)
{
  return find_or_insert_value(
      node::fp_value::type_of(*this, value), node::fp_value::hash(value), value,
      [&](const NodeData* cur) {
        return node::fp_value::equal(
            **static_cast<const FloatingPoint* const*>(cur->value_payload()),
            value);
      });
}

Node
NodeManager::mk_value(const Type& type, const std::string& value)
{
  assert(type.is_uninterpreted() && "text values need an uninterpreted sort");
  return find_or_insert_value(
      type, std::hash<std::string>()(value), value, [&](const NodeData* cur) {
        return *static_cast<const std::string*>(cur->value_payload()) == value;
      });
}

Node
NodeManager::mk_leaf(Kind kind, const Type& type,
                     const std::optional<std::string>& symbol)
{
  NodeData* data = NodeData::alloc(kind, symbol);
  data->d_type = type;
  init_id(data);
  Node result(data);  // frees the record again if the insertion fails
  d_leaves.insert(data);
  return result;
}

Node
NodeManager::mk_const(const Type& type,
                      const std::optional<std::string>& symbol)
{
  return mk_leaf(Kind::CONSTANT, type, symbol);
}

Node
NodeManager::mk_var(const Type& type, const std::optional<std::string>& symbol)
{
  return mk_leaf(Kind::VARIABLE, type, symbol);
}

Node
NodeManager::mk_const_array(const Type& type, const Node& element)
{
  // The sort comes from the caller because the element fixes only the element sort, not the index
  // sort.
  return find_or_insert_node(Kind::CONST_ARRAY, type,
                             std::span<const Node>(&element, 1), {});
}

Node
NodeManager::mk_node(Kind kind, Children children, Indices indices)
{
  // The null type asks for the sort to be computed from the arguments.
  return find_or_insert_node(kind, Type(), children, indices);
}

Node
NodeManager::invert_node(const Node& node)
{
  // Nothing is simplified: inverting (not a) gives (not (not a)). A sort that is not Boolean is
  // taken to be a bit-vector.
  return mk_node(node.type().is_bool() ? Kind::NOT : Kind::BV_NOT, {node});
}

Node
NodeManager::find_or_insert_node(Kind kind, const Type& type, Children children,
                                 Indices indices)
{
  auto [inserted, data] =
      d_unique_table.find_or_insert(kind, type, children, indices);
  // A hit already has its id and sort, so typing runs only for new records.
  if (!inserted) return Node(data);
  init_id(data);
  if (!type.is_null())
  {
    data->d_type = type;
    return Node(data);
  }
  try
  {
    data->d_type = compute_type(kind, children, indices);
  }
  catch (...)
  {
    // Only arguments that break the typing rules get here; leave no trace.
    d_unique_table.erase(data);
    Node hold(data);
    throw;
  }
  return Node(data);
}

void
NodeManager::init_id(NodeData* data)
{
  // Ids grow with creation, so a child has a smaller id than its parents.
  data->d_id = d_next_id++;
  data->d_nm = this;
  ++d_live_nodes;
}

void
NodeManager::unlink(NodeData* data)
{
  if (data->has_children() || data->kind() == Kind::VALUE)
  {
    d_unique_table.erase(data);
  }
  else if (data->kind() == Kind::CONSTANT || data->kind() == Kind::VARIABLE)
  {
    d_leaves.erase(data);
  }
  // The link is free for the work list once the record has left its bucket.
  data->d_next = nullptr;
}

void
NodeManager::garbage_collect(NodeData* data)
{
  // The work list is chained through the records' own table links.
  unlink(data);
  // A loop instead of recursion, so a very deep term cannot exhaust the call stack. For (bvnot a)
  // with no other references, the outer record is popped, a drops from 1 to 0 and is pushed, then
  // each is freed in turn.
  NodeData* work = data;
  while (work != nullptr)
  {
    NodeData* cur = work;
    work = cur->d_next;
    cur->d_next = nullptr;
    if (cur->has_children())
    {
      Node* slots = cur->children();
      for (size_t i = 0, n = cur->get_num_children(); i < n; ++i)
      {
        NodeData* child = slots[i].d_data;
        // The reference is dropped by hand on the next line, so the slot must not release it again
        // in dealloc().
        slots[i].d_data = nullptr;
        // Counted per slot: in (bvand a a) the count of a goes 2, 1, 0, and a is pushed once.
        if (--child->d_refs == 0)
        {
          // Has to precede the push, which overwrites the link that chained the child in its
          // bucket.
          unlink(child);
          child->d_next = work;
          work = child;
        }
      }
    }
    NodeData::dealloc(cur);
    --d_live_nodes;
    ++d_freed_nodes;
  }
}

}  // namespace vorx
