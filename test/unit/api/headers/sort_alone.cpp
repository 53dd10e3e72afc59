// The public header sort.h compiles on its own.
#include "vorlanix/sort.h"
