// The kinds of abstraction lemmas: one per lemma schema of an abstracted
// operator, and one per refinement step the module builds itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ostream>

#include "node/kind.h"

namespace vorx::abstract {

// X(enumerator, operator kind, form, list). Form 3 or 6: the instance form
// that builds the schema; 0: no schema. List: the group of the operator's
// lemma list that holds the schema (FIRST always, SECOND only without
// initial-lemmas-only), NEVER for a schema that no list holds, NONE for a
// kind without schema. The order is the enumeration's order.
// clang-format off
#define VORX_LEMMA_KINDS(X)                        \
  X(MUL_POW2, BV_MUL, 6, FIRST)                    \
  X(MUL_NEG_POW2, BV_MUL, 6, FIRST)                \
  X(MUL_IC, BV_MUL, 3, FIRST)                      \
  X(MUL_ODD, BV_MUL, 3, FIRST)                     \
  X(MUL_REF1, BV_MUL, 3, SECOND)                   \
  X(MUL_REF3, BV_MUL, 3, SECOND)                   \
  X(MUL_REFN3, BV_MUL, 3, SECOND)                  \
  X(MUL_REFN4, BV_MUL, 3, SECOND)                  \
  X(MUL_REFN5, BV_MUL, 3, SECOND)                  \
  X(MUL_REFN6, BV_MUL, 3, SECOND)                  \
  X(MUL_REF14, BV_MUL, 3, SECOND)                  \
  X(MUL_REF15, BV_MUL, 3, SECOND)                  \
  X(MUL_REFN9, BV_MUL, 3, SECOND)                  \
  X(MUL_REF18, BV_MUL, 3, SECOND)                  \
  X(MUL_REFN11, BV_MUL, 3, SECOND)                 \
  X(MUL_REFN12, BV_MUL, 3, SECOND)                 \
  X(MUL_REFN13, BV_MUL, 3, SECOND)                 \
  X(MUL_REF13, BV_MUL, 3, SECOND)                  \
  X(MUL_REF12, BV_MUL, 3, SECOND)                  \
  X(MUL_VALUE, BV_MUL, 0, NONE)                    \
  X(UDIV_POW2, BV_UDIV, 6, FIRST)                  \
  X(UDIV_REF1, BV_UDIV, 3, FIRST)                  \
  X(UDIV_REF2, BV_UDIV, 3, FIRST)                  \
  X(UDIV_REF3, BV_UDIV, 3, FIRST)                  \
  X(UDIV_REF4, BV_UDIV, 3, FIRST)                  \
  X(UDIV_REF5, BV_UDIV, 3, FIRST)                  \
  X(UDIV_REF6, BV_UDIV, 3, FIRST)                  \
  X(UDIV_REF7, BV_UDIV, 3, SECOND)                 \
  X(UDIV_REF8, BV_UDIV, 3, SECOND)                 \
  X(UDIV_REF9, BV_UDIV, 3, SECOND)                 \
  X(UDIV_REF10, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF11, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF12, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF13, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF14, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF15, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF16, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF17, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF18, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF19, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF20, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF21, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF23, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF24, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF25, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF26, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF27, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF28, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF29, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF30, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF31, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF32, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF33, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF34, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF36, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF37, BV_UDIV, 3, SECOND)                \
  X(UDIV_REF38, BV_UDIV, 3, SECOND)                \
  X(UDIV_VALUE, BV_UDIV, 0, NONE)                  \
  X(UREM_POW2, BV_UREM, 6, FIRST)                  \
  X(UREM_REF1, BV_UREM, 3, FIRST)                  \
  X(UREM_REF2, BV_UREM, 3, FIRST)                  \
  X(UREM_REF3, BV_UREM, 3, FIRST)                  \
  X(UREM_REF4, BV_UREM, 3, FIRST)                  \
  X(UREM_REF5, BV_UREM, 3, FIRST)                  \
  X(UREM_REF6, BV_UREM, 3, NEVER)                  \
  X(UREM_REF7, BV_UREM, 3, SECOND)                 \
  X(UREM_REF8, BV_UREM, 3, SECOND)                 \
  X(UREM_REF9, BV_UREM, 3, SECOND)                 \
  X(UREM_REF10, BV_UREM, 3, SECOND)                \
  X(UREM_REF11, BV_UREM, 3, SECOND)                \
  X(UREM_REF12, BV_UREM, 3, SECOND)                \
  X(UREM_REF13, BV_UREM, 3, SECOND)                \
  X(UREM_REF14, BV_UREM, 3, SECOND)                \
  X(UREM_VALUE, BV_UREM, 0, NONE)                  \
  X(ADD_ZERO, BV_ADD, 3, FIRST)                    \
  X(ADD_SAME, BV_ADD, 3, FIRST)                    \
  X(ADD_INV, BV_ADD, 3, FIRST)                     \
  X(ADD_OVFL1, BV_ADD, 3, FIRST)                   \
  X(ADD_OVFL2, BV_ADD, 3, FIRST)                   \
  X(ADD_OR, BV_ADD, 3, FIRST)                      \
  X(ADD_REF1, BV_ADD, 3, SECOND)                   \
  X(ADD_REF2, BV_ADD, 3, SECOND)                   \
  X(ADD_REF3, BV_ADD, 3, SECOND)                   \
  X(ADD_REF4, BV_ADD, 3, SECOND)                   \
  X(ADD_REF5, BV_ADD, 3, SECOND)                   \
  X(ADD_REF6, BV_ADD, 3, SECOND)                   \
  X(ADD_REF7, BV_ADD, 3, SECOND)                   \
  X(ADD_REF8, BV_ADD, 3, SECOND)                   \
  X(ADD_REF9, BV_ADD, 3, SECOND)                   \
  X(ADD_REF10, BV_ADD, 3, SECOND)                  \
  X(ADD_REF11, BV_ADD, 3, SECOND)                  \
  X(ADD_REF12, BV_ADD, 3, SECOND)                  \
  X(ADD_VALUE, BV_ADD, 0, NONE)                    \
  X(BITBLAST_FULL, NULL_NODE, 0, NONE)             \
  X(BITBLAST_INC, NULL_NODE, 0, NONE)              \
  X(BITBLAST_BV_MUL, NULL_NODE, 0, NONE)           \
  X(BITBLAST_BV_MUL_SQUARE, NULL_NODE, 0, NONE)    \
  X(BITBLAST_BV_UDIV, NULL_NODE, 0, NONE)          \
  X(BITBLAST_BV_UREM, NULL_NODE, 0, NONE)          \
  X(ITE_EXPAND, NULL_NODE, 0, NONE)                \
  X(ITE_REFINE, NULL_NODE, 0, NONE)                \
  X(ASSERTION, NULL_NODE, 0, NONE)
// clang-format on

enum class LemmaKind : uint8_t
{
#define VORX_LEMMA_KIND_ENUM(name, op, form, list) name,
  VORX_LEMMA_KINDS(VORX_LEMMA_KIND_ENUM)
#undef VORX_LEMMA_KIND_ENUM
};

/** Where an operator's lemma list places a schema. */
enum class LemmaGroup : uint8_t
{
  FIRST,
  SECOND,
  NEVER,
  NONE
};

struct LemmaKindInfo
{
  LemmaKind kind;
  const char* name;
  /** NULL_NODE for the module's own steps. */
  node::Kind op;
  /** 3 or 6: the instance form that builds the schema; 0: none. */
  uint8_t form;
  LemmaGroup list;
};

inline constexpr LemmaKindInfo s_lemma_kinds[] = {
#define VORX_LEMMA_KIND_INFO(name, op, form, list) \
  {LemmaKind::name, #name, node::Kind::op, form, LemmaGroup::list},
    VORX_LEMMA_KINDS(VORX_LEMMA_KIND_INFO)
#undef VORX_LEMMA_KIND_INFO
};

inline constexpr size_t s_num_lemma_kinds = std::size(s_lemma_kinds);

/** The value-instantiation kind of an operator (UREM_VALUE for any kind
 * other than BV_ADD, BV_MUL and BV_UDIV). */
LemmaKind lemma_kind_value(node::Kind kind);
bool is_lemma_kind_value(LemmaKind kind);

/** Writes the bare name; a value outside the enumeration writes nothing. */
std::ostream& operator<<(std::ostream& out, LemmaKind kind);

}  // namespace vorx::abstract
