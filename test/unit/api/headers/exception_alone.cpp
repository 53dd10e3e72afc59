// The public header exception.h compiles on its own.
#include "vorlanix/exception.h"
