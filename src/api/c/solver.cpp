// Solver records: levels, assertions, checks, values, cores, statistics.
#include "api/c/solver.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "api/c/frame.h"
#include "api/c/options.h"
#include "api/c/term_manager.h"
#include "api/cpp/reentry.h"

using namespace vorx::capi;

namespace {

// Forwards C calls on a solver record to the public solver it points to. Apart from
// vorlanix_get_term_mgr, the entry points run inside guarded, test their handles, unwrap terms
// with import_term and export resulting terms through the record's manager. A record made by
// vorlanix_new raises the manager's d_users and ends in vorlanix_delete, which lowers it; a
// borrowed record leaves the count alone and ends in delete_borrowing_record. Array and statistics
// results sit in thread-local buffers, one per function, so a later call of the same function on
// that thread replaces them.
constexpr Signature s_sig_new =
    "Vorlanix* vorlanix_new(VorlanixTermManager*, const VorlanixOptions*)";
constexpr Signature s_sig_delete = "void vorlanix_delete(Vorlanix*)";
constexpr Signature s_sig_set_term =
    "void vorlanix_set_termination_callback(Vorlanix*, int32_t (*)(void*), "
    "void*)";
constexpr Signature s_sig_get_term_state =
    "void* vorlanix_get_termination_callback_state(Vorlanix*)";
constexpr Signature s_sig_push = "void vorlanix_push(Vorlanix*, uint64_t)";
constexpr Signature s_sig_pop = "void vorlanix_pop(Vorlanix*, uint64_t)";
constexpr Signature s_sig_assert =
    "void vorlanix_assert(Vorlanix*, VorlanixTerm)";
constexpr Signature s_sig_is_unsat_assumption =
    "bool vorlanix_is_unsat_assumption(Vorlanix*, VorlanixTerm)";
constexpr Signature s_sig_simplify = "void vorlanix_simplify(Vorlanix*)";
constexpr Signature s_sig_simplify_term =
    "vorlanix_term_t* vorlanix_simplify_term(Vorlanix*, VorlanixTerm)";
constexpr Signature s_sig_get_value =
    "vorlanix_term_t* vorlanix_get_value(Vorlanix*, VorlanixTerm)";
constexpr Signature s_sig_check_sat =
    "VorlanixResult vorlanix_check_sat(Vorlanix*)";
constexpr Signature s_sig_check_sat_assuming =
    "VorlanixResult vorlanix_check_sat_assuming(Vorlanix*, uint32_t, "
    "vorlanix_term_t**)";
constexpr Signature s_sig_get_assertions =
    "vorlanix_term_t* const* vorlanix_get_assertions(Vorlanix*, size_t*)";
constexpr Signature s_sig_get_unsat_assumptions =
    "vorlanix_term_t* const* vorlanix_get_unsat_assumptions(Vorlanix*, "
    "size_t*)";
constexpr Signature s_sig_get_unsat_core =
    "vorlanix_term_t* const* vorlanix_get_unsat_core(Vorlanix*, size_t*)";
constexpr Signature s_sig_get_statistics =
    "void vorlanix_get_statistics(Vorlanix*, const char***, const char***, "
    "size_t*)";

/** The count as the public solver takes it; wider counts are refused, not
 * cut to their low 32 bits. */
uint32_t
checked_levels(uint64_t nlevels, Signature sig)
{
  // Cut to 32 bits, 4294967296 would become 0 and 4294967297 would become 1, so a huge count would
  // pass as a tiny one. 4294967295 still goes through unchanged.
  if (nlevels > UINT32_MAX)
  {
    fail(sig, "argument 'nlevels' must be <= 4294967295");
  }
  return static_cast<uint32_t>(nlevels);
}

// The buffer is a static of the calling function, so the handles stored in it outlive this call.
// Both null checks come before the clear: a call refused for a null argument leaves the previous
// result in place, while a getter that throws finds the buffer already emptied.
template <class F>
vorlanix_term_t* const*
term_array(Vorlanix* vorlanix, size_t* size, Signature sig,
           std::vector<VorlanixTerm>& buffer, F&& get)
{
  return guarded<vorlanix_term_t* const*>(nullptr, [&] {
    check_object(vorlanix, sig);
    check_object(size, sig);
    // Emptied first, so that a refusal of the public call leaves it empty.
    buffer.clear();
    return export_all(vorlanix->d_manager, buffer, get(*vorlanix->d_solver),
                      size);
  });
}

}  // namespace

