// Domains written as texts of '0', '1' and 'x' (most significant first), and
// their members computed from the text alone: the oracle of the domain and
// generator tests, independent of BitVectorDomain.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vorx::test {

/** Every text of the width over the given characters, in counting order. */
inline std::vector<std::string>
all_texts(uint64_t width, const std::string& chars = "01x")
{
  std::vector<std::string> res{""};
  for (uint64_t i = 0; i < width; ++i)
  {
    std::vector<std::string> next;
    for (const std::string& s : res)
      for (char c : chars) next.push_back(s + c);
    res = std::move(next);
  }
  return res;
}

/** Whether the text admits v: every '0' and '1' agrees with v's bit. */
inline bool
text_admits(const std::string& text, uint64_t v)
{
  uint64_t n = text.size();
  for (uint64_t i = 0; i < n; ++i)
  {
    char c = text[n - 1 - i];
    bool b = (v >> i) & 1;
    if ((c == '0' && b) || (c == '1' && !b)) return false;
  }
  return true;
}

/** The members of the text in [min, max] (unsigned), increasing. */
inline std::vector<uint64_t>
text_members(const std::string& text, uint64_t min, uint64_t max)
{
  std::vector<uint64_t> res;
  for (uint64_t v = min; v <= max && v < (uint64_t{1} << text.size()); ++v)
    if (text_admits(text, v)) res.push_back(v);
  return res;
}

/** Two's complement value of v at the width. */
inline int64_t
to_signed(uint64_t v, uint64_t width)
{
  uint64_t sign = uint64_t{1} << (width - 1);
  return (v & sign) ? static_cast<int64_t>(v) - static_cast<int64_t>(2 * sign)
                    : static_cast<int64_t>(v);
}

}  // namespace vorx::test
