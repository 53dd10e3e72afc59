// The facade through which a theory solver reaches the engine that owns it.
#pragma once

#include <string>

#include "node/node.h"

namespace vorx {

class SolverEngine;

namespace backtrack {
class BacktrackManager;
}

class SolverState
{
 public:
  explicit SolverState(SolverEngine& engine) : d_engine(engine) {}

  /** The model value; during a solve the term is registered first. */
  Node value(const Node& term);
  /** Rewrites and queues the lemma; false if it was sent before. */
  bool lemma(const Node& lemma);
  /** The engine's own manager, not the solving context's. */
  backtrack::BacktrackManager* backtrack_mgr();
  bool is_relevant(const Node& term) const;
  /** Whether the engine's solve loop runs (values of the current round). */
  bool in_solving() const;
  /** The progress line at verbosity 1. */
  void print_statistics();
  /** Registers the term and its sub-terms, marked relevant. */
  void process_term(const Node& term);
  /** Ends the current check with the answer unknown. */
  [[noreturn]] void unsupported(const std::string& msg);

 private:
  SolverEngine& d_engine;
};

}  // namespace vorx
