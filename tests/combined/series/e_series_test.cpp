// The series against the tables of IEC 60063, and the range as the list reads it.
#include "combined/series/e_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combined/list/resistor_list.h"

namespace {

using namespace kw::combined;
using Lines = std::vector<std::string>;

// Checks the E series from their digits up to the lines a range puts in the list. SeriesDecade
// gives one decade as three-digit numbers, SeriesValueText writes such a number with a power of
// ten, and SeriesValues takes a series name and two typed ends and returns either lines or a
// failure. The first tests compare with tables written out here, the next with the formula, and
// the later ones cover notation, range ends and bad fields. Written values also go back through
// ReadResistorList, so the two notations can't drift apart.
TEST(ESeries, E24IsTheStandardsTable) {
  const Lines e24 = {"1",   "1.1", "1.2", "1.3", "1.5", "1.6", "1.8", "2",
                     "2.2", "2.4", "2.7", "3",   "3.3", "3.6", "3.9", "4.3",
                     "4.7", "5.1", "5.6", "6.2", "6.8", "7.5", "8.2", "9.1"};
  const SeriesResult one = SeriesValues("E24", "1", "9.1");
  ASSERT_FALSE(one.failure.has_value());
  EXPECT_EQ(one.lines, e24);
  Lines kilo;
  for (const std::string& value : e24) kilo.push_back(value + "k");
  // The end 9.9k lies above 9.1k and below 10k, so the range takes in the whole decade and nothing
  // of the next.
  EXPECT_EQ(SeriesValues("E24", "1k", "9.9k").lines, kilo);
}

// The range stops at 999 because the value after 976 is 1k, which would make a 97th line.
TEST(ESeries, E96IsTheStandardsTable) {
  const Lines e96 = {"100", "102", "105", "107", "110", "113", "115", "118", "121", "124", "127",
                     "130", "133", "137", "140", "143", "147", "150", "154", "158", "162", "165",
                     "169", "174", "178", "182", "187", "191", "196", "200", "205", "210", "215",
                     "221", "226", "232", "237", "243", "249", "255", "261", "267", "274", "280",
                     "287", "294", "301", "309", "316", "324", "332", "340", "348", "357", "365",
                     "374", "383", "392", "402", "412", "422", "432", "442", "453", "464", "475",
                     "487", "499", "511", "523", "536", "549", "562", "576", "590", "604", "619",
                     "634", "649", "665", "681", "698", "715", "732", "750", "768", "787", "806",
                     "825", "845", "866", "887", "909", "931", "953", "976"};
  const SeriesResult result = SeriesValues("E96", "100", "999");
  ASSERT_FALSE(result.failure.has_value());
  EXPECT_EQ(result.lines, e96);
}

// E48 to E192 are 10^(i/n) to three digits, but for E192's 920 (919 by the formula); each
// series below E192 is every other value of the next.
TEST(ESeries, SeriesFollowTheirConstruction) {
  for (const int n : {48, 96, 192}) {
    const auto decade = SeriesDecade("E" + std::to_string(n));
    ASSERT_EQ(decade.size(), static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      // For n = 96 and i = 1, 10^(1/96) is about 1.0243, so 102. Without double(n) the division
      // would be between integers and give 0 for every i.
      const auto rounded = static_cast<int>(std::lround(100 * std::pow(10.0, i / double(n))));
      // Index 185 of E192 gives about 919.5 before rounding down to 919; the table has 920 there.
      const int expected = n == 192 && i == 185 ? 920 : rounded;
      EXPECT_EQ(decade[static_cast<std::size_t>(i)], expected) << "E" << n << " #" << i;
    }
  }
  const char* names[] = {"E3", "E6", "E12", "E24", "E48", "E96", "E192"};
  for (std::size_t s = 0; s + 1 < std::size(names); ++s) {
    // The sizes would still pass, 24 against 48, but not the values: E24 has 120 at index 2, where
    // E48 has 121 at index 4.
    if (s == 3) continue;  // E48 is not a part of E24
    const auto coarse = SeriesDecade(names[s]), fine = SeriesDecade(names[s + 1]);
    // Stops the test before fine[2 * i] could run past the end.
    ASSERT_EQ(fine.size(), 2 * coarse.size()) << names[s];
    for (std::size_t i = 0; i < coarse.size(); ++i) {
      EXPECT_EQ(coarse[i], fine[2 * i]) << names[s] << " #" << i;
    }
  }
  // An unknown name gives an empty decade, not an error.
  EXPECT_TRUE(SeriesDecade("E7").empty());
}

// The value is digits times ten to the exponent, in ohms: 102 and 1 are 1020, written "1.02k".
struct TextCase {
  uint16_t digits;
  int exponent;
  const char* text;
  double ohms;
};

// Written as the list writes it, and read back by the list unchanged, with its value.
TEST(ESeries, ValuesAreWrittenInTheListsNotation) {
  // The rows stand on both sides of each change of unit: plain below 1000, k up to 976k, M from
  // there on. M is the largest unit, so 988 and 12 become "988000000M".
  const TextCase cases[] = {
      {100, -5, "0.001", 0.001}, {988, -5, "0.00988", 0.00988},
      {470, -3, "0.47", 0.47},   {102, -2, "1.02", 1.02},
      {100, -1, "10", 10},       {470, 0, "470", 470},
      {100, 1, "1k", 1000},      {470, 1, "4.7k", 4700},
      {102, 1, "1.02k", 1020},   {976, 3, "976k", 976000},
      {100, 4, "1M", 1e6},       {220, 4, "2.2M", 2.2e6},
      {100, 6, "100M", 1e8},     {988, 12, "988000000M", 9.88e14},
  };
  for (const TextCase& c : cases) {
    const std::string text = SeriesValueText(c.digits, c.exponent);
    EXPECT_EQ(text, c.text);
    const ListResult read = ReadResistorList({text});
    // An ASSERT, since entries.front() below needs the list to have been read.
    ASSERT_FALSE(read.failure.has_value()) << text;
    EXPECT_EQ(read.lines, Lines{text});
    EXPECT_EQ(read.entries.front().value, c.ohms) << text;
  }
}

struct RangeCase {
  const char* name;
  const char* series;
  const char* from;
  const char* to;
  Lines lines;
};

TEST(ESeries, RangesIncludeBothEnds) {
  const RangeCase cases[] = {
      {"across decades", "E12", "8.2k", "12k", {"8.2k", "10k", "12k"}},
      {"ends between values", "E6", "2k", "5k", {"2.2k", "3.3k", "4.7k"}},
      {"full-width and omega", "E3", "１００Ω", "1 kΩ", {"100", "220", "470", "1k"}},
      {"one value", "E24", "4700", "4.7k", {"4.7k"}},
      {"none between", "E3", "5", "6", {}},
      {"below one ohm", "E6", "0.1", "0.33", {"0.1", "0.15", "0.22", "0.33"}},
      {"kilo to mega", "E3", "470k", "2.2M", {"470k", "1M", "2.2M"}},
      {"from below the least", "E3", "0.0001", "0.003", {"0.001", "0.0022"}},
  };
  for (const RangeCase& c : cases) {
    const SeriesResult result = SeriesValues(c.series, c.from, c.to);
    EXPECT_FALSE(result.failure.has_value()) << c.name;
    EXPECT_EQ(result.lines, c.lines) << c.name;
  }
  // From 0.001 up to 988000000M there are 18 decades, so 192 × 18 = 3456 lines.
  EXPECT_EQ(SeriesValues("E192", "0.001", "999999999M").lines.size(), 192u * 18);
}

struct FailureCase {
  const char* series;
  const char* from;
  const char* to;
  const char* field;
  const char* message;
};

// The field tells the caller which input to blame. Ends in the wrong order are charged to "to",
// and equal ends pass, as the 4700 to 4.7k range above shows.
TEST(ESeries, BadFieldsAreNamed) {
  const FailureCase cases[] = {
      {"E5", "1", "10", "series", "E系列はE3, E6, E12, E24, E48, E96, E192から選んでください"},
      {"E12", "abc", "10", "from", "開始値が正しくないようです\r\n\nabc"},
      {"E12", "", "10", "from", "開始値を入力してください"},
      {"E12", "1", "0", "to", "終了値は0より大きい値にしてください"},
      {"E12", "1", "1k,2k", "to", "終了値は1つだけ入力してください\r\n\n1k,2k"},
      {"E12", "10k", "1k", "to", "終了値は開始値以上にしてください"},
  };
  for (const FailureCase& c : cases) {
    const SeriesResult result = SeriesValues(c.series, c.from, c.to);
    ASSERT_TRUE(result.failure.has_value()) << c.from << " " << c.to;
    EXPECT_EQ(result.failure->field, c.field);
    EXPECT_EQ(result.failure->message, c.message);
    EXPECT_TRUE(result.lines.empty());
  }
}

}  // namespace
