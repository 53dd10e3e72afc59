// The C option set: a public option set on the heap.
#pragma once

#include "vorlanix/c/vorlanix.h"
#include "vorlanix/options.h"

struct VorlanixOptions
{
  vorlanix::Options d_options;
};
