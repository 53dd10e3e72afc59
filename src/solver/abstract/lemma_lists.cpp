/*
 * Builds the schema objects for the operators that the options select. Both the factory and the
 * lists are driven by the table of lemma kinds, so the table's order is the order in a list, and
 * its form and group columns decide what is built.
 */
#include "solver/abstract/lemma_lists.h"

#include "option/options.h"

namespace vorx::abstract {

using node::Kind;

std::unique_ptr<AbstractionLemma>
mk_lemma(NodeManager& nm, LemmaKind kind)
{
#define VORX_MK_LEMMA_0(name)
#define VORX_MK_LEMMA_3(name) \
  case LemmaKind::name:       \
    return std::make_unique<Lemma<LemmaKind::name>>(nm);
#define VORX_MK_LEMMA_6(name) VORX_MK_LEMMA_3(name)
// Pasting the form number picks the macro: MUL_IC with form 3 becomes a case returning
// Lemma<MUL_IC>, while form 0 expands to nothing and ends in the default, null.
#define VORX_MK_LEMMA(name, op, form, list) VORX_MK_LEMMA_##form(name)
  switch (kind)
  {
    VORX_LEMMA_KINDS(VORX_MK_LEMMA)
    default: return nullptr;
  }
#undef VORX_MK_LEMMA
#undef VORX_MK_LEMMA_0
#undef VORX_MK_LEMMA_3
#undef VORX_MK_LEMMA_6
}

namespace {

/** The schemas of `op` in value order, the second group only if asked. */
LemmaVector
mk_list(NodeManager& nm, Kind op, bool initial_only)
{
  LemmaVector list;
  for (const LemmaKindInfo& info : s_lemma_kinds)
  {
    if (info.op != op) continue;
    // A NEVER schema such as UREM_REF6 fails both tests, whatever the option says.
    if (info.list == LemmaGroup::FIRST
        || (info.list == LemmaGroup::SECOND && !initial_only))
    {
      list.push_back(mk_lemma(nm, info.kind));
    }
  }
  return list;
}

}  // namespace

LemmaLists
mk_lemma_lists(NodeManager& nm, const option::Options& options)
{
  bool initial_only = options.abstraction_initial_lemmas();
  LemmaLists lists;
  if (options.abstraction_bvmul())
  {
    lists.emplace(Kind::BV_MUL, mk_list(nm, Kind::BV_MUL, initial_only));
  }
  if (options.abstraction_bvudiv())
  {
    lists.emplace(Kind::BV_UDIV, mk_list(nm, Kind::BV_UDIV, initial_only));
  }
  if (options.abstraction_bvurem())
  {
    lists.emplace(Kind::BV_UREM, mk_list(nm, Kind::BV_UREM, initial_only));
  }
  // Equality and ITE have no schemas in the table; the empty list is still needed, since its
  // presence alone turns their abstraction on.
  if (options.abstraction_eq()) lists.emplace(Kind::EQUAL, LemmaVector());
  if (options.abstraction_ite()) lists.emplace(Kind::ITE, LemmaVector());
  if (options.abstraction_bvadd())
  {
    lists.emplace(Kind::BV_ADD, mk_list(nm, Kind::BV_ADD, initial_only));
  }
  return lists;
}

}  // namespace vorx::abstract
