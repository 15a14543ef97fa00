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

// Every two resistors in series and in parallel, in ascending order of value.
std::vector<Leg> PairLegs(const std::vector<ResistorEntry>& entries) {
  std::vector<Leg> legs;
  legs.reserve(entries.size() * (entries.size() + 1));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (std::size_t j = i; j < entries.size(); ++j) {
      const std::array<double, 4> values{entries[i].value, entries[j].value, 0, 0};
      for (const LegForm form : {LegForm::Series, LegForm::Parallel}) {
        legs.push_back({FastKindValue(KindOf(form), values), static_cast<uint16_t>(i),
                        static_cast<uint16_t>(j), form});
      }
    }
  }
  std::sort(legs.begin(), legs.end(), [](const Leg& a, const Leg& b) { return a.value < b.value; });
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

  double Vout(double r1, double r2) const {
    if (settings_.kind == DividerKind::Divider) {
      return StoreDouble(Ext{settings_.supply} * r2 / (Ext{r1} + r2));
    }
    return StoreDouble(Ext{settings_.supply} * (1.0L + Ext{r1} / r2));
  }

  static double Total(double r1, double r2) { return StoreDouble(Ext{r1} + r2); }

  // Whether the output voltage has reached the wanted one: it grows with R2 in a divider and
  // falls with it in a feedback pair.
  bool Reached(double vout) const {
    return settings_.kind == DividerKind::Divider ? vout >= settings_.vout : vout <= settings_.vout;
  }

  // Every R1 of `firsts` against the R2 of `seconds`, into `nearest`. Going up the R1 legs,
  // where the R2 legs meet the wanted voltage only moves up, and the R2 legs within the
  // bounds of R1 + R2 (from `low` to `high` - 1) only move down.
  void Run(const std::vector<Leg>& firsts, const std::vector<Leg>& seconds, Nearest& nearest,
           TableProgress* progress) const {
    std::size_t crossing = 0;
    std::size_t low = settings_.totalMin ? seconds.size() : 0, high = seconds.size();
    for (std::size_t at = 0; at < firsts.size(); ++at) {
      if (at % kLegsPerCheckpoint == kLegsPerCheckpoint - 1) {
        Checkpoint(progress, kLegsPerCheckpoint);
      }
      const double r1 = firsts[at].value;
      while (crossing < seconds.size() && !Reached(Vout(r1, seconds[crossing].value))) {
        ++crossing;
      }
      while (settings_.totalMin && low > 0 &&
             Total(r1, seconds[low - 1].value) >= *settings_.totalMin) {
        --low;
      }
      while (settings_.totalMax && high > 0 &&
             Total(r1, seconds[high - 1].value) > *settings_.totalMax) {
        --high;
      }
      if (low < high)
        Walk(firsts[at], seconds, low, high, std::clamp(crossing, low, high), nearest);
    }
    Checkpoint(progress, firsts.size() % kLegsPerCheckpoint);
  }

 private:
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

  // From `start` down to `low` and up to `high`, nearer rows first, while a row could still be
  // among the nearest.
  void Walk(const Leg& r1, const std::vector<Leg>& seconds, std::size_t low, std::size_t high,
            std::size_t start, Nearest& nearest) const {
    std::size_t down = start, up = start;
    Side below = down > low ? At(r1, seconds[down - 1]) : Side{};
    Side above = up < high ? At(r1, seconds[up]) : Side{};
    for (;;) {
      const bool downOpen = down > low && below.least <= nearest.Bound();
      const bool upOpen = up < high && above.least <= nearest.Bound();
      if (!downOpen && !upOpen) return;
      if (downOpen && (!upOpen || below.row.distance <= above.row.distance)) {
        nearest.Offer(below.row);
        --down;
        if (down > low) below = At(r1, seconds[down - 1]);
      } else {
        nearest.Offer(above.row);
        ++up;
        if (up < high) above = At(r1, seconds[up]);
      }
    }
  }

  const DividerSettings& settings_;
};

DividerRow RowOf(const Found& found, const std::vector<ResistorEntry>& entries, double wanted) {
  return {LegText(found.r1, entries),
          LegText(found.r2, entries),
          found.r1.value,
          found.r2.value,
          found.vout,
          found.total,
          DeviationPercent(found.vout, wanted)};
}

}  // namespace

long double DividerPairsMemory(std::size_t entryCount, int legParts) {
  // Legs number their resistors in 16 bits.
  if (entryCount > std::numeric_limits<uint16_t>::max() + std::size_t{1}) return HUGE_VALL;
  const auto n = static_cast<long double>(entryCount);
  const long double legs = n + (legParts >= 2 ? n * (n + 1) : 0);
  constexpr long double kBytesPerEntry = 128;
  return legs * sizeof(Leg) + n * kBytesPerEntry;
}

DividerRowsByTotal FindDividerPairs(const std::vector<ResistorEntry>& entries,
                                    const DividerSettings& settings, int count,
                                    TableProgress* progress) {
  const long double bytes = DividerPairsMemory(entries.size(), settings.legParts);
  if (std::isinf(bytes)) throw std::bad_alloc();
  RequireMemory(bytes);
  Checkpoint(progress);
  const std::vector<Leg> singles = SingleLegs(entries);
  const std::vector<Leg> pairs = settings.legParts >= 2 ? PairLegs(entries) : std::vector<Leg>();
  const std::vector<Leg>* byParts[] = {nullptr, &singles, &pairs};
  // The resistors of R1 and of R2, for each total.
  constexpr std::pair<int, int> kSplits[] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
  for (const auto& [first, second] : kSplits) ExpectWork(progress, byParts[first]->size());
  const Search search(settings);
  DividerRowsByTotal rows;
  for (int total = 2; total <= 4; ++total) {
    Nearest nearest(entries, static_cast<std::size_t>(count));
    for (const auto& [first, second] : kSplits) {
      if (first + second != total) continue;
      search.Run(*byParts[first], *byParts[second], nearest, progress);
    }
    for (const Found& found : nearest.Rows()) {
      rows[static_cast<std::size_t>(total - 2)].push_back(RowOf(found, entries, settings.vout));
    }
  }
  return rows;
}

}  // namespace kw::combined
