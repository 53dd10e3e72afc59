// The library's identity texts, as the C++ interface gives them.
#include "vorlanix/version.h"
#include "api/c/frame.h"

using namespace vorx::capi;

const char*
vorlanix_copyright()
{
  return guarded<const char*>(nullptr, [] { return vorlanix::copyright(); });
}

const char*
vorlanix_version()
{
  return guarded<const char*>(nullptr, [] { return vorlanix::version(); });
}

const char*
vorlanix_git_id()
{
  return guarded<const char*>(nullptr, [] { return vorlanix::git_id(); });
}
