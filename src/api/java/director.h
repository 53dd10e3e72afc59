// The terminator whose terminate() is a Java object's: the native half of
// org.kovaline.ostrel.solvers.vorlanix.api.Terminator, and the module state
// its upcalls need.
#pragma once

#include <jni.h>

#include "vorlanix/terminator.h"

namespace vorx::jni {

/** Keeps the class and its upcall method; runs once, from the Java class. */
void swig_module_init(JNIEnv* env, jclass native_class);

/**
 * Made unconnected; connected to its Java peer, which it holds strongly or
 * weakly, by connect(). terminate() calls the peer's terminate() through
 * VorlanixNativeJNI.SwigDirector_Terminator_terminate on the polling thread
 * (attached as a daemon for the call if it is not attached). It never
 * throws and leaves no Java exception pending; a failure is recorded for
 * the native that started the poll:
 * - the peer's class does not override terminate(): RuntimeException, false;
 * - no peer, or a weak peer that was collected: NullPointerException, false;
 * - the Java terminate() throws: IllegalArgumentException with its message,
 * true;
 * - before swig_module_init: IllegalStateException, false.
 */
class JavaTerminator final : public vorlanix::Terminator
{
 public:
  /** Raises std::runtime_error without a virtual machine. */
  explicit JavaTerminator(JNIEnv* env);
  /** Tells the peer to forget its handle, then releases it. */
  ~JavaTerminator() override;
  JavaTerminator(const JavaTerminator&) = delete;
  JavaTerminator& operator=(const JavaTerminator&) = delete;

  bool terminate() override;

  /** A second connection changes nothing. */
  void connect(JNIEnv* env, jobject peer, bool owned, bool weak);
  /** take: Java owns the object, so the peer is held weakly; else strongly. */
  void change_ownership(JNIEnv* env, jobject peer, bool take);

 private:
  bool upcall(JNIEnv* env);
  void disconnect(JNIEnv* env);

  JavaVM* d_vm = nullptr;
  jobject d_peer = nullptr;
  bool d_weak = true;
  bool d_overrides = false;
};

}  // namespace vorx::jni
