// The one guard around every native body, and the catches around the
// public calls inside it. No C++ exception reaches the virtual machine, and
// at most one Java exception is pending when a native returns.
#pragma once

#include <jni.h>

#include <cstdint>
#include <exception>
#include <new>
#include <stdexcept>
#include <type_traits>

#include "api/java/exceptions.h"

namespace vorx::jni {

/**
 * Runs a native body. JavaPending returns the zero result with the Java
 * exception already raised; a failed allocation outside the public calls
 * becomes OutOfMemoryError, anything else UnknownError.
 */
template <class R, class F>
R
guarded(JNIEnv* env, F&& body) noexcept
{
  try
  {
    if constexpr (std::is_void_v<R>)
    {
      body();
      return;
    }
    else
    {
      return body();
    }
  }
  catch (const JavaPending&)
  {
  }
  catch (const std::bad_alloc& e)
  {
    throw_java_exception(env, JavaExceptionCode::OUT_OF_MEMORY, e.what());
  }
  catch (const std::exception& e)
  {
    throw_java_exception(env, JavaExceptionCode::UNKNOWN, e.what());
  }
  catch (...)
  {
    throw_java_exception(env, JavaExceptionCode::UNKNOWN,
                         "unknown native exception");
  }
  if constexpr (!std::is_void_v<R>) return R{};
}

/** A public call: every failure is an IllegalArgumentException with its text.
 */
template <class F>
decltype(auto)
call(JNIEnv* env, F&& fun)
{
  try
  {
    return fun();
  }
  catch (const std::exception& e)
  {
    raise(env, JavaExceptionCode::ILLEGAL_ARGUMENT, e.what());
  }
}

/** A container call: index, count and size failures are
 * IndexOutOfBoundsException with their text. */
template <class F>
decltype(auto)
call_indexed(JNIEnv* env, F&& fun)
{
  try
  {
    return fun();
  }
  catch (const std::out_of_range& e)
  {
    raise(env, JavaExceptionCode::INDEX_OUT_OF_BOUNDS, e.what());
  }
  catch (const std::length_error& e)
  {
    raise(env, JavaExceptionCode::INDEX_OUT_OF_BOUNDS, e.what());
  }
}

/** The size as a Java int, or -1 above 2147483647. */
inline jint
size_fits_jint(uint64_t size)
{
  return size > INT32_MAX ? -1 : static_cast<jint>(size);
}

inline jint
checked_vector_size(uint64_t size)
{
  jint res = size_fits_jint(size);
  if (res < 0)
  {
    throw std::out_of_range("vector size is too large to fit into a Java int");
  }
  return res;
}

inline jint
checked_map_size(uint64_t size)
{
  jint res = size_fits_jint(size);
  if (res < 0)
  {
    throw std::out_of_range("map size is too large to fit into a Java int");
  }
  return res;
}

}  // namespace vorx::jni
