// The public header term_manager.h compiles on its own.
#include "vorlanix/term_manager.h"
