// Natives of the Java tests alone (class NativeThreads): a poll of a
// terminator from a thread that the virtual machine does not know, and a
// terminator that is no director.
#include <jni.h>

#include <thread>

#include "vorlanix/terminator.h"

namespace {

class PlainTerminator : public vorlanix::Terminator
{
 public:
  explicit PlainTerminator(bool answer) : d_answer(answer) {}
  bool terminate() override { return d_answer; }

 private:
  bool d_answer;
};

bool
detached(JavaVM* vm)
{
  JNIEnv* env = nullptr;
  return vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_2) == JNI_EDETACHED;
}

}  // namespace

extern "C" {

/** Bits of the result: 1 detached before the poll, 2 its answer, 4 detached after. */
JNIEXPORT jint JNICALL
Java_org_kovaline_ostrel_solvers_vorlanix_api_NativeThreads_pollFromNewThread(JNIEnv* env,
                                                                              jclass,
                                                                              jlong terminator)
{
  JavaVM* vm = nullptr;
  if (env->GetJavaVM(&vm) != JNI_OK) return -1;
  auto* t = reinterpret_cast<vorlanix::Terminator*>(terminator);
  jint res = 0;
  std::thread poller([&] {
    if (detached(vm)) res |= 1;
    if (t->terminate()) res |= 2;
    if (detached(vm)) res |= 4;
  });
  poller.join();
  return res;
}

/** Polls `count` times within this one native call, as a check does; the
 * number of true answers. */
JNIEXPORT jint JNICALL
Java_org_kovaline_ostrel_solvers_vorlanix_api_NativeThreads_pollTimes(JNIEnv*,
                                                                      jclass,
                                                                      jlong terminator,
                                                                      jint count)
{
  auto* t  = reinterpret_cast<vorlanix::Terminator*>(terminator);
  jint res = 0;
  for (jint i = 0; i < count; ++i) res += t->terminate() ? 1 : 0;
  return res;
}

JNIEXPORT jlong JNICALL
Java_org_kovaline_ostrel_solvers_vorlanix_api_NativeThreads_newPlainTerminator(JNIEnv*,
                                                                               jclass,
                                                                               jboolean answer)
{
  vorlanix::Terminator* t = new PlainTerminator(answer != JNI_FALSE);
  return reinterpret_cast<jlong>(t);
}

}  // extern "C"
