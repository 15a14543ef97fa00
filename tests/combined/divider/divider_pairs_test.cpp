// The divider search must give what looking at every pair of legs gives: the same rows in the
// same order, over random lists, both kinds, with and without bounds on R1 + R2, every side,
// one or two resistors a leg and any count; and each row's texts must give its values, its
// current, powers and output range.
#include "combined/divider/divider_pairs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "combined/list/resistor_list.h"
#include "combined/table/combination_forms.h"
#include "combined/table/deviation.h"
#include "combined/table/row_text.h"
#include "platform/compare_text.h"
#include "tests/support/resistor_entries.h"
#include "tests/support/same_bits.h"
#ifndef _WIN32
#include "tests/support/address_space_limit.h"
#endif

namespace {

using namespace kw::combined;
using kw::TableCancelled;
using kw::TableProgress;
using kw::test::SameBits;

struct Leg {
  std::string text;
  double value;
  int parts;
};

// Every leg: each resistor alone and, with two a leg, every two in series and in parallel.
std::vector<Leg> AllLegs(const std::vector<ResistorEntry>& entries, int legParts) {
  std::vector<Leg> legs;
  legs.reserve(entries.size());
  for (const ResistorEntry& entry : entries) legs.push_back({entry.text, entry.value, 1});
  if (legParts < 2) return legs;
  for (uint32_t i = 0; i < entries.size(); ++i) {
    for (uint32_t j = i; j < entries.size(); ++j) {
      const std::array<double, 4> values{entries[i].value, entries[j].value, 0, 0};
      const uint32_t indices[] = {i, j};
      for (const Kind& kind : KindsOf(2)) {
        std::string text;
        AppendConnection(text, kind, indices, entries);
        legs.push_back({text, KindValue(kind, values), 2});
      }
    }
  }
  return legs;
}

double OutputOf(const DividerSettings& settings, long double r1, long double r2) {
  const long double supply = settings.supply;
  if (settings.kind == DividerKind::Divider) return static_cast<double>(supply * r2 / (r1 + r2));
  return static_cast<double>(supply * (1.0L + r1 / r2));
}

bool OnSide(const DividerSettings& settings, double vout) {
  switch (settings.side) {
    case DividerSide::Nearest:
      return true;
    case DividerSide::AtOrBelow:
      return vout <= settings.vout;
    case DividerSide::AtOrAbove:
      return vout >= settings.vout;
  }
  return false;
}

// The row of two legs, with what it draws and the output's range: the legs at the ends of
// the tolerance both ways.
DividerRow RowOf(const DividerSettings& settings, double tolerance, const Leg& r1, const Leg& r2) {
  const double total = static_cast<double>(static_cast<long double>(r1.value) + r2.value);
  const double vout = OutputOf(settings, r1.value, r2.value);
  const long double across = settings.kind == DividerKind::Divider ? settings.supply : vout;
  const long double amperes = across / (static_cast<long double>(r1.value) + r2.value);
  const auto low = static_cast<long double>(static_cast<double>(1.0L - tolerance));
  const auto high = static_cast<long double>(static_cast<double>(1.0L + tolerance));
  const double one = OutputOf(settings, r1.value * high, r2.value * low);
  const double other = OutputOf(settings, r1.value * low, r2.value * high);
  return {r1.text,
          r2.text,
          r1.value,
          r2.value,
          vout,
          total,
          DeviationPercent(vout, settings.vout),
          static_cast<double>(amperes * 1000),
          static_cast<double>(amperes * amperes * r1.value * 1000),
          static_cast<double>(amperes * amperes * r2.value * 1000),
          std::min(one, other),
          std::max(one, other)};
}

// The rows of each total, every pair of legs looked at and sorted.
DividerRowsByTotal BruteForce(const std::vector<ResistorEntry>& entries,
                              const DividerSettings& settings, double tolerance, int count) {
  const std::vector<Leg> legs = AllLegs(entries, settings.legParts);
  DividerRowsByTotal rows;
  for (const Leg& r1 : legs) {
    for (const Leg& r2 : legs) {
      const double total = static_cast<double>(static_cast<long double>(r1.value) + r2.value);
      if (settings.totalMin && total < *settings.totalMin) continue;
      if (settings.totalMax && total > *settings.totalMax) continue;
      if (!OnSide(settings, OutputOf(settings, r1.value, r2.value))) continue;
      rows[static_cast<std::size_t>(r1.parts + r2.parts - 2)].push_back(
          RowOf(settings, tolerance, r1, r2));
    }
  }
  for (std::vector<DividerRow>& sized : rows) {
    std::sort(sized.begin(), sized.end(), [&](const DividerRow& a, const DividerRow& b) {
      const long double da = RowDistance(a.vout, settings.vout);
      const long double db = RowDistance(b.vout, settings.vout);
      if (da != db) return da < db;
      if (a.total != b.total) return a.total < b.total;
      if (const int r1 = kw::CompareText(a.r1, b.r1)) return r1 < 0;
      return kw::CompareText(a.r2, b.r2) < 0;
    });
    if (sized.size() > static_cast<std::size_t>(count))
      sized.resize(static_cast<std::size_t>(count));
  }
  return rows;
}

// A leg's value from its text: the resistors' values joined as the tables join two.
double ValueOfText(const std::string& text, const std::map<std::string, double>& values) {
  for (const Kind& kind : KindsOf(2)) {
    const std::string joint = kind.form == kTwoSeries ? " S " : " P ";
    const std::size_t at = text.find(joint);
    if (at == std::string::npos) continue;
    return KindValue(kind, {values.at(text.substr(0, at)), values.at(text.substr(at + 3)), 0, 0});
  }
  return values.at(text);
}

void ExpectSameRows(const std::vector<ResistorEntry>& entries, const DividerSettings& settings,
                    double tolerance, int count) {
  const DividerRowsByTotal found = FindDividerPairs(entries, settings, tolerance, count);
  const DividerRowsByTotal expected = BruteForce(entries, settings, tolerance, count);
  std::map<std::string, double> values;
  for (const ResistorEntry& entry : entries) values[entry.text] = entry.value;
  for (std::size_t t = 0; t < found.size(); ++t) {
    SCOPED_TRACE("resistors " + std::to_string(t + 2));
    ASSERT_EQ(found[t].size(), expected[t].size());
    for (std::size_t i = 0; i < found[t].size(); ++i) {
      const DividerRow& row = found[t][i];
      EXPECT_TRUE(SameBits(row.deviation, expected[t][i].deviation)) << "row " << i;
      EXPECT_EQ(row.r1, expected[t][i].r1) << "row " << i;
      EXPECT_EQ(row.r2, expected[t][i].r2) << "row " << i;
      EXPECT_TRUE(SameBits(row.r1Value, ValueOfText(row.r1, values))) << row.r1;
      EXPECT_TRUE(SameBits(row.r2Value, ValueOfText(row.r2, values))) << row.r2;
      EXPECT_TRUE(SameBits(row.vout, OutputOf(settings, row.r1Value, row.r2Value)));
      EXPECT_TRUE(SameBits(row.total, expected[t][i].total)) << "row " << i;
      EXPECT_TRUE(SameBits(row.milliamps, expected[t][i].milliamps)) << "row " << i;
      EXPECT_TRUE(SameBits(row.r1Milliwatts, expected[t][i].r1Milliwatts)) << "row " << i;
      EXPECT_TRUE(SameBits(row.r2Milliwatts, expected[t][i].r2Milliwatts)) << "row " << i;
      EXPECT_TRUE(SameBits(row.voutMin, expected[t][i].voutMin)) << "row " << i;
      EXPECT_TRUE(SameBits(row.voutMax, expected[t][i].voutMax)) << "row " << i;
      EXPECT_LE(row.voutMin, row.vout);
      EXPECT_GE(row.voutMax, row.vout);
    }
  }
}

// 1 to 20 values: spread over seven decades, or crowded small whole values (many pairs of one
// ratio, so many rows equally near), some written twice or in k.
std::vector<ResistorEntry> RandomEntries(std::mt19937& random) {
  const int count = std::uniform_int_distribution<int>(1, 20)(random);
  const bool crowded = std::uniform_int_distribution<int>(0, 2)(random) == 0;
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    if (crowded) {
      lines.push_back(std::to_string(std::uniform_int_distribution<int>(1, 12)(random)));
      continue;
    }
    lines.push_back(kw::test::ValueText(
        random, std::pow(10.0, std::uniform_real_distribution<double>(0, 7)(random))));
  }
  // A value written as "0.00k" is dropped, and a list of them alone is empty.
  const ListResult list = ReadResistorList(lines);
  return list.failure ? std::vector<ResistorEntry>() : list.entries;
}