// Turns the C convention into a bool: 0 means go on, and any other value, such as 1 or -1, means
// stop. The flag marks the time in which d_fun runs, which is how check_not_polling recognises a
// call made from inside the callback.
bool
CTerminator::terminate()
{
  if (d_fun == nullptr) return false;
  vorlanix::detail::ScopedFlag active(d_active);
  return d_fun(d_state) != 0;
}

namespace vorx::capi {

// The record must not be null; vorlanix_delete tests that first. A record without an adapter has
// no callback that could be running, so it passes.
void
check_not_polling(const Vorlanix* record, std::string_view sig)
{
  if (record->d_terminator != nullptr && record->d_terminator->active())
  {
    fail(sig, vorlanix::detail::s_msg_reentered);
  }
}

// With d_owned false, vorlanix_delete refuses the record. The manager's d_users is not raised
// here, so delete_borrowing_record does not lower it either.
Vorlanix*
new_borrowing_record(vorlanix::Vorlanix* solver, VorlanixTermManager* tm)
{
  return new Vorlanix{solver, false, nullptr, tm};
}

void
delete_borrowing_record(Vorlanix* record)
{
  // The solver object outlives the record: it must not poll a freed adapter.
  if (record->d_terminator != nullptr)
  {
    record->d_solver->configure_terminator(nullptr);
  }
  // Deleting a null adapter does nothing, so a record that never had a callback needs no case of
  // its own.
  delete record->d_terminator;
  delete record;
}

}  // namespace vorx::capi

// With null options the solver is built from the manager alone. The record keeps tm as a plain
// pointer, so the manager must live at least as long as the record.
Vorlanix*
vorlanix_new(VorlanixTermManager* tm, const VorlanixOptions* options)
{
  return guarded<Vorlanix*>(nullptr, [&] {
    check_object(tm, s_sig_new);
    // The record exists before the solver, so if building the solver throws, unique_ptr frees the
    // record and d_users has not yet risen.
    auto record =
        std::make_unique<Vorlanix>(Vorlanix{nullptr, true, nullptr, tm});
    record->d_solver = options == nullptr ? new vorlanix::Vorlanix(tm->d_tm)
                                          : new vorlanix::Vorlanix(
                                              tm->d_tm, options->d_options);
    ++tm->d_users;
    return record.release();
  });
}

void
vorlanix_delete(Vorlanix* vorlanix)
{
  guarded([&] {
    check_object(vorlanix, s_sig_delete);
    // The check that runs the callback would go on in a freed solver.
    check_not_polling(vorlanix, s_sig_delete);
    // Its parser deletes it; a second deletion would free it twice.
    if (!vorlanix->d_owned)
    {
      fail(s_sig_delete, "solver instance is owned by a parser");
    }
    // The solver goes first because it may still hold a pointer to the adapter. The record goes
    // last, since the other pointers are read through it.
    delete vorlanix->d_solver;
    delete vorlanix->d_terminator;
    --vorlanix->d_manager->d_users;
    delete vorlanix;
  });
}

// Null gives null without an error report, whereas the other entry points refuse a null record.
VorlanixTermManager*
vorlanix_get_term_mgr(Vorlanix* vorlanix)
{
  return vorlanix == nullptr ? nullptr : vorlanix->d_manager;
}

