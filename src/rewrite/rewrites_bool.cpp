#include "rewrite/rewrites_bool.h"

#include "rewrite/rewriter.h"

namespace vorx {

using node::Kind;

VORX_RULE(IMPLIES_ELIM)
{
  Node not_b = rw.invert_node(node[1]);
  Node conj = rw.mk_node(Kind::AND, {node[0], not_b});
  return rw.invert_node(conj);
}

VORX_RULE(OR_ELIM)
{
  Node not_a = rw.invert_node(node[0]);
  Node not_b = rw.invert_node(node[1]);
  Node conj = rw.mk_node(Kind::AND, {not_a, not_b});
  return rw.invert_node(conj);
}

VORX_RULE(XOR_ELIM)
{
  Node disj = rw.mk_node(Kind::OR, {node[0], node[1]});
  Node conj = rw.mk_node(Kind::AND, {node[0], node[1]});
  Node not_conj = rw.invert_node(conj);
  return rw.mk_node(Kind::AND, {disj, not_conj});
}

}  // namespace vorx
