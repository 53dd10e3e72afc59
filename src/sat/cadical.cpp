#include "sat/cadical.h"

#include <cadical.hpp>

namespace vorx::sat {

Cadical::Cadical() : d_solver(std::make_unique<CaDiCaL::Solver>())
{
  d_solver->set("shrink", 0);
  d_solver->set("quiet", 1);
}

Cadical::~Cadical()
{
  // The adapter goes first: the solver must not poll a destroyed one.
  if (d_terminator)
  {
    d_solver->disconnect_terminator();
  }
  d_terminator.reset();
  d_solver.reset();
}

void Cadical::add(int32_t lit) { d_solver->add(lit); }

void Cadical::assume(int32_t lit) { d_solver->assume(lit); }

int32_t Cadical::value(int32_t lit)
{
  int val = d_solver->val(lit);
  return val > 0 ? 1 : (val < 0 ? -1 : 0);
}

bool Cadical::failed(int32_t lit) { return d_solver->failed(lit); }

int32_t Cadical::fixed(int32_t lit) { return d_solver->fixed(lit); }

Result Cadical::solve()
{
  switch (d_solver->solve())
  {
    case 10: return Result::SAT;
    case 20: return Result::UNSAT;
    default: return Result::UNKNOWN;
  }
}

void Cadical::configure_terminator(Terminator* terminator)
{
  auto adapter = std::make_unique<CadicalTerminator>(terminator);
  if (terminator != nullptr)
  {
    d_solver->connect_terminator(adapter.get());
  }
  else
  {
    d_solver->disconnect_terminator();
  }
  d_terminator = std::move(adapter);
}

const char* Cadical::get_name() const { return "CaDiCaL"; }

const char* Cadical::get_version() const { return CaDiCaL::Solver::version(); }

}  // namespace vorx::sat
