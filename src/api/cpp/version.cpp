#include "vorlanix/version.h"

#include <string_view>

// Written by the build: "<branch>@<commit>", or "unknown" outside a checkout.
#include "git_revision.h"

namespace vorlanix {

namespace {

// git_id() points behind the release part, so its length is fixed.
#define VORLANIX_RELEASE "0.1.0-dev-"
constexpr std::string_view s_release = VORLANIX_RELEASE;
// Five characters for "0.1.0", then "-dev-" with five more. A prefix of another length stops the
// build until this number is changed as well.
static_assert(s_release.size() == 10);
// Joining adjacent literals needs a macro on both sides; s_release could not be used here.
// VORLANIX_GIT_REVISION must therefore expand to a string literal.
constexpr const char* s_version = VORLANIX_RELEASE VORLANIX_GIT_REVISION;
#undef VORLANIX_RELEASE

constexpr const char* s_copyright =
    "Vorlanix is an SMT solver for the theories of fixed-size bit-vectors, "
    "floating-point arithmetic, arrays and uninterpreted functions, and their "
    "combinations, with and without quantifiers.\n"
    "\n"
    "Copyright (C) 2026 the Vorlanix developers.\n"
    "\n"
    "MIT License\n"
    "\n"
    "Permission is hereby granted, free of charge, to any person obtaining a "
    "copy of this software and associated documentation files (the "
    "\"Software\"), to deal in the Software without restriction, including "
    "without limitation the rights to use, copy, modify, merge, publish, "
    "distribute, sublicense, and/or sell copies of the Software, and to "
    "permit persons to whom the Software is furnished to do so, subject to "
    "the following conditions:\n"
    "\n"
    "The above copyright notice and this permission notice shall be included "
    "in all copies or substantial portions of the Software.\n"
    "\n"
    "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, "
    "EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF "
    "MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. "
    "IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY "
    "CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, "
    "TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE "
    "SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.\n"
    "\n"
    "This version of Vorlanix is linked against the following third party "
    "libraries.\n"
    "\n"
    "  CaDiCaL\n"
    "  https://github.com/arminbiere/cadical\n"
    "\n"
    "  GMP - GNU Multiple Precision Arithmetic Library\n"
    "  https://gmplib.org\n"
    "\n"
    "  SymFPU\n"
    "  https://github.com/martin-cs/symfpu\n";

}  // namespace

const char*
version()
{
  return s_version;
}

const char*
git_id()
{
  // With the revision "unknown", version() gives "0.1.0-dev-unknown" and this skips 10 characters
  // to give "unknown". The result is null-terminated because it is the tail of s_version.
  return s_version + s_release.size();
}

const char*
copyright()
{
  return s_copyright;
}

}  // namespace vorlanix
