// The argument check of the public interface: a failed condition raises
// Exception "invalid call to '<signature>', <message>". During unwinding the
// stream raises nothing, so the check returns a neutral value at once and the
// operation never goes on with the rejected arguments.
#pragma once

#include <string_view>
#include <type_traits>

#include "vorlanix/exception.h"

namespace vorlanix::detail {

template <class... Args>
[[gnu::cold, gnu::noinline]] void
fail_check(std::string_view signature, const Args&... args)
{
  VorlanixExceptionStream stream;
  stream.ostream() << "invalid call to '" << signature << "', ";
  (stream.ostream() << ... << args);
}

/** Converts to any default-constructible result. */
struct Neutral
{
  template <class T>
  requires std::is_default_constructible_v<T>
  operator T() const { return T{}; }
};

}  // namespace vorlanix::detail

/** In functions that return a value. */
#define VORLANIX_CHECK(cond, signature, ...)                  \
  do                                                          \
  {                                                           \
    if (!(cond)) [[unlikely]]                                 \
    {                                                         \
      ::vorlanix::detail::fail_check(signature, __VA_ARGS__); \
      return ::vorlanix::detail::Neutral{};                   \
    }                                                         \
  } while (0)

/** In functions and constructors that return nothing. */
#define VORLANIX_CHECK_VOID(cond, signature, ...)             \
  do                                                          \
  {                                                           \
    if (!(cond)) [[unlikely]]                                 \
    {                                                         \
      ::vorlanix::detail::fail_check(signature, __VA_ARGS__); \
      return;                                                 \
    }                                                         \
  } while (0)
