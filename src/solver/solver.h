// The base of every theory solver: shared references and the value cache.
#pragma once

#include <unordered_map>

#include "node/node.h"

namespace vorx {

class Env;
class SolverState;

namespace util {
class Logger;
}

class Solver
{
 public:
  Solver(Env& env, SolverState& state);
  virtual ~Solver();
  Solver(const Solver&) = delete;
  Solver& operator=(const Solver&) = delete;

  /**
   * One consistency round after the bit-vector engine answered sat; lemmas
   * go through the solver state. The default adds none and answers false.
   */
  virtual bool check();
  /** The model value of a term of this solver's theory. */
  virtual Node value(const Node& term) = 0;
  /** Announces a term of this theory; ignored by default. */
  virtual void register_term(const Node& term);

  /** The cached value of `term`, or a null node. */
  const Node& get_cached_value(const Node& term) const;
  /** Keeps an existing value. */
  void cache_value(const Node& term, const Node& value);
  void reset_cached_values();

 protected:
  Env& d_env;
  util::Logger& d_logger;
  SolverState& d_solver_state;
  std::unordered_map<Node, Node> d_value_cache;
};

}  // namespace vorx
