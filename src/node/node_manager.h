// The factory of all sorts and terms of one term manager: it hash-conses
// nodes, gives every new node its id and computes its sort. It neither
// type-checks nor rewrites; callers check first (see check_type).
//
// Implementation files: node_manager.cpp (makers, collection),
// node_manager_compute_type.cpp (result sorts),
// node_manager_check_type.cpp (typing rules and their messages).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "node/node.h"
#include "node/node_unique_table.h"
#include "type/type_manager.h"

namespace vorx {

class NodeManager
{
 public:
  using Children = std::span<const Node>;
  using Indices = std::span<const uint64_t>;

  NodeManager() = default;
  /** Frees every node, whatever its count, then every sort. */
  ~NodeManager();
  NodeManager(const NodeManager&) = delete;
  NodeManager& operator=(const NodeManager&) = delete;

  type::TypeManager& tm() { return d_tm; }

  // Sorts, forwarded to the type manager.
  Type mk_bool_type() { return d_tm.mk_bool_type(); }
  Type mk_rm_type() { return d_tm.mk_rm_type(); }
  Type mk_bv_type(uint64_t width) { return d_tm.mk_bv_type(width); }
  Type mk_fp_type(uint64_t exp_size, uint64_t sig_size)
  {
    return d_tm.mk_fp_type(exp_size, sig_size);
  }
  Type mk_array_type(const Type& index, const Type& element)
  {
    return d_tm.mk_array_type(index, element);
  }
  Type mk_fun_type(std::span<const Type> types)
  {
    return d_tm.mk_fun_type(types);
  }
  Type mk_fun_type(std::initializer_list<Type> types)
  {
    return d_tm.mk_fun_type(types);
  }
  /** Always a new sort. */
  Type mk_uninterpreted_type(const std::optional<std::string>& symbol = {})
  {
    return d_tm.mk_uninterpreted_type(symbol);
  }

  // Values, hash-consed by sort and value.
  Node mk_value(bool value);
  Node mk_value(const BitVector& value);
  Node mk_value(RoundingMode value);
  Node mk_value(const FloatingPoint& value);
  /** A value of an uninterpreted sort, held as text. */
  Node mk_value(const Type& type, const std::string& value);

  // Leaves that are never shared.
  Node mk_const(const Type& type,
                const std::optional<std::string>& symbol = {});
  Node mk_var(const Type& type, const std::optional<std::string>& symbol = {});

  /** The array of the given sort whose every element is the given node. */
  Node mk_const_array(const Type& type, const Node& element);
  /** The node of the kind over the children and indices, its sort computed
   * by compute_type. Finding an existing node allocates nothing. */
  Node mk_node(node::Kind kind, Children children, Indices indices = {});
  Node mk_node(node::Kind kind, std::initializer_list<Node> children,
               std::initializer_list<uint64_t> indices = {})
  {
    return mk_node(kind, as_span(children), as_span(indices));
  }
  Node mk_node(node::Kind kind, Children children,
               std::initializer_list<uint64_t> indices)
  {
    return mk_node(kind, children, as_span(indices));
  }
  Node mk_node(node::Kind kind, std::initializer_list<Node> children,
               Indices indices)
  {
    return mk_node(kind, as_span(children), indices);
  }
  /** NOT of a Boolean node, else BV_NOT; double negations are kept. */
  Node invert_node(const Node& node);

  /** The sort of an application; null for the kinds with their own makers.
   * Requires well-typed arguments. */
  Type compute_type(node::Kind kind, Children children, Indices indices = {});
  /** (true, "") for a well-typed application, else (false, message). Never
   * reads past the given children. */
  std::pair<bool, std::string> check_type(node::Kind kind, Children children,
                                          Indices indices = {}) const;

  Node::SymbolRef get_symbol(const node::NodeData* data) const
  {
    return data->get_symbol();
  }

  /** The step shared by mk_node (null sort) and mk_const_array. */
  Node find_or_insert_node(node::Kind kind, const Type& type, Children children,
                           Indices indices);
  /** Gives a record the next id and makes this manager its owner. */
  void init_id(node::NodeData* data);
  /** Frees a record whose count dropped to 0 and every descendant that is
   * no longer used. Allocates nothing: it runs in Node's destructor, also
   * while an allocation failure unwinds. */
  void garbage_collect(node::NodeData* data);

  uint64_t num_live_nodes() const { return d_live_nodes; }
  uint64_t num_freed_nodes() const { return d_freed_nodes; }
  const node::NodeUniqueTable& unique_table() const { return d_unique_table; }

 private:
  template <class T>
  static std::span<const T> as_span(std::initializer_list<T> list)
  {
    return std::span<const T>(list.begin(), list.size());
  }

  template <class T, class Equal>
  Node find_or_insert_value(const Type& type, uint64_t value_hash,
                            const T& value, Equal&& equal);
  /** Takes an unused record out of the unique table or the leaves, which
   * frees its chain link for the collector's work list. */
  void unlink(node::NodeData* data);
  Node mk_leaf(node::Kind kind, const Type& type,
               const std::optional<std::string>& symbol);

  type::TypeManager d_tm;
  uint64_t d_next_id = 1;
  std::unordered_set<node::NodeData*> d_leaves;
  node::NodeUniqueTable d_unique_table;
  uint64_t d_live_nodes = 0;
  uint64_t d_freed_nodes = 0;
};

}  // namespace vorx