// A null fun is refused, so a callback can be replaced here but not removed. The state is kept as
// a plain pointer and passed to fun at each poll, so whatever fun reads through it must stay valid
// while the callback is installed.
void
vorlanix_set_termination_callback(Vorlanix* vorlanix, int32_t (*fun)(void*),
                                  void* state)
{
  guarded([&] {
    check_object(vorlanix, s_sig_set_term);
    if (fun == nullptr) fail(s_sig_set_term, "expected non-null object");
    // The new adapter belongs to this local until release. If configure_terminator throws, the new
    // adapter is freed and the record still points to the old one.
    auto fresh = std::make_unique<CTerminator>(fun, state);
    // The solver lets go of the old adapter before it is freed.
    vorlanix->d_solver->configure_terminator(fresh.get());
    delete vorlanix->d_terminator;
    vorlanix->d_terminator = fresh.release();
  });
}

// Null can mean that no callback is installed, that it was installed with a null state, or that
// the handle was refused; the return value alone does not tell these apart.
void*
vorlanix_get_termination_callback_state(Vorlanix* vorlanix)
{
  // The return type is spelled out because nullptr and void* would give the lambda two conflicting
  // deduced types.
  return guarded<void*>(nullptr, [&]() -> void* {
    check_object(vorlanix, s_sig_get_term_state);
    if (vorlanix->d_terminator == nullptr) return nullptr;
    return vorlanix->d_terminator->state();
  });
}

void
vorlanix_push(Vorlanix* vorlanix, uint64_t nlevels)
{
  guarded([&] {
    check_object(vorlanix, s_sig_push);
    vorlanix->d_solver->push(checked_levels(nlevels, s_sig_push));
  });
}

// Only the width of the count is tested here; it is not compared with the number of levels that
// are open.
void
vorlanix_pop(Vorlanix* vorlanix, uint64_t nlevels)
{
  guarded([&] {
    check_object(vorlanix, s_sig_pop);
    vorlanix->d_solver->pop(checked_levels(nlevels, s_sig_pop));
  });
}

void
vorlanix_assert(Vorlanix* vorlanix, VorlanixTerm term)
{
  guarded([&] {
    check_object(vorlanix, s_sig_assert);
    check_term(term, s_sig_assert);
    vorlanix->d_solver->assert_formula(VorlanixTermManager::import_term(term));
  });
}

// A refused call answers false as well, so false alone does not prove that the solver was asked.
bool
vorlanix_is_unsat_assumption(Vorlanix* vorlanix, VorlanixTerm term)
{
  return guarded(false, [&] {
    check_object(vorlanix, s_sig_is_unsat_assumption);
    check_term(term, s_sig_is_unsat_assumption);
    return vorlanix->d_solver->is_unsat_assumption(
        VorlanixTermManager::import_term(term));
  });
}

void
vorlanix_simplify(Vorlanix* vorlanix)
{
  guarded([&] {
    check_object(vorlanix, s_sig_simplify);
    vorlanix->d_solver->simplify();
  });
}

// The result is exported through the solver record's manager, not through the d_owner of the term
// passed in.
vorlanix_term_t*
vorlanix_simplify_term(Vorlanix* vorlanix, VorlanixTerm term)
{
  return guarded<VorlanixTerm>(nullptr, [&] {
    check_object(vorlanix, s_sig_simplify_term);
    check_term(term, s_sig_simplify_term);
    return vorlanix->d_manager->export_term(
        vorlanix->d_solver->simplify(VorlanixTermManager::import_term(term)));
  });
}

vorlanix_term_t*
vorlanix_get_value(Vorlanix* vorlanix, VorlanixTerm term)
{
  return guarded<VorlanixTerm>(nullptr, [&] {
    check_object(vorlanix, s_sig_get_value);
    check_term(term, s_sig_get_value);
    return vorlanix->d_manager->export_term(
        vorlanix->d_solver->get_value(VorlanixTermManager::import_term(term)));
  });
}

// The cast carries the number over, so the values of the public result type and of VorlanixResult
// must agree. A refused call also returns VORLANIX_UNKNOWN, so that result alone does not show
// that a check ran.
VorlanixResult
vorlanix_check_sat(Vorlanix* vorlanix)
{
  return guarded(VORLANIX_UNKNOWN, [&] {
    check_object(vorlanix, s_sig_check_sat);
    return static_cast<VorlanixResult>(vorlanix->d_solver->check_sat());
  });
}

