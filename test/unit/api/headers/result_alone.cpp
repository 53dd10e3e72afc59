// The public header result.h compiles on its own.
#include "vorlanix/result.h"
