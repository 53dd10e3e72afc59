/*
 * Builds the truth values and rounding modes of the floating-point templates as 1-bit and 3-bit
 * terms. Operators combine the wrapped terms and wrap the result again, so truth values stay
 * bit-vectors from one operation to the next. Boolean terms are converted on entry, and
 * mk_sym_ite() converts back for its condition.
 */
#include "solver/fp/symfpu_sym_prop.h"

#include "bv/bitvector.h"
#include "fp/symfpu_nm.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "node/node_utils.h"

namespace vorx::fp {

using node::Kind;

NodeManager&
sym_nm()
{
  // The pointer is dereferenced as it is, so a node manager must be current on this thread before
  // any symbolic value is built.
  return *SymFpuNM::s_nm;
}

/* --- SymFpuSymProp -------------------------------------------------------- */

SymFpuSymProp::SymFpuSymProp(bool value)
    : d_node(
        sym_nm().mk_value(value ? BitVector::mk_true() : BitVector::mk_false()))
{
}

SymFpuSymProp::SymFpuSymProp(const Node& node)
{
  if (!node.type().is_bool())
  {
    d_node = node;
    return;
  }
  NodeManager& m = sym_nm();
  d_node = m.mk_node(Kind::ITE, {node, m.mk_value(BitVector::mk_true()),
                                 m.mk_value(BitVector::mk_false())});
}

SymFpuSymProp
SymFpuSymProp::operator!() const
{
  // On one bit the bitwise kinds agree with the logical ones, which the operators here rely on.
  return SymFpuSymProp(sym_nm().mk_node(Kind::BV_NOT, {d_node}));
}

SymFpuSymProp
SymFpuSymProp::operator&&(const SymFpuSymProp& op) const
{
  return SymFpuSymProp(sym_nm().mk_node(Kind::BV_AND, {d_node, op.d_node}));
}

SymFpuSymProp
SymFpuSymProp::operator||(const SymFpuSymProp& op) const
{
  return SymFpuSymProp(sym_nm().mk_node(Kind::BV_OR, {d_node, op.d_node}));
}

SymFpuSymProp
SymFpuSymProp::operator==(const SymFpuSymProp& op) const
{
  // On one bit this is the negation of operator^.
  return SymFpuSymProp(sym_nm().mk_node(Kind::BV_COMP, {d_node, op.d_node}));
}

SymFpuSymProp
SymFpuSymProp::operator^(const SymFpuSymProp& op) const
{
  return SymFpuSymProp(sym_nm().mk_node(Kind::BV_XOR, {d_node, op.d_node}));
}

std::string
SymFpuSymProp::str() const
{
  return d_node.str(2);
}

bool
SymFpuSymProp::check_node(const Node& node)
{
  return node.type().is_bv() && node.type().bv_size() == 1;
}

/* --- SymFpuSymRM ---------------------------------------------------------- */

Node
SymFpuSymRM::mk_value(RoundingMode rm)
{
  // Three bits hold codes 0 to 7, but only those below 5 name a mode; valid() expresses that
  // limit.
  return sym_nm().mk_value(BitVector::from_ui(3, static_cast<uint64_t>(rm)));
}

SymFpuSymRM::SymFpuSymRM(RoundingMode rm) : d_node(mk_value(rm))
{
}

SymFpuSymRM::SymFpuSymRM(const Node& node)
{
  // The sort is tested first because a bit-vector constant is a value too, but holds no
  // RoundingMode to read.
  if (node.type().is_bv())
  {
    d_node = node;
  }
  else if (node.is_value())
  {
    d_node = mk_value(node.value<RoundingMode>());
  }
  else
  {
    // Only the id in its name links the new constant to the node. A caller that needs one
    // translation per term has to keep it, and must assert valid() to exclude codes 5 to 7.
    NodeManager& m = sym_nm();
    d_node = m.mk_const(m.mk_bv_type(3),
                        "_rm_var_" + std::to_string(node.id()) + "_");
  }
}

SymFpuSymProp
SymFpuSymRM::operator==(const SymFpuSymRM& op) const
{
  return SymFpuSymProp(sym_nm().mk_node(Kind::BV_COMP, {d_node, op.d_node}));
}

SymFpuSymProp
SymFpuSymRM::valid() const
{
  NodeManager& m = sym_nm();
  // Built at the wrapped term's width because BV_ULT needs operands of equal width.
  Node five = m.mk_value(BitVector::from_ui(d_node.type().bv_size(), 5));
  return SymFpuSymProp(
      node::utils::bool_to_bv1(m, m.mk_node(Kind::BV_ULT, {d_node, five})));
}

std::string
SymFpuSymRM::str() const
{
  return d_node.str(2);
}

bool
SymFpuSymRM::check_node(const Node& node)
{
  const Type& type = node.type();
  return (type.is_bv() && type.bv_size() == 3) || type.is_rm();
}

Node
mk_sym_ite(const Node& c, const Node& a, const Node& b)
{
  NodeManager& m = sym_nm();
  // ITE takes a Boolean condition, while c is a 1-bit vector. The arms must share one sort, which
  // is also the result's.
  return m.mk_node(Kind::ITE, {node::utils::bv1_to_bool(m, c), a, b});
}

std::ostream&
operator<<(std::ostream& out, const SymFpuSymProp& prop)
{
  return out << prop.str();
}

std::ostream&
operator<<(std::ostream& out, const SymFpuSymRM& rm)
{
  return out << rm.str();
}

}  // namespace vorx::fp
