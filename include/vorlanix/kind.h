// The public term kinds. Their numbers are part of the external interface
// (the C interface and the Java binding pass them through) and never change.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "vorlanix/export.h"

namespace vorlanix {

enum class Kind : uint32_t
{
  CONSTANT = 0,
  CONST_ARRAY = 1,
  VALUE = 2,
  VARIABLE = 3,
  AND = 4,
  DISTINCT = 5,
  EQUAL = 6,
  IFF = 7,
  IMPLIES = 8,
  NOT = 9,
  OR = 10,
  XOR = 11,
  ITE = 12,
  EXISTS = 13,
  FORALL = 14,
  APPLY = 15,
  LAMBDA = 16,
  SELECT = 17,
  STORE = 18,
  BV_ADD = 19,
  BV_AND = 20,
  BV_ASHR = 21,
  BV_COMP = 22,
  BV_CONCAT = 23,
  BV_DEC = 24,
  BV_INC = 25,
  BV_MUL = 26,
  BV_NAND = 27,
  BV_NEG = 28,
  BV_NEGO = 29,
  BV_NOR = 30,
  BV_NOT = 31,
  BV_OR = 32,
  BV_REDAND = 33,
  BV_REDOR = 34,
  BV_REDXOR = 35,
  BV_ROL = 36,
  BV_ROR = 37,
  BV_SADDO = 38,
  BV_SDIVO = 39,
  BV_SDIV = 40,
  BV_SGE = 41,
  BV_SGT = 42,
  BV_SHL = 43,
  BV_SHR = 44,
  BV_SLE = 45,
  BV_SLT = 46,
  BV_SMOD = 47,
  BV_SMULO = 48,
  BV_SREM = 49,
  BV_SSUBO = 50,
  BV_SUB = 51,
  BV_UADDO = 52,
  BV_UDIV = 53,
  BV_UGE = 54,
  BV_UGT = 55,
  BV_ULE = 56,
  BV_ULT = 57,
  BV_UMULO = 58,
  BV_UREM = 59,
  BV_USUBO = 60,
  BV_XNOR = 61,
  BV_XOR = 62,
  BV_EXTRACT = 63,
  BV_REPEAT = 64,
  BV_ROLI = 65,
  BV_RORI = 66,
  BV_SIGN_EXTEND = 67,
  BV_ZERO_EXTEND = 68,
  FP_ABS = 69,
  FP_ADD = 70,
  FP_DIV = 71,
  FP_EQUAL = 72,
  FP_FMA = 73,
  FP_FP = 74,
  FP_GEQ = 75,
  FP_GT = 76,
  FP_IS_INF = 77,
  FP_IS_NAN = 78,
  FP_IS_NEG = 79,
  FP_IS_NORMAL = 80,
  FP_IS_POS = 81,
  FP_IS_SUBNORMAL = 82,
  FP_IS_ZERO = 83,
  FP_LEQ = 84,
  FP_LT = 85,
  FP_MAX = 86,
  FP_MIN = 87,
  FP_MUL = 88,
  FP_NEG = 89,
  FP_REM = 90,
  FP_RTI = 91,
  FP_SQRT = 92,
  FP_SUB = 93,
  FP_TO_FP_FROM_BV = 94,
  FP_TO_FP_FROM_FP = 95,
  FP_TO_FP_FROM_SBV = 96,
  FP_TO_FP_FROM_UBV = 97,
  FP_TO_SBV = 98,
  FP_TO_UBV = 99,
};

/** Writes the kind's name; throws Exception "invalid term kind" for a number
 * outside the enumeration. */
VORLANIX_EXPORT std::ostream& operator<<(std::ostream& out, Kind kind);

}  // namespace vorlanix

namespace std {

VORLANIX_EXPORT std::string to_string(vorlanix::Kind kind);

}  // namespace std