DividerSettings RandomSettings(std::mt19937& random, const std::vector<ResistorEntry>& entries) {
  std::uniform_real_distribution<double> unit(0, 1);
  DividerSettings settings;
  settings.kind = unit(random) < 0.5 ? DividerKind::Divider : DividerKind::Feedback;
  settings.legParts = unit(random) < 0.3 ? 1 : 2;
  settings.supply = std::pow(10.0, std::uniform_real_distribution<double>(-1, 2)(random));
  const auto any = [&] {
    return entries[std::uniform_int_distribution<std::size_t>(0, entries.size() - 1)(random)].value;
  };
  if (unit(random) < 0.3) {
    // A voltage that a pair of the list's resistors gives exactly.
    settings.vout = OutputOf(settings, any(), any());
  } else if (settings.kind == DividerKind::Divider) {
    settings.vout = settings.supply * std::uniform_real_distribution<double>(0.01, 0.99)(random);
  } else {
    settings.vout = settings.supply *
                    (1 + std::pow(10.0, std::uniform_real_distribution<double>(-2, 1)(random)));
  }
  const double bound = any() * std::uniform_real_distribution<double>(0.5, 4)(random);
  const double window = unit(random);
  if (window < 0.25) {
    settings.totalMin = bound;
  } else if (window < 0.5) {
    settings.totalMax = bound;
  } else if (window < 0.75) {
    settings.totalMin = bound;
    settings.totalMax = bound * std::uniform_real_distribution<double>(1, 10)(random);
  }
  const double side = unit(random);
  settings.side = side < 0.4   ? DividerSide::Nearest
                  : side < 0.7 ? DividerSide::AtOrBelow
                               : DividerSide::AtOrAbove;
  return settings;
}

