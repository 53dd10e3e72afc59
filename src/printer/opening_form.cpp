/*
 * Maps a node kind to its opening form; two kinds are matched by name before the flags in the kind
 * table decide the rest.
 */
#include "printer/opening_form.h"

namespace vorx::printer {

OpeningForm
opening_form(node::Kind kind)
{
  using node::Kind;
  if (kind == Kind::CONST_ARRAY) return OpeningForm::CONST_ARRAY;
  if (kind == Kind::APPLY) return OpeningForm::APPLY;
  const node::KindInfo& info = node::s_info[kind];
  if (!info.has_children()) return OpeningForm::LEAF;
  if (info.is_binder()) return OpeningForm::BINDER;
  if (info.is_indexed()) return OpeningForm::INDEXED;
  return OpeningForm::PLAIN;
}

}  // namespace vorx::printer
