// Writing user symbols of constants, variables and uninterpreted sorts so
// that the text reads back as the same symbol.
#pragma once

#include <ostream>
#include <string>

namespace vorx::printer {

/**
 * Writes the symbol unchanged when it reads back as itself (a simple symbol
 * that starts with no digit and is no reserved word or command, or an
 * already quoted symbol), else between bars.
 * Throws Exception for a symbol that no SMT-LIB text can express: one with a
 * bar or backslash that is not a valid quoted symbol, or with a control
 * character other than tab, line feed and carriage return. Nothing is
 * written then.
 */
void write_symbol(std::ostream& out, const std::string& symbol);

/** The symbol that a name stands for: |a| and a are the same symbol. */
std::string symbol_identity(const std::string& symbol);

}  // namespace vorx::printer
