/*
 * Defines the manager pointer, which starts null on each thread.
 */
#include "fp/symfpu_nm.h"

namespace vorx::fp {

thread_local NodeManager* SymFpuNM::s_nm = nullptr;

}  // namespace vorx::fp
