// The natives of Options.
#include <optional>
#include <string>

#include "api/java/big_integer.h"
#include "api/java/extensions.h"
#include "api/java/guard.h"
#include "api/java/handles.h"
#include "api/java/jni_names.h"
#include "api/java/text.h"
#include "vorlanix/option.h"
#include "vorlanix/options.h"

using namespace vorx::jni;
using vorlanix::Option;
using vorlanix::Options;

namespace {

// Does no range check of its own: the number goes on as it stands. The natives convert inside the
// function they give to call, next to the query that uses the result.
Option
option_of(jint option)
{
  return static_cast<Option>(option);
}

/** A query of an option by number, under the standard catch. */
template <class R, class F>
R
option_query(JNIEnv* env, jlong self, F&& fun)
{
  // The return type is spelled out so that the lambda itself converts to R: a bool answer becomes
  // the jboolean that guarded is asked for. R comes first in the template list, so callers name it
  // and leave F to be deduced.
  return guarded<R>(env, [&]() -> R {
    const Options& options = receiver<Options>(env, self);
    return call(env, [&] { return fun(options); });
  });
}

// Like option_query, but for text, in two steps: the string is fetched under call, and the Java
// string is made from it afterwards, still inside guarded.
template <class F>
jstring
option_text(JNIEnv* env, jlong self, F&& fun)
{
  return guarded<jstring>(env, [&] {
    const Options& options = receiver<Options>(env, self);
    return to_java(env, call(env, [&] { return fun(options); }));
  });
}

}  // namespace

