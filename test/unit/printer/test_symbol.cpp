// Quoting of user symbols.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "printer/exception.h"
#include "printer/symbol.h"

namespace vorx::printer {
namespace {

std::string
quoted(const std::string& symbol)
{
  std::stringstream ss;
  write_symbol(ss, symbol);
  return ss.str();
}

TEST(PrinterSymbol, WrittenForms)
{
  // A symbol that already carries its bars is not quoted twice, and the empty symbol becomes a
  // bare pair of bars. Reserved words match whole and by case, so "Let" and "asserts" stay plain.
  // Tabs, line breaks and UTF-8 bytes are allowed, but need bars.
  const std::pair<std::string, std::string> cases[] = {
      {"x", "x"},
      {"a.b", "a.b"},
      {"+oo", "+oo"},
      {"a b", "|a b|"},
      {"|x|", "|x|"},
      {"", "||"},
      {"1x", "|1x|"},
      {"0", "|0|"},
      {"let", "|let|"},
      {"_", "|_|"},
      {"!", "|!|"},
      {"match", "|match|"},
      {"assert", "|assert|"},
      {"check-sat", "|check-sat|"},
      {"declare-datatypes", "|declare-datatypes|"},
      {"Let", "Let"},
      {"asserts", "asserts"},
      {"a\tb\nc\rd", "|a\tb\nc\rd|"},
      {"\xc3\xa9t\xc3\xa9", "|\xc3\xa9t\xc3\xa9|"},
      {"#b01", "|#b01|"},
      {":kw", "|:kw|"},
      {"(x)", "|(x)|"},
      {"\"s\"", "|\"s\"|"},
  };
  for (const auto& [symbol, text] : cases)
  {
    EXPECT_EQ(quoted(symbol), text) << symbol;
  }
}

TEST(PrinterSymbol, InvalidSymbolsThrowAndWriteNothing)
{
  // Bars count only as a pair around the whole symbol; backslash and control characters fail even
  // between them. The NUL case passes its length, 3, because a plain C string would end after "a".
  const std::string cases[] = {
      "a|b",
      "|a|b|",
      "|",
      "a|",
      "a\\b",
      "|a\\b|",
      std::string("a\0b", 3),
      "\x01",
      "a\x1f",
      "\x7f",
      "|\x07|",
  };
  for (const std::string& symbol : cases)
  {
    std::stringstream ss;
    try
    {
      write_symbol(ss, symbol);
      ADD_FAILURE() << "no error for " << symbol;
    }
    catch (const Exception& e)
    {
      // what() is a C string, so a NUL in the symbol ends it there.
      const std::string msg =
          "invalid symbol '" + symbol + "', symbol is not SMT-LIB compliant";
      EXPECT_EQ(std::string(e.what()), msg.substr(0, msg.find('\0')));
    }
    // The whole symbol has to be checked before output starts: for "a|b", not even an opening bar
    // may reach the stream.
    EXPECT_EQ(ss.str(), "");
  }
}

}  // namespace
}  // namespace vorx::printer
