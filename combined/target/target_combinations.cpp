#include "combined/target/target_combinations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <new>
#include <span>

#include "combined/table/combination_search.h"
#include "combined/table/deviation.h"
#include "combined/table/result_table.h"
#include "combined/table/row_writer.h"
#include "platform/compare_text.h"
#include "platform/machine_memory.h"
#include "platform/parallel_parts.h"

namespace kw::combined {

namespace {

using Indices = RowWriter::Indices;

// The first `size` resistors of a filling in ascending order, the slots after them 0. A fixed
// network over all four slots (the unused ones sorted last): a sort over a range of run-time
// length draws a false array-bounds error from GCC 12 at -O3.
Indices Ascending(Indices filling, std::size_t size) {
  for (std::size_t p = size; p < filling.size(); ++p) filling[p] = UINT16_MAX;
  const auto order = [&filling](std::size_t a, std::size_t b) {
    if (filling[b] < filling[a]) std::swap(filling[a], filling[b]);
  };
  order(0, 1);
  order(2, 3);
  order(0, 2);
  order(1, 3);
  order(1, 2);
  for (std::size_t p = size; p < filling.size(); ++p) filling[p] = 0;
  return filling;
}

// Two resistors i <= j joined in series or in parallel: the join's value in double, which
// only says where the rows made with the pair lie (a row's own value is worked out in its
// form), and the two resistors.
struct Pair {
  double value;
  uint16_t low;
  uint16_t high;
};

// Every pair i <= j of the values, in ascending order of the join's value; the values apart
// from the resistors, so that the searches halving them read as little memory as they can.
struct PairList {
  std::vector<double> values;
  std::vector<std::array<uint16_t, 2>> leaves;

