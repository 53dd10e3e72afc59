// The adapter through which the solving context polls a client terminator.
#pragma once

#include <memory>

#include "env/terminator.h"
#include "vorlanix/terminator.h"

namespace vorx {
class SolvingContext;
}

namespace vorlanix {

class TerminatorInternal : public vorx::Terminator
{
 public:
  /** `terminator` is not owned; null answers false. */
  explicit TerminatorInternal(vorlanix::Terminator* terminator);
  ~TerminatorInternal() override;

  bool terminate() override;
  /** Whether the client's callback is running: the solver object that polls
   * it must not be entered from there. */
  bool active() const { return d_active; }

  /**
   * Called by a solver object destroyed from inside the callback: the
   * adapter keeps the solving context alive under the running call, never
   * asks the client again and answers true from then on.
   */
  void orphan(std::unique_ptr<vorx::SolvingContext> ctx);
  bool orphaned() const { return d_orphaned; }

 private:
  vorlanix::Terminator* d_terminator;
  /** The context of a destroyed solver object, freed with the adapter. */
  std::unique_ptr<vorx::SolvingContext> d_ctx;
  bool d_active = false;
  bool d_orphaned = false;
};

namespace detail {

/**
 * Marks a solver call that may poll the client terminator. The client may
 * destroy the solver object from there; the call then must not touch the
 * object again, and this frees what the destructor left to the adapter
 * once the call has unwound.
 */
class PolledCall
{
 public:
  explicit PolledCall(TerminatorInternal* adapter) : d_adapter(adapter) {}
  ~PolledCall();
  PolledCall(const PolledCall&) = delete;
  PolledCall& operator=(const PolledCall&) = delete;

  /** Whether the solver object was destroyed during the call. */
  bool orphaned() const { return d_adapter && d_adapter->orphaned(); }

 private:
  TerminatorInternal* d_adapter;
};

}  // namespace detail

}  // namespace vorlanix
