/*
 * Turns a series name and two limit texts into the ascending value texts that lie between them.
 * SeriesValues finds the three-digit decade by name, reads both limits, then steps through the
 * powers of ten, writing each value with SeriesValueText and reading it back to compare it. Each
 * decade table has to stay ascending, because the loop ends at the first value above the upper
 * limit. The functions share only constant tables, and bad input comes back as a failure naming
 * its field.
 */
#include "combined/series/e_series.h"

#include <array>

#include "combined/list/one_value.h"

namespace kw::combined {

namespace {

// E24 and the series below it keep the historical values (2.7, 3.3, 3.9, 4.7, 5.6, 6.8,
// 8.2), which are not the rounded powers of ten that E48 to E192 hold.
constexpr std::array<uint16_t, 3> kE3 = {100, 220, 470};
constexpr std::array<uint16_t, 6> kE6 = {100, 150, 220, 330, 470, 680};
constexpr std::array<uint16_t, 12> kE12 = {100, 120, 150, 180, 220, 270,
                                           330, 390, 470, 560, 680, 820};
// Every second value here gives E12, every second one of those E6, and again E3, so a change to
// one table has to be carried through to the others.
constexpr std::array<uint16_t, 24> kE24 = {100, 110, 120, 130, 150, 160, 180, 200,
                                           220, 240, 270, 300, 330, 360, 390, 430,
                                           470, 510, 560, 620, 680, 750, 820, 910};
constexpr std::array<uint16_t, 48> kE48 = {
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
    215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
    464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
// Every second value gives E48, and this table is in turn every second value of E192.
constexpr std::array<uint16_t, 96> kE96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
// 920, not the 919 that rounding gives, as the standard has it.
constexpr std::array<uint16_t, 192> kE192 = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

struct NamedSeries {
  std::string_view name;
  std::span<const uint16_t> decade;
};

constexpr NamedSeries kSeries[] = {{"E3", kE3},   {"E6", kE6},   {"E12", kE12},  {"E24", kE24},
                                   {"E48", kE48}, {"E96", kE96}, {"E192", kE192}};

// The digits with the point moved `shift` places to the right, without trailing zeros after
// the point.
std::string ShiftedDigits(uint16_t digits, int shift) {
  std::string text = std::to_string(digits);
  // Whole numbers leave here, before zeros are trimmed, so 470 with shift 0 stays "470" and does
  // not become "47".
  if (shift >= 0) return text + std::string(static_cast<std::size_t>(shift), '0');
  const int point = static_cast<int>(text.size()) + shift;
  if (point <= 0) {
    // The point falls before the first digit: 100 with shift -5 gives point -2, so "0." and two
    // zeros make "0.00100", trimmed below to "0.001".
    text = "0." + std::string(static_cast<std::size_t>(-point), '0') + text;
  } else {
    text.insert(static_cast<std::size_t>(point), ".");
  }
  // The text has a point by now, so trimming cannot reach past it into the whole part: 100 with
  // shift -2 goes from "1.00" to "1." and, with the bare point dropped, to "1".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

SeriesFailure Failure(const char* field, std::string message) {
  return {field, std::move(message)};
}

}  // namespace

// The name has to match exactly, capital letter included. The span views a constant table, so it
// stays valid after the call; an empty span means that the name is unknown.
std::span<const uint16_t> SeriesDecade(std::string_view name) {
  for (const NamedSeries& series : kSeries) {
    if (series.name == name) return series.decade;
  }
  return {};
}

std::string SeriesValueText(uint16_t digits, int exponent) {
  // The value is digits × 10^exponent, and digits has three places.
  const int magnitude = exponent + 2;
  // The unit follows from the power of ten of the first digit. 470 with exponent 1 has magnitude 3
  // and becomes "4.7k"; 100 with exponent 4 has magnitude 6 and becomes "1M".
  if (magnitude >= 6) return ShiftedDigits(digits, exponent - 6) + "M";
  if (magnitude >= 3) return ShiftedDigits(digits, exponent - 3) + "k";
  return ShiftedDigits(digits, exponent);
}

SeriesResult SeriesValues(std::string_view name, std::string_view from, std::string_view to) {
  SeriesResult result;
  const std::span<const uint16_t> decade = SeriesDecade(name);
  if (decade.empty()) {
    result.failure = Failure("series", "E系列はE3, E6, E12, E24, E48, E96, E192から選んでください");
    return result;
  }
  const OneValue low = ReadOneValue(from);
  if (low.problem != ValueProblem::None) {
    result.failure = Failure("from", OneValueMessage("開始値", low));
    return result;
  }
  const OneValue high = ReadOneValue(to);
  if (high.problem != ValueProblem::None) {
    result.failure = Failure("to", OneValueMessage("終了値", high));
    return result;
  }
  // Equal limits pass, so a range may ask for one single value.
  if (high.value < low.value) {
    result.failure = Failure("to", "終了値は開始値以上にしてください");
    return result;
  }
  // Each value is compared as the list will read its text.
  for (int exponent = kLeastSeriesExponent; exponent <= kGreatestSeriesExponent; ++exponent) {
    for (const uint16_t digits : decade) {
      std::string text = SeriesValueText(digits, exponent);
      const double value = ReadOneValue(text).value;
      // Values ascend across decades too, as 988 of one lies below 1000 of the next, so the first
      // value above the limit ends both loops. For E3 from 1k to 5k, exponent 1 yields "1k",
      // "2.2k" and "4.7k", then exponent 2 starts at 10k and returns.
      if (value > high.value) return result;
      if (value >= low.value) result.lines.push_back(std::move(text));
    }
  }
  // Reached when no value of the series exceeds the upper limit. Here as above, the lines may be
  // empty without a failure, which callers have to check for themselves.
  return result;
}

}  // namespace kw::combined
