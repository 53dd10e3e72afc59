// The C header c/vorlanix.h compiles on its own as C++ too.
#include "vorlanix/c/vorlanix.h"
