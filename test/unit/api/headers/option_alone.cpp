// The public header option.h compiles on its own.
#include "vorlanix/option.h"
