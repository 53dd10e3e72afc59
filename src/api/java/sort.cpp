// The natives of Sort.
#include "api/java/extensions.h"
#include "api/java/jni_names.h"
#include "api/java/queries.h"

using namespace vorx::jni;
using vorlanix::Sort;

/** JNI name and public name of each predicate. */
#define VORX_SORT_PREDICATES(X) \
  X(is_1null, is_null)          \
  X(is_1array, is_array)        \
  X(is_1bool, is_bool)          \
  X(is_1bv, is_bv)              \
  X(is_1fp, is_fp)              \
  X(is_1fun, is_fun)            \
  X(is_1rm, is_rm)

// Fixes the class, so that a row of the list needs only its two names: the row (is_1bv, is_bv)
// becomes VORX_JNI_PREDICATE(Sort, Sort, is_1bv, is_bv).
#define VORX_SORT_PREDICATE(jni_name, name) \
  VORX_JNI_PREDICATE(Sort, Sort, jni_name, name)

extern "C" {

// Stands inside extern "C" because the virtual machine looks natives up by unmangled names. In
// those names JNI writes an underscore as _1, so is_1null stands for is_null.
VORX_SORT_PREDICATES(VORX_SORT_PREDICATE)

JNIEXPORT jlong JNICALL
VORX_JNI(new_1Sort)(JNIEnv* env, jclass)
{
  // Java holds the returned number until it hands it to delete_Sort.
  return guarded<jlong>(
      env, [&] { return new_handle(call(env, [] { return Sort(); })); });
}

JNIEXPORT void JNICALL
VORX_JNI(delete_1Sort)(JNIEnv* env, jclass, jlong self)
{
  guarded<void>(env, [&] { delete_handle<Sort>(self); });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Sort_1array_1index)(JNIEnv* env, jclass, jlong self, jobject)
{
  // The answer is an object, so it leaves through query_handle as a jlong handle; the template
  // argument names the class of self, not of the answer.
  return query_handle<Sort>(env, self,
                            [](const Sort& s) { return s.array_index(); });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Sort_1array_1element)(JNIEnv* env, jclass, jlong self, jobject)
{
  return query_handle<Sort>(env, self,
                            [](const Sort& s) { return s.array_element(); });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Sort_1fun_1domain)(JNIEnv* env, jclass, jlong self, jobject)
{
  return query_handle<Sort>(env, self,
                            [](const Sort& s) { return s.fun_domain(); });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Sort_1fun_1codomain)(JNIEnv* env, jclass, jlong self, jobject)
{
  return query_handle<Sort>(env, self,
                            [](const Sort& s) { return s.fun_codomain(); });
}

JNIEXPORT jstring JNICALL
VORX_JNI(Sort_1toString)(JNIEnv* env, jclass, jlong self, jobject)
{
  return query_text<Sort>(env, self, [](const Sort& s) { return s.str(); });
}

JNIEXPORT jint JNICALL
VORX_JNI(Sort_1id)(JNIEnv* env, jclass, jlong self, jobject)
{
  // The first template argument is the JNI type of the answer, the second the class of self.
  return query<jint, Sort>(env, self, vorlanix_Sort_id);
}

JNIEXPORT jint JNICALL
VORX_JNI(Sort_1bv_1size)(JNIEnv* env, jclass, jlong self, jobject)
{
  return query<jint, Sort>(env, self, vorlanix_Sort_bv_size);
}

JNIEXPORT jint JNICALL
VORX_JNI(Sort_1fp_1exp_1size)(JNIEnv* env, jclass, jlong self, jobject)
{
  return query<jint, Sort>(env, self, vorlanix_Sort_fp_exp_size);
}

JNIEXPORT jint JNICALL
VORX_JNI(Sort_1fp_1sig_1size)(JNIEnv* env, jclass, jlong self, jobject)
{
  return query<jint, Sort>(env, self, vorlanix_Sort_fp_sig_size);
}

JNIEXPORT jint JNICALL
VORX_JNI(Sort_1fun_1arity)(JNIEnv* env, jclass, jlong self, jobject)
{
  return query<jint, Sort>(env, self, vorlanix_Sort_fun_arity);
}

JNIEXPORT jint JNICALL
VORX_JNI(Sort_1hashCode)(JNIEnv* env, jclass, jlong self, jobject)
{
  // Java requires equal objects to have equal hash codes, so this function and the one behind
  // isEqual have to change together.
  return query<jint, Sort>(env, self, vorlanix_Sort_hashCode);
}

JNIEXPORT jboolean JNICALL
VORX_JNI(Sort_1isEqual)(JNIEnv* env, jclass, jlong self, jobject, jlong other,
                        jobject)
{
  // Two different handle numbers can stand for equal sorts, hence a comparison of the sorts and
  // not of self with other.
  return equal_by_value<Sort>(env, self, other, vorlanix_Sort_isEqual);
}

}  // extern "C"
