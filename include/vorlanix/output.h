// Output stream manipulators that steer how terms, sorts and formulas are
// printed to the stream they are written to.
#pragma once

#include <cstdint>
#include <ostream>

#include "vorlanix/export.h"

namespace vorlanix {

/** The number base of printed bit-vector values: 2, 10 or 16. */
struct VORLANIX_EXPORT set_bv_format
{
  /** Throws Exception for any other base. */
  explicit set_bv_format(uint8_t format);
  uint8_t d_format;
};

/** Whether shared subterms are printed through let-bindings. */
struct VORLANIX_EXPORT set_letify
{
  explicit set_letify(bool letify) : d_letify(letify) {}
  bool d_letify;
};

VORLANIX_EXPORT std::ostream& operator<<(std::ostream& out,
                                         const set_bv_format& f);
VORLANIX_EXPORT std::ostream& operator<<(std::ostream& out,
                                         const set_letify& l);

}  // namespace vorlanix
