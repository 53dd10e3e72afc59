// Lemma schemas: formulas over the operands x, s of an abstracted operator
// and its abstraction term t that hold whenever t is the operator's result.
// A schema only builds its formula; the refinement check evaluates value
// instances and rewrites lemmas.
#pragma once

#include "node/node.h"
#include "solver/abstract/lemma_kind.h"

namespace vorx {
class NodeManager;
}

namespace vorx::abstract {

class AbstractionLemma
{
 public:
  AbstractionLemma(NodeManager& nm, LemmaKind kind) : d_nm(nm), d_kind(kind) {}
  virtual ~AbstractionLemma() = default;
  AbstractionLemma(const AbstractionLemma&) = delete;
  AbstractionLemma& operator=(const AbstractionLemma&) = delete;

  /** The schema over the three nodes; null for a schema built by the other
   * form. */
  virtual Node instance(const Node& x, const Node& s, const Node& t) const
  {
    (void)x, (void)s, (void)t;
    return Node();
  }
  /** The schema over x, s, t, shaped by the values; null where it does not
   * apply or for a schema built by the other form. */
  virtual Node instance(const Node& val_x, const Node& val_s, const Node& val_t,
                        const Node& x, const Node& s, const Node& t) const
  {
    (void)val_x, (void)val_s, (void)val_t, (void)x, (void)s, (void)t;
    return Node();
  }

  LemmaKind kind() const { return d_kind; }

 protected:
  NodeManager& d_nm;
  const LemmaKind d_kind;
};

template <LemmaKind K>
class Lemma final : public AbstractionLemma
{
  static_assert(s_lemma_kinds[static_cast<size_t>(K)].form != 0,
                "a kind without schema has no schema object");

 public:
  explicit Lemma(NodeManager& nm) : AbstractionLemma(nm, K) {}

  Node instance(const Node& x, const Node& s, const Node& t) const override;
  Node instance(const Node& val_x, const Node& val_s, const Node& val_t,
                const Node& x, const Node& s, const Node& t) const override;
};

// The form a schema does not build returns null; the other is defined, per
// kind, in the operator's source file.
template <LemmaKind K>
Node
Lemma<K>::instance(const Node&, const Node&, const Node&) const
{
  return Node();
}

template <LemmaKind K>
Node
Lemma<K>::instance(const Node&, const Node&, const Node&, const Node&,
                   const Node&, const Node&) const
{
  return Node();
}

#define VORX_SCHEMA_DECL_0(name)
#define VORX_SCHEMA_DECL_3(name)                                      \
  template <>                                                         \
  Node Lemma<LemmaKind::name>::instance(const Node& x, const Node& s, \
                                        const Node& t) const;
#define VORX_SCHEMA_DECL_6(name)                                              \
  template <>                                                                 \
  Node Lemma<LemmaKind::name>::instance(const Node& val_x, const Node& val_s, \
                                        const Node& val_t, const Node& x,     \
                                        const Node& s, const Node& t) const;
#define VORX_SCHEMA_DECL(name, op, form, list) VORX_SCHEMA_DECL_##form(name)
VORX_LEMMA_KINDS(VORX_SCHEMA_DECL)
#undef VORX_SCHEMA_DECL
#undef VORX_SCHEMA_DECL_0
#undef VORX_SCHEMA_DECL_3
#undef VORX_SCHEMA_DECL_6

}  // namespace vorx::abstract
