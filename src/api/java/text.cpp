#include "api/java/text.h"

#include <cstdint>
#include <cstring>

#include "api/java/exceptions.h"

namespace vorx::jni {

namespace {

constexpr char16_t s_replacement = u'\uFFFD';

/** The modified UTF-8 characters of a non-null Java string, handed back
 * when the scope ends. */
class Utf8Chars
{
 public:
  Utf8Chars(JNIEnv* env, jstring str) : d_env(env), d_str(str)
  {
    d_chars = env->GetStringUTFChars(str, nullptr);
    // Without the characters the virtual machine has its out-of-memory
    // error pending.
    if (d_chars == nullptr) throw JavaPending{};
  }
  ~Utf8Chars() { d_env->ReleaseStringUTFChars(d_str, d_chars); }
  Utf8Chars(const Utf8Chars&) = delete;
  Utf8Chars& operator=(const Utf8Chars&) = delete;

  const char* c_str() const { return d_chars; }

 private:
  JNIEnv* d_env;
  jstring d_str;
  const char* d_chars;
};

bool
is_continuation(unsigned char b)
{
  return (b & 0xC0) == 0x80;
}

/**
 * The code point of the sequence that starts at `i` and its length, or
 * length 0 when the lead byte starts no valid sequence.
 */
std::pair<uint32_t, size_t>
decode_one(std::string_view s, size_t i)
{
  const auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = at(i);
  const size_t left = s.size() - i;
  if (b0 < 0x80) return {b0, 1};
  if (b0 >= 0xC0 && b0 <= 0xDF && left >= 2 && is_continuation(at(i + 1)))
  {
    uint32_t cp = ((b0 & 0x1Fu) << 6) | (at(i + 1) & 0x3Fu);
    // Overlong forms are invalid, but for modified UTF-8's C0 80 (U+0000).
    if (cp >= 0x80 || (b0 == 0xC0 && at(i + 1) == 0x80)) return {cp, 2};
    return {0, 0};
  }
  if (b0 >= 0xE0 && b0 <= 0xEF && left >= 3 && is_continuation(at(i + 1))
      && is_continuation(at(i + 2)))
  {
    uint32_t cp =
        ((b0 & 0x0Fu) << 12) | ((at(i + 1) & 0x3Fu) << 6) | (at(i + 2) & 0x3Fu);
    // Surrogates stay: modified UTF-8 writes characters above U+FFFF so.
    if (cp >= 0x800) return {cp, 3};
    return {0, 0};
  }
  if (b0 >= 0xF0 && b0 <= 0xF4 && left >= 4 && is_continuation(at(i + 1))
      && is_continuation(at(i + 2)) && is_continuation(at(i + 3)))
  {
    uint32_t cp = ((b0 & 0x07u) << 18) | ((at(i + 1) & 0x3Fu) << 12)
                  | ((at(i + 2) & 0x3Fu) << 6) | (at(i + 3) & 0x3Fu);
    if (cp >= 0x10000 && cp <= 0x10FFFF) return {cp, 4};
  }
  return {0, 0};
}

/** Plain ASCII without NUL is valid modified UTF-8 as it stands. */
bool
is_plain_ascii(std::string_view s)
{
  for (char c : s)
  {
    if (c <= 0) return false;
  }
  return true;
}

jstring
checked(JNIEnv* env, jstring str)
{
  if (env->ExceptionCheck()) return nullptr;
  return str;
}

}  // namespace

std::u16string
decode_text(std::string_view bytes)
{
  std::u16string res;
  res.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();)
  {
    auto [cp, len] = decode_one(bytes, i);
    if (len == 0)
    {
      res.push_back(s_replacement);
      ++i;
      continue;
    }
    i += len;
    if (cp < 0x10000)
    {
      res.push_back(static_cast<char16_t>(cp));
      continue;
    }
    cp -= 0x10000;
    res.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    res.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
  return res;
}

jstring
make_java_string(JNIEnv* env, std::string_view text)
{
  if (is_plain_ascii(text) && text.size() < 256)
  {
    char buf[256];
    std::memcpy(buf, text.data(), text.size());
    buf[text.size()] = '\0';
    return checked(env, env->NewStringUTF(buf));
  }
  std::u16string utf16 = decode_text(text);
  static_assert(sizeof(jchar) == sizeof(char16_t));
  return checked(env,
                 env->NewString(reinterpret_cast<const jchar*>(utf16.data()),
                                static_cast<jsize>(utf16.size())));
}

jstring
to_java(JNIEnv* env, std::string_view text)
{
  jstring res = make_java_string(env, text);
  if (res == nullptr) throw JavaPending{};
  return res;
}

jstring
to_java(JNIEnv* env, const char* text)
{
  if (text == nullptr) return nullptr;
  return to_java(env, std::string_view(text));
}

std::string
text_arg(JNIEnv* env, jstring str)
{
  if (str == nullptr)
  {
    raise(env, JavaExceptionCode::NULL_POINTER, "null string");
  }
  Utf8Chars chars(env, str);
  return std::string(chars.c_str());
}

std::u16string
java_text(JNIEnv* env, jstring str)
{
  if (str == nullptr) return {};
  const jsize len = env->GetStringLength(str);
  std::u16string res(static_cast<size_t>(len), u'\0');
  env->GetStringRegion(str, 0, len, reinterpret_cast<jchar*>(res.data()));
  check_pending(env);
  return res;
}

}  // namespace vorx::jni
