#include "combined/divider/divider_pairs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>

#include "combined/table/combination_forms.h"
#include "combined/table/deviation.h"
#include "combined/table/row_text.h"
#include "platform/compare_text.h"
#include "platform/float_checks.h"
#include "platform/machine_memory.h"
#include "platform/stoppable_sort.h"

namespace kw::combined {

namespace {

using Ext = long double;

// A leg: one resistor, or two (first <= second) joined as the tables' two-resistor rows.
enum class LegForm : uint8_t { Single, Series, Parallel };

struct Leg {
  double value;
  uint16_t first;
  uint16_t second;
  LegForm form;
};

std::vector<Leg> SingleLegs(const std::vector<ResistorEntry>& entries) {
  std::vector<Leg> legs;
  legs.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    legs.push_back({entries[i].value, static_cast<uint16_t>(i), 0, LegForm::Single});
  }
  return legs;  // the entries ascend
}

const Kind& KindOf(LegForm form) {
  return KindsOf(2)[form == LegForm::Series ? 0 : 1];
}

std::size_t PairLegCount(std::size_t entryCount) {
  return entryCount * (entryCount + 1);
}

// Every two resistors in series and in parallel, in ascending order of value. A long list
// takes a while to pair and to sort: both stop between their steps.
std::vector<Leg> PairLegs(const std::vector<ResistorEntry>& entries, TableProgress* progress) {
  std::vector<Leg> legs;
  legs.reserve(PairLegCount(entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Checkpoint(progress, i == 0 ? 0 : 1);
    for (std::size_t j = i; j < entries.size(); ++j) {
      const std::array<double, 4> values{entries[i].value, entries[j].value, 0, 0};
      for (const LegForm form : {LegForm::Series, LegForm::Parallel}) {
        legs.push_back({FastKindValue(KindOf(form), values), static_cast<uint16_t>(i),
                        static_cast<uint16_t>(j), form});
      }
    }
  }
  Checkpoint(progress, entries.empty() ? 0 : 1);
  StoppableSort(
      legs.begin(), legs.end(), [](const Leg& a, const Leg& b) { return a.value < b.value; },
      progress);
  return legs;
}

std::string LegText(const Leg& leg, const std::vector<ResistorEntry>& entries) {
  if (leg.form == LegForm::Single) return entries[leg.first].text;
  std::string text;
  const uint32_t indices[] = {leg.first, leg.second};
  AppendConnection(text, KindOf(leg.form), indices, entries);
  return text;
}

// A pair of legs the search has reached.
struct Found {
  long double distance;  // of the output voltage from the wanted one
  double total;
  double vout;
  Leg r1;
  Leg r2;
};

// The nearest pairs found so far, at most `count`, in their final order. Rows equally near
// and of equal R1 + R2 are ordered by their texts, which are written once for each row kept
// and at most once for each row offered.
class Nearest {
 public:
  Nearest(const std::vector<ResistorEntry>& entries, std::size_t count)
      : entries_(entries), count_(count) {}

  long double Bound() const {
    return rows_.size() < count_ ? std::numeric_limits<long double>::infinity()
                                 : rows_.back().found.distance;
  }

  void Offer(const Found& found) {
    Kept row{found, {}, {}};
    if (rows_.size() == count_ && !Before(row, rows_.back())) return;
    const auto at = std::upper_bound(rows_.begin(), rows_.end(), row,
                                     [this](const Kept& a, const Kept& b) { return Before(a, b); });
    WriteTexts(row);
    rows_.insert(at, std::move(row));
    if (rows_.size() > count_) rows_.pop_back();
  }

  std::vector<Found> Rows() const {
    std::vector<Found> rows;
    for (const Kept& row : rows_) rows.push_back(row.found);
    return rows;
  }

 private:
  struct Kept {
    Found found;
    mutable std::string r1;  // empty until needed
    mutable std::string r2;
  };

  void WriteTexts(const Kept& row) const {
    if (!row.r1.empty()) return;
    row.r1 = LegText(row.found.r1, entries_);
    row.r2 = LegText(row.found.r2, entries_);
  }

  bool Before(const Kept& a, const Kept& b) const {
    if (a.found.distance != b.found.distance) return a.found.distance < b.found.distance;
    if (a.found.total != b.found.total) return a.found.total < b.found.total;
    WriteTexts(a);
    WriteTexts(b);
    const int r1 = CompareText(a.r1, b.r1);
    if (r1 != 0) return r1 < 0;
    return CompareText(a.r2, b.r2) < 0;
  }

  const std::vector<ResistorEntry>& entries_;
  std::size_t count_;
  std::vector<Kept> rows_;
};

// The output voltage moves with R2 by less than this fraction of itself against the way it
// goes, through rounding, so a walk stops only where no row further on can be as near as the
// rows kept.
constexpr long double kRoundingSlack = 1e-12L;

// How often the search looks at its progress.
constexpr std::size_t kLegsPerCheckpoint = 4096;

class Search {
 public:
  explicit Search(const DividerSettings& settings) : settings_(settings) {}

  double Vout(long double r1, long double r2) const {
    if (settings_.kind == DividerKind::Divider) {
      return StoreDouble(Ext{settings_.supply} * r2 / (r1 + r2));
    }
    return StoreDouble(Ext{settings_.supply} * (1.0L + r1 / r2));
  }

  static double Total(double r1, double r2) { return StoreDouble(Ext{r1} + r2); }

  // Every R1 of `firsts` against the R2 of `seconds`, into `nearest`. Going up the R1 legs,
  // where the R2 legs meet the wanted voltage only moves up, and the R2 legs within the
  // bounds of R1 + R2 (from `low` to `high` - 1) only move down.
  void Run(const std::vector<Leg>& firsts, const std::vector<Leg>& seconds, Nearest& nearest,
           TableProgress* progress) const {
    // The R2 legs from `reached` on give the wanted voltage or pass it, those from `passed` on
    // pass it (a divider's output grows with R2, a feedback pair's falls).
    std::size_t reached = 0, passed = 0;
    std::size_t low = settings_.totalMin ? seconds.size() : 0, high = seconds.size();
    for (std::size_t at = 0; at < firsts.size(); ++at) {
      if (at % kLegsPerCheckpoint == kLegsPerCheckpoint - 1) {
        Checkpoint(progress, kLegsPerCheckpoint);
      }
      const double r1 = firsts[at].value;
      while (reached < seconds.size() && Before(Vout(r1, seconds[reached].value))) ++reached;
      while (passed < seconds.size() && !Beyond(Vout(r1, seconds[passed].value))) ++passed;
      while (settings_.totalMin && low > 0 &&
             Total(r1, seconds[low - 1].value) >= *settings_.totalMin) {
        --low;
      }
      while (settings_.totalMax && high > 0 &&
             Total(r1, seconds[high - 1].value) > *settings_.totalMax) {
        --high;
      }
      const Range range = OnSide(low, high, reached, passed);
      if (range.low < range.high) Walk(firsts[at], seconds, range, nearest);
    }
    Checkpoint(progress, firsts.size() % kLegsPerCheckpoint);
  }

 private:
  // R2 legs from `low` to `high` - 1, walked away from `start` either side.
  struct Range {
    std::size_t low;
    std::size_t high;
    std::size_t start;
  };

  // Whether the output voltage has not reached the wanted one, and whether it has passed it,
  // going up the R2 legs.
  bool Before(double vout) const {
    return settings_.kind == DividerKind::Divider ? vout < settings_.vout : vout > settings_.vout;
  }
  bool Beyond(double vout) const {
    return settings_.kind == DividerKind::Divider ? vout > settings_.vout : vout < settings_.vout;
  }

  // The R2 legs of the side asked for: those up to where the output reaches (or passes) the
  // wanted voltage lie on one side of it, the rest on the other.
  Range OnSide(std::size_t low, std::size_t high, std::size_t reached, std::size_t passed) const {
    const bool divider = settings_.kind == DividerKind::Divider;
    const bool below = settings_.side == DividerSide::AtOrBelow;
    switch (settings_.side) {
      case DividerSide::Nearest:
        return {low, high, std::clamp(reached, low, high)};
      case DividerSide::AtOrBelow:
      case DividerSide::AtOrAbove:
        // At or below the wanted voltage: a divider's R2 legs before `passed`, a feedback
        // pair's from `reached` on; at or above it the other way round.
        if (divider == below) {
          const std::size_t end = std::clamp(passed, low, high);
          return {low, end, end};
        }
        const std::size_t begin = std::clamp(reached, low, high);
        return {begin, high, begin};
    }
    return {low, low, low};
  }

  bool OnWantedSide(double vout) const {
    switch (settings_.side) {
      case DividerSide::Nearest:
        return true;
      case DividerSide::AtOrBelow:
        return vout <= settings_.vout;
      case DividerSide::AtOrAbove:
        return vout >= settings_.vout;
    }
    return true;
  }

  // One side of a walk: the next row it reaches and how near it can be at least.
  struct Side {
    Found row;
    long double least;
  };
  Side At(const Leg& r1, const Leg& r2) const {
    const double vout = Vout(r1.value, r2.value);
    const long double distance = RowDistance(vout, settings_.vout);
    return {{distance, Total(r1.value, r2.value), vout, r1, r2},
            distance - kRoundingSlack * std::fabs(Ext{vout})};
  }

  // From the range's start down to its low end and up to its high end, nearer rows first,
  // while a row could still be among the nearest. Rounding can put a row a hair to the other
  // side of the wanted voltage: such a row is passed over.
  void Walk(const Leg& r1, const std::vector<Leg>& seconds, const Range& range,
            Nearest& nearest) const {
    std::size_t down = range.start, up = range.start;
    Side below = down > range.low ? At(r1, seconds[down - 1]) : Side{};
    Side above = up < range.high ? At(r1, seconds[up]) : Side{};
    for (;;) {
      const bool downOpen = down > range.low && below.least <= nearest.Bound();
      const bool upOpen = up < range.high && above.least <= nearest.Bound();
      if (!downOpen && !upOpen) return;
      if (downOpen && (!upOpen || below.row.distance <= above.row.distance)) {
        if (OnWantedSide(below.row.vout)) nearest.Offer(below.row);
        --down;
        if (down > range.low) below = At(r1, seconds[down - 1]);
      } else {
        if (OnWantedSide(above.row.vout)) nearest.Offer(above.row);
        ++up;
        if (up < range.high) above = At(r1, seconds[up]);
      }
    }
  }

  const DividerSettings& settings_;
};

// A row with what it draws and the output's range over the tolerance.
class FoundRows {
 public:
  FoundRows(const std::vector<ResistorEntry>& entries, const DividerSettings& settings,
            double tolerance)
      : entries_(entries),
        settings_(settings),
        search_(settings),
        low_(StoreDouble(1.0L - tolerance)),
        high_(StoreDouble(1.0L + tolerance)) {}

  DividerRow Row(const Found& found) const {
    const double r1 = found.r1.value, r2 = found.r2.value;
    const double across = settings_.kind == DividerKind::Divider ? settings_.supply : found.vout;
    const long double amperes = Ext{across} / (Ext{r1} + r2);
    // R1 at one end of the tolerance and R2 at the other give the output's extremes.
    const double one = search_.Vout(Ext{r1} * high_, Ext{r2} * low_);
    const double other = search_.Vout(Ext{r1} * low_, Ext{r2} * high_);
    return {LegText(found.r1, entries_),
            LegText(found.r2, entries_),
            r1,
            r2,
            found.vout,
            found.total,
            DeviationPercent(found.vout, settings_.vout),
            StoreDouble(amperes * 1000),
            StoreDouble(amperes * amperes * r1 * 1000),
            StoreDouble(amperes * amperes * r2 * 1000),
            std::min(one, other),
            std::max(one, other)};
  }

 private:
  const std::vector<ResistorEntry>& entries_;
  const DividerSettings& settings_;
  Search search_;
  double low_;
  double high_;
};

}  // namespace

DividerWork DividerPairsWork(std::size_t entryCount, int legParts) {
  const std::size_t pairs = legParts >= 2 ? PairLegCount(entryCount) : 0;
  DividerWork work;
  work.pairing = legParts >= 2 ? entryCount : 0;
  work.sorting = SortWork(pairs);
  // R1 of one resistor against R2 of one or two, and R1 of two against R2 of one or two.
  work.walking = 2 * entryCount + 2 * pairs;
  return work;
}

long double DividerPairsMemory(std::size_t entryCount, int legParts) {
  // Legs number their resistors in 16 bits.
  if (entryCount > std::numeric_limits<uint16_t>::max() + std::size_t{1}) return HUGE_VALL;
  const auto n = static_cast<long double>(entryCount);
  const long double legs = n + (legParts >= 2 ? n * (n + 1) : 0);
  constexpr long double kBytesPerEntry = 128;
  return legs * sizeof(Leg) + n * kBytesPerEntry;
}

DividerRowsByTotal FindDividerPairs(const std::vector<ResistorEntry>& entries,
                                    const DividerSettings& settings, double tolerance, int count,
                                    TableProgress* progress) {
  const long double bytes = DividerPairsMemory(entries.size(), settings.legParts);
  if (std::isinf(bytes)) throw std::bad_alloc();
  // Made before the legs, so that it ends after they are given back.
  const MemoryReservation reserved(bytes);
  const DividerWork work = DividerPairsWork(entries.size(), settings.legParts);
  ExpectWork(progress, work.pairing + work.sorting + work.walking);
  Checkpoint(progress);
  const std::vector<Leg> singles = SingleLegs(entries);
  const std::vector<Leg> pairs =
      settings.legParts >= 2 ? PairLegs(entries, progress) : std::vector<Leg>();
  const std::vector<Leg>* byParts[] = {nullptr, &singles, &pairs};
  // The resistors of R1 and of R2, for each total.
  constexpr std::pair<int, int> kSplits[] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
  const Search search(settings);
  const FoundRows writer(entries, settings, tolerance);
  DividerRowsByTotal rows;
  for (int total = 2; total <= 4; ++total) {
    Nearest nearest(entries, static_cast<std::size_t>(count));
    for (const auto& [first, second] : kSplits) {
      if (first + second != total) continue;
      search.Run(*byParts[first], *byParts[second], nearest, progress);
    }
    for (const Found& found : nearest.Rows()) {
      rows[static_cast<std::size_t>(total - 2)].push_back(writer.Row(found));
    }
  }
  return rows;
}

}  // namespace kw::combined
