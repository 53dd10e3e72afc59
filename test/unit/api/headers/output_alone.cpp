// The public header output.h compiles on its own.
#include "vorlanix/output.h"
