/*
 * Links the scopes open on one thread into a stack: the constructor saves the current top in
 * d_outer and installs its own record, and the destructor puts the old top back. A callback
 * therefore reaches the innermost scope through t_failure alone, and the native later turns that
 * record into a Java exception.
 */
#include "api/java/upcall_failure.h"

namespace vorx::jni {

namespace {
thread_local UpcallFailure* t_failure = nullptr;
}

UpcallScope::UpcallScope() : d_outer(t_failure)
{
  t_failure = &d_failure;
}

UpcallScope::~UpcallScope()
{
  // Correct only if scopes close in reverse order of opening, as local variables do.
  t_failure = d_outer;
}

void
UpcallScope::raise_recorded(JNIEnv* env)
{
  if (!d_failure.recorded) return;
  throw_java_exception(env, d_failure.code,
                       std::u16string_view(d_failure.message));
  // The Java exception is already pending here; the C++ throw just leaves the native's body.
  throw JavaPending{};
}

void
record_upcall_failure(JavaExceptionCode code,
                      std::u16string_view message) noexcept
{
  UpcallFailure* failure = t_failure;
  if (failure == nullptr || failure->recorded) return;
  // Flag and code are set before the message, whose copy may run out of memory; the failure then
  // still counts, with an empty message.
  failure->recorded = true;
  failure->code = code;
  try
  {
    failure->message = message;
  }
  catch (...)
  {
    // The class still tells what went wrong.
  }
}

}  // namespace vorx::jni