  std::size_t size() const { return values.size(); }
};

// What fixes the leaves outside the pair: nothing, one resistor, any two resistors in order,
// or a second pair from a sorted list.
enum class Others : uint8_t { None, One, Two, SeriesPair, ParallelPair };

// How the pair's value p meets the others' values a and b: p; p + a; p a / (p + a);
// a + p b / (p + b); (p + a) b / (p + a + b). Each grows with p.
enum class Join : uint8_t { Alone, Series, Parallel, SeriesOfParallel, ParallelOfSeries };

// A form seen as a pair and the others: which leaf fills each of its places (0 and 1 the
// pair's resistors, 2 and 3 the others'). Every row of the form is made by exactly one choice
// of the pair and the others; the other choices make texts the table does not hold (the same
// resistors in places the table orders otherwise), which the search passes over.
struct Split {
  FormId form;
  bool parallelPair;
  Others others;
  Join join;
  std::array<uint8_t, 4> leafOfPlace;
};

constexpr Split kSplits[] = {
    {kTwoSeries, false, Others::None, Join::Alone, {0, 1}},
    {kTwoParallel, true, Others::None, Join::Alone, {0, 1}},
    {kThreeSeries, false, Others::One, Join::Series, {0, 1, 2}},
    {kSeriesOfParallel3, true, Others::One, Join::Series, {2, 0, 1}},
    {kParallelOfSeries3, false, Others::One, Join::Parallel, {2, 0, 1}},
    {kThreeParallel, true, Others::One, Join::Parallel, {0, 1, 2}},
    {kFourSeries, false, Others::SeriesPair, Join::Series, {0, 1, 2, 3}},
    {kFourParallel, true, Others::ParallelPair, Join::Parallel, {0, 1, 2, 3}},
    {kTwoSeriesThenParallel, true, Others::SeriesPair, Join::Series, {2, 3, 0, 1}},
    {kSeriesThenThreeParallel, true, Others::Two, Join::SeriesOfParallel, {2, 0, 1, 3}},
    {kParallelPairsInSeries, true, Others::ParallelPair, Join::Series, {0, 1, 2, 3}},
    {kSeriesThenPairParallelToOne, false, Others::Two, Join::SeriesOfParallel, {2, 0, 1, 3}},
    {kSeriesPairsInParallel, false, Others::SeriesPair, Join::Parallel, {0, 1, 2, 3}},
    {kThreeSeriesInParallel, false, Others::Two, Join::ParallelOfSeries, {0, 1, 2, 3}},
};

double Joined(Join join, double p, double a, double b) {
  switch (join) {
    case Join::Alone:
      return p;
    case Join::Series:
      return p + a;
    case Join::Parallel:
      return p * a / (p + a);
    case Join::SeriesOfParallel:
      return a + p * b / (p + b);
    case Join::ParallelOfSeries:
      return (p + a) * b / (p + a + b);
  }
  return p;
}

// The double arithmetic that places a row differs from the row's value by far less than this
// fraction of the placed value; the distances, worked out in extended precision, differ by far
// less than kDistanceSlack of themselves. So a row is passed over only when it cannot be as
// near as the rows kept. Neither margin grows with the target: a target far beyond every row
// leaves as few rows to look at as one among them.
constexpr long double kPlacingSlack = 1e-12L;
constexpr long double kDistanceSlack = 1e-15L;

// Walks that stop after this many rows while the nearest are not yet known are taken up again
// once they are.
std::size_t FirstWalkLength(std::size_t count) {
  return 2 * count + 8;
}

// How often the search looks at its progress.
constexpr std::size_t kOthersPerCheckpoint = 4096;

// A long list takes a while to pair and sort: the search can be stopped between its resistors.
PairList SortedPairs(const std::vector<double>& values, bool parallel, TableProgress* progress) {
  std::vector<Pair> pairs;
  pairs.reserve(values.size() * (values.size() + 1) / 2);
  for (std::size_t i = 0; i < values.size(); ++i) {
    Checkpoint(progress);
    for (std::size_t j = i; j < values.size(); ++j) {
      const double a = values[i], b = values[j];
      pairs.push_back(
          {parallel ? a * b / (a + b) : a + b, static_cast<uint16_t>(i), static_cast<uint16_t>(j)});
    }
  }
  std::sort(pairs.begin(), pairs.end(),
            [](const Pair& x, const Pair& y) { return x.value < y.value; });
  Checkpoint(progress);
  PairList list;
  list.values.reserve(pairs.size());
  list.leaves.reserve(pairs.size());
  for (const Pair& pair : pairs) {
    list.values.push_back(pair.value);
    list.leaves.push_back({pair.low, pair.high});
  }
  return list;
}

// A row the search has reached: what orders it and what writes it.
struct Found {
  long double distance;
  FieldKey key;
  double value;
  uint8_t kind;
  bool marked;
  Indices indices;  // the combination's, ascending
};

// The nearest rows found so far, at most `count`, in their final order: nearer first, then in
// table order (the printed value, then the connection and its mark under the row comparison).
class Nearest {
 public:
  Nearest(const RowWriter& writer, std::size_t count) : writer_(writer), count_(count) {}

  // The greatest distance at which a row could still be among the nearest.
  long double Bound() const {
    return rows_.size() < count_ ? std::numeric_limits<long double>::infinity()
                                 : rows_.back().distance;
  }

  void Offer(const Found& row) {
    if (rows_.size() == count_ && !Before(row, rows_.back())) return;
    rows_.insert(std::upper_bound(rows_.begin(), rows_.end(), row,
                                  [this](const Found& a, const Found& b) { return Before(a, b); }),
                 row);
    if (rows_.size() > count_) rows_.pop_back();
  }

  const std::vector<Found>& Rows() const { return rows_; }

 private:
  bool Before(const Found& a, const Found& b) const {
    if (a.distance != b.distance) return a.distance < b.distance;
    if (a.key != b.key) return a.key < b.key;
    return CompareText(Connection(a), Connection(b)) < 0;
  }

  std::string Connection(const Found& row) const {
    std::string text;
    writer_.AppendConnectionAndMark(text, row.kind, row.indices, row.marked);
    return text;
  }

