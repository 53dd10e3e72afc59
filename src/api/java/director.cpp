/*
 * Lets native code poll a Java object for its answer to terminate(). swig_module_init must run
 * first: it keeps the native class and the static method id that upcalls go through. connect()
 * then takes a reference to the peer and notes whether its class overrides terminate(). On a poll,
 * terminate() finds an environment for the current thread and passes it to upcall(), which records
 * failures with record_upcall_failure instead of throwing them. The destructor ends the link
 * through disconnect().
 */
#include "api/java/director.h"

#include <atomic>
#include <mutex>
#include <stdexcept>

#include "api/java/text.h"
#include "api/java/upcall_failure.h"

namespace vorx::jni {

namespace {

struct UpcallMethod
{
  const char* name;
  const char* signature;
};

// An entry's position here is its position in s_upcall_method_ids, and upcall() reads entry 0. A
// new entry needs that array to grow with it.
constexpr UpcallMethod s_upcall_methods[] = {
    {"SwigDirector_Terminator_terminate",
     "(Lorg/kovaline/ostrel/solvers/vorlanix/api/Terminator;)Z"},
};

// Written by swig_module_init, read by the upcalls of every thread.
std::atomic<jclass> s_native_class{nullptr};
std::atomic<jmethodID> s_upcall_method_ids[1] = {nullptr};

// Set once by the first connection, never released.
jclass s_terminator_base_class = nullptr;
// A method id stays valid only while its class is loaded, which the global reference above
// ensures.
jmethodID s_terminator_methods = nullptr;  // "terminate" "()Z" of the base
std::once_flag s_base_class_once;
std::once_flag s_methods_once;

constexpr const char* s_terminator_class =
    "org/kovaline/ostrel/solvers/vorlanix/api/Terminator";

/** The calling thread's environment, attached as a daemon while the scope
 * lasts if it was not attached. */
class ThreadEnv
{
 public:
  // A thread that is already attached keeps d_attached false, so the destructor leaves it
  // attached. If no environment can be had, env() is null and callers must test for it.
  explicit ThreadEnv(JavaVM* vm) : d_vm(vm)
  {
    jint status = vm->GetEnv(reinterpret_cast<void**>(&d_env), JNI_VERSION_1_2);
    if (status == JNI_OK) return;
    d_env = nullptr;
    if (status != JNI_EDETACHED) return;
    JavaVMAttachArgs args{JNI_VERSION_1_2, nullptr, nullptr};
    // The virtual machine does not wait for daemon threads when it shuts down.
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&d_env), &args)
        == JNI_OK)
    {
      d_attached = true;
    }
    else
    {
      d_env = nullptr;
    }
  }
  ~ThreadEnv()
  {
    // Only an attachment made by this scope is undone; detaching a thread attached elsewhere would
    // invalidate the environment its callers still use.
    if (d_attached) d_vm->DetachCurrentThread();
  }
  ThreadEnv(const ThreadEnv&) = delete;
  ThreadEnv& operator=(const ThreadEnv&) = delete;

  JNIEnv* env() const { return d_env; }

 private:
  JavaVM* d_vm;
  JNIEnv* d_env = nullptr;
  bool d_attached = false;
};

/** Pops the upcall's local frame, and every reference made in it. */
struct LocalFrame
{
  JNIEnv* env;
  // Without the pop, a thread that polls many times inside one native call would pile up local
  // references until that call returns.
  ~LocalFrame() { env->PopLocalFrame(nullptr); }
};

// The caller must have cleared `thrown` first, since this calls into Java again. A getMessage()
// that fails or returns null gives the default text, and no exception is left pending.
std::u16string
message_of(JNIEnv* env, jthrowable thrown)
{
  std::u16string res = u"Unspecified DirectorException message";
  jclass cls = env->GetObjectClass(thrown);
  jmethodID get = env->GetMethodID(cls, "getMessage", "()Ljava/lang/String;");
  if (get == nullptr || env->ExceptionCheck())
  {
    env->ExceptionClear();
    return res;
  }
  auto msg = static_cast<jstring>(env->CallObjectMethod(thrown, get));
  if (env->ExceptionCheck())
  {
    env->ExceptionClear();
    return res;
  }
  if (msg == nullptr) return res;
  try
  {
    return java_text(env, msg);
  }
  catch (...)
  {
    env->ExceptionClear();
    return res;
  }
}

