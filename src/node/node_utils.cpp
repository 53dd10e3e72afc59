/*
 * Builds larger terms out of the node manager's makers: folds over argument lists, nested binders,
 * copies under a substitution, and defaults for a sort. The functions keep no state; what they
 * share is the manager, whose hash-consing makes a comparison of nodes enough to detect a change.
 * None of them calls check_type, so well-typed arguments are up to the caller. The recognizer at
 * the end builds nothing and only matches the shape of existing nodes.
 */
#include "node/node_utils.h"

#include <sstream>
#include <vector>

#include "bv/bitvector.h"
#include "node/node_fp_value.h"
#include "util/error.h"

namespace vorx::node::utils {

namespace {

/** Whether the pairwise or chained fold over three or more arguments gives
 * a well-sorted conjunction. */
bool
folds_to_bool(NodeManager& nm, Kind kind, std::span<const Node> args)
{
  const KindInfo& info = s_info[kind];
  // A fold applies the kind to two arguments at a time, which a kind of another fixed arity does
  // not allow.
  if (info.num_children != 2 && !info.is_nary()) return false;
  // The first pair stands for all, since the arguments are presumed to share a sort. BV_ADD gives
  // a bit-vector and is refused.
  return nm.compute_type(kind, args.first(2)).is_bool();
}

// Joins one application for each unordered pair, n * (n - 1) / 2 in all, by AND nested to the
// left: a, b, c give AND(AND(k(a,b), k(a,c)), k(b,c)). Two arguments give the bare application.
Node
mk_pairwise(NodeManager& nm, Kind kind, std::span<const Node> args)
{
  Node result;
  for (size_t i = 0; i + 1 < args.size(); ++i)
  {
    for (size_t j = i + 1; j < args.size(); ++j)
    {
      Node t = nm.mk_node(kind, {args[i], args[j]});
      result = result.is_null() ? t : nm.mk_node(Kind::AND, {result, t});
    }
  }
  return result;
}

}  // namespace

// Needs at least one argument. A single one is returned before the folds, which read two.
Node
mk_nary(NodeManager& nm, Kind kind, std::span<const Node> args)
{
  if (args.size() == 1) return args[0];
  const KindAttribute attr = s_info[kind].attribute;
  // Two arguments make one application and no AND, so its sort is free; from three on the parts
  // are conjoined and must be Boolean. Testing first means that no application is built when this
  // throws.
  if (args.size() >= 3
      && (attr == KindAttribute::CHAINABLE || attr == KindAttribute::NONE)
      && !folds_to_bool(nm, kind, args))
  {
    std::ostringstream msg;
    msg << "mk_nary: cannot fold " << kind << " over " << args.size()
        << " arguments, its result is not Boolean";
    throw Error(msg.str());
  }
  const size_t n = args.size();
  switch (attr)
  {
    // a, b, c, d become k(k(k(a,b),c),d).
    case KindAttribute::LEFT_ASSOC: {
      Node r = nm.mk_node(kind, {args[0], args[1]});
      for (size_t i = 2; i < n; ++i) r = nm.mk_node(kind, {r, args[i]});
      return r;
    }
    case KindAttribute::RIGHT_ASSOC: {
      Node r = nm.mk_node(kind, {args[n - 2], args[n - 1]});
      // With four arguments r starts as k(c,d) and i takes the values 1 and 0, giving
      // k(a,k(b,k(c,d))). With two the body never runs.
      for (size_t i = n - 2; i-- > 0;) r = nm.mk_node(kind, {args[i], r});
      return r;
    }
    // Neighbours are related and conjoined: a, b, c give AND(k(a,b), k(b,c)).
    case KindAttribute::CHAINABLE: {
      Node r = nm.mk_node(kind, {args[0], args[1]});
      for (size_t i = 2; i < n; ++i)
      {
        r = nm.mk_node(Kind::AND,
                       {r, nm.mk_node(kind, {args[i - 1], args[i]})});
      }
      return r;
    }
    case KindAttribute::PAIRWISE:
    case KindAttribute::NONE: return mk_pairwise(nm, kind, args);
  }
  return Node();
}

// The last argument is the body and the others are variables from the outermost inwards: x, y, t
// give k(x, k(y, t)). The list must not be empty; a body alone comes back unchanged.
Node
mk_binder(NodeManager& nm, Kind kind, std::span<const Node> args)
{
  Node r = args.back();
  for (size_t i = args.size() - 1; i-- > 0;) r = nm.mk_node(kind, {args[i], r});
  return r;
}

Node
rebuild_node(NodeManager& nm, const Node& node, std::span<const Node> children)
{
  if (node.num_children() == 0) return node;
  // compute_type yields no sort for this kind, so the node's own sort is handed on, and the new
  // element must fit it.
  if (node.kind() == Kind::CONST_ARRAY)
  {
    return nm.mk_const_array(node.type(), children[0]);
  }
  const size_t m = node.num_indices();
  if (m == 0) return nm.mk_node(node.kind(), children);
  std::vector<uint64_t> indices = node.indices();
  return nm.mk_node(node.kind(), children, indices);
}

// The map must have an entry for every child, also for those that stay the same. If no child
// changes, the node is returned without a lookup in the manager.
Node
rebuild_node(NodeManager& nm, const Node& node, const NodeMap& map)
{
  if (node.num_children() == 0) return node;
  std::vector<Node> images;
  images.reserve(node.num_children());
  bool changed = false;
  for (const Node& child : node)
  {
    const Node& image = map.at(child);
    changed |= image != child;
    images.push_back(image);
  }
  if (!changed) return node;
  return rebuild_node(nm, node, images);
}

// Post-order with an explicit stack; a cache entry holding the null node
// marks a node whose walk has begun but not ended.
Node
substitute(NodeManager& nm, const Node& node, const NodeMap& substitution,
           NodeMap& cache)
{
  // A cache from an earlier call may be passed in again, but only with the same substitution,
  // because finished entries are taken as they are.
  std::vector<Node> stack{node};
  std::vector<Node> images;
  while (!stack.empty())
  {
    // Copied, because the pushes below may reallocate the stack and leave a reference dangling.
    Node cur = stack.back();
    auto it = cache.find(cur);
    if (it == cache.end())
    {
      cache.emplace(cur, Node());
      auto sit = substitution.find(cur);
      // The replacement is walked too, so x to y and y to z turns x into z. A replacement must
      // therefore not lead back to the node it replaces. An entry mapping a node to itself counts
      // as no entry; otherwise the node would wait for its own result.
      if (sit != substitution.end() && sit->second != cur)
      {
        stack.push_back(sit->second);
      }
      else
      {
        stack.insert(stack.end(), cur.begin(), cur.end());
      }
      continue;
    }
    stack.pop_back();
    // A node with several parents can be on the stack more than once; the later copies find it
    // finished.
    if (!it->second.is_null()) continue;
    auto sit = substitution.find(cur);
    if (sit != substitution.end() && sit->second != cur)
    {
      it->second = cache.at(sit->second);
      continue;
    }
    images.clear();
    for (const Node& child : cur) images.push_back(cache.at(child));
    // If no image differs, the maker finds cur itself in the unique table, so untouched subterms
    // stay shared.
    it->second = rebuild_node(nm, cur, images);
  }
  return cache.at(node);
}

// The node must have width 1, as EQUAL needs both sides of one sort.
Node
bv1_to_bool(NodeManager& nm, const Node& node)
{
  return nm.mk_node(Kind::EQUAL, {node, nm.mk_value(BitVector::mk_one(1))});
}

Node
bool_to_bv1(NodeManager& nm, const Node& node)
{
  return nm.mk_node(
      Kind::ITE,
      {nm.mk_node(Kind::EQUAL, {node, nm.mk_value(true)}),
       nm.mk_value(BitVector::mk_one(1)), nm.mk_value(BitVector::mk_zero(1))});
}

namespace {

// Expects neither an array nor a function. What passes the tests is taken to be the rounding mode
// sort.
Node
mk_scalar_default(NodeManager& nm, const Type& type)
{
  if (type.is_bool()) return nm.mk_value(false);
  if (type.is_bv()) return nm.mk_value(BitVector::mk_zero(type.bv_size()));
  if (type.is_fp()) return fp_value::mk_zero(nm, type);
  if (type.is_uninterpreted())
  {
    return nm.mk_value(type, s_default_uninterpreted);
  }
  return nm.mk_value(RoundingMode::RNA);
}

}  // namespace

// Arrays and functions wrap the default of their element or codomain, so
// the sort is unfolded layer by layer and the value built back outwards.
Node
mk_default_value(NodeManager& nm, const Type& type)
{
  // The pointers refer to parts of the given sort, which outlives them.
  std::vector<const Type*> layers;
  const Type* cur = &type;
  while (cur->is_array() || cur->is_fun())
  {
    layers.push_back(cur);
    cur = cur->is_array() ? &cur->array_element() : &cur->fun_types().back();
  }
  Node value = mk_scalar_default(nm, *cur);
  // Innermost layer first: for an array of arrays of 16-bit vectors, the zero is wrapped in the
  // inner array and that in the outer one.
  for (size_t i = layers.size(); i-- > 0;)
  {
    const Type& layer = *layers[i];
    if (layer.is_array())
    {
      value = nm.mk_const_array(layer, value);
      continue;
    }
    std::vector<Node> args;
    const std::vector<Type>& types = layer.fun_types();
    for (size_t j = 0; j + 1 < types.size(); ++j)
    {
      // Variables are never shared, so each call gives a new lambda for a function sort, whereas
      // the default of a bit-vector sort is the same node every time.
      args.push_back(nm.mk_var(types[j]));
    }
    args.push_back(value);
    value = mk_binder(nm, Kind::LAMBDA, args);
  }
  return value;
}

namespace {

// For z of width 8 this accepts only the extract from 7 to 7.
bool
is_sign_bit_of(const Node& extract, const Node& z)
{
  if (extract.kind() != Kind::BV_EXTRACT || extract[0] != z) return false;
  const uint64_t msb = z.type().bv_size() - 1;
  return extract.index(0) == msb && extract.index(1) == msb;
}

// Accepts "if the sign bit is 1 then ones else zeros" and its mirror "if it is 0 then zeros else
// ones". The caller must have made sure that t and f are values. That v is a bit-vector follows
// from ext being one, since EQUAL compares terms of one sort.
bool
selects_sign_block(const Node& ext, const Node& v, const Node& t, const Node& f,
                   const Node& z)
{
  if (!is_sign_bit_of(ext, z) || !v.is_value()) return false;
  const BitVector& bv = v.value<BitVector>();
  const BitVector& bt = t.value<BitVector>();
  const BitVector& bf = f.value<BitVector>();
  return (bv.is_one() && bt.is_ones() && bf.is_zero())
         || (bv.is_zero() && bt.is_zero() && bf.is_ones());
}

}  // namespace

// Recognizes the explicit operator and its spelled-out form, a concatenation of z below a block
// filled with copies of z's sign bit. With a block of 4 bits, z = 0x80 reads as 0xf80. The child
// is written only when the answer is true.
bool
is_bv_sext(const Node& node, Node& child)
{
  if (node.kind() == Kind::BV_SIGN_EXTEND)
  {
    child = node[0];
    return true;
  }
  if (node.kind() != Kind::BV_CONCAT) return false;
  const Node& h = node[0];
  if (h.kind() != Kind::ITE || h[0].kind() != Kind::EQUAL) return false;
  const Node& z = node[1];
  const Node& eq = h[0];
  const Node& t = h[1];
  const Node& f = h[2];
  if (!t.is_value() || !f.is_value()) return false;
  // Either side of the equality may hold the extract, so both orders are tried.
  if (selects_sign_block(eq[0], eq[1], t, f, z)
      || selects_sign_block(eq[1], eq[0], t, f, z))
  {
    child = z;
    return true;
  }
  return false;
}

}  // namespace vorx::node::utils
