// The natives of Parser. Answers go to the process's standard output, or
// where the script redirects them.
#include "api/java/guard.h"
#include "api/java/handles.h"
#include "api/java/jni_names.h"
#include "api/java/parse_in_progress.h"
#include "api/java/text.h"
#include "api/java/upcall_failure.h"

using namespace vorx::jni;
using vorlanix::parser::Parser;

namespace {

// Shared by both constructors. The parser is made with plain new and its pointer becomes the
// handle, so the address that ParseInProgress compares, and may later delete, is the one Java
// holds.
jlong
new_parser(JNIEnv* env, vorlanix::TermManager& tm, vorlanix::Options& options,
           const std::string& language)
{
  return handle_of(
      call(env, [&] { return new Parser(tm, options, language, &std::cout); }));
}

/** The receiver of a native that reads input: not one that parses already. */
Parser&
idle_receiver(JNIEnv* env, jlong self)
{
  // Natives that only ask the parser something use receiver instead and stay callable during its
  // parse. A different parser passes this test too, since busy looks for this one address. The
  // return below counts on raise not coming back.
  Parser& parser = receiver<Parser>(env, self);
  if (ParseInProgress::busy(&parser))
  {
    raise(env, JavaExceptionCode::ILLEGAL_STATE,
          "parser in use: called from inside its own parse");
  }
  return parser;
}

/** A whole input; a Java terminator's failure in its checks is raised after it.
 */
void
parse(JNIEnv* env, jlong self, jstring input, bool parse_only, bool parse_file)
{
  Parser& parser = idle_receiver(env, self);
  std::string text = text_arg(env, input);
  // Opened before the parse, so that it covers all terminator polls in it, and outside the inner
  // block, so that it is still there once the parse has been unlinked.
  UpcallScope scope;
  {
    // The block ends the registration whether the parse returns or throws. A deletion that waited
    // is carried out at its closing brace, so the parser must not be used below it.
    ParseInProgress in_progress(&parser);
    call(env, [&] { parser.parse(text, parse_only, parse_file); });
  }
  // Reached only when the parse itself came back normally; if it throws, that failure is the one
  // reported.
  scope.raise_recorded(env);
}

/** `fun(parser, text)` under the standard catch, as a new handle. */
template <class F>
jlong
parse_one(JNIEnv* env, jlong self, jstring input, F&& fun)
{
  return guarded<jlong>(env, [&] {
    Parser& parser = idle_receiver(env, self);
    std::string text = text_arg(env, input);
    return new_handle(call(env, [&] { return fun(parser, text); }));
  });
}

}  // namespace

extern "C" {

JNIEXPORT jlong JNICALL
VORX_JNI(new_1Parser_1_1SWIG_10)(JNIEnv* env, jclass, jlong tm, jobject,
                                 jlong options, jobject, jstring language)
{
  return guarded<jlong>(env, [&] {
    auto& manager = mutable_ref<vorlanix::TermManager>(env, tm);
    auto& opts = mutable_ref<vorlanix::Options>(env, options);
    std::string lang = text_arg(env, language);
    return new_parser(env, manager, opts, lang);
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(new_1Parser_1_1SWIG_11)(JNIEnv* env, jclass, jlong tm, jobject,
                                 jlong options, jobject)
{
  return guarded<jlong>(env, [&] {
    auto& manager = mutable_ref<vorlanix::TermManager>(env, tm);
    auto& opts = mutable_ref<vorlanix::Options>(env, options);
    // The same as the longer form called with "smt2" as its language.
    return new_parser(env, manager, opts, "smt2");
  });
}

JNIEXPORT void JNICALL
VORX_JNI(delete_1Parser)(JNIEnv* env, jclass, jlong self)
{
  // The pointer is only compared here, not followed. When the answer is true the handle is left
  // alone, because the end of the parse deletes the parser; asking again during the same parse
  // just sets the mark a second time.
  guarded<void>(env, [&] {
    // From a terminator polled by the parse of this parser: when it ends.
    if (!ParseInProgress::defer_delete(pointer<Parser>(self)))
      delete_handle<Parser>(self);
  });
}

JNIEXPORT void JNICALL
VORX_JNI(Parser_1parse_1_1SWIG_10)(JNIEnv* env, jclass, jlong self, jobject,
                                   jstring input, jboolean parse_only,
                                   jboolean parse_file)
{
  guarded<void>(
      env, [&] { parse(env, self, input, parse_only != 0, parse_file != 0); });
}

JNIEXPORT void JNICALL
VORX_JNI(Parser_1parse_1_1SWIG_11)(JNIEnv* env, jclass, jlong self, jobject,
                                   jstring input, jboolean parse_only)
{
  // With two arguments the input counts as a file: parse("a.smt2", true) runs as parse_only true
  // and parse_file true. The shortest form below also sets parse_only to false.
  guarded<void>(env, [&] { parse(env, self, input, parse_only != 0, true); });
}

JNIEXPORT void JNICALL
VORX_JNI(Parser_1parse_1_1SWIG_12)(JNIEnv* env, jclass, jlong self, jobject,
                                   jstring input)
{
  guarded<void>(env, [&] { parse(env, self, input, false, true); });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Parser_1parse_1term)(JNIEnv* env, jclass, jlong self, jobject,
                              jstring input)
{
  return parse_one(env, self, input, [](Parser& p, const std::string& text) {
    return p.parse_term(text);
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Parser_1parse_1sort)(JNIEnv* env, jclass, jlong self, jobject,
                              jstring input)
{
  return parse_one(env, self, input, [](Parser& p, const std::string& text) {
    return p.parse_sort(text);
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Parser_1get_1declared_1sorts)(JNIEnv* env, jclass, jlong self, jobject)
{
  return guarded<jlong>(env, [&] {
    // Fetched with receiver, so a terminator may ask this in the middle of the parser's own parse.
    Parser& parser = receiver<Parser>(env, self);
    return new_handle(call(env, [&] { return parser.get_declared_sorts(); }));
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Parser_1get_1declared_1funs)(JNIEnv* env, jclass, jlong self, jobject)
{
  return guarded<jlong>(env, [&] {
    Parser& parser = receiver<Parser>(env, self);
    return new_handle(call(env, [&] { return parser.get_declared_funs(); }));
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Parser_1vorlanix)(JNIEnv* env, jclass, jlong self, jobject)
{
  // The return type is needed because the two returns differ: the literal 0 is an int, the other a
  // jlong. An empty share becomes the handle 0 rather than a handle to nothing. Otherwise Java
  // gets a further share, released by delete_1Vorlanix like one made by new_solver.
  return guarded<jlong>(env, [&]() -> jlong {
    Parser& parser = receiver<Parser>(env, self);
    SolverShare share = call(env, [&] { return parser.vorlanix(); });
    if (!share) return 0;
    return new_handle(std::move(share));
  });
}

}  // extern "C"
