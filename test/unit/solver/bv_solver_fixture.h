// A solving context whose engine's bit-vector solver is driven directly,
// rebuilt with other options on request.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "bv/bitvector.h"
#include "common/oracle.h"
#include "env/env.h"
#include "node/node_manager.h"
#include "option/options.h"
#include "solver/bv/bv_solver.h"
#include "solver/solver_engine.h"
#include "solver/solving_context.h"

namespace vorx::test {

class BvSolverTest : public ::testing::Test, protected TermBuilder
{
 protected:
  BvSolverTest() : TermBuilder(d_nm) { reset(option::Options()); }

  void reset(const option::Options& options)
  {
    d_context = std::make_unique<SolvingContext>(d_nm, options);
    d_env = &d_context->env();
    d_engine = &d_context->engine();
  }

  bv::BvSolver& bv() { return d_engine->bv_solver(); }
  backtrack::BacktrackManager& bt() { return *d_engine->backtrack_mgr(); }
  uint64_t stat(const std::string& name)
  {
    return d_env->statistics().register_statistic<uint64_t>(name);
  }

  Node mk(node::Kind kind, std::initializer_list<Node> children)
  {
    return d_nm.mk_node(kind, children);
  }
  Node eq(const Node& a, const Node& b)
  {
    return mk(node::Kind::EQUAL, {a, b});
  }
  Node lnot(const Node& a) { return mk(node::Kind::NOT, {a}); }

  /** A permanent assertion (top level, no push). */
  void assert_permanent(const Node& a)
  {
    bv().register_assertion(a, true, false);
  }
  /** An assertion on the current pushed level. */
  void assert_scoped(const Node& a)
  {
    bv().register_assertion(a, false, false);
  }

  NodeManager d_nm;
  std::unique_ptr<SolvingContext> d_context;
  Env* d_env = nullptr;
  SolverEngine* d_engine = nullptr;
};

}  // namespace vorx::test
