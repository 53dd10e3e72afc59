// The library's identity texts, fixed at build time.
#pragma once

#include "vorlanix/export.h"

namespace vorlanix {

/** The release number with its pre-release tag, then the source revision. */
VORLANIX_EXPORT const char* version();
/** The source revision: a pointer into the text of version(). */
VORLANIX_EXPORT const char* git_id();
/** Description, copyright, licence and the libraries linked in. */
VORLANIX_EXPORT const char* copyright();

}  // namespace vorlanix
