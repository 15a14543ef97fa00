// Text helpers: the half-width mapping, byte lengths, the comparison order, lookups, formats.
#include <gtest/gtest.h>

#include <string>

#include "platform/compare_text.h"
#include "platform/cp932_text.h"
#include "platform/format.h"
#include "platform/name_value_list.h"
#include "platform/runtime_fault.h"

namespace {

TEST(HalfWidth, MapsFullWidthFormsKatakanaAndTheIdeographicSigns) {
  const std::pair<const char*, const char*> cases[] = {
      {"１０ｋΩ", "10kΩ"},
      {"4.7　kΩ", "4.7 kΩ"},
      {"10k，22k", "10k,22k"},
      {"10k、22k", "10k､22k"},
      {"ＡＢｃ－＋", "ABc-+"},
      {"カタカナ", "ｶﾀｶﾅ"},
      {"ガパヴ", "ｶﾞﾊﾟｳﾞ"},
      {"「ー」。・", "｢ｰ｣｡･"},
      {"！～", "!~"},                    // the first and the last full-width ASCII form
      {"｟", "｟"},                      // just beyond them: kept
      {"ひらがな漢字", "ひらがな漢字"},  // no half-width forms: kept
      {"\xff\xfe", "\xff\xfe"},          // bytes that are not UTF-8 pass unchanged
  };
  for (const auto& [full, half] : cases) {
    SCOPED_TRACE(full);
    EXPECT_EQ(kw::HalfWidth(full), half);
  }
  std::string longLine;
  for (int i = 0; i < 2000; ++i) longLine += "９";
  EXPECT_EQ(kw::HalfWidth(longLine), std::string(2000, '9'));
}

TEST(Cp932Length, CountsDoubleByteCharactersTwice) {
  EXPECT_EQ(kw::Cp932Length(""), 0u);
  EXPECT_EQ(kw::Cp932Length("1k S 2k"), 7u);
  EXPECT_EQ(kw::Cp932Length("：Ω"), 4u);
  EXPECT_EQ(kw::Cp932Length("ｶﾞ"), 2u);
  EXPECT_EQ(kw::Cp932Length("金B"), 3u);
  // The half-width katakana, one byte each, run from U+FF61 to U+FF9F.
  EXPECT_EQ(kw::Cp932Length("｡ﾟ"), 2u);
  EXPECT_EQ(kw::Cp932Length("｠ﾠ"), 4u);
}

// Neighbours are compared in both directions, so a comparison that returned the same sign for
// either order would fail. "B" between "a" and "z" shows that letters sort without regard to case.
TEST(CompareText, OrdersControlSpaceSignsDigitsLettersThenTheRest) {
  const char* ascending[] = {"\t", " ", "!", "(", "*",  ".",  "=", "0",
                             "9",  "a", "B", "z", "漢", "：", "ｶ"};
  for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
    SCOPED_TRACE(std::string(ascending[i]) + " < " + ascending[i + 1]);
    EXPECT_LT(kw::CompareText(ascending[i], ascending[i + 1]), 0);
    EXPECT_GT(kw::CompareText(ascending[i + 1], ascending[i]), 0);
  }
}

// In "10.0 " against "10.00" the blank meets a "0" and sorts first. "a-c" is compared as "ac" with
// "ab", hence greater; a hyphen counted in place would sort before "b" and reverse that. It
// decides only when the rest is equal, as in "co-op" and "coop".
TEST(CompareText, FoldsCaseAndWeighsHyphensOnlyBetweenOtherwiseEqualTexts) {
  EXPECT_EQ(kw::CompareText("1K", "1k"), 0);
  EXPECT_TRUE(kw::SameText("Red", "RED"));
  EXPECT_LT(kw::CompareText("1000", "1k"), 0);
  EXPECT_LT(kw::CompareText("10.0 ", "10.00"), 0);
  EXPECT_LT(kw::CompareText("ab", "abc"), 0);
  EXPECT_GT(kw::CompareText("a-c", "ab"), 0);  // the hyphen does not count first
  EXPECT_NE(kw::CompareText("co-op", "coop"), 0);
  EXPECT_EQ(kw::CompareText("co-op", "coop"), -kw::CompareText("coop", "co-op"));
}

