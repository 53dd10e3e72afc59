// The public header vorlanix.h compiles on its own.
#include "vorlanix/vorlanix.h"