  const RowWriter& writer_;
  std::size_t count_;
  std::vector<Found> rows_;
};

// A walk over one choice of the others, away from where its rows meet the target: `down` rows
// of the pair list are still below it, the rows from `up` on above.
struct Walk {
  std::size_t split;
  std::size_t other;
  std::size_t down;
  std::size_t up;
};

// What the parts of the search share, read-only.
class Search {
 public:
  Search(const std::vector<ResistorEntry>& entries, int size, double tolerance,
         const FourResistorOptions& options, double target, TableProgress* progress)
      : size_(size), tolerance_(tolerance), target_(target), writer_(entries, size) {
    for (const ResistorEntry& entry : entries) values_.push_back(entry.value);
    for (unsigned pattern = 0; pattern < distinct_.size(); ++pattern) {
      distinct_[pattern] = DistinctKinds(size, pattern, options);
    }
    for (const Split& split : kSplits) {
      const bool enabled = std::any_of(distinct_[0].begin(), distinct_[0].end(), [&](uint8_t k) {
        return KindsOf(size)[k].form == split.form;
      });
      if (enabled) splits_.push_back(&split);
    }
    if (splits_.empty()) return;
    pairs_[0] = SortedPairs(values_, false, progress);
    pairs_[1] = SortedPairs(values_, true, progress);
    if (tolerance != 0) writer_.SetRanges(tolerance, LongestText());
  }

  std::vector<NearestCombination> Run(std::size_t count, TableProgress* progress) const {
    if (splits_.empty()) return {};
    std::vector<std::size_t> firstOther{0};
    for (const Split* split : splits_) firstOther.push_back(firstOther.back() + OtherCount(*split));
    const std::size_t total = firstOther.back();
    ExpectWork(progress, total);
    const int parts = PartCount(total);
    std::vector<std::vector<Found>> found(static_cast<std::size_t>(parts));
    RunInParts(parts, [&](int part) {
      const std::size_t first =
          total * static_cast<std::size_t>(part) / static_cast<std::size_t>(parts);
      const std::size_t last =
          total * static_cast<std::size_t>(part + 1) / static_cast<std::size_t>(parts);
      found[static_cast<std::size_t>(part)] = SearchPart(firstOther, first, last, count, progress);
    });
    Nearest nearest(writer_, count);
    for (const std::vector<Found>& rows : found) {
      for (const Found& row : rows) nearest.Offer(row);
    }
    std::vector<NearestCombination> rows;
    RowWriter::ValueTexts texts;
    for (const Found& row : nearest.Rows()) {
      rows.push_back({writer_.Text(row.kind, row.indices, row.marked, row.key,
                                   writer_.TextsOfValue(row.key, texts)),
                      row.value, DeviationText(row.value, target_), row.value == target_,
                      row.marked});
    }
    return rows;
  }

 private:
  std::size_t OtherCount(const Split& split) const {
    switch (split.others) {
      case Others::None:
        return 1;
      case Others::One:
        return values_.size();
      case Others::Two:
        return values_.size() * values_.size();
      case Others::SeriesPair:
        return pairs_[0].size();
      case Others::ParallelPair:
        return pairs_[1].size();
    }
    return 0;
  }

  // The others' leaves and values for one choice. Choices follow one another so that the
  // values grow (for two resistors, the second with the first held), and with them every join.
  struct Choice {
    std::array<uint16_t, 2> leaves{};
    double a = 0;
    double b = 0;
    bool startsRun = false;  // the values do not grow from the choice before
  };
  Choice ChoiceOf(const Split& split, std::size_t other) const {
    Choice choice;
    switch (split.others) {
      case Others::None:
        break;
      case Others::One:
        choice.leaves = {static_cast<uint16_t>(other), 0};
        choice.a = values_[other];
        break;
      case Others::Two: {
        const std::size_t first = other / values_.size(), second = other % values_.size();
        choice.leaves = {static_cast<uint16_t>(first), static_cast<uint16_t>(second)};
        choice.a = values_[first];
        choice.b = values_[second];
        choice.startsRun = second == 0;
        break;
      }
      case Others::SeriesPair:
      case Others::ParallelPair: {
        const PairList& pairs = pairs_[split.others == Others::ParallelPair ? 1 : 0];
        choice.leaves = pairs.leaves[other];
        choice.a = pairs.values[other];
        break;
      }
    }
    return choice;
  }

  const PairList& PairsOf(const Split& split) const { return pairs_[split.parallelPair ? 1 : 0]; }

