// The natives of Vorlanix, the solver object. A solver handle is one share
// of the object; the natives accept shares made here and by Parser_vorlanix.
#include "api/java/extensions.h"
#include "api/java/guard.h"
#include "api/java/handles.h"
#include "api/java/jni_names.h"
#include "api/java/text.h"
#include "api/java/upcall_failure.h"

using namespace vorx::jni;
using vorlanix::Term;
using vorlanix::Vorlanix;

namespace {

/** `fun(solver)` under the standard catch, as a new handle. */
template <class F>
jlong
solver_handle(JNIEnv* env, jlong self, F&& fun)
{
  // The receiver is fetched outside call, so a bad solver handle is refused before the query runs.
  // The new handle is made only once the query has given its result.
  return guarded<jlong>(env, [&] {
    Vorlanix& solver = solver_receiver(env, self);
    return new_handle(call(env, [&] { return fun(solver); }));
  });
}

/** `fun(solver, term)` under the standard catch, as a new handle. */
template <class F>
jlong
solver_term_handle(JNIEnv* env, jlong self, jlong term, F&& fun)
{
  // The solver is resolved before the term, so when both handles are bad it is the solver that is
  // reported.
  return guarded<jlong>(env, [&] {
    Vorlanix& solver = solver_receiver(env, self);
    const Term& t = const_ref<Term>(env, term);
    return new_handle(call(env, [&] { return fun(solver, t); }));
  });
}

/** The public count: neither negative nor cut to its low 32 bits. */
uint32_t
levels_of(JNIEnv* env, jlong nlevels)
{
  // Compared as a 64-bit number, before the cast could hide anything: 4294967296 would be cut to
  // 0, and -1 would turn into 4294967295. Zero passes. A count that gets through keeps its value
  // in the cast.
  if (nlevels < 0 || nlevels > UINT32_MAX)
  {
    raise(env, JavaExceptionCode::ILLEGAL_ARGUMENT,
          "argument 'nlevels' must be in [0, 4294967295]");
  }
  return static_cast<uint32_t>(nlevels);
}

/**
 * A check; a Java terminator's failure during it is raised after it. It
 * holds no share of its own: a terminator that deletes the last one
 * destroys the solver as in C++, which stops the check (it answers unknown
 * and the terminator is not polled again). Nothing of the solver is used
 * after the call.
 */
jint
check(JNIEnv* env, jlong self, const std::vector<Term>& assumptions)
{
  Vorlanix& solver = solver_receiver(env, self);
  // Opened before the check so that a failure in a terminator polled by it can be recorded here; a
  // Java exception cannot travel through the solver's own frames.
  UpcallScope scope;
  vorlanix::Result res =
      call(env, [&] { return solver.check_sat(assumptions); });
  // Uses the scope and not the solver, which may be gone by now. The result was stored by value,
  // so it can still be returned when there is nothing to raise.
  scope.raise_recorded(env);
  return static_cast<jint>(res);
}

jlong
new_solver(JNIEnv* env, vorlanix::TermManager& tm,
           const vorlanix::Options& options)
{
  // The unique_ptr owns the solver until the share takes it over, so a failure in between does not
  // leak it. Only the construction runs under call; making the share and the handle is left to
  // guarded.
  auto solver =
      call(env, [&] { return std::make_unique<Vorlanix>(tm, options); });
  return new_handle(SolverShare(std::move(solver)));
}

}  // namespace

