// The handle of an and-inverter-graph node (AigNode) and the node record it
// points to (AigNodeData). The two live in one header because the handle's
// reference counting is inlined on the hot path of every gate.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace vorx::bitblast {

class AigManager;
class AigNodeData;

/**
 * A reference-counted handle to a node record, possibly complemented.
 * Equality, order and hash are those of the signed id: the record's id,
 * negated for a complemented handle, 0 for a null handle.
 */
class AigNode
{
  friend class AigManager;
  friend class AigNodeData;
  friend class AigNodeUniqueTable;

 public:
  AigNode() = default;
  /** Adds one reference to `data` (which must not be null). */
  AigNode(AigNodeData* data, bool negated);
  AigNode(const AigNode& other);
  AigNode(AigNode&& other) noexcept;
  ~AigNode();
  AigNode& operator=(const AigNode& other);
  AigNode& operator=(AigNode&& other) noexcept;

  /** The signed id: negative for a complemented handle, 0 for null. */
  int64_t get_id() const;
  bool is_null() const { return d_data == nullptr; }
  bool is_negated() const { return d_negated; }
  bool is_true() const { return get_id() == 1; }
  bool is_false() const { return get_id() == -1; }
  /** True for an and-gate, complemented or not. */
  bool is_and() const;
  /** True for a primary input, complemented or not. */
  bool is_input() const;

  /** Child 0 (left) or 1 (right) of the record; requires an and-gate. */
  const AigNode& operator[](size_t index) const;
  /** The complement; shares the record and creates no node. */
  AigNode operator~() const& { return AigNode(*this, !d_negated); }
  /** The complement of a temporary, without touching the reference count. */
  AigNode operator~() &&
  {
    d_negated = !d_negated;
    return std::move(*this);
  }

  /** Number of live handles to the record. Requires a non-null handle. */
  uint32_t get_refs() const;
  /** Number of live and-gates having the record as a child. */
  uint32_t get_parents() const;

  bool operator==(const AigNode& other) const
  {
    return get_id() == other.get_id();
  }
  bool operator!=(const AigNode& other) const
  {
    return get_id() != other.get_id();
  }
  bool operator<(const AigNode& other) const
  {
    return get_id() < other.get_id();
  }

 private:
  AigNode(const AigNode& other, bool negated);
  void retain() const;
  void release();

  AigNodeData* d_data = nullptr;
  bool d_negated = false;
};

/**
 * A node record, owned by its manager: TRUE (id 1), an input (no children)
 * or an and-gate. Children are ordered by absolute id, left first.
 */
class AigNodeData
{
  friend class AigNode;
  friend class AigManager;
  friend class AigNodeUniqueTable;

 public:
  AigNodeData(const AigNodeData&) = delete;
  AigNodeData& operator=(const AigNodeData&) = delete;

  int64_t get_id() const { return d_id; }
  bool is_and() const { return d_left.d_data != nullptr; }
  const AigNode& left() const { return d_left; }
  const AigNode& right() const { return d_right; }

 private:
  explicit AigNodeData(AigManager* mgr) : d_mgr(mgr) {}
  AigNodeData(AigManager* mgr, AigNodeData* left, bool left_neg,
              AigNodeData* right, bool right_neg)
      : d_mgr(mgr), d_left(left, left_neg), d_right(right, right_neg)
  {
  }
  ~AigNodeData() = default;

  /** Hands the unreferenced record to the manager's collector. */
  void gc();

  AigManager* d_mgr;
  int64_t d_id = 0;
  uint32_t d_refs = 0;
  uint32_t d_parents = 0;
  AigNode d_left;
  AigNode d_right;
  AigNodeData* d_next = nullptr;
};

inline AigNode::AigNode(AigNodeData* data, bool negated)
    : d_data(data), d_negated(negated)
{
  assert(data != nullptr);
  retain();
}

inline AigNode::AigNode(const AigNode& other, bool negated)
    : d_data(other.d_data), d_negated(negated)
{
  retain();
}

inline AigNode::AigNode(const AigNode& other)
    : d_data(other.d_data), d_negated(other.d_negated)
{
  retain();
}

inline AigNode::AigNode(AigNode&& other) noexcept
    : d_data(other.d_data), d_negated(other.d_negated)
{
  other.d_data = nullptr;
  other.d_negated = false;
}

inline AigNode::~AigNode()
{
  release();
}

inline AigNode&
AigNode::operator=(const AigNode& other)
{
  // Take the new reference first: self-assignment must not free the record.
  AigNodeData* data = other.d_data;
  bool negated = other.d_negated;
  other.retain();
  release();
  d_data = data;
  d_negated = negated;
  return *this;
}

inline AigNode&
AigNode::operator=(AigNode&& other) noexcept
{
  if (this == &other)
  {
    return *this;
  }
  release();
  d_data = other.d_data;
  d_negated = other.d_negated;
  other.d_data = nullptr;
  other.d_negated = false;
  return *this;
}

inline void
AigNode::retain() const
{
  if (d_data != nullptr)
  {
    assert(d_data->d_refs < UINT32_MAX);
    ++d_data->d_refs;
  }
}

inline void
AigNode::release()
{
  if (d_data == nullptr)
  {
    return;
  }
  assert(d_data->d_refs > 0);
  if (--d_data->d_refs == 0)
  {
    d_data->gc();
  }
  d_data = nullptr;
}

inline int64_t
AigNode::get_id() const
{
  if (d_data == nullptr)
  {
    return 0;
  }
  return d_negated ? -d_data->d_id : d_data->d_id;
}

inline bool
AigNode::is_and() const
{
  return d_data != nullptr && d_data->is_and();
}

inline bool
AigNode::is_input() const
{
  return d_data != nullptr && !d_data->is_and() && d_data->d_id != 1;
}

inline const AigNode&
AigNode::operator[](size_t index) const
{
  assert(is_and() && index < 2);
  return index == 0 ? d_data->d_left : d_data->d_right;
}

inline uint32_t
AigNode::get_refs() const
{
  assert(d_data != nullptr);
  return d_data->d_refs;
}

inline uint32_t
AigNode::get_parents() const
{
  assert(d_data != nullptr);
  return d_data->d_parents;
}

}  // namespace vorx::bitblast

template <>
struct std::hash<vorx::bitblast::AigNode>
{
  size_t operator()(const vorx::bitblast::AigNode& node) const
  {
    return static_cast<size_t>(node.get_id());
  }
};
