// Unsigned 64-bit numbers as java.math.BigInteger.
#pragma once

#include <jni.h>

#include <cstdint>

namespace vorx::jni {

/** A non-negative BigInteger of the value. */
jobject to_big_integer(JNIEnv* env, uint64_t value);

/**
 * The value of a BigInteger from -2^63 to 2^64-1, negative values in two's
 * complement: NullPointerException "BigInteger null" for null,
 * IllegalArgumentException for a value outside the range.
 */
uint64_t from_big_integer(JNIEnv* env, jobject value);

}  // namespace vorx::jni
