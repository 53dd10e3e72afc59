// The public header kind.h compiles on its own.
#include "vorlanix/kind.h"
