// The public header parser.h compiles on its own.
#include "vorlanix/parser.h"
