// The term handle: one pointer to a reference-counted, hash-consed node
// record owned by a node manager. Equality of terms is record identity and
// the hash of a term is its id.
#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "fp/rounding_mode.h"
#include "node/kind.h"
#include "type/type.h"

namespace vorx {

class BitVector;
class FloatingPoint;
class NodeManager;

namespace node {
class NodeData;
}

class Node
{
 public:
  using SymbolRef = std::optional<std::reference_wrapper<const std::string>>;

  /** The null node: id 0, kind NULL_NODE, no children, no owner. */
  Node() = default;
  /** Adds one reference to the record. */
  explicit Node(node::NodeData* data);
  Node(const Node& other);
  Node(Node&& other) noexcept;
  ~Node();
  Node& operator=(const Node& other);
  Node& operator=(Node&& other) noexcept;

  // Defined on the null node too.
  uint64_t id() const;
  node::Kind kind() const;
  NodeManager* nm() const;
  size_t num_children() const;
  /** The children as one contiguous run; null for a node without any. */
  const Node* begin() const;
  const Node* end() const;
  bool is_null() const { return d_data == nullptr; }

  // Not to be asked of the null node.
  const Type& type() const;
  bool is_value() const { return kind() == node::Kind::VALUE; }
  bool is_const() const { return kind() == node::Kind::CONSTANT; }
  bool is_variable() const { return kind() == node::Kind::VARIABLE; }
  /** NOT or BV_NOT. */
  bool is_inverted() const
  {
    return kind() == node::Kind::NOT || kind() == node::Kind::BV_NOT;
  }
  /** Requires i < num_children(). */
  const Node& operator[](size_t i) const { return begin()[i]; }
  std::reverse_iterator<const Node*> rbegin() const
  {
    return std::reverse_iterator<const Node*>(end());
  }
  std::reverse_iterator<const Node*> rend() const
  {
    return std::reverse_iterator<const Node*>(begin());
  }
  size_t num_indices() const;
  /** Requires i < num_indices(). */
  uint64_t index(size_t i) const;
  /** A copy of the indices; empty for kinds without indices. */
  std::vector<uint64_t> indices() const;

  /** The value payload; requires a VALUE node of the matching sort (bool,
   * BitVector, RoundingMode, FloatingPoint, or std::string for values of
   * uninterpreted sorts). No test is made. */
  template <class T>
  const T& value() const;

  /** The symbol of a constant or variable made with one. */
  SymbolRef symbol() const;
  /** Bit 0: contains a quantifier; bit 1: contains a lambda. */
  uint8_t& node_info() const;

  /** The SMT-LIB text; bv_format 2, 10 or 16 for bit-vector values. */
  std::string str(uint8_t bv_format = 2) const;

  bool operator==(const Node& other) const { return d_data == other.d_data; }
  bool operator!=(const Node& other) const { return d_data != other.d_data; }
  /** Older nodes first; the null node before every node. */
  bool operator<(const Node& other) const { return id() < other.id(); }

 private:
  friend class NodeManager;
  friend class node::NodeData;
  void release();
  /** Hands a record whose count dropped to 0 to its manager. */
  static void collect(node::NodeData* data);
  const void* value_payload() const;

  node::NodeData* d_data = nullptr;
};

std::ostream& operator<<(std::ostream& out, const Node& node);

}  // namespace vorx

namespace std {

template <>
struct hash<vorx::Node>
{
  size_t operator()(const vorx::Node& node) const { return node.id(); }
};

template <>
struct hash<vorx::Node*>
{
  size_t operator()(const vorx::Node* node) const { return node->id(); }
};

}  // namespace std

// The inline accessors and reference counting need the record's definition.
#include "node/node_data.h"
