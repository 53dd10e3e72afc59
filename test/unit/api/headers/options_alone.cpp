// The public header options.h compiles on its own.
#include "vorlanix/options.h"
