// Runs one input text through a fresh parser with bounded time and memory.
#pragma once

#include <string>

namespace vorx::fuzz {

/**
 * Parses and executes `text` in `language` ("smt2" or "btor2"). Input errors
 * are expected and ignored; a failed model or unsat core check aborts, as
 * does any exception that is not one of the interface's. SMT-LIB texts with
 * an index above 2^24 are not run (their values take memory by the width).
 */
std::string run_text(const std::string& text, const std::string& language);

}  // namespace vorx::fuzz
