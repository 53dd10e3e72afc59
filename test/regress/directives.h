// The expectations a regression file carries in its leading comment lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorx::regress {

struct Directives
{
  /** Expected output lines, in order. */
  std::vector<std::string> expect;
  /** One entry per run: the option words of that run (may be empty). */
  std::vector<std::vector<std::string>> runs;
  /** Set when the input must be refused: a text the error must contain. */
  std::optional<std::string> expect_error;
  bool check_model = true;
  bool check_core = true;
  /** The value of `(set-info :status ...)`, if the file declares one. */
  std::optional<std::string> status;
};

/** Reads the directives of a script; throws std::runtime_error on an unknown
 * or malformed one. */
Directives read_directives(const std::string& text);

}  // namespace vorx::regress
