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
  return guarded<jint>(env, [&] { return static_cast<jint>(value); });
}

template <class F>
jstring
version_text(JNIEnv* env, F&& text)
{
  return guarded<jstring>(env, [&] { return to_java(env, call(env, text)); });
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL
VORX_JNI(Result_1SAT_1get)(JNIEnv* env, jclass)
{
  return constant(env, vorlanix::Result::SAT);
}

JNIEXPORT jint JNICALL
VORX_JNI(Result_1UNSAT_1get)(JNIEnv* env, jclass)
{
  return constant(env, vorlanix::Result::UNSAT);
}

JNIEXPORT jint JNICALL
VORX_JNI(Result_1UNKNOWN_1get)(JNIEnv* env, jclass)
{
  return constant(env, vorlanix::Result::UNKNOWN);
}

JNIEXPORT jint JNICALL
VORX_JNI(RoundingMode_1RNE_1get)(JNIEnv* env, jclass)
{
  return constant(env, vorlanix::RoundingMode::RNE);
}

JNIEXPORT jint JNICALL
VORX_JNI(RoundingMode_1RNA_1get)(JNIEnv* env, jclass)
{
  return constant(env, vorlanix::RoundingMode::RNA);
}

JNIEXPORT jint JNICALL
VORX_JNI(RoundingMode_1RTN_1get)(JNIEnv* env, jclass)
{
  return constant(env, vorlanix::RoundingMode::RTN);
}

JNIEXPORT jint JNICALL
VORX_JNI(RoundingMode_1RTP_1get)(JNIEnv* env, jclass)
{
  return constant(env, vorlanix::RoundingMode::RTP);
}

JNIEXPORT jint JNICALL
VORX_JNI(RoundingMode_1RTZ_1get)(JNIEnv* env, jclass)
{
  return constant(env, vorlanix::RoundingMode::RTZ);
}

JNIEXPORT jint JNICALL
VORX_JNI(Kind_1CONSTANT_1get)(JNIEnv* env, jclass)
{
  return constant(env, vorlanix::Kind::CONSTANT);
}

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
