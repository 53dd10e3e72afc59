// Clause sinks for tests: one that records the clauses, one over CaDiCaL.
#pragma once

#include <cstdint>
#include <vector>

#include "bitblast/sat_interface.h"
#include "sat/cadical.h"

namespace vorx::bitblast::test {

// Keeps clauses as plain vectors in the order they are completed, without any solving.
class RecordingSink : public SatInterface
{
 public:
  void add(int64_t lit) override
  {
    // A zero ends the clause; until then its literals wait in d_current.
    if (lit == 0)
    {
      d_clauses.push_back(d_current);
      d_current.clear();
      return;
    }
    d_current.push_back(lit);
  }
  void add_clause(const std::initializer_list<int64_t>& literals) override
  {
    d_clauses.emplace_back(literals);
  }
  bool value(int64_t) override { return false; }

  std::vector<std::vector<int64_t>> take()
  {
    std::vector<std::vector<int64_t>> res;
    // The swap leaves d_clauses empty, so the next call returns only newer clauses. A clause not
    // yet ended stays in d_current.
    res.swap(d_clauses);
    return res;
  }

 private:
  std::vector<int64_t> d_current;
  std::vector<std::vector<int64_t>> d_clauses;
};

// Forwards clauses to a solver that tests also drive directly through solver().
class CadicalSink : public SatInterface
{
 public:
  void add(int64_t lit) override { d_solver.add(static_cast<int32_t>(lit)); }
  void add_clause(const std::initializer_list<int64_t>& literals) override
  {
    for (int64_t lit : literals)
    {
      d_solver.add(static_cast<int32_t>(lit));
    }
    // The list carries no terminator, so the closing zero is added here.
    d_solver.add(0);
  }
  bool value(int64_t var) override
  {
    return d_solver.value(static_cast<int32_t>(var)) == 1;
  }

  sat::Cadical& solver() { return d_solver; }

 private:
  sat::Cadical d_solver;
};

}  // namespace vorx::bitblast::test
