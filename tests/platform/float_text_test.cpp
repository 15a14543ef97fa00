// Decimal conversions: 18-digit expansion, then the cut with halves away from zero.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/float_text.h"
#include "platform/runtime_fault.h"

namespace {

struct FormatCase {
  int width;
  int decimals;
  long double value;
  const char* text;
};

TEST(FormatFloat, CutsTheEighteenDigitExpansionWithHalvesAwayFromZero) {
  const FormatCase cases[] = {
      {5, 1, 2.25L, "  2.3"},  // exact tie goes away from zero
      {0, 0, 2.5L, "3"},       // not to even
      {0, 0, -2.5L, "-3"},
      {0, 2, 0.125L, "0.13"},
      {0, 1, 0.15, "0.1"},  // the double lies below the tie
      {0, 1, 0.45, "0.5"},  // the double lies above the tie
      {0, 2, 1.005, "1.00"},
      {0, 2, -2.675, "-2.67"},
      {0, 2, 0.3049999999999999999L, "0.31"},  // its 18 digits already read 0.305
      {0, 1, 9.96L, "10.0"},                   // carry into a new digit
      {0, 1, -0.04L, "0.0"},                   // no sign on a zero result
      {0, 2, -0.0L, "0.00"},
      {21, 5, 1000.0L, "           1000.00000"},
      {15, 2, 1.5L, "           1.50"},
      {14, 1, 15.55L, "          15.6"},
      {12, 0, 149.5L, "         150"},
      {3, 2, 1234.5L, "1234.50"},  // widths never cut
      {0, 3, 1e20L, "100000000000000000000.000"},
      {0, 2, 0.004999L, "0.00"},
      {0, 2, 0.005L, "0.01"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(kw::FormatFloat(c.width, c.decimals, c.value), c.text);
  }
}

TEST(FloatToStr, FifteenDigitsFixedOrExponentForm) {
  const std::pair<long double, const char*> cases[] = {
      {0.0L, "0"},
      {-0.0L, "0"},
      {1e15L, "1E15"},
      {999999999999999.0L, "999999999999999"},
      {999999999999999.5L, "1E15"},  // rounding carries it out of the fixed range
      {0.0001L, "0.0001"},
      {0.00001L, "1E-5"},
      {1.5e-5L, "1.5E-5"},
      {0.00015L, "0.00015"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0L / 3.0L, "0.666666666666667"},
      {-123.456L, "-123.456"},
      {123456789012345678.0L, "1.23456789012346E17"},
      {9.9L, "9.9"},
      {1e-300L, "1E-300"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(kw::FloatToStr(value), text);
  }
}

TEST(StrToFloat, AcceptsTheRunTimeGrammar) {
  const std::pair<const char*, long double> cases[] = {
      {" 1e3 ", 1000.0L},
      {"+.5", 0.5L},
      {"1.", 1.0L},
      {"-2.5E-1", -0.25L},
      {"1e+3", 1000.0L},
      {"007", 7.0L},
      {"1e-5000", 0.0L},
      {"0.1", 0.1L},
      // fraction digits and exponent together, rounded once to the 64-bit significand
      {"123.456e-2", 1.23456L},
      {"0.000001e6", 1.0L},
      {"-.0625E+2", -6.25L},
      {"3.14159265358979323846264338327950288", 3.14159265358979323846264338327950288L},
      {"1.18973149535723176502e+4932", 1.18973149535723176502e+4932L},
      {"3.6451995318824746025e-4951", 3.6451995318824746025e-4951L},  // smallest subnormal
      {"0.0e99999999999999999999", 0.0L},
      {"1e-99999999999999999999", 0.0L},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(kw::StrToFloat(text), value);
  }
}

// Switches the numeric locale to one whose decimal separator is a comma, if the machine has
// one, and back.
class DecimalCommaLocale {
 public:
  DecimalCommaLocale() : before_(std::setlocale(LC_NUMERIC, nullptr)) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "German_Germany.1252"}) {
      if (std::setlocale(LC_NUMERIC, name) != nullptr) return;
    }
  }
  ~DecimalCommaLocale() { std::setlocale(LC_NUMERIC, before_.c_str()); }
  DecimalCommaLocale(const DecimalCommaLocale&) = delete;
  DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

  static bool Active() { return std::string(std::localeconv()->decimal_point) == ","; }

 private:
  std::string before_;
};

// The program runs in the user's locale; its numbers are written with "." all the same.
TEST(StrToFloat, ReadsThePointInALocaleWithADecimalComma) {
  const DecimalCommaLocale locale;
  if (!DecimalCommaLocale::Active()) GTEST_SKIP() << "no locale with a decimal comma installed";
  EXPECT_EQ(kw::StrToFloat("12.5e-1"), 1.25L);
  EXPECT_EQ(kw::StrToFloat("-0.375"), -0.375L);
  EXPECT_EQ(kw::StrToFloat("2.5"), 2.5L);
  EXPECT_THROW(kw::StrToFloat("1,5"), kw::RuntimeFault);
}

TEST(StrToFloat, RejectsEverythingElseWithTheRunTimeMessage) {
  for (const char* text : {"", " ", "1,5", "1e", ".", "1..2", "1 2", "0x10", "inf", "nan", "\t1",
                           "1e5000", "1e99999999999999999999", "--1", "1k", "１"}) {
    SCOPED_TRACE(text);
    try {
      kw::StrToFloat(text);
      ADD_FAILURE() << "accepted";
    } catch (const kw::RuntimeFault& fault) {
      EXPECT_EQ(fault.what(), "'" + std::string(text) + "' は浮動小数点数ではありません");
    }
  }
}

}  // namespace