void
find_base_class(JNIEnv* env)
{
  jclass cls = env->FindClass(s_terminator_class);
  if (cls == nullptr || env->ExceptionCheck())
  {
    env->ExceptionClear();
    return;
  }
  // The reference from FindClass is local and ends with the current native call, while later
  // connections compare against this class.
  s_terminator_base_class = static_cast<jclass>(env->NewGlobalRef(cls));
  env->DeleteLocalRef(cls);
}

void
find_base_methods(JNIEnv* env)
{
  s_terminator_methods =
      env->GetMethodID(s_terminator_base_class, "terminate", "()Z");
  if (env->ExceptionCheck())
  {
    env->ExceptionClear();
    // With a null id, connect() counts no peer as overriding terminate().
    s_terminator_methods = nullptr;
  }
}

}  // namespace

void
swig_module_init(JNIEnv* env, jclass native_class)
{
  if (s_native_class.load() == nullptr)
  {
    // Upcalls come from other threads and after this call has returned, so the local reference
    // passed in is not enough.
    auto ref = static_cast<jclass>(env->NewGlobalRef(native_class));
    if (ref == nullptr || env->ExceptionCheck()) throw JavaPending{};
    s_native_class.store(ref);
  }
  for (size_t i = 0; i < std::size(s_upcall_methods); ++i)
  {
    jmethodID id = env->GetStaticMethodID(
        native_class, s_upcall_methods[i].name, s_upcall_methods[i].signature);
    if (id == nullptr || env->ExceptionCheck()) throw JavaPending{};
    s_upcall_method_ids[i].store(id);
  }
}

JavaTerminator::JavaTerminator(JNIEnv* env)
{
  // The virtual machine is kept rather than `env`, because an environment belongs to one thread
  // and the poll may come from another.
  if (env->GetJavaVM(&d_vm) != JNI_OK || d_vm == nullptr)
  {
    throw std::runtime_error("no Java virtual machine");
  }
}

JavaTerminator::~JavaTerminator()
{
  ThreadEnv scope(d_vm);
  if (JNIEnv* env = scope.env()) disconnect(env);
}

void
JavaTerminator::disconnect(JNIEnv* env)
{
  if (d_peer == nullptr) return;
  jthrowable thrown = nullptr;
  // A weak peer may already be collected, which gives null here; then only the reference itself is
  // left to delete. Otherwise the local reference keeps the peer alive during the call.
  if (jobject self = env->NewLocalRef(d_peer))
  {
    jclass cls = env->GetObjectClass(self);
    jmethodID forget = env->GetMethodID(cls, "swigDirectorDisconnect", "()V");
    if (forget == nullptr || env->ExceptionCheck())
    {
      env->ExceptionClear();
    }
    else
    {
      env->CallVoidMethod(self, forget);
      // Kept aside while the references go, raised when they are gone.
      thrown = env->ExceptionOccurred();
      env->ExceptionClear();
    }
    env->DeleteLocalRef(cls);
    env->DeleteLocalRef(self);
  }
  // Weak and strong global references each have their own delete function, so d_weak must always
  // match how d_peer was made.
  if (d_weak)
  {
    env->DeleteWeakGlobalRef(d_peer);
  }
  else
  {
    env->DeleteGlobalRef(d_peer);
  }
  // Back to the unconnected state, so a second call returns at the first test.
  d_peer = nullptr;
  d_weak = true;
  if (thrown != nullptr)
  {
    env->Throw(thrown);
    env->DeleteLocalRef(thrown);
  }
}

bool
JavaTerminator::terminate()
{
  try
  {
    ThreadEnv scope(d_vm);
    JNIEnv* env = scope.env();
    if (env == nullptr)
    {
      record_upcall_failure(
          JavaExceptionCode::RUNTIME,
          u"the polling thread cannot be attached to the Java virtual machine");
      return false;
    }
    // Never make an upcall over a Java exception of the caller's.
    if (env->ExceptionCheck()) return false;
    return upcall(env);
  }
  catch (...)
  {
    record_upcall_failure(JavaExceptionCode::OUT_OF_MEMORY, u"out of memory");
    return false;
  }
}

