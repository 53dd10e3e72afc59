/*
 * Compares the shape of terms to prove that they are negations of each other or always differ; a
 * false from the disequality test means only that no proof was found.
 */
#include "rewrite/rewrite_utils.h"

#include "bv/bitvector.h"
#include "node/node_manager.h"

namespace vorx::rewrite::utils {

using node::Kind;

namespace {

bool
is_nonzero_value(const Node& node)
{
  return node.is_value() && !node.value<BitVector>().is_zero();
}

/** One direction of is_always_disequal: x against y. */
bool
disequal_directed(NodeManager& nm, const Node& x, const Node& y)
{
  if (x.is_inverted() && x[0] == y) return true;
  const bool x_inv = x.is_inverted();
  const Node& xx = x_inv ? x[0] : x;
  if (xx.kind() != Kind::BV_ADD) return false;
  // Only the first non-zero value operand is taken as the constant.
  for (size_t i = 0; i < 2; ++i)
  {
    // A zero constant proves nothing, since 0 + z equals z.
    if (!is_nonzero_value(xx[i])) continue;
    const Node& other = xx[1 - i];
    // Negation keeps different terms different, so ~(c + z) is compared with ~z.
    if (x_inv ? nm.invert_node(other) == y : other == y) return true;
    break;
  }
  const bool y_inv = y.is_inverted();
  const Node& yy = y_inv ? y[0] : y;
  if (yy.kind() != Kind::BV_ADD || x_inv != y_inv) return false;
  if (!xx[0].is_value() && !xx[1].is_value()) return false;
  if (!yy[0].is_value() && !yy[1].is_value()) return false;
  const size_t ci = xx[0].is_value() ? 0 : 1;
  const size_t di = yy[0].is_value() ? 0 : 1;
  // With a shared z, 3 + z and 5 + z differ even when the addition wraps, while equal constants
  // prove nothing.
  return xx[1 - ci] == yy[1 - di] && xx[ci] != yy[di];
}

}  // namespace

bool
is_inverted_of(const Node& a, const Node& b)
{
  return (a.is_inverted() && a[0] == b) || (b.is_inverted() && b[0] == a);
}

bool
is_always_disequal(NodeManager& nm, const Node& a, const Node& b)
{
  if (a.type().is_fun()) return false;
  // The tests against a bare y look for the negation or sum only in x, so both orders are tried.
  return disequal_directed(nm, a, b) || disequal_directed(nm, b, a);
}

}  // namespace vorx::rewrite::utils
