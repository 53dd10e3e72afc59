/*
 * Assigns a term to a theory in two steps: equalities by the sort of their operands, other kinds
 * by their row in the kind table. The leaf test reuses that answer for equalities, so both
 * functions agree on which equalities the bit-level layers may open.
 */
#include "node/theory_of.h"

namespace vorx::node {

namespace {

Theory
theory_of_equality(const Type& type)
{
  if (type.is_fp() || type.is_rm()) return Theory::FP;
  if (type.is_array()) return Theory::ARRAY;
  if (type.is_fun() || type.is_uninterpreted()) return Theory::FUN;
  // Boolean and bit-vector equalities end up here, and so does any sort not tested above.
  return Theory::CORE;
}

}  // namespace

Theory
theory_of(const Node& term)
{
  const Kind kind = term.kind();
  // Must precede the table lookup, since one kind serves all sorts. The first operand is enough
  // because both sides of an equality have the same sort.
  if (kind == Kind::EQUAL) return theory_of_equality(term[0].type());
  const KindInfo& info = s_info[kind];
  // The theory column alone does not make a term owned: without the flag the column is ignored and
  // the result is CORE.
  return info.is_owned() ? info.theory : Theory::CORE;
}

bool
is_bv_leaf(const Node& term)
{
  const Kind kind = term.kind();
  // Returns before the leaf flag is read, so that flag has no effect on equalities. An equality of
  // two arrays is a leaf, one of two bit-vectors is not.
  if (kind == Kind::EQUAL) return theory_of(term) != Theory::CORE;
  return kind == Kind::CONSTANT || kind == Kind::VALUE
         || s_info[kind].is_theory_leaf();
}

}  // namespace vorx::node