TEST(DividerPairs, AsEveryPairOfLegs) {
  std::mt19937 random(28);
  for (int made = 0; made < 400; ++made) {
    const std::vector<ResistorEntry> entries = RandomEntries(random);
    if (entries.empty()) continue;
    const DividerSettings settings = RandomSettings(random, entries);
    const int count = std::uniform_int_distribution<int>(1, kMostDividerRows)(random);
    const double tolerances[] = {0, 0.05, 0.2};
    const double tolerance = tolerances[std::uniform_int_distribution<int>(0, 2)(random)];
    SCOPED_TRACE("case " + std::to_string(made) + ", count " + std::to_string(count));
    ExpectSameRows(entries, settings, tolerance, count);
  }
}

// A window that no pair meets leaves every total without rows; one resistor a leg gives rows
// of two resistors only.
TEST(DividerPairs, TotalsWithoutRows) {
  const std::vector<ResistorEntry> entries = kw::test::Entries({"1k", "2.2k", "4.7k"});
  DividerSettings settings{DividerKind::Divider, 5, 3.3, 2, 1e6, std::nullopt};
  for (const auto& rows : FindDividerPairs(entries, settings, 0.05, 5)) EXPECT_TRUE(rows.empty());
  settings = {DividerKind::Feedback, 1.25, 3.3, 1, std::nullopt, std::nullopt};
  const DividerRowsByTotal single = FindDividerPairs(entries, settings, 0.05, 5);
  EXPECT_EQ(single[0].size(), 5u);
  EXPECT_TRUE(single[1].empty());
  EXPECT_TRUE(single[2].empty());
}

