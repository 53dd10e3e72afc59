// Free functions that build or transform terms on top of the node manager:
// folding, binders, rebuilding, substitution, Boolean/bit-vector
// conversion, default values and sign-extension recognition. None rewrites
// or checks types; results are hash-consed like every other node.
#pragma once

#include <initializer_list>
#include <span>
#include <unordered_map>

#include "node/node_manager.h"

namespace vorx::node::utils {

using NodeMap = std::unordered_map<Node, Node>;

/** The application of a binary kind to one or more arguments, folded by
 * the kind's attribute. With three or more arguments, a chainable kind or
 * a kind without attribute must have a Boolean result (the pairs are
 * joined by AND); otherwise throws vorx::Error. */
Node mk_nary(NodeManager& nm, Kind kind, std::span<const Node> args);
inline Node
mk_nary(NodeManager& nm, Kind kind, std::initializer_list<Node> args)
{
  return mk_nary(nm, kind, std::span<const Node>(args.begin(), args.size()));
}

/** The variables followed by the body: k(x1, k(x2, ... k(xm, body))). */
Node mk_binder(NodeManager& nm, Kind kind, std::span<const Node> args);
inline Node
mk_binder(NodeManager& nm, Kind kind, std::initializer_list<Node> args)
{
  return mk_binder(nm, kind, std::span<const Node>(args.begin(), args.size()));
}

/** The node's kind, indices (and sort for CONST_ARRAY) over new children;
 * a node without children is returned as it is. */
Node rebuild_node(NodeManager& nm, const Node& node,
                  std::span<const Node> children);
/** The node over the images of its children, each of which must have an
 * entry; the node itself when nothing changes. */
Node rebuild_node(NodeManager& nm, const Node& node, const NodeMap& map);

/** Replaces every occurrence of a key of the substitution, and substitutes
 * the replacements again; the substitution must be acyclic. The cache is
 * the caller's; it is filled and reused. */
Node substitute(NodeManager& nm, const Node& node, const NodeMap& substitution,
                NodeMap& cache);

/** EQUAL(node, #b1). */
Node bv1_to_bool(NodeManager& nm, const Node& node);
/** ITE(EQUAL(node, true), #b1, #b0), without simplification. */
Node bool_to_bv1(NodeManager& nm, const Node& node);

/** False, zero, +0, RNA, constant arrays and lambdas of defaults; for an
 * uninterpreted sort the value with the text s_default_uninterpreted. */
Node mk_default_value(NodeManager& nm, const Type& type);
/** Unlike the "@const_" model values, so it never names one of them. */
inline constexpr const char* s_default_uninterpreted = "@default";

/** Whether the node is a sign extension (BV_SIGN_EXTEND, or its expansion
 * as a concatenation of value-selected sign bits); sets child to the
 * extended term when it is, leaves it unchanged otherwise. */
bool is_bv_sext(const Node& node, Node& child);

}  // namespace vorx::node::utils
