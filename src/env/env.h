// The environment of one solving context: node manager, finalised options,
// statistics, rewriter, logger and the installed terminator.
#pragma once

#include <memory>
#include <string>

#include "env/terminator.h"
#include "env/terminator_poll.h"
#include "option/options.h"
#include "util/logger.h"
#include "util/statistics.h"

namespace vorx {

class NodeManager;
class Rewriter;

class Env
{
 public:
  /**
   * Works on a finalised copy of the options; the caller's registry is left
   * as it is. A non-empty name prefixes log lines with "(name)". The node
   * manager must outlive the environment.
   */
  Env(NodeManager& nm, const option::Options& options,
      const std::string& name = "");
  Env(const Env&) = delete;
  Env& operator=(const Env&) = delete;
  ~Env();

  NodeManager& nm() { return d_nm; }
  const option::Options& options() const { return d_options; }
  util::Statistics& statistics() { return d_statistics; }
  Rewriter& rewriter() { return *d_rewriter; }
  util::Logger& logger() { return d_logger; }

  /** Installs the callback (null removes it); it is never deleted here. */
  void configure_terminator(Terminator* terminator)
  {
    d_terminator = terminator;
  }
  /** The installed callback, null if none. */
  Terminator* terminator() const { return d_terminator; }
  /** False without a callback, else what the callback answers; during a
   * check a stop is kept, so that the callback is not asked again. */
  bool terminate()
  {
    if (d_poll.stopped()) return true;
    bool stop = d_terminator && d_terminator->terminate();
    if (stop && d_poll.terminator()) d_poll.keep_stop();
    return stop;
  }
  /** The counter that hot loops step; it asks only while a check runs. */
  TerminatorPoll& poll() { return d_poll; }

 private:
  NodeManager& d_nm;
  option::Options d_options;
  util::Statistics d_statistics;
  Terminator* d_terminator = nullptr;
  TerminatorPoll d_poll;
  util::Logger d_logger;
  // Built last, in the constructor's body: it reads the options, registers
  // statistics and binds the logger.
  std::unique_ptr<Rewriter> d_rewriter;
};

}  // namespace vorx
