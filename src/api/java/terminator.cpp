// The natives of Terminator and the module initialisation.
#include "api/java/director.h"
#include "api/java/guard.h"
#include "api/java/handles.h"
#include "api/java/jni_names.h"
#include "api/java/upcall_failure.h"

using namespace vorx::jni;

namespace {

/** The director behind a handle, or null for 0 and for other terminators. */
JavaTerminator*
director_of(jlong handle)
{
  // A handle holds a Terminator pointer, so whether a JavaTerminator stands behind it has to be
  // tested at run time.
  return dynamic_cast<JavaTerminator*>(pointer<vorlanix::Terminator>(handle));
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL
VORX_JNI(swig_1module_1init)(JNIEnv* env, jclass cls)
{
  guarded<void>(env, [&] { swig_module_init(env, cls); });
}

JNIEXPORT jlong JNICALL
VORX_JNI(new_1Terminator)(JNIEnv* env, jclass)
{
  return guarded<jlong>(env, [&] {
    auto* director = call(env, [&] { return new JavaTerminator(env); });
    // Cast to the base before the address becomes a number, because director_of and receiver read
    // it back as a Terminator, and the addresses of base and derived object may differ.
    return handle_of(static_cast<vorlanix::Terminator*>(director));
  });
}

JNIEXPORT void JNICALL
VORX_JNI(Terminator_1director_1connect)(JNIEnv* env, jclass, jobject obj,
                                        jlong cptr, jboolean mem_own,
                                        jboolean weak_global)
{
  guarded<void>(env, [&] {
    // A handle with no director behind it is passed over without an error.
    if (JavaTerminator* director = director_of(cptr))
    {
      director->connect(env, obj, mem_own == 1, weak_global == 1);
    }
  });
}

JNIEXPORT void JNICALL
VORX_JNI(Terminator_1change_1ownership)(JNIEnv* env, jclass, jobject obj,
                                        jlong cptr, jboolean take_or_release)
{
  guarded<void>(env, [&] {
    if (JavaTerminator* director = director_of(cptr))
    {
      director->change_ownership(env, obj, take_or_release != 0);
    }
  });
}

JNIEXPORT jboolean JNICALL
VORX_JNI(Terminator_1terminate)(JNIEnv* env, jclass, jlong self, jobject)
{
  return guarded<jboolean>(env, [&] {
    vorlanix::Terminator& terminator =
        receiver<vorlanix::Terminator>(env, self);
    // Has to be open before terminate runs; what it recorded during the call is raised below,
    // before any answer is returned.
    UpcallScope scope;
    bool answer = call(env, [&] { return terminator.terminate(); });
    scope.raise_recorded(env);
    return static_cast<jboolean>(answer);
  });
}

JNIEXPORT void JNICALL
VORX_JNI(delete_1Terminator)(JNIEnv* env, jclass, jlong self)
{
  // Deletes through the base class, the type from which new_Terminator made the handle.
  guarded<void>(env, [&] { delete_handle<vorlanix::Terminator>(self); });
}

}  // extern "C"
