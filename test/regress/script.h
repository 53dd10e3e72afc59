// Splits SMT-LIB v2 text into its top-level commands.
#pragma once

#include <string>
#include <vector>

namespace vorx::regress {

/**
 * The top-level parenthesised forms of `text`, comments dropped; strings and
 * quoted symbols are kept whole. Text outside any form is ignored.
 */
std::vector<std::string> split_commands(const std::string& text);

/** The top-level items (atoms and forms) of `text`, e.g. a list's inside. */
std::vector<std::string> split_items(const std::string& text);

/** Single blanks between tokens, none after '(' or before ')'. */
std::string normalise(const std::string& text);

/** The first word after the opening parenthesis of a form. */
std::string head_word(const std::string& form);

/** The text between the outer parentheses of a form. */
std::string inner(const std::string& form);

}  // namespace vorx::regress
