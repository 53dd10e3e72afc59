// What the schema definitions share: constants of the operands' width and
// nodes built in the order written (a braced list evaluates left to right,
// so nested calls build their nodes bottom-up, left to right).
#pragma once

#include <cstdint>
#include <initializer_list>

#include "bv/bitvector.h"
#include "node/kind.h"
#include "node/node.h"
#include "node/node_manager.h"
#include "solver/abstract/abstraction_lemma.h"

namespace vorx::abstract {

class SchemaBuilder
{
 public:
  /** Constants take the width of `x`. */
  SchemaBuilder(NodeManager& nm, const Node& x)
      : d_nm(nm), d_width(x.type().bv_size())
  {
  }

  uint64_t width() const { return d_width; }
  Node zero() { return d_nm.mk_value(BitVector::mk_zero(d_width)); }
  Node one() { return d_nm.mk_value(BitVector::mk_one(d_width)); }
  Node ones() { return d_nm.mk_value(BitVector::mk_ones(d_width)); }
  /** Every bit set but bit 0, as one value. */
  Node not_one() { return d_nm.mk_value(BitVector::mk_one(d_width).ibvnot()); }
  Node value(uint64_t v)
  {
    return d_nm.mk_value(BitVector::from_ui(d_width, v));
  }
  Node bit(bool b)
  {
    return d_nm.mk_value(b ? BitVector::mk_true() : BitVector::mk_false());
  }

  Node operator()(node::Kind kind, std::initializer_list<Node> children,
                  std::initializer_list<uint64_t> indices = {})
  {
    return d_nm.mk_node(kind, children, indices);
  }

 private:
  NodeManager& d_nm;
  uint64_t d_width;
};

}  // namespace vorx::abstract

#define VORX_SCHEMA3(name)                                               \
  template <>                                                            \
  Node vorx::abstract::Lemma<vorx::abstract::LemmaKind::name>::instance( \
      [[maybe_unused]] const Node& x, [[maybe_unused]] const Node& s,    \
      [[maybe_unused]] const Node& t) const

#define VORX_SCHEMA6(name)                                                    \
  template <>                                                                 \
  Node vorx::abstract::Lemma<vorx::abstract::LemmaKind::name>::instance(      \
      [[maybe_unused]] const Node& val_x, [[maybe_unused]] const Node& val_s, \
      [[maybe_unused]] const Node& val_t, [[maybe_unused]] const Node& x,     \
      [[maybe_unused]] const Node& s, [[maybe_unused]] const Node& t) const