  // The first pair at or above which the rows meet the target, at or below `hint` (where the
  // choice before met it): galloping down from there, then halving.
  std::size_t Crossing(const Split& split, const Choice& choice, std::size_t hint) const {
    const PairList& pairs = PairsOf(split);
    auto below = [&](std::size_t at) {
      return Joined(split.join, pairs.values[at], choice.a, choice.b) < target_;
    };
    // Choices whose rows all lie on one side of the target (most, for most targets) need no
    // search.
    if (pairs.size() == 0 || !below(0)) return 0;
    if (below(pairs.size() - 1)) return pairs.size();
    std::size_t high = hint, low = 0;
    for (std::size_t step = 1; high >= step; step *= 2) {
      if (below(high - step)) {
        low = high - step + 1;
        break;
      }
      high -= step;
    }
    while (low < high) {
      const std::size_t middle = low + (high - low) / 2;
      if (below(middle)) {
        low = middle + 1;
      } else {
        high = middle;
      }
    }
    return low;
  }

  // Where a walk's next row lies: the side it is on, and the least distance from the target
  // that a row placed there can have; none once the walk has no rows left.
  struct Step {
    bool downward;
    long double least;
    bool none() const { return std::isinf(least); }
  };
  Step Next(const Walk& walk, const Split& split, const Choice& choice) const {
    const PairList& pairs = PairsOf(split);
    constexpr long double kNone = std::numeric_limits<long double>::infinity();
    const long double target = target_;
    const double below =
        walk.down > 0 ? Joined(split.join, pairs.values[walk.down - 1], choice.a, choice.b) : 0;
    const double above =
        walk.up < pairs.size() ? Joined(split.join, pairs.values[walk.up], choice.a, choice.b) : 0;
    const long double toBelow = walk.down > 0 ? target - below : kNone;
    const long double toAbove = walk.up < pairs.size() ? above - target : kNone;
    const bool downward = toBelow <= toAbove;
    const long double distance = downward ? toBelow : toAbove;
    if (distance == kNone) return {downward, kNone};
    return {downward,
            distance - kPlacingSlack * (downward ? below : above) - kDistanceSlack * distance};
  }

  // Walks on from where `walk` stands, nearer rows first, offering each row, until no row
  // further on can be among the nearest or `most` rows are walked past. True when stopped by
  // `most`.
  bool Continue(Walk& walk, Nearest& nearest, std::size_t most) const {
    const Split& split = *splits_[walk.split];
    const PairList& pairs = PairsOf(split);
    const Choice choice = ChoiceOf(split, walk.other);
    for (std::size_t steps = 0;; ++steps) {
      const Step step = Next(walk, split, choice);
      if (step.none() || step.least > nearest.Bound()) return false;
      if (steps == most) return true;
      const std::array<uint16_t, 2>& pair =
          step.downward ? pairs.leaves[--walk.down] : pairs.leaves[walk.up++];
      Offer(split, {pair[0], pair[1], choice.leaves[0], choice.leaves[1]}, nearest);
    }
  }

  // The row that these leaves make in the split's form, if the table holds it.
  void Offer(const Split& split, const std::array<uint16_t, 4>& leaves, Nearest& nearest) const {
    const auto size = static_cast<std::size_t>(size_);
    Indices filling{};
    for (std::size_t p = 0; p < size; ++p) filling[p] = leaves[split.leafOfPlace[p]];
    const Indices sorted = Ascending(filling, size);
    const unsigned pattern = RepeatPattern(std::span<const uint16_t>(sorted.data(), size));
    for (const uint8_t k : distinct_[pattern]) {
      const Kind& kind = KindsOf(size_)[k];
      if (kind.form != split.form) continue;
      bool same = true;
      for (std::size_t p = 0; p < size; ++p) same = same && sorted[kind.places[p]] == filling[p];
      if (!same) continue;
      std::array<double, 4> values{};
      for (std::size_t p = 0; p < size; ++p) values[p] = values_[sorted[p]];
      const double value = FastKindValue(kind, values);
      const long double distance = RowDistance(value, target_);
      if (distance > nearest.Bound()) return;
      nearest.Offer({distance, FieldKeyOf(value), value, k,
                     IsMarked(std::span(values.data(), size), tolerance_), sorted});
      return;
    }
  }

