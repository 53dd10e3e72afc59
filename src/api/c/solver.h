// The C solver record and the adapter that lets a C callback with a state
// pointer act as the public terminator.
#pragma once

#include <cstdint>
#include <string_view>

#include "vorlanix/c/vorlanix.h"
#include "vorlanix/solver.h"
#include "vorlanix/terminator.h"

class CTerminator : public vorlanix::Terminator
{
 public:
  using Callback = int32_t (*)(void*);

  CTerminator(Callback fun, void* state) : d_fun(fun), d_state(state) {}
  ~CTerminator() override = default;

  bool terminate() override;

  void* state() const { return d_state; }
  /** Whether the callback is running: its solver must not go away. */
  bool active() const { return d_active; }

 private:
  Callback d_fun;
  void* d_state;
  bool d_active = false;
};

struct Vorlanix
{
  vorlanix::Vorlanix* d_solver;
  /** False for the record of a parser, which deletes it. */
  bool d_owned;
  CTerminator* d_terminator;
  /** Not owned; every handle the record returns is exported through it. */
  VorlanixTermManager* d_manager;
};

namespace vorx::capi {

/** Refuses to delete a solver record from inside its own callback. */
void check_not_polling(const Vorlanix* record, std::string_view sig);

/** A record over a solver object that someone else owns. */
Vorlanix* new_borrowing_record(vorlanix::Vorlanix* solver,
                               VorlanixTermManager* tm);
/** Frees a record made by new_borrowing_record, with its adapter. */
void delete_borrowing_record(Vorlanix* record);

}  // namespace vorx::capi
