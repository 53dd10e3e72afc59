/*
 * Keeps the parses running on a thread as a linked stack of scope objects: construction pushes,
 * destruction pops and carries out a waiting deletion, and lookups walk from the innermost parse
 * outwards.
 */
#include "api/java/parse_in_progress.h"

namespace vorx::jni {

namespace {
thread_local ParseInProgress* t_innermost = nullptr;
}

ParseInProgress::ParseInProgress(vorlanix::parser::Parser* parser)
    : d_parser(parser), d_outer(t_innermost)
{
  t_innermost = this;
}

ParseInProgress::~ParseInProgress()
{
  // Unlinked first, so the parser no longer counts as busy while it is destroyed.
  t_innermost = d_outer;
  if (d_doomed) delete d_parser;
}

ParseInProgress*
ParseInProgress::find(const vorlanix::parser::Parser* parser)
{
  for (ParseInProgress* p = t_innermost; p != nullptr; p = p->d_outer)
  {
    if (p->d_parser == parser) return p;
  }
  return nullptr;
}

bool
ParseInProgress::busy(const vorlanix::parser::Parser* parser)
{
  return find(parser) != nullptr;
}

bool
ParseInProgress::defer_delete(const vorlanix::parser::Parser* parser)
{
  ParseInProgress* p = find(parser);
  if (p == nullptr) return false;
  p->d_doomed = true;
  return true;
}

}  // namespace vorx::jni
