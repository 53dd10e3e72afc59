// The public header export.h compiles on its own.
#include "vorlanix/export.h"
