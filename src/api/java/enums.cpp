// The natives of the enumeration constants Java fetches and of the version
// texts.
#include "api/java/guard.h"
#include "api/java/jni_names.h"
#include "api/java/text.h"
#include "vorlanix/kind.h"
#include "vorlanix/result.h"
#include "vorlanix/rounding_mode.h"
#include "vorlanix/version.h"

using namespace vorx::jni;

namespace {

template <class E>
jint
constant(JNIEnv* env, E value)
{
  // The cast gives Java the enumerator's own number, so the Java side must use these values and
  // not count positions.
  return guarded<jint>(env, [&] { return static_cast<jint>(value); });
}

// The text is fetched inside call(), so a std::exception from it becomes IllegalArgumentException;
// to_java runs outside call(), so its std::bad_alloc becomes OutOfMemoryError. In both cases Java
// gets null with the exception pending.
template <class F>
jstring
version_text(JNIEnv* env, F&& text)
{
  return guarded<jstring>(env, [&] { return to_java(env, call(env, text)); });
}

}  // namespace

/** JNI name and value of each constant Java fetches. */
#define VORX_CONSTANTS(X)                                \
  X(Result_1SAT_1get, vorlanix::Result::SAT)             \
  X(Result_1UNSAT_1get, vorlanix::Result::UNSAT)         \
  X(Result_1UNKNOWN_1get, vorlanix::Result::UNKNOWN)     \
  X(RoundingMode_1RNE_1get, vorlanix::RoundingMode::RNE) \
  X(RoundingMode_1RNA_1get, vorlanix::RoundingMode::RNA) \
  X(RoundingMode_1RTN_1get, vorlanix::RoundingMode::RTN) \
  X(RoundingMode_1RTP_1get, vorlanix::RoundingMode::RTP) \
  X(RoundingMode_1RTZ_1get, vorlanix::RoundingMode::RTZ) \
  X(Kind_1CONSTANT_1get, vorlanix::Kind::CONSTANT)

// Defines one exported native per row of the list. In JNI names "_1" stands for an underscore, so
// Result_1SAT_1get serves the Java method Result_SAT_get.
#define VORX_CONSTANT(jni_name, value)                            \
  JNIEXPORT jint JNICALL VORX_JNI(jni_name)(JNIEnv * env, jclass) \
  {                                                               \
    return constant(env, value);                                  \
  }

extern "C" {

// Expanded inside extern "C", since the virtual machine finds natives by their unmangled names.
VORX_CONSTANTS(VORX_CONSTANT)

JNIEXPORT jstring JNICALL
VORX_JNI(copyright)(JNIEnv* env, jclass)
{
  return version_text(env, [] { return vorlanix::copyright(); });
}

JNIEXPORT jstring JNICALL
VORX_JNI(version)(JNIEnv* env, jclass)
{
  return version_text(env, [] { return vorlanix::version(); });
}

JNIEXPORT jstring JNICALL
VORX_JNI(git_1id)(JNIEnv* env, jclass)
{
  return version_text(env, [] { return vorlanix::git_id(); });
}

}  // extern "C"
