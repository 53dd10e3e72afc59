// The parsers in the middle of a parse on this thread. A Java terminator
// polled by a check of the script may call back into the natives: it may
// not parse with the same parser again, and deleting that parser waits for
// the parse to end.
#pragma once

#include "vorlanix/parser.h"

namespace vorx::jni {

class ParseInProgress
{
 public:
  explicit ParseInProgress(vorlanix::parser::Parser* parser);
  /** Deletes the parser if a deletion waited for this parse. */
  ~ParseInProgress();
  ParseInProgress(const ParseInProgress&) = delete;
  ParseInProgress& operator=(const ParseInProgress&) = delete;

  static bool busy(const vorlanix::parser::Parser* parser);
  /** Whether the parser is busy; its deletion then waits. */
  static bool defer_delete(const vorlanix::parser::Parser* parser);

 private:
  static ParseInProgress* find(const vorlanix::parser::Parser* parser);

  vorlanix::parser::Parser* d_parser;
  bool d_doomed = false;
  ParseInProgress* d_outer;
};

}  // namespace vorx::jni
