// The public header solver.h compiles on its own.
#include "vorlanix/solver.h"
