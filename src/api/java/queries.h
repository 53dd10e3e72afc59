// The shape shared by the natives that ask one thing of a receiver.
#pragma once

#include <jni.h>

#include <type_traits>
#include <utility>

#include "api/java/guard.h"
#include "api/java/handles.h"
#include "api/java/text.h"

namespace vorx::jni {

/** `fun(receiver)` under the standard catch, as a Java primitive. */
template <class R, class T, class F>
R
query(JNIEnv* env, jlong self, F&& fun)
{
  return guarded<R>(env, [&]() -> R {
    const T& object = receiver<T>(env, self);
    return static_cast<R>(call(env, [&] { return fun(object); }));
  });
}

/** `fun(receiver)` under the standard catch, as a new handle. */
template <class T, class F>
jlong
query_handle(JNIEnv* env, jlong self, F&& fun)
{
  return guarded<jlong>(env, [&] {
    const T& object = receiver<T>(env, self);
    return new_handle(call(env, [&] { return fun(object); }));
  });
}

/** `fun(receiver)` under the standard catch, as a new Java string. */
template <class T, class F>
jstring
query_text(JNIEnv* env, jlong self, F&& fun)
{
  return guarded<jstring>(env, [&] {
    const T& object = receiver<T>(env, self);
    return to_java(env, call(env, [&] { return fun(object); }));
  });
}

/** Equality with an operand taken by value, copied for the comparison. */
template <class T, class F>
jboolean
equal_by_value(JNIEnv* env, jlong self, jlong other, F&& fun)
{
  return guarded<jboolean>(env, [&] {
    const T& object = receiver<T>(env, self);
    const T operand = by_value<T>(env, other);
    return static_cast<jboolean>(
        call(env, [&] { return fun(object, operand); }));
  });
}

}  // namespace vorx::jni

/** The native `<jni_class>_<jni_name>` answering `name()` of a T receiver. */
#define VORX_JNI_PREDICATE(jni_class, T, jni_name, name)                       \
  JNIEXPORT jboolean JNICALL VORX_JNI(jni_class##_1##jni_name)(                \
      JNIEnv * env, jclass, jlong self, jobject)                               \
  {                                                                            \
    return vorx::jni::query<jboolean, T>(env, self,                            \
                                         [](const T& o) { return o.name(); }); \
  }