extern "C" {

JNIEXPORT jlong JNICALL
VORX_JNI(new_1Vorlanix_1_1SWIG_10)(JNIEnv* env, jclass, jlong tm, jobject,
                                   jlong options, jobject)
{
  return guarded<jlong>(env, [&] {
    auto& manager = mutable_ref<vorlanix::TermManager>(env, tm);
    const auto& o = const_ref<vorlanix::Options>(env, options);
    return new_solver(env, manager, o);
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(new_1Vorlanix_1_1SWIG_11)(JNIEnv* env, jclass, jlong tm, jobject)
{
  return guarded<jlong>(env, [&] {
    auto& manager = mutable_ref<vorlanix::TermManager>(env, tm);
    // The default options exist for this native alone. They are built under call, lent to the
    // constructor by const reference and freed when the lambda ends, and Java gets no handle to
    // them.
    auto options =
        call(env, [] { return std::make_unique<vorlanix::Options>(); });
    return new_solver(env, manager, *options);
  });
}

JNIEXPORT void JNICALL
VORX_JNI(delete_1Vorlanix)(JNIEnv* env, jclass, jlong self)
{
  // Gives up one share, whether it came from new_solver or from the parser. The solver is
  // destroyed here only if no other share is left.
  guarded<void>(env, [&] { delete_handle<SolverShare>(self); });
}

JNIEXPORT void JNICALL
VORX_JNI(Vorlanix_1configure_1terminator)(JNIEnv* env, jclass, jlong self,
                                          jobject, jlong terminator, jobject)
{
  guarded<void>(env, [&] {
    Vorlanix& solver = solver_receiver(env, self);
    // Taken as a pointer and without env, unlike the terms and options elsewhere, because
    // configure_terminator itself takes a pointer.
    auto* t = pointer<vorlanix::Terminator>(terminator);
    call(env, [&] { solver.configure_terminator(t); });
  });
}

JNIEXPORT void JNICALL
VORX_JNI(Vorlanix_1push)(JNIEnv* env, jclass, jlong self, jobject,
                         jlong nlevels)
{
  guarded<void>(env, [&] {
    Vorlanix& solver = solver_receiver(env, self);
    // Converted before the solver is called, so a count that is refused leaves its levels as they
    // were.
    uint32_t n = levels_of(env, nlevels);
    call(env, [&] { solver.push(n); });
  });
}

JNIEXPORT void JNICALL
VORX_JNI(Vorlanix_1pop)(JNIEnv* env, jclass, jlong self, jobject, jlong nlevels)
{
  guarded<void>(env, [&] {
    Vorlanix& solver = solver_receiver(env, self);
    // Only the range of the number is checked here, not whether that many levels have been pushed;
    // that question goes to pop.
    uint32_t n = levels_of(env, nlevels);
    call(env, [&] { solver.pop(n); });
  });
}

JNIEXPORT void JNICALL
VORX_JNI(Vorlanix_1assert_1formula)(JNIEnv* env, jclass, jlong self, jobject,
                                    jlong term, jobject)
{
  guarded<void>(env, [&] {
    Vorlanix& solver = solver_receiver(env, self);
    const Term& t = const_ref<Term>(env, term);
    call(env, [&] { solver.assert_formula(t); });
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Vorlanix_1get_1assertions)(JNIEnv* env, jclass, jlong self, jobject)
{
  return solver_handle(env, self,
                       [](Vorlanix& s) { return s.get_assertions(); });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Vorlanix_1get_1unsat_1assumptions)(JNIEnv* env, jclass, jlong self,
                                            jobject)
{
  return solver_handle(env, self,
                       [](Vorlanix& s) { return s.get_unsat_assumptions(); });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Vorlanix_1get_1unsat_1core)(JNIEnv* env, jclass, jlong self, jobject)
{
  return solver_handle(env, self,
                       [](Vorlanix& s) { return s.get_unsat_core(); });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Vorlanix_1simplify)(JNIEnv* env, jclass, jlong self, jobject,
                             jlong term, jobject)
{
  return solver_term_handle(env, self, term, [](Vorlanix& s, const Term& t) {
    return s.simplify(t);
  });
}

JNIEXPORT jint JNICALL
VORX_JNI(Vorlanix_1check_1sat_1_1SWIG_10)(JNIEnv* env, jclass, jlong self,
                                          jobject, jlong assumptions, jobject)
{
  return guarded<jint>(env, [&] {
    // The result is dropped on purpose. Without this line the assumptions, being an argument of
    // check, would be resolved before check looks at the solver, and with two bad handles the
    // wrong one would be reported first.
    solver_receiver(env, self);
    return check(env, self, const_ref<std::vector<Term>>(env, assumptions));
  });
}

JNIEXPORT jint JNICALL
VORX_JNI(Vorlanix_1check_1sat_1_1SWIG_11)(JNIEnv* env, jclass, jlong self,
                                          jobject)
{
  // The braces make an empty vector that lives until check returns, so this is a check without
  // assumptions.
  return guarded<jint>(env, [&] { return check(env, self, {}); });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Vorlanix_1get_1value)(JNIEnv* env, jclass, jlong self, jobject,
                               jlong term, jobject)
{
  return solver_term_handle(env, self, term, [](Vorlanix& s, const Term& t) {
    return s.get_value(t);
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Vorlanix_1term_1mgr)(JNIEnv* env, jclass, jlong self, jobject)
{
  return guarded<jlong>(env, [&] {
    Vorlanix& solver = solver_receiver(env, self);
    // The handle is the address of a manager that exists already: nothing is created, and Java
    // gains no ownership. The lambda must name the reference as its return type, since a deduced
    // one would drop it and return by value.
    return handle_of(&call(
        env, [&]() -> vorlanix::TermManager& { return solver.term_mgr(); }));
  });
}

JNIEXPORT jstring JNICALL
VORX_JNI(Vorlanix_1print_1formula)(JNIEnv* env, jclass, jlong self, jobject)
{
  return guarded<jstring>(env, [&] {
    Vorlanix& solver = solver_receiver(env, self);
    // The text is complete before to_java starts, so an exception while printing gets the standard
    // catch and no Java string is made.
    return to_java(env, call(env, [&] {
                     return vorlanix_Vorlanix_print_formula(solver);
                   }));
  });
}

}  // extern "C"
