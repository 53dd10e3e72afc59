// The public header version.h compiles on its own.
#include "vorlanix/version.h"