  // Calls visit(walk) for the walk of each choice first..last-1 (numbered across the splits),
  // standing where the choice's rows meet the target.
  template <typename Visit>
  void ForEachWalk(const std::vector<std::size_t>& firstOther, std::size_t first, std::size_t last,
                   TableProgress* progress, const Visit& visit) const {
    std::size_t checked = first;
    for (std::size_t s = 0; s < splits_.size(); ++s) {
      const std::size_t begin = std::max(first, firstOther[s]);
      const std::size_t end = std::min(last, firstOther[s + 1]);
      const Split& split = *splits_[s];
      std::size_t crossing = PairsOf(split).size();
      for (std::size_t at = begin; at < end; ++at) {
        if (at - checked == kOthersPerCheckpoint) {
          Checkpoint(progress, at - checked);
          checked = at;
        }
        const std::size_t other = at - firstOther[s];
        const Choice choice = ChoiceOf(split, other);
        if (at == begin || choice.startsRun) crossing = PairsOf(split).size();
        crossing = Crossing(split, choice, crossing);
        visit(at, Walk{s, other, crossing, crossing}, choice);
      }
    }
    Checkpoint(progress, last - checked);
  }

  // The choices first..last-1: first the few whose rows come nearest the target, then each of
  // the others, each walked a little, then the walks cut short taken up again, now that the
  // nearest rows are known. Walking the nearest choices first bounds the rest at once wherever
  // the target lies; otherwise a target beyond every row, where each choice in turn comes
  // nearer than the one before, would walk every choice as far as a walk goes unbounded.
  std::vector<Found> SearchPart(const std::vector<std::size_t>& firstOther, std::size_t first,
                                std::size_t last, std::size_t count,
                                TableProgress* progress) const {
    struct Seed {
      long double least;
      std::size_t at;
      Walk walk;
      bool operator<(const Seed& other) const {
        return least != other.least ? least < other.least : at < other.at;
      }
    };
    std::vector<Seed> seeds;  // a heap, the farthest on top
    ForEachWalk(firstOther, first, last, nullptr,
                [&](std::size_t at, const Walk& walk, const Choice& choice) {
                  const Seed seed{Next(walk, *splits_[walk.split], choice).least, at, walk};
                  if (seeds.size() == count && !(seed < seeds.front())) return;
                  seeds.push_back(seed);
                  std::push_heap(seeds.begin(), seeds.end());
                  if (seeds.size() <= count) return;
                  std::pop_heap(seeds.begin(), seeds.end());
                  seeds.pop_back();
                });
    std::sort(seeds.begin(), seeds.end());
    Nearest nearest(writer_, count);
    std::vector<Walk> cut;
    const auto walkOn = [&](Walk walk) {
      if (Continue(walk, nearest, FirstWalkLength(count))) cut.push_back(walk);
    };
    std::vector<std::size_t> seeded;
    for (const Seed& seed : seeds) {
      walkOn(seed.walk);
      seeded.push_back(seed.at);
    }
    std::sort(seeded.begin(), seeded.end());
    ForEachWalk(firstOther, first, last, progress,
                [&](std::size_t at, const Walk& walk, const Choice&) {
                  if (!std::binary_search(seeded.begin(), seeded.end(), at)) walkOn(walk);
                });
    for (Walk& walk : cut) Continue(walk, nearest, std::numeric_limits<std::size_t>::max());
    return nearest.Rows();
  }

