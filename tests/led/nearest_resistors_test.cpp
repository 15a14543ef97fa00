// The list's resistors nearest an exact value, found by halving, against every single resistor
// and every pair written out.
#include "led/nearest_resistors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "combined/table/combination_forms.h"
#include "platform/compare_text.h"
#include "tests/support/resistor_entries.h"

namespace kw::led {
namespace {

using combined::ResistorEntry;

// One resistor or one pair of them, with what is needed to rank it: the value, then the number of
// parts, then the text.
struct Candidate {
  double ohms;
  std::string text;
  int parts;
};

// Writes out every single resistor and every pair in series and in parallel, n + n * (n + 1)
// candidates for n entries: 48 for 6, 960 for 30. The square growth is why the random lists stay
// short.
std::vector<Candidate> EveryCandidate(const std::vector<ResistorEntry>& entries) {
  std::vector<Candidate> all;
  const auto kinds = combined::KindsOf(2);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    all.push_back({entries[i].value, entries[i].text, 1});
    // Starts at i, not i + 1, so that a value can be paired with itself, as in "50 S 50". Each
    // pair appears once, with the earlier entry first in its text.
    for (std::size_t j = i; j < entries.size(); ++j) {
      // The value function takes four places; a pair fills the first two.
      const std::array<double, 4> values{entries[i].value, entries[j].value, 0, 0};
      all.push_back(
          {combined::KindValue(kinds[0], values), entries[i].text + " S " + entries[j].text, 2});
      all.push_back(
          {combined::KindValue(kinds[1], values), entries[i].text + " P " + entries[j].text, 2});
    }
  }
  return all;
}

// Of equal values, fewer resistors, then the text that comes first.
bool Preferred(const Candidate& a, const Candidate& b) {
  if (a.parts != b.parts) return a.parts < b.parts;
  return CompareText(a.text, b.text) < 0;
}

// Looks at every candidate once and keeps the best on each side. The pointers refer to elements of
// the list built here, which must not change while they are in use.
NearestResistors BruteForce(const std::vector<ResistorEntry>& entries, double exact) {
  const Candidate* above = nullptr;
  const Candidate* below = nullptr;
  const std::vector<Candidate> all = EveryCandidate(entries);
  for (const Candidate& c : all) {
    // A value within a billionth of the exact one counts as equal and goes to the side above, even
    // if it is slightly smaller. For 100 the margin is 1e-7, so 99.99999995 is a candidate for
    // above, not below.
    const bool equal = std::fabs(static_cast<long double>(c.ohms) - exact) <= 1e-9L * exact;
    if (c.ohms >= exact || equal) {
      if (!above || c.ohms < above->ohms || (c.ohms == above->ohms && Preferred(c, *above)))
        above = &c;
    } else if (!below || c.ohms > below->ohms || (c.ohms == below->ohms && Preferred(c, *below))) {
      below = &c;
    }
  }
  NearestResistors nearest;
  if (above) nearest.above = Resistor{above->ohms, above->text};
  if (below) nearest.below = Resistor{below->ohms, below->text};
  return nearest;
}

void ExpectSame(const std::optional<Resistor>& found, const std::optional<Resistor>& expected,
                const char* side) {
  // Leaves this helper alone when one side is missing, so the caller still compares the other one.
  // Two missing values agree.
  ASSERT_EQ(found.has_value(), expected.has_value()) << side;
  if (!found) return;
  // Compared bit for bit, without a tolerance: both ways must calculate a connection's value
  // identically.
  EXPECT_EQ(found->ohms, expected->ohms) << side;
  EXPECT_EQ(found->text, expected->text) << side;
}

void ExpectAsBruteForce(const std::vector<ResistorEntry>& entries, double exact) {
  SCOPED_TRACE(testing::Message() << "exact " << exact << ", " << entries.size() << " values");
  const NearestResistors found = NearestInList(entries, exact);
  const NearestResistors expected = BruteForce(entries, exact);
  ExpectSame(found.above, expected.above, "above");
  ExpectSame(found.below, expected.below, "below");
}

// Whole-ohm lists make many connections of equal value; wide lists reach the far ends, where a
// pair's value hardly moves with its larger resistor.
std::vector<ResistorEntry> RandomList(std::mt19937& random, bool wholeOhms) {
  const int size = std::uniform_int_distribution<int>(1, 30)(random);
  std::vector<std::string> lines;
  for (int i = 0; i < size; ++i) {
    if (wholeOhms) {
      lines.push_back(std::to_string(std::uniform_int_distribution<int>(1, 60)(random)));
    } else {
      // Drawing the exponent spreads the values evenly over the decades from 0.1 Ω to 10 MΩ;
      // drawing the ohms directly would leave hardly any small ones.
      const double ohms = std::pow(10.0, std::uniform_real_distribution<double>(-1, 7)(random));
      lines.push_back(test::ValueText(random, ohms));
    }
  }
  return test::Entries(lines);
}

// Exact values anywhere, on a connection's value, and just either side of the margin within
// which a value counts as equal.
std::vector<double> Targets(std::mt19937& random, const std::vector<ResistorEntry>& entries) {
  const std::vector<Candidate> all = EveryCandidate(entries);
  const double on = all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(random)].ohms;
  // The offsets lie on both sides of the margin of 1e-9: 5e-10 is within it and 2e-9 outside. At
  // on * (1 + 5e-10) the connection still counts as above, at on * (1 + 2e-9) it falls to below.
  return {std::pow(10.0, std::uniform_real_distribution<double>(-2, 8)(random)),
          on,
          on * (1 + 5e-10),
          on * (1 - 5e-10),
          on * (1 + 2e-9),
          on * (1 - 2e-9)};
}

TEST(NearestInList, AgreesWithEverySingleAndPairWrittenOut) {
  // The fixed seed repeats the same lists on each run, so a failure can be reproduced.
  std::mt19937 random(34);
  for (int round = 0; round < 400; ++round) {
    const std::vector<ResistorEntry> entries = RandomList(random, round % 2 == 0);
    for (const double exact : Targets(random, entries)) ExpectAsBruteForce(entries, exact);
    // Ends after the first round with a failure, whose traces name the exact value and the list's
    // size, instead of burying it under hundreds more.
    if (HasFailure()) return;
  }
}

TEST(NearestInList, PrefersOneResistorThenTheFirstText) {
  const std::vector<ResistorEntry> entries = test::Entries({"10", "20", "30", "50", "100", "200"});
  // 100 is also 200 P 200 and 50 S 50; 40 is 10 S 30 and 20 S 20.
  const NearestResistors hundred = NearestInList(entries, 100);
  // Both sides must exist before they are read, as an empty optional must not be dereferenced.
  ASSERT_TRUE(hundred.above && hundred.below);
  EXPECT_EQ(hundred.above->text, "100");
  const NearestResistors forty = NearestInList(entries, 40);
  ASSERT_TRUE(forty.above);
  // Both connections have two parts, so the text decides: "10 S 30" comes before "20 S 20".
  EXPECT_EQ(forty.above->text, "10 S 30");
}

}  // namespace
}  // namespace kw::led