// Whether every text that begins with a start sorts after a text: where it does, the start
// followed by anything ASCII sorts after it (the low control and space characters, the word
// signs and the letters included); where it does not, here the start alone does not.
TEST(CompareText, StartSortsAfterATextWhereEveryContinuationDoes) {
  struct Case {
    const char* start;
    const char* text;
    bool after;
  };
  const Case cases[] = {
      {"10", "1 S 499 S 1000", true},  // a digit after a space
      {"1", "1 S 499 S 1000", false},  // the start ends first
      {"1", "10 S 5", false},
      {"2", "10 S 5", true},
      {"1.5", "1 S 5", true},  // a sign after a space
      {"1", "1.5 S 5", false},
      {"1-0", "1 S 5", true},      // the hyphen does not count first
      {"1e-0", "1e0 S 5", false},  // equal but for the hyphen
      {"1K", "1k S 5", false},     // case folded
      {"1k", "10 S 5", true},      // a letter after a digit
      {"+3", "04 S 5", false},     // a sign before a digit
      {"04", "+3 S 5", true},
      {"12", "1-", true},  // the text ends first, its hyphen passed over
      {"1", "1-", false},
      {"1'", "1-", false},    // only the word signs decide
      {"１", "9 S 5", true},  // a full-width digit after the letters
      {"", "1", false},
      {"-", "1", false},
      {"1", "", true},
  };
  const char* const continuations[] = {"", "\x01", " ", " S 1", "*", "-", "'", "0", "z"};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " against " + c.text);
    EXPECT_EQ(kw::StartSortsAfter(c.start, c.text), c.after);
    if (!c.after) {
      EXPECT_LE(kw::CompareText(c.start, c.text), 0);
      continue;
    }
    for (const char* rest : continuations) {
      EXPECT_GT(kw::CompareText(std::string(c.start) + rest, c.text), 0) << "rest " << rest;
    }
  }
}

TEST(TextHelpers, ReplaceAndContain) {
  EXPECT_EQ(kw::ReplaceAll("aKbKK", "K", "k"), "akbkk");
  EXPECT_EQ(kw::ReplaceAll("aaa", "aa", "b"), "ba");  // left to right, no overlaps
  EXPECT_EQ(kw::ReplaceAllIgnoreCase("1kM2Km", "m", ""), "1k2K");
  EXPECT_EQ(kw::ReplaceAll("10Ω", "Ω", ""), "10");
  EXPECT_FALSE(kw::ContainsStr("1K", "k"));
}

// "Red" finds "red=2" before "RED=9", and the name ends at the first "=", so "x" gives "a=b". A
// line without "=" and a missing name both give an empty text, so a caller cannot tell them apart.
TEST(NameValueList, FirstLineWhoseNameMatchesIgnoringCase) {
  const kw::NameValueList list({"red=2", "RED=9", "gold", "金B=3394815", "x=a=b"});
  EXPECT_EQ(list.Value("Red"), "2");
  EXPECT_EQ(list.Value("金B"), "3394815");
  EXPECT_EQ(list.Value("x"), "a=b");
  EXPECT_EQ(list.Value("gold"), "");
  EXPECT_EQ(list.Value("blue"), "");
}

// Each "*" takes the next argument as a width or precision, ahead of the value it applies to: 15,
// 2, then 1.5. A plain %f shows two decimals, 0.5 without decimals rounds up to 1, and %u shows -1
// as its low 32 bits.
TEST(Format, FillsTheConversionsThePagesUse) {
  EXPECT_EQ(
      kw::Format("%*.*f%s：%s S %s%s", {int64_t{15}, int64_t{2}, 1.5L, std::string(),
                                        std::string("1"), std::string("2"), std::string("*")}),
      "           1.50：1 S 2*");
  EXPECT_EQ(kw::Format("%s(%.*f-%.*f)", {std::string("  "), int64_t{1}, 47.5L, int64_t{0}, 210.0L}),
            "  (47.5-210)");
  EXPECT_EQ(kw::Format("%f|%.0f|%u|%5s|%%", {2.0L, 0.5L, int64_t{-1}, std::string("ab")}),
            "2.00|1|4294967295|   ab|%");
  EXPECT_EQ(kw::Format("%4s|", {std::string("Ω")}), "  Ω|");  // widths count code page bytes
  // Too few arguments and an argument of the wrong type both raise a RuntimeFault, so no
  // half-filled text is returned.
  EXPECT_THROW(kw::Format("%s %s", {std::string("one")}), kw::RuntimeFault);
  EXPECT_THROW(kw::Format("%f", {std::string("text")}), kw::RuntimeFault);
}

}  // namespace