bool
JavaTerminator::upcall(JNIEnv* env)
{
  jclass cls = s_native_class.load();
  jmethodID id = s_upcall_method_ids[0].load();
  if (cls == nullptr || id == nullptr)
  {
    record_upcall_failure(JavaExceptionCode::ILLEGAL_STATE,
                          u"terminator upcall before swig_module_init");
    return false;
  }
  if (!d_overrides)
  {
    record_upcall_failure(JavaExceptionCode::PURE_VIRTUAL_UPCALL,
                          u"Attempted to invoke pure virtual method "
                          u"vorlanix::Terminator::terminate.");
    return false;
  }
  // The frame guard is declared only after a successful push, because a failed push leaves no
  // frame to pop.
  if (env->PushLocalFrame(4) != 0)
  {
    env->ExceptionClear();
    record_upcall_failure(JavaExceptionCode::OUT_OF_MEMORY, u"out of memory");
    return false;
  }
  LocalFrame frame{env};
  // A strong local reference keeps a weakly held peer from being collected during the call; null
  // means it is already gone.
  jobject self = d_peer == nullptr ? nullptr : env->NewLocalRef(d_peer);
  if (self == nullptr)
  {
    record_upcall_failure(
        JavaExceptionCode::NULL_POINTER,
        u"null upcall object in vorlanix::Terminator::terminate ");
    return false;
  }
  jboolean answer = env->CallStaticBooleanMethod(cls, id, self);
  jthrowable thrown = env->ExceptionOccurred();
  // The answer means something only when no exception was thrown.
  if (thrown == nullptr) return answer != JNI_FALSE;
  // Cleared before message_of, which calls getMessage() on the exception.
  env->ExceptionClear();
  record_upcall_failure(JavaExceptionCode::ILLEGAL_ARGUMENT,
                        message_of(env, thrown));
  // A terminator that fails cannot be trusted to let the check go on.
  return true;
}

void
JavaTerminator::connect(JNIEnv* env, jobject peer, bool owned, bool weak)
{
  std::call_once(s_base_class_once, [&] { find_base_class(env); });
  // call_once does not repeat a lookup that found nothing, so without the base class every
  // connection ends here and the peer is not taken.
  if (s_terminator_base_class == nullptr) return;
  std::call_once(s_methods_once, [&] { find_base_methods(env); });
  if (d_peer != nullptr || peer == nullptr) return;
  // Only owned = true with weak = false gives a strong reference; the other three combinations
  // give a weak one.
  d_weak = weak || !owned;
  d_peer = d_weak ? env->NewWeakGlobalRef(peer) : env->NewGlobalRef(peer);
  if (d_peer == nullptr || env->ExceptionCheck()) return;
  d_overrides = false;
  jclass cls = env->GetObjectClass(peer);
  // An object of exactly the base class cannot override anything, so the lookup is skipped.
  if (!env->IsSameObject(cls, s_terminator_base_class))
  {
    // For an inherited method GetMethodID returns the base class's id, so a different id means
    // that the peer's class, or one between, overrides terminate().
    jmethodID id = env->GetMethodID(cls, "terminate", "()Z");
    env->ExceptionClear();
    d_overrides = s_terminator_methods != nullptr && id != nullptr
                  && id != s_terminator_methods;
  }
  env->DeleteLocalRef(cls);
}

void
JavaTerminator::change_ownership(JNIEnv* env, jobject peer, bool take)
{
  // `take` equal to d_weak means the peer is already held the requested way.
  if (d_peer == nullptr || peer == nullptr || take == d_weak) return;
  // The new reference is made before the old one is deleted, so a failure here leaves the old one
  // in place and d_weak still true to it.
  jobject ref = take ? env->NewWeakGlobalRef(peer) : env->NewGlobalRef(peer);
  if (ref == nullptr || env->ExceptionCheck()) return;
  if (d_weak)
  {
    env->DeleteWeakGlobalRef(d_peer);
  }
  else
  {
    env->DeleteGlobalRef(d_peer);
  }
  d_peer = ref;
  d_weak = take;
}

}  // namespace vorx::jni
