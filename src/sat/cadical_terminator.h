// Lets CaDiCaL poll a termination callback of this system.
#pragma once

#include <cadical.hpp>

#include <exception>

namespace vorx {
class Terminator;
}

namespace vorx::sat {

class CadicalTerminator : public CaDiCaL::Terminator
{
 public:
  /** `terminator` is not owned and may be null. */
  explicit CadicalTerminator(vorx::Terminator* terminator = nullptr)
      : d_terminator(terminator)
  {
  }
  ~CadicalTerminator() override = default;

  void set_terminator(vorx::Terminator* terminator)
  {
    d_terminator = terminator;
  }
  /**
   * False without a callback, else the callback's answer. An exception of
   * the callback must not unwind through CaDiCaL, which would be left in a
   * state where any further call aborts: it is kept and answered as true.
   */
  bool terminate() override;
  /** Throws the exception a callback raised since the last call, if any. */
  void rethrow_pending();
  /** How often CaDiCaL has polled: a measure of its search, the same in
   * every run. */
  uint64_t num_polls() const { return d_polls; }

 private:
  vorx::Terminator* d_terminator;
  std::exception_ptr d_pending;
  uint64_t d_polls = 0;
};

}  // namespace vorx::sat
