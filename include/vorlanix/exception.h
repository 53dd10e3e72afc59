// The exception types of the public interface and the message builder that
// every argument check raises them through.
#pragma once

#include <exception>
#include <ostream>
#include <sstream>
#include <string>

#include "vorlanix/export.h"

namespace vorlanix {

/**
 * What a client of this interface catches:
 * - Exception: every refused call (argument checks, the option setters
 *   included) and every internal failure, out of memory included;
 * - option::Exception (derived): a setting that the option registry itself
 *   refuses, in an option setter or when a Vorlanix is constructed;
 * - parser::Exception (derived, vorlanix/parser.h): a problem of the input;
 * - std::out_of_range: an Option number without an entry given to Options,
 *   and a RoundingMode number without an entry given to
 *   TermManager::mk_rm_value (a Kind without an entry is an Exception);
 * - std::logic_error: Options::option(nullptr);
 * - whatever the client's own Terminator throws, which leaves check_sat,
 *   simplify and get_value unchanged.
 */
class VORLANIX_EXPORT Exception : public std::exception
{
 public:
  explicit Exception(const std::string& msg);
  /** Takes the stream's text at the time of construction. */
  explicit Exception(const std::stringstream& stream);
  ~Exception() override;

  const std::string& msg() const { return d_msg; }
  const char* what() const noexcept override;

 protected:
  std::string d_msg;
};

namespace option {

/** A setting that the option registry refuses. */
class VORLANIX_EXPORT Exception : public vorlanix::Exception
{
 public:
  explicit Exception(const std::string& msg);
  ~Exception() override;
};

}  // namespace option

/**
 * Collects the message of one failed check; its destructor throws Exception
 * with the text, unless another exception is already propagating.
 */
class VORLANIX_EXPORT VorlanixExceptionStream
{
 public:
  VorlanixExceptionStream() = default;
  VorlanixExceptionStream(const VorlanixExceptionStream&) = delete;
  VorlanixExceptionStream& operator=(const VorlanixExceptionStream&) = delete;
  ~VorlanixExceptionStream() noexcept(false);

  std::ostream& ostream() { return d_stream; }

 private:
  std::stringstream d_stream;
};

}  // namespace vorlanix