// The array must not be null even when argc is 0, unlike in vorlanix_mk_term, where a zero count
// allows null.
VorlanixResult
vorlanix_check_sat_assuming(Vorlanix* vorlanix, uint32_t argc,
                            vorlanix_term_t** args)
{
  return guarded(VORLANIX_UNKNOWN, [&] {
    check_object(vorlanix, s_sig_check_sat_assuming);
    check_object(args, s_sig_check_sat_assuming);
    // The handles are all tested and unwrapped before the solver is called, so a bad one at index
    // 2 ends the call before any checking starts.
    std::vector<vorlanix::Term> assumptions;
    assumptions.reserve(argc);
    for (uint32_t i = 0; i < argc; ++i)
    {
      check_term_at(args[i], i, s_sig_check_sat_assuming);
      assumptions.push_back(VorlanixTermManager::import_term(args[i]));
    }
    return static_cast<VorlanixResult>(
        vorlanix->d_solver->check_sat(assumptions));
  });
}

// The result survives a call of vorlanix_get_unsat_core on the same thread, but a second call of
// this function reuses the storage, even when it is made for another solver.
vorlanix_term_t* const*
vorlanix_get_assertions(Vorlanix* vorlanix, size_t* size)
{
  static thread_local std::vector<VorlanixTerm> s_buffer;
  return term_array(vorlanix, size, s_sig_get_assertions, s_buffer,
                    [](vorlanix::Vorlanix& s) { return s.get_assertions(); });
}

vorlanix_term_t* const*
vorlanix_get_unsat_assumptions(Vorlanix* vorlanix, size_t* size)
{
  static thread_local std::vector<VorlanixTerm> s_buffer;
  return term_array(
      vorlanix, size, s_sig_get_unsat_assumptions, s_buffer,
      [](vorlanix::Vorlanix& s) { return s.get_unsat_assumptions(); });
}

vorlanix_term_t* const*
vorlanix_get_unsat_core(Vorlanix* vorlanix, size_t* size)
{
  static thread_local std::vector<VorlanixTerm> s_buffer;
  return term_array(vorlanix, size, s_sig_get_unsat_core, s_buffer,
                    [](vorlanix::Vorlanix& s) { return s.get_unsat_core(); });
}

void
vorlanix_get_statistics(Vorlanix* vorlanix, const char*** keys,
                        const char*** values, size_t* size)
{
  // The two vectors hold pointers into the strings of stats, so the map has to live as long as
  // they do.
  struct Buffer
  {
    std::map<std::string, std::string> stats;
    std::vector<const char*> keys;
    std::vector<const char*> values;
  };
  static thread_local Buffer s_buffer;
  guarded([&] {
    check_object(vorlanix, s_sig_get_statistics);
    check_object(keys, s_sig_get_statistics);
    check_object(values, s_sig_get_statistics);
    check_object(size, s_sig_get_statistics);
    // The pointers are dropped before the strings they point to. If statistics() then throws, the
    // buffer is empty and the out parameters have not been written.
    s_buffer.keys.clear();
    s_buffer.values.clear();
    s_buffer.stats.clear();
    s_buffer.stats = vorlanix->d_solver->statistics();
    // Bound by reference, because c_str() must point into the map's own strings and not into a
    // copy that dies with each pass. One pass fills both vectors, so equal indices belong
    // together, in name order: entries b=2 and a=1 give keys a, b and values 1, 2.
    for (const auto& [name, value] : s_buffer.stats)
    {
      s_buffer.keys.push_back(name.c_str());
      s_buffer.values.push_back(value.c_str());
    }
    *keys = s_buffer.keys.empty() ? nullptr : s_buffer.keys.data();
    *values = s_buffer.values.empty() ? nullptr : s_buffer.values.data();
    *size = s_buffer.stats.size();
  });
}
