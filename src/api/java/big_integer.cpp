#include "api/java/big_integer.h"

#include "api/java/exceptions.h"

namespace vorx::jni {

namespace {

/** Deletes a local reference when the scope ends. */
struct LocalRef
{
  JNIEnv* env;
  jobject ref;
  ~LocalRef()
  {
    if (ref != nullptr) env->DeleteLocalRef(ref);
  }
};

}  // namespace

jobject
to_big_integer(JNIEnv* env, uint64_t value)
{
  // A zero byte in front keeps the two's complement reading non-negative.
  jbyte bytes[9];
  bytes[0] = 0;
  for (int i = 1; i <= 8; ++i)
  {
    bytes[i] = static_cast<jbyte>(value >> (64 - 8 * i));
  }
  jbyteArray array = env->NewByteArray(9);
  if (array == nullptr || env->ExceptionCheck()) throw JavaPending{};
  LocalRef array_ref{env, array};
  env->SetByteArrayRegion(array, 0, 9, bytes);
  check_pending(env);
  jclass cls = env->FindClass("java/math/BigInteger");
  if (cls == nullptr || env->ExceptionCheck()) throw JavaPending{};
  LocalRef cls_ref{env, cls};
  jmethodID ctor = env->GetMethodID(cls, "<init>", "([B)V");
  if (ctor == nullptr || env->ExceptionCheck()) throw JavaPending{};
  jobject res = env->NewObject(cls, ctor, array);
  if (res == nullptr || env->ExceptionCheck()) throw JavaPending{};
  return res;
}

uint64_t
from_big_integer(JNIEnv* env, jobject value)
{
  if (value == nullptr)
  {
    raise(env, JavaExceptionCode::NULL_POINTER, "BigInteger null");
  }
  jclass cls = env->GetObjectClass(value);
  LocalRef cls_ref{env, cls};
  jmethodID to_bytes = env->GetMethodID(cls, "toByteArray", "()[B");
  if (to_bytes == nullptr || env->ExceptionCheck()) throw JavaPending{};
  auto array = static_cast<jbyteArray>(env->CallObjectMethod(value, to_bytes));
  if (array == nullptr || env->ExceptionCheck()) throw JavaPending{};
  LocalRef array_ref{env, array};
  const jsize len = env->GetArrayLength(array);
  const auto refuse = [env] {
    raise(env, JavaExceptionCode::ILLEGAL_ARGUMENT,
          "BigInteger value does not fit into 64 bits");
  };
  // Nine bytes hold 2^63 to 2^64-1 behind a zero byte; anything longer, or
  // nine bytes with another first byte, lies outside the range.
  if (len > 9) refuse();
  jbyte bytes[9] = {};
  env->GetByteArrayRegion(array, 0, len, bytes);
  check_pending(env);
  if (len == 9 && bytes[0] != 0) refuse();
  uint64_t res = len == 0 || bytes[0] >= 0 ? 0 : ~uint64_t{0};
  for (jsize i = 0; i < len; ++i)
  {
    res = (res << 8) | static_cast<uint8_t>(bytes[i]);
  }
  return res;
}

}  // namespace vorx::jni
