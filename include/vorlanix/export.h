// Marks the declarations that the shared library exports; everything else is
// built with hidden visibility.
#pragma once

#define VORLANIX_EXPORT __attribute__((visibility("default")))
