// The public interface of the Vorlanix SMT solver.
#pragma once

#include "vorlanix/exception.h"
#include "vorlanix/kind.h"
#include "vorlanix/option.h"
#include "vorlanix/options.h"
#include "vorlanix/output.h"
#include "vorlanix/parser.h"
#include "vorlanix/result.h"
#include "vorlanix/rounding_mode.h"
#include "vorlanix/solver.h"
#include "vorlanix/sort.h"
#include "vorlanix/term.h"
#include "vorlanix/term_manager.h"
#include "vorlanix/terminator.h"
#include "vorlanix/version.h"
