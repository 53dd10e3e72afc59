/*
 * Scans a literal character by character and stops at the first one that does not fit; neither
 * length nor numeric range is looked at.
 */
#include "util/literal_check.h"

namespace vorx::util {

namespace {

bool
is_dec_digit(char c)
{
  return c >= '0' && c <= '9';
}

bool
is_hex_digit(char c)
{
  return is_dec_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

bool
is_valid_bv_str(const std::string& str, uint8_t base)
{
  if (base == 2)
  {
    for (char c : str)
    {
      if (c != '0' && c != '1') return false;
    }
    return true;
  }
  if (base == 10)
  {
    // For "-10" the scan starts at index 1; in "1-0" the sign is met as a non-digit and refused.
    size_t start = !str.empty() && str[0] == '-' ? 1 : 0;
    for (size_t i = start; i < str.size(); ++i)
    {
      if (!is_dec_digit(str[i])) return false;
    }
    return true;
  }
  for (char c : str)
  {
    if (!is_hex_digit(c)) return false;
  }
  return true;
}

bool
is_valid_real_str(const std::string& str)
{
  bool seen_dot = false;
  for (size_t i = 0; i < str.size(); ++i)
  {
    char c = str[i];
    if (is_dec_digit(c)) continue;
    if (c == '-' && i == 0) continue;
    // "1.5" passes, while "1.5.2" fails at its second dot.
    if (c == '.' && !seen_dot)
    {
      seen_dot = true;
      continue;
    }
    return false;
  }
  return true;
}

}  // namespace vorx::util
