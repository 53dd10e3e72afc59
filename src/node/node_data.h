// The record behind every node: fixed fields followed, in the same
// allocation, by the payload that the kind decides (children and indices,
// a value, or the symbol of a constant or variable).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "node/node.h"

namespace vorx::node {

class NodeData
{
 public:
  static constexpr uint8_t s_info_quantifier = 1;
  static constexpr uint8_t s_info_lambda = 2;

  /** A CONSTANT or VARIABLE leaf holding the optional symbol. */
  static NodeData* alloc(Kind kind, const std::optional<std::string>& symbol);
  /** A record with copies of the children (counted up) and indices, and
   * its info bits set; id, owner and sort are set by the manager. */
  static NodeData* alloc(Kind kind, std::span<const Node> children,
                         std::span<const uint64_t> indices);
  // VALUE records of the given sort, which decides the payload's form.
  static NodeData* alloc_value(const Type& type, bool value);
  static NodeData* alloc_value(const Type& type, RoundingMode value);
  static NodeData* alloc_value(const Type& type, const BitVector& value);
  static NodeData* alloc_value(const Type& type, const FloatingPoint& value);
  static NodeData* alloc_value(const Type& type, const std::string& value);
  /** Destroys the payload, the sort handle and frees the record. */
  static void dealloc(NodeData* data);

  NodeManager* nm() const { return d_nm; }
  uint64_t id() const { return d_id; }
  Kind kind() const { return d_kind; }
  const Type& type() const { return d_type; }
  uint32_t refs() const { return d_refs; }
  uint8_t& info() { return d_info; }

  bool has_children() const { return s_info[d_kind].has_children(); }
  bool is_indexed() const { return s_info[d_kind].is_indexed(); }

  size_t get_num_children() const { return has_children() ? *words() : 0; }
  const Node* begin() const
  {
    return has_children() ? reinterpret_cast<const Node*>(words() + 1)
                          : nullptr;
  }
  const Node* end() const
  {
    return has_children() ? begin() + *words() : nullptr;
  }
  Node* children() { return reinterpret_cast<Node*>(words() + 1); }
  const Node& get_child(size_t i) const { return begin()[i]; }
  size_t get_num_indices() const { return is_indexed() ? *index_words() : 0; }
  uint64_t get_index(size_t i) const { return index_words()[i + 1]; }
  Node::SymbolRef get_symbol() const;

  /** The value payload of a VALUE record. */
  const void* value_payload() const { return words(); }
  /** The hash of a VALUE record's value, before the kind is added. */
  uint64_t value_hash() const;

  /** Hands the record to its owner's collection. */
  void gc();

 private:
  friend class vorx::Node;
  friend class vorx::NodeManager;
  friend class NodeUniqueTable;

  explicit NodeData(Kind kind) : d_kind(kind) {}
  ~NodeData() = default;

  static NodeData* alloc_zeroed(Kind kind, size_t payload_bytes);

  const uint64_t* words() const
  {
    return reinterpret_cast<const uint64_t*>(
        reinterpret_cast<const std::byte*>(this) + sizeof(NodeData));
  }
  uint64_t* words()
  {
    return reinterpret_cast<uint64_t*>(reinterpret_cast<std::byte*>(this)
                                       + sizeof(NodeData));
  }
  /** The index count followed by the indices. */
  const uint64_t* index_words() const
  {
    return has_children() ? words() + 1 + *words() : words();
  }
  uint64_t* index_words()
  {
    return has_children() ? words() + 1 + *words() : words();
  }

  NodeManager* d_nm = nullptr;
  /** The next record in the same bucket of the unique table. */
  NodeData* d_next = nullptr;
  uint64_t d_id = 0;
  Type d_type;
  uint32_t d_refs = 0;
  Kind d_kind;
  uint8_t d_info = 0;
};

static_assert(sizeof(NodeData) % alignof(uint64_t) == 0);

}  // namespace vorx::node

namespace vorx {

inline Node::Node(node::NodeData* data) : d_data(data)
{
  if (d_data) ++d_data->d_refs;
}

inline Node::Node(const Node& other) : d_data(other.d_data)
{
  if (d_data) ++d_data->d_refs;
}

inline Node::Node(Node&& other) noexcept : d_data(other.d_data)
{
  other.d_data = nullptr;
}

inline Node::~Node()
{
  release();
}

inline Node&
Node::operator=(const Node& other)
{
  // `other` may be a child of the node released here (n = n[0]).
  node::NodeData* data = other.d_data;
  if (data) ++data->d_refs;
  release();
  d_data = data;
  return *this;
}

inline Node&
Node::operator=(Node&& other) noexcept
{
  if (this == &other) return *this;
  release();
  d_data = other.d_data;
  other.d_data = nullptr;
  return *this;
}

inline void
Node::release()
{
  if (d_data && --d_data->d_refs == 0) collect(d_data);
}

inline uint64_t
Node::id() const
{
  return d_data ? d_data->d_id : 0;
}

inline node::Kind
Node::kind() const
{
  return d_data ? d_data->d_kind : node::Kind::NULL_NODE;
}

inline NodeManager*
Node::nm() const
{
  return d_data ? d_data->d_nm : nullptr;
}

inline const Type&
Node::type() const
{
  return d_data->d_type;
}

inline size_t
Node::num_children() const
{
  return d_data ? d_data->get_num_children() : 0;
}

inline const Node*
Node::begin() const
{
  return d_data ? d_data->begin() : nullptr;
}

inline const Node*
Node::end() const
{
  return d_data ? d_data->end() : nullptr;
}

inline size_t
Node::num_indices() const
{
  return d_data->get_num_indices();
}

inline uint64_t
Node::index(size_t i) const
{
  return d_data->get_index(i);
}

inline const void*
Node::value_payload() const
{
  return d_data->value_payload();
}

inline uint8_t&
Node::node_info() const
{
  return d_data->d_info;
}

inline Node::SymbolRef
Node::symbol() const
{
  return d_data->get_symbol();
}

template <>
inline const bool&
Node::value<bool>() const
{
  return *static_cast<const bool*>(value_payload());
}

template <>
inline const RoundingMode&
Node::value<RoundingMode>() const
{
  return *static_cast<const RoundingMode*>(value_payload());
}

template <>
inline const BitVector&
Node::value<BitVector>() const
{
  return *static_cast<const BitVector*>(value_payload());
}

// Floating-point values are held by pointer, so that nodes need not know
// the value class's layout.
template <>
inline const FloatingPoint&
Node::value<FloatingPoint>() const
{
  return **static_cast<const FloatingPoint* const*>(value_payload());
}

template <>
inline const std::string&
Node::value<std::string>() const
{
  return *static_cast<const std::string*>(value_payload());
}

}  // namespace vorx
