// The lexer's name for the character classes of SMT-LIB v2 text.
#pragma once

#include "util/character_classes.h"

namespace vorx::parser::smt2 {

using CharacterClasses = util::CharacterClasses;

}  // namespace vorx::parser::smt2
