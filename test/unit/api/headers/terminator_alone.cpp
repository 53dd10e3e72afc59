// The public header terminator.h compiles on its own.
#include "vorlanix/terminator.h"
