/*
 * Turns a code and a message into a pending Java exception. Both throw_java_exception overloads
 * pass throw_with a function that builds the message string, and raise() adds the C++ throw that
 * unwinds the native body.
 */
#include "api/java/exceptions.h"

#include <new>
#include <string>

#include "api/java/text.h"

namespace vorx::jni {

namespace {

const char*
class_of(JavaExceptionCode code)
{
  // Code 6 stops at the IllegalArgumentException row; a code without a row stops at the closing 0
  // row, whose class is then used.
  const JavaExceptionRow* row = java_exception_table;
  while (row->code != 0 && row->code != static_cast<int32_t>(code)) ++row;
  return row->java_class;
}

/** Throws a new instance of `cls` built from `msg`; the local references
 * made here are released again. */
void
throw_new(JNIEnv* env, jclass cls, jstring msg)
{
  jmethodID ctor = env->GetMethodID(cls, "<init>", "(Ljava/lang/String;)V");
  if (ctor == nullptr || env->ExceptionCheck()) return;
  auto obj = static_cast<jthrowable>(env->NewObject(cls, ctor, msg));
  if (obj == nullptr || env->ExceptionCheck()) return;
  env->Throw(obj);
  env->DeleteLocalRef(obj);
}

template <class MakeMessage>
void
throw_with(JNIEnv* env, JavaExceptionCode code, MakeMessage&& make) noexcept
{
  // FindClass and the calls after it must not run while an exception is pending.
  env->ExceptionClear();
  jclass cls = env->FindClass(class_of(code));
  if (cls == nullptr || env->ExceptionCheck()) return;
  jstring msg = nullptr;
  try
  {
    msg = make();
  }
  catch (...)
  {
    // No memory for the message: the class at least tells what happened.
    env->ThrowNew(cls, "out of memory");
    env->DeleteLocalRef(cls);
    return;
  }
  // A null message means that building it failed, and the virtual machine's own error stays
  // pending.
  if (msg != nullptr) throw_new(env, cls, msg);
  if (msg != nullptr) env->DeleteLocalRef(msg);
  env->DeleteLocalRef(cls);
}

}  // namespace

void
throw_java_exception(JNIEnv* env, JavaExceptionCode code,
                     std::string_view msg) noexcept
{
  throw_with(env, code, [&] { return make_java_string(env, msg); });
}

void
throw_java_exception(JNIEnv* env, JavaExceptionCode code,
                     std::u16string_view msg) noexcept
{
  throw_with(env, code, [&] {
    // NewString takes a length, so the view needs no terminating zero.
    jstring res = env->NewString(reinterpret_cast<const jchar*>(msg.data()),
                                 static_cast<jsize>(msg.size()));
    return env->ExceptionCheck() ? nullptr : res;
  });
}

void
raise(JNIEnv* env, JavaExceptionCode code, std::string_view msg)
{
  throw_java_exception(env, code, msg);
  // A pending Java exception does not stop native code; this throw does.
  throw JavaPending{};
}

}  // namespace vorx::jni
