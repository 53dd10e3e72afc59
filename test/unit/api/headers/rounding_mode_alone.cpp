// The public header rounding_mode.h compiles on its own.
#include "vorlanix/rounding_mode.h"
