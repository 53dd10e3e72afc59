// The natives of Vector_Int, Vector_String, Vector_Term and Vector_Sort: the
// same fifteen for each kind, stamped from one table row per kind.
#include "api/java/jni_names.h"
#include "api/java/vector_natives.h"

using vorx::jni::VectorNatives;

// Strips the parentheses from a parameter list. A list such as (jlong x, jobject) holds a comma,
// so a row wraps it in parentheses to pass it as the single argument X; written bare, it would
// split into two arguments and the row would not match the macro. In the body, VORX_UNPAREN X
// becomes VORX_UNPAREN(jlong x, jobject) on rescanning, which leaves jlong x, jobject as ordinary
// parameters. This is why X stands without parentheses of its own after the macro's name.
#define VORX_UNPAREN(...) __VA_ARGS__

/** K: the kind in the Java names; T: the element; X: the element's Java
 * parameters, the value first. */
#define VORX_JNI_VECTOR(K, T, X)                                               \
  JNIEXPORT jlong JNICALL VORX_JNI(new_1Vector_1##K##_1_1SWIG_10)(             \
      JNIEnv * env, jclass)                                                    \
  {                                                                            \
    return VectorNatives<T>::make_empty(env);                                  \
  }                                                                            \
  JNIEXPORT jlong JNICALL VORX_JNI(new_1Vector_1##K##_1_1SWIG_11)(             \
      JNIEnv * env, jclass, jlong other, jobject)                              \
  {                                                                            \
    return VectorNatives<T>::make_copy(env, other);                            \
  }                                                                            \
  JNIEXPORT jlong JNICALL VORX_JNI(Vector_1##K##_1capacity)(                   \
      JNIEnv * env, jclass, jlong self, jobject)                               \
  {                                                                            \
    return VectorNatives<T>::capacity(env, self);                              \
  }                                                                            \
  JNIEXPORT void JNICALL VORX_JNI(Vector_1##K##_1reserve)(                     \
      JNIEnv * env, jclass, jlong self, jobject, jlong n)                      \
  {                                                                            \
    VectorNatives<T>::reserve(env, self, n);                                   \
  }                                                                            \
  JNIEXPORT jboolean JNICALL VORX_JNI(Vector_1##K##_1isEmpty)(                 \
      JNIEnv * env, jclass, jlong self, jobject)                               \
  {                                                                            \
    return VectorNatives<T>::is_empty(env, self);                              \
  }                                                                            \
  JNIEXPORT void JNICALL VORX_JNI(Vector_1##K##_1clear)(JNIEnv * env, jclass,  \
                                                        jlong self, jobject)   \
  {                                                                            \
    VectorNatives<T>::clear(env, self);                                        \
  }                                                                            \
  JNIEXPORT jlong JNICALL VORX_JNI(new_1Vector_1##K##_1_1SWIG_12)(             \
      JNIEnv * env, jclass, jint count, VORX_UNPAREN X)                        \
  {                                                                            \
    return VectorNatives<T>::make_filled(env, count, x);                       \
  }                                                                            \
  JNIEXPORT jint JNICALL VORX_JNI(Vector_1##K##_1doSize)(JNIEnv * env, jclass, \
                                                         jlong self, jobject)  \
  {                                                                            \
    return VectorNatives<T>::size(env, self);                                  \
  }                                                                            \
  JNIEXPORT void JNICALL VORX_JNI(Vector_1##K##_1doAdd_1_1SWIG_10)(            \
      JNIEnv * env, jclass, jlong self, jobject, VORX_UNPAREN X)               \
  {                                                                            \
    VectorNatives<T>::add(env, self, x);                                       \
  }                                                                            \
  JNIEXPORT void JNICALL VORX_JNI(Vector_1##K##_1doAdd_1_1SWIG_11)(            \
      JNIEnv * env, jclass, jlong self, jobject, jint index, VORX_UNPAREN X)   \
  {                                                                            \
    VectorNatives<T>::insert(env, self, index, x);                             \
  }                                                                            \
  JNIEXPORT VectorNatives<T>::Java JNICALL VORX_JNI(Vector_1##K##_1doRemove)(  \
      JNIEnv * env, jclass, jlong self, jobject, jint index)                   \
  {                                                                            \
    return VectorNatives<T>::remove(env, self, index);                         \
  }                                                                            \
  JNIEXPORT VectorNatives<T>::Java JNICALL VORX_JNI(Vector_1##K##_1doGet)(     \
      JNIEnv * env, jclass, jlong self, jobject, jint index)                   \
  {                                                                            \
    return VectorNatives<T>::get(env, self, index);                            \
  }                                                                            \
  JNIEXPORT VectorNatives<T>::Java JNICALL VORX_JNI(Vector_1##K##_1doSet)(     \
      JNIEnv * env, jclass, jlong self, jobject, jint index, VORX_UNPAREN X)   \
  {                                                                            \
    return VectorNatives<T>::set(env, self, index, x);                         \
  }                                                                            \
  JNIEXPORT void JNICALL VORX_JNI(Vector_1##K##_1doRemoveRange)(               \
      JNIEnv * env, jclass, jlong self, jobject, jint from, jint to)           \
  {                                                                            \
    VectorNatives<T>::remove_range(env, self, from, to);                       \
  }                                                                            \
  JNIEXPORT void JNICALL VORX_JNI(delete_1Vector_1##K)(JNIEnv * env, jclass,   \
                                                       jlong self)             \
  {                                                                            \
    VectorNatives<T>::destroy(env, self);                                      \
  }

extern "C" {

// In these names _1 is JNI's escape for an underscore, so new_1Vector_1Int_1_1SWIG_12 stands for
// new_Vector_Int__SWIG_2, overload 2. The virtual machine finds natives by symbol name, so the
// rows must stay inside extern "C". The value parameter must be called x, which the bodies pass
// on, and its type must be the Java type of the matching ElementIo. In the Term row, doAdd
// receives self, an unread jobject, then jlong x and another unread jobject; x goes to
// VectorNatives<vorlanix::Term>::add, which resolves it as a handle. A further kind needs an
// ElementIo specialization first.
VORX_JNI_VECTOR(Int, int, (jint x))
VORX_JNI_VECTOR(String, std::string, (jstring x))
VORX_JNI_VECTOR(Term, vorlanix::Term, (jlong x, jobject))
VORX_JNI_VECTOR(Sort, vorlanix::Sort, (jlong x, jobject))

}  // extern "C"
