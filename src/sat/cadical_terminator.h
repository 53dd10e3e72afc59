// Lets CaDiCaL poll a termination callback of this system.
#pragma once

#include <cadical.hpp>

namespace vorx {
class Terminator;
}

namespace vorx::sat {

class CadicalTerminator : public CaDiCaL::Terminator
{
 public:
  /** `terminator` is not owned and may be null. */
  explicit CadicalTerminator(vorx::Terminator* terminator) : d_terminator(terminator) {}
  ~CadicalTerminator() override = default;
  /** False without a callback, else the callback's answer. */
  bool terminate() override;

 private:
  vorx::Terminator* d_terminator;
};

}  // namespace vorx::sat
