// Java exceptions raised from native code, by the codes of one table.
#pragma once

#include <jni.h>

#include <cstdint>
#include <string_view>

namespace vorx::jni {

enum class JavaExceptionCode : int32_t
{
  OUT_OF_MEMORY = 1,
  IO = 2,
  RUNTIME = 3,
  INDEX_OUT_OF_BOUNDS = 4,
  ARITHMETIC = 5,
  ILLEGAL_ARGUMENT = 6,
  NULL_POINTER = 7,
  PURE_VIRTUAL_UPCALL = 8,
  UNKNOWN = 9,
  ILLEGAL_STATE = 10,
};

struct JavaExceptionRow
{
  int32_t code;  // 0 ends the table
  const char* java_class;
};

/** Codes without a row of their own get the last row's class. */
inline constexpr JavaExceptionRow java_exception_table[] = {
    {1, "java/lang/OutOfMemoryError"},
    {2, "java/io/IOException"},
    {3, "java/lang/RuntimeException"},
    {4, "java/lang/IndexOutOfBoundsException"},
    {5, "java/lang/ArithmeticException"},
    {6, "java/lang/IllegalArgumentException"},
    {7, "java/lang/NullPointerException"},
    {8, "java/lang/RuntimeException"},
    {9, "java/lang/UnknownError"},
    {10, "java/lang/IllegalStateException"},
    {0, "java/lang/UnknownError"},
};

/**
 * Replaces whatever Java exception is pending by a new one of the code's
 * class. The message may hold any bytes (symbols of SMT-LIB or C); if the
 * virtual machine cannot build the exception, its own error stays pending.
 */
void throw_java_exception(JNIEnv* env, JavaExceptionCode code,
                          std::string_view msg) noexcept;
/** The same with a message that came out of Java. */
void throw_java_exception(JNIEnv* env, JavaExceptionCode code,
                          std::u16string_view msg) noexcept;

/**
 * Unwinds a native body to its guard once a Java exception is pending, so
 * that nothing else touches the virtual machine before the return.
 */
struct JavaPending
{};

/** throw_java_exception, then JavaPending. */
[[noreturn]] void raise(JNIEnv* env, JavaExceptionCode code,
                        std::string_view msg);

/** JavaPending if the last call into the virtual machine left an exception. */
inline void
check_pending(JNIEnv* env)
{
  if (env->ExceptionCheck()) throw JavaPending{};
}

}  // namespace vorx::jni
