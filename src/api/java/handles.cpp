/*
 * Raises the NullPointerException for empty handles and finds the solver behind its share.
 */
#include "api/java/handles.h"

namespace vorx::jni {

void
raise_null(JNIEnv* env, std::string_view type, std::string_view prefix,
           std::string_view suffix)
{
  std::string msg;
  msg.append(prefix).append(type).append(suffix);
  raise(env, JavaExceptionCode::NULL_POINTER, msg);
}

vorlanix::Vorlanix&
solver_receiver(JNIEnv* env, jlong handle)
{
  SolverShare* share = pointer<SolverShare>(handle);
  // The handle is tested first, because a share at address 0 cannot be read.
  if (share == nullptr || !*share)
  {
    raise(env, JavaExceptionCode::NULL_POINTER,
          "Attempt to dereference null vorlanix::Vorlanix");
  }
  return **share;
}

}  // namespace vorx::jni