  // The longest row text of the table, where its range column stands. A text's length is its
  // field's (which grows only from 10^12 on), its form's and its resistors' texts'; among
  // resistors whose texts are equally long, the greatest makes every form's value greatest.
  // So the longest text is among the rows of combinations of the greatest resistor of each
  // text length.
  std::size_t LongestText() const {
    std::map<std::size_t, uint16_t> greatestOfLength;
    for (std::size_t i = 0; i < values_.size(); ++i) {
      greatestOfLength[writer_.EntryLength(i)] = static_cast<uint16_t>(i);
    }
    std::vector<uint16_t> greatest;
    greatest.reserve(greatestOfLength.size());
    for (const auto& [length, entry] : greatestOfLength) greatest.push_back(entry);
    const auto size = static_cast<std::size_t>(size_);
    std::size_t longest = 0;
    ForEachCombination(
        static_cast<uint32_t>(greatest.size()), size_, [&](std::span<const uint32_t> at) {
          Indices sorted{};
          std::size_t entryLength = 0;
          for (std::size_t p = 0; p < size; ++p) {
            sorted[p] = greatest[at[p]];
            entryLength += writer_.EntryLength(sorted[p]);
          }
          std::array<double, 4> values{};
          for (std::size_t p = 0; p < size; ++p) values[p] = values_[sorted[p]];
          const unsigned pattern = RepeatPattern(std::span<const uint16_t>(sorted.data(), size));
          for (const uint8_t k : distinct_[pattern]) {
            const FieldKey key = FieldKeyOf(FastKindValue(KindsOf(size_)[k], values));
            longest = std::max(longest, writer_.TextLength(key, k, entryLength));
          }
        });
    return longest;
  }

  int size_;
  double tolerance_;
  double target_;
  RowWriter writer_;
  std::vector<double> values_;
  std::array<std::vector<uint8_t>, 8> distinct_;  // by repeat pattern
  std::vector<const Split*> splits_;
  std::array<PairList, 2> pairs_;  // series, parallel
};

// For values that are not all positive, where a join no longer grows with its pair (and
// parallel joins may fault as the table's do): the table itself, looked at row by row.
std::vector<NearestCombination> SearchTable(const std::vector<ResistorEntry>& entries, int size,
                                            double tolerance, const FourResistorOptions& options,
                                            double target, std::size_t count,
                                            TableProgress* progress) {
  const ResultTable table = BuildResultTable(entries, size, tolerance, options, progress);
  std::vector<std::pair<long double, std::size_t>> nearest;  // table order among equals
  for (std::size_t row = 0; row < table.Size(); ++row) {
    const std::pair<long double, std::size_t> seen{RowDistance(table.Value(row), target), row};
    if (nearest.size() == count && !(seen < nearest.back())) continue;
    nearest.insert(std::upper_bound(nearest.begin(), nearest.end(), seen), seen);
    if (nearest.size() > count) nearest.pop_back();
  }
  std::vector<NearestCombination> rows;
  for (const auto& [distance, row] : nearest) {
    const double value = table.Value(row);
    rows.push_back({table.RowText(row), value, DeviationText(value, target), value == target,
                    table.Cells(row).mark == "*"});
  }
  return rows;
}

}  // namespace

long double NearestCombinationsMemory(std::size_t entryCount) {
  // Pairs number their resistors in 16 bits.
  if (entryCount > std::numeric_limits<uint16_t>::max() + std::size_t{1}) return HUGE_VALL;
  const auto n = static_cast<long double>(entryCount);
  // The two pair lists (each sorted as whole pairs first), and per resistor its value and texts.
  constexpr long double kBytesPerPair = 2 * (sizeof(double) + 2 * sizeof(uint16_t)) + sizeof(Pair);
  constexpr long double kBytesPerEntry = 128;
  return n * (n + 1) / 2 * kBytesPerPair + n * kBytesPerEntry;
}

std::vector<NearestCombination> FindNearestCombinations(const std::vector<ResistorEntry>& entries,
                                                        int size, double tolerance,
                                                        const FourResistorOptions& options,
                                                        double target, int count,
                                                        TableProgress* progress) {
  const auto wanted = static_cast<std::size_t>(count);
  const bool positive = std::all_of(entries.begin(), entries.end(), [](const ResistorEntry& e) {
    return e.value > 0 && std::isfinite(e.value);
  });
  if (!positive) return SearchTable(entries, size, tolerance, options, target, wanted, progress);
  const long double bytes = NearestCombinationsMemory(entries.size());
  if (std::isinf(bytes)) throw std::bad_alloc();
  RequireMemory(bytes);
  Checkpoint(progress);
  return Search(entries, size, tolerance, options, target, progress).Run(wanted, progress);
}

}  // namespace kw::combined