// A search counts its work up to the total it announced, and a cancelled one stops.
TEST(DividerPairs, ProgressAndCancelling) {
  std::vector<std::string> lines;
  for (int value = 1; value <= 200; ++value) lines.push_back(std::to_string(value));
  const std::vector<ResistorEntry> entries = kw::test::Entries(lines);
  const DividerSettings settings{DividerKind::Divider, 5, 3.3, 2, std::nullopt, std::nullopt};
  TableProgress done;
  EXPECT_EQ(FindDividerPairs(entries, settings, 0.05, 5, &done)[2].size(), 5u);
  EXPECT_GT(done.Total(), 0u);
  EXPECT_EQ(done.Done(), done.Total());
  TableProgress cancelled;
  cancelled.Cancel();
  EXPECT_THROW(FindDividerPairs(entries, settings, 0.05, 5, &cancelled), TableCancelled);
}

// Each phase (pairing the resistors, sorting the legs, walking) looks at its progress on the
// way, so a stop in the middle of any of them ends the search there.
TEST(DividerPairs, StopsInEveryPhase) {
  std::vector<std::string> lines;
  for (int value = 1; value <= 200; ++value) lines.push_back(std::to_string(value));
  const std::vector<ResistorEntry> entries = kw::test::Entries(lines);
  const DividerSettings settings{DividerKind::Divider, 5, 3.3, 2, std::nullopt, std::nullopt};
  const DividerWork work = DividerPairsWork(entries.size(), 2);
  struct Phase {
    const char* name;
    std::uint64_t begin;
    std::uint64_t length;
  };
  const Phase phases[] = {{"pairing", 0, work.pairing},
                          {"sorting", work.pairing, work.sorting},
                          {"walking", work.pairing + work.sorting, work.walking}};
  for (const Phase& phase : phases) {
    SCOPED_TRACE(phase.name);
    ASSERT_GE(phase.length, 4u);
    TableProgress progress;
    std::uint64_t stoppedAt = 0;
    progress.SetHold([&](TableProgress& held) {
      if (held.Done() < phase.begin + phase.length / 2 || held.Cancelled()) return;
      stoppedAt = held.Done();
      held.Cancel();
    });
    EXPECT_THROW(FindDividerPairs(entries, settings, 0.05, 5, &progress), TableCancelled);
    EXPECT_GT(stoppedAt, phase.begin);
    EXPECT_LT(stoppedAt, phase.begin + phase.length);
  }
}

// Where the machine cannot give what the search needs, it is refused with the run-time's own
// refusal, which the window and the driver show as the memory message; a search that fits
// runs under the same limit.
#ifndef _WIN32
TEST(DividerPairs, RefusedBeforeItStartsWhereMemoryIsShort) {
  if (kw::test::kSanitized) GTEST_SKIP() << "sanitizers need their own address space";
  std::vector<ResistorEntry> entries;
  for (int value = 1; value <= 3000; ++value) {
    entries.push_back({std::to_string(value), static_cast<double>(value)});
  }
  const DividerSettings settings{DividerKind::Divider, 5, 3.3, 2, std::nullopt, std::nullopt};
  ASSERT_GT(DividerPairsMemory(entries.size(), 2), 100e6L);
  const kw::test::AddressSpaceLimit limit(std::uint64_t{64} * 1024 * 1024);
  EXPECT_THROW(FindDividerPairs(entries, settings, 0.05, 5), std::bad_alloc);
  entries.resize(100);
  EXPECT_EQ(FindDividerPairs(entries, settings, 0.05, 5)[2].size(), 5u);
}
#endif

TEST(DividerPairs, MemoryOfTheSearch) {
  // Tens of megabytes for a thousand values; nothing the legs cannot number.
  EXPECT_LT(DividerPairsMemory(1000, 2), 50e6L);
  EXPECT_LT(DividerPairsMemory(1000, 1), 1e6L);
  EXPECT_TRUE(std::isinf(DividerPairsMemory(70000, 2)));
}

}  // namespace
