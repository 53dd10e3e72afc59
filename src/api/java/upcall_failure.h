// What a Java terminator's failure leaves for the native that started the
// poll. The director itself never throws (nothing may unwind through the
// SAT solver) and leaves no Java exception pending: it records the failure
// here, and the native raises it once the public call has returned.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

#include "api/java/exceptions.h"

namespace vorx::jni {

struct UpcallFailure
{
  bool recorded = false;
  JavaExceptionCode code = JavaExceptionCode::UNKNOWN;
  std::u16string message;
};

/**
 * Opened by each native that may poll a terminator, on its thread; scopes
 * nest. A poll on a thread without a scope (a native thread of the client)
 * has nobody to report to: its failure is dropped.
 */
class UpcallScope
{
 public:
  UpcallScope();
  ~UpcallScope();
  UpcallScope(const UpcallScope&) = delete;
  UpcallScope& operator=(const UpcallScope&) = delete;

  /** Raises the first recorded failure, if there is one. */
  void raise_recorded(JNIEnv* env);

 private:
  UpcallFailure d_failure;
  UpcallFailure* d_outer;
};

/** Keeps the first failure of the innermost scope of the calling thread. */
void record_upcall_failure(JavaExceptionCode code,
                           std::u16string_view message) noexcept;

}  // namespace vorx::jni
