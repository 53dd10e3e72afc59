// Mutated BTOR2 inputs (bytes flipped, text cut off, lines doubled or
// dropped, numbers made huge) either parse or fail with a located parse
// error; no other exception, crash or sanitizer report may come out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "vorlanix/parser.h"

namespace vorx::parser::btor2::test {
namespace {

const char* s_seeds[] = {
    "1 sort bitvec 8\n2 input 1 x\n3 input 1 y\n4 mul 1 2 3\n5 constd 1 143\n"
    "6 eq 1 4 5\n7 constraint 6\n8 one 1\n9 ugt 1 2 8\n10 bad 9 p\n",
    "1 sort bitvec 1\n2 sort bitvec 4\n3 input 2 a\n4 input 2 b\n"
    "5 ult 1 3 4\n6 ugte 1 3 4\n7 xor 1 5 6\n8 bad -7\n9 ite 2 5 3 -4\n"
    "10 slice 1 9 3 3\n11 sext 2 10 3\n12 redxor 1 11\n13 bad 12 q\n",
    "1 sort bitvec 4\n2 sort array 1 1\n3 input 2 mem\n4 input 1 i\n"
    "5 consth 1 a\n6 write 2 3 4 5\n7 read 1 6 4\n8 eq 1 7 5 ; same\n"
    "9 constraint 8\n10 neq 1 6 3\n11 bad 10\n",
    "; constants\n1 sort bitvec 8\n2 const 1 01010101\n3 constd 1 -1\n"
    "4 consth 1 fF\n5 zero 1\n6 ones 1\n7 concat 1 2 3\n8 uext 1 2 0\n"
    "9 rol 1 2 3\n10 sdivo 1 2 3\n11 nego 1 2\n12 implies 1 10 11\n"
    "13 iff 1 12 -10\n2147483647 bad 13 last\n",
};

const char* s_huge[] = {
    "2147483648",
    "4294967296",
    "9223372036854775807",
    "9223372036854775808",
    "-9223372036854775808",
    "-9223372036854775809",
    "18446744073709551616",
    "99999999999999999999999",
    "-2147483648",
    "0",
    "-0",
    "65",
    "1000",
    "-1",
};

class Mutator
{
 public:
  explicit Mutator(uint32_t seed) : d_rng(seed) {}

  std::string mutate(std::string text)
  {
    const int rounds = 1 + pick(3);
    for (int i = 0; i < rounds && !text.empty(); ++i)
    {
      switch (pick(5))
      {
        case 0: text[pick(text.size())] = static_cast<char>(pick(256)); break;
        case 1: text.resize(pick(text.size())); break;
        case 2: text = with_line(text, true); break;
        case 3: text = with_line(text, false); break;
        default: text = with_huge_number(text); break;
      }
    }
    return text;
  }

 private:
  size_t pick(size_t n)
  {
    return std::uniform_int_distribution<size_t>(0, n - 1)(d_rng);
  }

  std::vector<std::string> lines(const std::string& text)
  {
    std::vector<std::string> res;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) res.push_back(l);
    return res;
  }

  /** A random line doubled, or deleted. */
  std::string with_line(const std::string& text, bool doubled)
  {
    std::vector<std::string> ls = lines(text);
    if (ls.empty()) return text;
    const size_t k = pick(ls.size());
    if (doubled)
    {
      ls.insert(ls.begin() + static_cast<long>(k), ls[k]);
    }
    else
    {
      ls.erase(ls.begin() + static_cast<long>(k));
    }
    std::string res;
    for (const auto& l : ls) res += l + "\n";
    return res;
  }

  /** A random run of digits replaced by a huge (or border) number. */
  std::string with_huge_number(const std::string& text)
  {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i)
    {
      if (std::isdigit(static_cast<unsigned char>(text[i]))
          && (i == 0 || !std::isdigit(static_cast<unsigned char>(text[i - 1]))))
      {
        starts.push_back(i);
      }
    }
    if (starts.empty()) return text;
    const size_t b = starts[pick(starts.size())];
    size_t e = b;
    while (e < text.size() && std::isdigit(static_cast<unsigned char>(text[e])))
      ++e;
    return text.substr(0, b) + s_huge[pick(std::size(s_huge))] + text.substr(e);
  }

  std::mt19937 d_rng;
};

TEST(Btor2Fuzz, MutatedInputsParseOrFailLocated)
{
  const std::regex located(R"(^<string>:(\d+):(\d+): .+)");
  Mutator mutator(20240611);
  vorlanix::TermManager tm;
  vorlanix::Options options;
  size_t failed = 0;
  constexpr size_t s_inputs = 3000;
  for (size_t i = 0; i < s_inputs; ++i)
  {
    const std::string input = mutator.mutate(s_seeds[i % std::size(s_seeds)]);
    std::stringstream out;
    vorlanix::parser::Parser parser(tm, options, "btor2", &out);
    try
    {
      if (input.empty()) continue;
      if (i % 8 == 0)
      {
        parser.parse_term(input);
      }
      else
      {
        parser.parse(input, true, false);
      }
    }
    catch (const vorlanix::parser::Exception& e)
    {
      ++failed;
      std::smatch m;
      const std::string msg = e.msg();
      const bool driver = msg == "expected string that represents term";
      if (!driver && !std::regex_match(msg, m, located))
      {
        ADD_FAILURE() << "unlocated error '" << msg << "' for\n" << input;
        continue;
      }
      if (!driver)
      {
        const size_t line = std::stoul(m[1]);
        const size_t breaks =
            static_cast<size_t>(std::count(input.begin(), input.end(), '\n'));
        EXPECT_GE(line, 1u);
        EXPECT_LE(line, breaks + 1) << msg << " for\n" << input;
        EXPECT_GE(std::stoul(m[2]), 1u);
      }
    }
    catch (const std::exception& e)
    {
      ADD_FAILURE() << "exception '" << e.what() << "' for\n" << input;
    }
  }
  // The mutations reach both outcomes.
  EXPECT_GT(failed, s_inputs / 10);
  EXPECT_LT(failed, s_inputs);
}

}  // namespace
}  // namespace vorx::parser::btor2::test
