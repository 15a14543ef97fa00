// The box of a bad line quotes the line whole up to the length of the half-width mapping's
// buffer (1023 bytes); a longer line is cut with "…", while the list keeps it whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combined/list/resistor_list.h"

namespace {

using kw::combined::ListError;
using kw::combined::ReadResistorList;

std::string Repeated(const std::string& piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

struct LongLine {
  const char* name;
  std::string line;
  std::string quoted;
};

TEST(ReadResistorList, BadValueBoxQuotesALongLineCut) {
  const std::string ascii = Repeated("x", 1023);
  const std::string kanji = Repeated("抵", 511);  // two bytes each in code page 932
  const LongLine cases[] = {
      {"fits the buffer", ascii, ascii},
      {"one byte beyond", ascii + "y", ascii.substr(0, 1021) + "…"},
      {"double-byte characters fit", kanji + "x", kanji + "x"},
      {"double-byte characters never split", kanji + "xy", Repeated("抵", 510) + "…"},
      {"a megabyte", Repeated("1x", 500000), Repeated("1x", 510) + "1…"},
  };
  for (const LongLine& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = ReadResistorList({"10", c.line, "22"});
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->error, ListError::BadValue);
    EXPECT_EQ(result.failure->message, "抵抗値が正しくないようです\r\n\n" + c.quoted);
    EXPECT_EQ(result.failure->line, c.line);
    EXPECT_EQ(result.lines, (std::vector<std::string>{"10", c.line, "22"}));
    EXPECT_EQ(result.failure->lineIndex, 1u);
  }
}

// The bad line is found among the lines the list shows afterwards, split and without repeats,
// not among the lines as typed.
TEST(ReadResistorList, BadValueSaysWhereTheListShowsIt) {
  const auto result = ReadResistorList({"10", "10", "22, 4.7k", "", "abc", "33"});
  ASSERT_TRUE(result.failure);
  ASSERT_LT(result.failure->lineIndex, result.lines.size());
  EXPECT_EQ(result.lines[result.failure->lineIndex], "abc");
  EXPECT_EQ(result.failure->lineIndex, 3u);
}

}  // namespace
