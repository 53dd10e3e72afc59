// The public header term.h compiles on its own.
#include "vorlanix/term.h"
