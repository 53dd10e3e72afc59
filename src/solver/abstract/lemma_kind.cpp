/*
 * Maps operators to their value-instantiation kinds and prints a kind by looking up its name in a
 * table indexed by enum value.
 */
#include "solver/abstract/lemma_kind.h"

namespace vorx::abstract {

// Adding or removing a kind must update this count too.
static_assert(s_num_lemma_kinds == 102);
// operator<< indexes the table directly, so entry i has to describe the kind with value i.
static_assert([] {
  for (size_t i = 0; i < s_num_lemma_kinds; ++i)
  {
    if (static_cast<size_t>(s_lemma_kinds[i].kind) != i) return false;
  }
  return true;
}());

LemmaKind
lemma_kind_value(node::Kind kind)
{
  switch (kind)
  {
    case node::Kind::BV_ADD: return LemmaKind::ADD_VALUE;
    case node::Kind::BV_MUL: return LemmaKind::MUL_VALUE;
    case node::Kind::BV_UDIV: return LemmaKind::UDIV_VALUE;
    default: return LemmaKind::UREM_VALUE;
  }
}

bool
is_lemma_kind_value(LemmaKind kind)
{
  return kind == LemmaKind::MUL_VALUE || kind == LemmaKind::UDIV_VALUE
         || kind == LemmaKind::UREM_VALUE || kind == LemmaKind::ADD_VALUE;
}

std::ostream&
operator<<(std::ostream& out, LemmaKind kind)
{
  size_t i = static_cast<size_t>(kind);
  if (i < s_num_lemma_kinds) out << s_lemma_kinds[i].name;
  return out;
}

}  // namespace vorx::abstract
