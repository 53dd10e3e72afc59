// Checks of the literal texts the public interface turns into values.
#pragma once

#include <cstdint>
#include <string>

namespace vorx::util {

/**
 * Whether `str` holds only digits of `base`: base 2 '0' and '1'; base 10
 * decimal digits after an optional leading '-'; any other base hexadecimal
 * digits of either case. The empty text passes (and "-" in base 10): callers
 * refuse empty texts themselves.
 */
bool is_valid_bv_str(const std::string& str, uint8_t base);

/**
 * Whether `str` holds only decimal digits, an optional leading '-' and at
 * most one '.'. The empty text, "-", "." and "-." pass.
 */
bool is_valid_real_str(const std::string& str);

}  // namespace vorx::util