extern "C" {

JNIEXPORT jlong JNICALL
VORX_JNI(new_1Options_1_1SWIG_10)(JNIEnv* env, jclass)
{
  // The object is made with plain new and handle_of turns that very pointer into the handle,
  // whereas new_handle is given a value. The construction runs under call, so an exception from
  // the constructor gets the standard catch.
  return guarded<jlong>(
      env, [&] { return handle_of(call(env, [] { return new Options(); })); });
}

JNIEXPORT jlong JNICALL
VORX_JNI(new_1Options_1_1SWIG_11)(JNIEnv* env, jclass, jlong other, jobject)
{
  return guarded<jlong>(env, [&] {
    const Options& from = const_ref<Options>(env, other);
    // The copy is an object of its own with its own handle; setting an option on one does not
    // reach the other, and both have to be deleted.
    return handle_of(call(env, [&] { return new Options(from); }));
  });
}

JNIEXPORT void JNICALL
VORX_JNI(delete_1Options)(JNIEnv* env, jclass, jlong self)
{
  guarded<void>(env, [&] { delete_handle<Options>(self); });
}

JNIEXPORT jboolean JNICALL
VORX_JNI(Options_1is_1valid)(JNIEnv* env, jclass, jlong self, jobject,
                             jstring name)
{
  return guarded<jboolean>(env, [&] {
    const Options& options = receiver<Options>(env, self);
    // The name is converted before call starts, so a failure of the conversion is left to guarded
    // and the options are not asked at all.
    std::string text = text_arg(env, name);
    return call(env, [&] { return options.is_valid(text); });
  });
}

JNIEXPORT jboolean JNICALL
VORX_JNI(Options_1is_1bool)(JNIEnv* env, jclass, jlong self, jobject,
                            jint option)
{
  return option_query<jboolean>(env, self, [&](const Options& o) {
    return o.is_bool(option_of(option));
  });
}

JNIEXPORT jboolean JNICALL
VORX_JNI(Options_1is_1numeric)(JNIEnv* env, jclass, jlong self, jobject,
                               jint option)
{
  return option_query<jboolean>(env, self, [&](const Options& o) {
    return o.is_numeric(option_of(option));
  });
}

JNIEXPORT jboolean JNICALL
VORX_JNI(Options_1is_1mode)(JNIEnv* env, jclass, jlong self, jobject,
                            jint option)
{
  return option_query<jboolean>(env, self, [&](const Options& o) {
    return o.is_mode(option_of(option));
  });
}

JNIEXPORT jstring JNICALL
VORX_JNI(Options_1shrt)(JNIEnv* env, jclass, jlong self, jobject, jint option)
{
  return option_text(
      env, self, [&](const Options& o) { return o.shrt(option_of(option)); });
}

JNIEXPORT jstring JNICALL
VORX_JNI(Options_1lng)(JNIEnv* env, jclass, jlong self, jobject, jint option)
{
  return option_text(
      env, self, [&](const Options& o) { return o.lng(option_of(option)); });
}

JNIEXPORT jstring JNICALL
VORX_JNI(Options_1description)(JNIEnv* env, jclass, jlong self, jobject,
                               jint option)
{
  return option_text(env, self, [&](const Options& o) {
    return o.description(option_of(option));
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Options_1modes)(JNIEnv* env, jclass, jlong self, jobject, jint option)
{
  return guarded<jlong>(env, [&] {
    const Options& options = receiver<Options>(env, self);
    return new_handle(
        call(env, [&] { return options.modes(option_of(option)); }));
  });
}

JNIEXPORT jint JNICALL
VORX_JNI(Options_1option)(JNIEnv* env, jclass, jlong self, jobject,
                          jstring name)
{
  return guarded<jint>(env, [&] {
    const Options& options = receiver<Options>(env, self);
    // Passed as a pointer: a null String reaches the public interface. The
    // characters are copied, so that nothing is handed back to the virtual
    // machine while a refusal is pending.
    std::optional<std::string> text;
    // Three cases are kept apart: a null String leaves the optional empty and gives a null
    // pointer, an empty String gives a pointer to a lone terminator, and other text a pointer to
    // its copy. The optional is declared outside the lambda because the pointer is good only while
    // it lives.
    if (name != nullptr) text = text_arg(env, name);
    const char* chars = text ? text->c_str() : nullptr;
    // The opposite of option_of: the option found goes back to Java as its number, ready to be
    // passed to the other natives.
    return static_cast<jint>(call(env, [&] { return options.option(chars); }));
  });
}

JNIEXPORT void JNICALL
VORX_JNI(Options_1set_1_1SWIG_10)(JNIEnv* env, jclass, jlong self, jobject,
                                  jint option, jstring mode)
{
  guarded<void>(env, [&] {
    Options& options = receiver<Options>(env, self);
    std::string text = text_arg(env, mode);
    call(env, [&] { options.set(option_of(option), text); });
  });
}

JNIEXPORT void JNICALL
VORX_JNI(Options_1set_1_1SWIG_11)(JNIEnv* env, jclass, jlong self, jobject,
                                  jstring lng, jstring value)
{
  guarded<void>(env, [&] {
    Options& options = receiver<Options>(env, self);
    std::string name = text_arg(env, lng);
    std::string text = text_arg(env, value);
    call(env, [&] { options.set(name, text); });
  });
}

JNIEXPORT void JNICALL
VORX_JNI(Options_1set_1_1SWIG_12)(JNIEnv* env, jclass, jlong self, jobject,
                                  jlong args, jobject)
{
  guarded<void>(env, [&] {
    Options& options = receiver<Options>(env, self);
    // The list is borrowed from its handle for the length of the call; Java still owns it and
    // deletes it.
    const auto& list = const_ref<std::vector<std::string>>(env, args);
    call(env, [&] { options.set(list); });
  });
}

JNIEXPORT void JNICALL
VORX_JNI(Options_1set_1_1SWIG_13)(JNIEnv* env, jclass, jlong self, jobject,
                                  jint option, jint value)
{
  guarded<void>(env, [&] {
    Options& options = receiver<Options>(env, self);
    // Unlike the text form, this one hands both numbers over as plain jints, without option_of, so
    // a negative value arrives with its sign.
    call(env, [&] { vorlanix_Options_set(options, option, value); });
  });
}

JNIEXPORT jobject JNICALL
VORX_JNI(Options_1get)(JNIEnv* env, jclass, jlong self, jobject, jint option)
{
  return guarded<jobject>(env, [&] {
    const Options& options = receiver<Options>(env, self);
    // A BigInteger has no fixed width, so the value need not fit a Java long. It is read under
    // call first, and the Java object is built from the result.
    return to_big_integer(
        env, call(env, [&] { return options.get(option_of(option)); }));
  });
}

JNIEXPORT jstring JNICALL
VORX_JNI(Options_1get_1mode)(JNIEnv* env, jclass, jlong self, jobject,
                             jint option)
{
  // The explicit return type keeps the mode a reference up to here. The lambda in option_text has
  // none, so it returns by value, and the string is copied there, before to_java reads it.
  return option_text(env, self, [&](const Options& o) -> const std::string& {
    return o.get_mode(option_of(option));
  });
}

}  // extern "C"
