// Texts between Java strings and the public interface's std::string.
//
// Into native code a string goes as the JNI's modified UTF-8. Out of it a
// text may hold any bytes, which NewStringUTF must never see unless they
// are valid modified UTF-8: such texts are decoded to UTF-16 instead.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace vorx::jni {

/**
 * UTF-16 of UTF-8 text that also takes modified UTF-8's own forms (C0 80
 * and encoded surrogates); every byte that starts no valid sequence gives
 * U+FFFD.
 */
std::u16string decode_text(std::string_view bytes);

/**
 * A new Java string of the text, or null with the virtual machine's error
 * pending; raises std::bad_alloc when the decoding buffer cannot be had.
 */
jstring make_java_string(JNIEnv* env, std::string_view text);
/** As make_java_string, but JavaPending instead of null. */
jstring to_java(JNIEnv* env, std::string_view text);
/** Null for a null pointer. */
jstring to_java(JNIEnv* env, const char* text);

/** The characters of a text argument; NullPointerException "null string". */
std::string text_arg(JNIEnv* env, jstring str);

/** The UTF-16 characters of a Java string; empty for null. */
std::u16string java_text(JNIEnv* env, jstring str);

}  // namespace vorx::jni
