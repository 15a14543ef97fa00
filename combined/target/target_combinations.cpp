#include "combined/target/target_combinations.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <new>
#include <numeric>
#include <optional>
#include <span>

#include "combined/table/combination_search.h"
#include "combined/table/deviation.h"
#include "combined/table/result_table.h"
#include "combined/table/row_writer.h"
#include "combined/target/entry_text_order.h"
#include "combined/target/target_pairs.h"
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
    {kSeriesPairParallelToTwo, true, Others::SeriesPair, Join::Parallel, {2, 3, 0, 1}},
    {kOneParallelToSeriesOfPair, true, Others::Two, Join::ParallelOfSeries, {3, 2, 0, 1}},
};

template <Join join>
double Joined(double p, double a, double b) {
  if constexpr (join == Join::Alone) return p;
  if constexpr (join == Join::Series) return p + a;
  if constexpr (join == Join::Parallel) return p * a / (p + a);
  if constexpr (join == Join::SeriesOfParallel) return a + p * b / (p + b);
  if constexpr (join == Join::ParallelOfSeries) return (p + a) * b / (p + a + b);
}

// Calls work(tag) with a tag whose `value` is the join, so that the work is made for each join
// and the join's arithmetic is not chosen again for every pair.
template <typename Work>
decltype(auto) WithJoin(Join join, const Work& work) {
  switch (join) {
    case Join::Alone:
      return work(std::integral_constant<Join, Join::Alone>{});
    case Join::Series:
      return work(std::integral_constant<Join, Join::Series>{});
    case Join::Parallel:
      return work(std::integral_constant<Join, Join::Parallel>{});
    case Join::SeriesOfParallel:
      return work(std::integral_constant<Join, Join::SeriesOfParallel>{});
    case Join::ParallelOfSeries:
      break;
  }
  return work(std::integral_constant<Join, Join::ParallelOfSeries>{});
}

// The pair value at which the join meets `target`: 0 or less where every pair's row is at or
// above it, infinite where every one is below.
template <Join join>
double PairMeeting(double target, double a, double b) {
  constexpr double kBeyond = std::numeric_limits<double>::infinity();
  if constexpr (join == Join::Alone) return target;
  if constexpr (join == Join::Series) return target - a;
  if constexpr (join == Join::Parallel) return a > target ? a * target / (a - target) : kBeyond;
  if constexpr (join == Join::SeriesOfParallel) {
    const double rest = target - a;
    return rest <= 0 ? 0 : rest < b ? b * rest / (b - rest) : kBeyond;
  }
  if constexpr (join == Join::ParallelOfSeries) {
    return b > target ? b * target / (b - target) - a : kBeyond;
  }
}

// The double arithmetic that places a row differs from the row's value by far less than this
// fraction of the placed value; the distances, worked out in extended precision, differ by far
// less than kDistanceSlack of themselves. So a row is passed over only when it cannot be as
// near as the rows kept. Neither margin grows with the target: a target far beyond every row
// leaves as few rows to look at as one among them.
// Rows are placed in double arithmetic throughout, whose roundings the margins cover too.
constexpr double kPlacingSlack = 1e-12;
constexpr double kDistanceSlack = 1e-15;

// A distance as a double no less than it.
double DoubleAtLeast(long double distance) {
  auto bound = static_cast<double>(distance);
  return bound < distance ? std::nextafter(bound, HUGE_VAL) : bound;
}

// Walks that stop after this many rows while the nearest are not yet known are taken up again
// once they are.
std::size_t FirstWalkLength(std::size_t count) {
  return 2 * count + 8;
}

// How often the search looks at its progress.
constexpr std::size_t kOthersPerCheckpoint = 4096;

// How the first `size` resistors of a filling compare, two by two: a number below
// kOrderCount that stands for which are smaller, equal or greater than which.
constexpr std::size_t kOrderCount = 729;  // 3 outcomes for each of the 6 comparisons of 4
std::size_t OrderOf(const Indices& filling, std::size_t size) {
  std::size_t order = 0;
  for (std::size_t p = 0; p < size; ++p) {
    for (std::size_t q = p + 1; q < size; ++q) {
      order = order * 3 + (filling[p] < filling[q] ? 0 : filling[p] == filling[q] ? 1 : 2);
    }
  }
  return order;
}

constexpr uint8_t kNoKind = UINT8_MAX;

// A row the search has reached: what orders it and what writes it.
struct Found {
  long double distance;
  FieldKey key;
  double value;
  uint8_t kind;
  bool marked;
  Indices indices;  // the combination's, ascending
};

// The least distance at which some part has found all the rows it keeps: no row farther than
// that can be among the nearest of the whole search. Held as a double no less than it.
class SharedBound {
 public:
  double Get() const { return bound_.load(std::memory_order_relaxed); }

  void Lower(long double distance) {
    const double bound = DoubleAtLeast(distance);
    double seen = bound_.load(std::memory_order_relaxed);
    while (bound < seen && !bound_.compare_exchange_weak(seen, bound, std::memory_order_relaxed)) {
    }
  }

 private:
  std::atomic<double> bound_{HUGE_VAL};
};

// How a row's text starts: its form's lead (the text before its first resistor's, one of the
// search's leads) and the text rank of its first resistor.
struct RowStart {
  std::size_t lead;
  std::size_t rank;
};

// The texts rows start with: the entries' text order and the forms' leads.
struct RowStarts {
  const EntryTextOrder& order;
  std::vector<std::string> leads;
};

// The nearest rows found so far, at most `count`, in their final order: nearer first, then in
// table order (the printed value, then the connection and its mark under the row comparison).
class Nearest {
 public:
  // `starts` may be null where MayTakeStarting is not asked.
  Nearest(const RowWriter& writer, const RowStarts* starts, std::size_t count,
          SharedBound* shared = nullptr)
      : writer_(writer),
        starts_(starts),
        count_(count),
        shared_(shared),
        firstRanksAfterLast_(starts ? starts->leads.size() : 0) {}

  // The greatest distance at which a row could still be among the nearest.
  long double Bound() const {
    const long double own = rows_.size() < count_ ? std::numeric_limits<long double>::infinity()
                                                  : rows_.back().distance;
    return shared_ ? std::min<long double>(own, shared_->Get()) : own;
  }
  // The same as a double no less than it, for the walks' quick looks.
  double BoundAbove() const { return shared_ ? std::min(own_, shared_->Get()) : own_; }

  // Whether a row this far and printed so could be kept (its connection yet to be compared).
  bool MayTake(long double distance, FieldKey key) const {
    if (rows_.size() < count_) return true;
    const Found& last = rows_.back();
    return distance < last.distance || (distance == last.distance && key <= last.key);
  }

  // Whether a row this far, printed so and starting so could be kept. Among rows as far and
  // printed as the last one kept, a row whose start sorts after the last one's connection
  // sorts after it.
  bool MayTakeStarting(long double distance, FieldKey key, const RowStart& start) {
    if (distance > Bound()) return false;
    if (rows_.size() < count_) return true;
    const Found& last = rows_.back();
    if (distance != last.distance) return distance < last.distance;
    if (key != last.key) return key < last.key;
    return start.rank < FirstRankAfterLast(start.lead);
  }

  void Offer(const Found& row) {
    if (rows_.size() == count_ && !BeforeLast(row)) return;
    rows_.insert(std::upper_bound(rows_.begin(), rows_.end(), row,
                                  [this](const Found& a, const Found& b) { return Before(a, b); }),
                 row);
    if (rows_.size() > count_) rows_.pop_back();
    lastConnection_.clear();
    std::fill(firstRanksAfterLast_.begin(), firstRanksAfterLast_.end(), std::nullopt);
    if (rows_.size() < count_) return;
    own_ = DoubleAtLeast(rows_.back().distance);
    if (shared_) shared_->Lower(rows_.back().distance);
  }

  const std::vector<Found>& Rows() const { return rows_; }

 private:
  bool Before(const Found& a, const Found& b) const {
    if (a.distance != b.distance) return a.distance < b.distance;
    if (a.key != b.key) return a.key < b.key;
    return CompareText(Connection(a), Connection(b)) < 0;
  }

  // Before(row, the last row kept), for the many rows that tie with it: the last row's
  // connection is written once, each row's into the same buffer.
  bool BeforeLast(const Found& row) {
    const Found& last = rows_.back();
    if (row.distance != last.distance) return row.distance < last.distance;
    if (row.key != last.key) return row.key < last.key;
    connection_.clear();
    writer_.AppendConnectionAndMark(connection_, row.kind, row.indices, row.marked);
    return CompareText(connection_, LastConnection()) < 0;
  }

  const std::string& LastConnection() {
    if (lastConnection_.empty()) {
      const Found& last = rows_.back();
      writer_.AppendConnectionAndMark(lastConnection_, last.kind, last.indices, last.marked);
    }
    return lastConnection_;
  }

  std::size_t FirstRankAfterLast(std::size_t lead) {
    std::optional<std::size_t>& first = firstRanksAfterLast_[lead];
    if (!first) first = starts_->order.FirstStartingAfter(starts_->leads[lead], LastConnection());
    return *first;
  }

  std::string Connection(const Found& row) const {
    std::string text;
    writer_.AppendConnectionAndMark(text, row.kind, row.indices, row.marked);
    return text;
  }

  const RowWriter& writer_;
  const RowStarts* starts_;
  std::size_t count_;
  SharedBound* shared_;
  double own_ = HUGE_VAL;
  std::vector<Found> rows_;
  std::string lastConnection_;  // the last row's, once written; empty until then
  // By lead: FirstStartingAfter the last row's connection, once known.
  std::vector<std::optional<std::size_t>> firstRanksAfterLast_;
  std::string connection_;
};

// A walk over one choice of the others, away from where its rows meet the target: `down` rows
// of the pair list are still below it, the rows from `up` on above. Pairs of a value from
// `ceiling` on make no row the table holds with this choice; most walks end at their first
// look, so the ceiling is worked out only for those that go on (`bounded`).
struct Walk {
  std::size_t split;
  std::size_t other;
  std::size_t down;
  std::size_t up;
  double ceiling = HUGE_VAL;
  bool bounded = false;
};

// Which of the others' leaves bound a split's pair from above: in every row of the form, the
// pair's greater resistor comes after none of them (bit 0 for leaf 2, bit 1 for leaf 3). The
// splits give the pair the first places, so that its resistors are never bound from below.
using PairBound = uint8_t;

// Pair values are worked out in double arithmetic, which may place a pair of smaller
// resistors a few units in the last place above one of greater: pairs are left out of a walk
// only beyond this fraction of the bound.
constexpr double kPairBoundSlack = 1e-12;

// Whether every sum of up to four of the (positive) values is a double exactly, and so the
// same in every grouping and precision: the values are whole multiples of the lowest bit any
// of them has, each below 2^51 of those, so that their sums stay below 2^53.
bool SumsOfFourAreExact(const std::vector<double>& values) {
  int lowestBit = std::numeric_limits<int>::max();
  double greatest = 0;
  for (const double value : values) {
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    const auto significand = static_cast<uint64_t>(std::ldexp(fraction, 53));
    lowestBit = std::min(lowestBit, exponent - 53 + std::countr_zero(significand));
    greatest = std::max(greatest, value);
  }
  return lowestBit + 53 <= std::numeric_limits<double>::max_exponent &&
         greatest < std::ldexp(1.0, lowestBit + 51);
}

// What the searches of every size over one list share: its values, the text order of its
// entries and the pairs.
struct ListPairs {
  // `parts` as the search's; 0 for as many as pay.
  ListPairs(const std::vector<ResistorEntry>& entries, int parts, TableProgress* progress) {
    for (const ResistorEntry& entry : entries) values.push_back(entry.value);
    std::vector<uint16_t> firstOrder(values.size());
    std::iota(firstOrder.begin(), firstOrder.end(), uint16_t{0});
    if (SumsOfFourAreExact(values)) firstOrder = textOrder.emplace(entries).Entries();
    // The two lists are sorted side by side where the search runs in parts: sorting is much
    // of what the search does.
    if (parts == 0) parts = PartCount(values.size() * values.size());
    if (parts == 1) {
      for (std::size_t list = 0; list < 2; ++list)
        pairs[list] = SortedPairs(values, list == 1, firstOrder, progress);
      return;
    }
    RunInParts(2, [&](int part) {
      pairs[static_cast<std::size_t>(part)] = SortedPairs(values, part == 1, firstOrder, progress);
    });
  }

  std::vector<double> values;
  // Where every sum of the values is exact, by which tied series rows are passed over.
  std::optional<EntryTextOrder> textOrder;
  // Series, parallel. Pairs of equal value come in the text order of their first resistor,
  // the one a row whose text begins with the pair begins with, where there is one.
  std::array<SortedPairs, 2> pairs;
};

// What the parts of the search of one size share, read-only.
class Search {
 public:
  Search(const std::vector<ResistorEntry>& entries, const ListPairs& list, int size,
         double tolerance, const FourResistorOptions& options, bool allForms, double target)
      : size_(size),
        tolerance_(tolerance),
        target_(target),
        writer_(entries, size),
        kinds_(KindsOf(size, true)),
        values_(list.values),
        pairs_(list.pairs) {
    for (unsigned pattern = 0; pattern < distinct_.size(); ++pattern) {
      distinct_[pattern] = DistinctKinds(size, pattern, options, allForms);
    }
    for (const Split& split : kSplits) {
      const auto kind = std::find_if(distinct_[0].begin(), distinct_[0].end(),
                                     [&](uint8_t k) { return kinds_[k].form == split.form; });
      if (kind == distinct_[0].end()) continue;
      splits_.push_back(&split);
      kindOfOrder_.push_back(KindsOfOrders(split));
      leadOf_.push_back(LeadIndex(PiecesOf(kinds_[*kind]).literal[0]));
      sumRows_.push_back(FormOf(kinds_[*kind]).group == FormGroup::Series);
    }
    if (list.textOrder) starts_.emplace(RowStarts{*list.textOrder, std::move(leads_)});
    for (std::size_t s = 0; s < splits_.size(); ++s) pairBounds_.push_back(BoundOfPair(s));
    if (!splits_.empty() && tolerance != 0) writer_.SetRanges(tolerance, LongestText());
  }

  std::vector<NearestCombination> Run(std::size_t count, int parts, TableProgress* progress) const {
    if (splits_.empty()) return {};
    std::vector<std::size_t> firstOther{0};
    for (const Split* split : splits_) firstOther.push_back(firstOther.back() + OtherCount(*split));
    const std::size_t total = firstOther.back();
    // Every choice is looked at twice: sampled for the seeds, and walked.
    ExpectWork(progress, 2 * total);
    if (parts == 0) parts = PartCount(total);
    std::vector<std::vector<Found>> found(static_cast<std::size_t>(parts));
    SharedBound bound;
    RunInParts(parts, [&](int part) {
      const std::size_t first =
          total * static_cast<std::size_t>(part) / static_cast<std::size_t>(parts);
      const std::size_t last =
          total * static_cast<std::size_t>(part + 1) / static_cast<std::size_t>(parts);
      found[static_cast<std::size_t>(part)] =
          SearchPart(firstOther, first, last, count, bound, progress);
    });
    Nearest nearest(writer_, nullptr, count);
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

  // The others' leaves and values for one choice.
  struct Choice {
    std::array<uint16_t, 2> leaves{};
    double a = 0;
    double b = 0;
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
        break;
      }
      case Others::SeriesPair:
      case Others::ParallelPair: {
        const SortedPairs& pairs = pairs_[split.others == Others::ParallelPair ? 1 : 0];
        choice.leaves = pairs.Leaves(other);
        choice.a = pairs.Value(other);
        break;
      }
    }
    return choice;
  }

  const SortedPairs& PairsOf(const Split& split) const {
    return pairs_[split.parallelPair ? 1 : 0];
  }

  // The first pair at or above which the rows meet the target: near where the pair that meets
  // it in double arithmetic falls in the list's index, then widened until it holds the
  // crossing, and halved.
  template <Join join>
  std::size_t Crossing(const SortedPairs& pairs, const Choice& choice) const {
    auto below = [&](std::size_t at) {
      return Joined<join>(pairs.Value(at), choice.a, choice.b) < target_;
    };
    const SortedPairs::Stretch around =
        pairs.Around(PairMeeting<join>(target_, choice.a, choice.b));
    std::size_t low = around.first, high = around.last;
    for (std::size_t step = 1; low > 0 && !below(low - 1); step *= 2) {
      high = low - 1;
      low = low > step ? low - step : 0;
    }
    for (std::size_t step = 1; high < pairs.size() && below(high); step *= 2) {
      low = high + 1;
      high = std::min(pairs.size(), high + step);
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
  // that a row placed there can have; none once the walk has no rows left. Where the pair
  // next below is at or above the walk's ceiling (`outside`), the least distance is that of
  // the ceiling, which no pair below it comes nearer than.
  struct Step {
    bool downward;
    double least;
    bool outside;
    bool none() const { return std::isinf(least); }
  };
  template <Join join>
  Step Next(const Walk& walk, const SortedPairs& pairs, const Choice& choice) const {
    constexpr double kNone = HUGE_VAL;
    const bool hasBelow = walk.down > 0;
    const bool hasAbove = walk.up < pairs.size() && pairs.Value(walk.up) < walk.ceiling;
    const double pairBelow = hasBelow ? std::min(pairs.Value(walk.down - 1), walk.ceiling) : 0;
    const double below = hasBelow ? Joined<join>(pairBelow, choice.a, choice.b) : 0;
    const double above = hasAbove ? Joined<join>(pairs.Value(walk.up), choice.a, choice.b) : 0;
    const double toBelow = hasBelow ? target_ - below : kNone;
    const double toAbove = hasAbove ? above - target_ : kNone;
    const bool downward = toBelow <= toAbove;
    const double distance = downward ? toBelow : toAbove;
    if (distance == kNone) return {downward, kNone, false};
    const bool outside = downward && pairs.Value(walk.down - 1) >= walk.ceiling;
    return {downward,
            distance - kPlacingSlack * (downward ? below : above) - kDistanceSlack * distance,
            outside};
  }

  // Walks on from where `walk` stands, nearer rows first, offering each row, until no row
  // further on can be among the nearest or `most` steps (a row, or a run of OfferRun) are
  // walked. True when stopped by `most`.
  template <Join join>
  bool Continue(Walk& walk, const Choice& choice, Nearest& nearest, std::size_t most) const {
    const SortedPairs& pairs = PairsOf(*splits_[walk.split]);
    const bool byRuns = starts_ && !splits_[walk.split]->parallelPair;
    for (std::size_t steps = 0;; ++steps) {
      const Step step = Next<join>(walk, pairs, choice);
      if (step.none() || step.least > nearest.BoundAbove()) return false;
      if (!walk.bounded) {
        walk.ceiling = PairCeiling(walk.split, choice);
        walk.bounded = true;
        continue;
      }
      if (step.outside) {
        walk.down = pairs.FirstAtOrAbove(walk.ceiling);
        continue;
      }
      if (steps == most) return true;
      if (byRuns) {
        OfferRun<join>(walk, step.downward, choice, nearest);
        continue;
      }
      const std::array<uint16_t, 2>& pair =
          step.downward ? pairs.Leaves(--walk.down) : pairs.Leaves(walk.up++);
      Offer(walk.split, {pair[0], pair[1], choice.leaves[0], choice.leaves[1]}, nearest);
    }
  }

  // Walks past the walk's next run of pairs of equal value on its side, for a split of a
  // series pair where the list's sums are exact. Every form of such a split takes its pair's
  // resistors only through their sum and sums of all its resistors, all of them exact: the
  // rows of the run share one value, known once one row is made (or at once from the join,
  // where the rows are sums). A row's text starts with its form's lead and then its first
  // resistor's text: one of the choice's (the same for the whole run), or the pair's first,
  // in whose text order the run holds its pairs. So once a pair's row cannot be kept for its
  // distance, printed value and start, no later pair's can, now or once better rows are kept:
  // where millions of rows tie, only the few whose texts sort first are made. A pair whose
  // greater resistor exceeds what the choice bounds it by makes no row and is passed over.
  // Kept out of line, so that Continue stays small.
  template <Join join>
  [[gnu::noinline]] void OfferRun(Walk& walk, bool downward, const Choice& choice,
                                  Nearest& nearest) const {
    const SortedPairs& pairs = PairsOf(*splits_[walk.split]);
    const double pairValue = pairs.Value(downward ? walk.down - 1 : walk.up);
    const std::size_t first = downward ? pairs.FirstAtOrAbove(pairValue) : walk.up;
    const std::size_t end =
        downward ? walk.down : pairs.FirstAtOrAbove(std::nextafter(pairValue, HUGE_VAL));
    (downward ? walk.down : walk.up) = downward ? first : end;
    const std::size_t firstLeaf = splits_[walk.split]->leafOfPlace[0];
    const uint16_t greatest = GreatestInPair(walk.split, choice);
    std::optional<std::pair<long double, FieldKey>> placed;  // the run's, once known
    if (sumRows_[walk.split]) {
      const double value = Joined<join>(pairValue, choice.a, choice.b);
      placed.emplace(RowDistance(value, target_), FieldKeyOf(value));
    }
    for (std::size_t at = first; at < end; ++at) {
      const std::array<uint16_t, 2>& pair = pairs.Leaves(at);
      const std::array<uint16_t, 4> leaves{pair[0], pair[1], choice.leaves[0], choice.leaves[1]};
      const RowStart start{leadOf_[walk.split], starts_->order.RankOf(leaves[firstLeaf])};
      if (placed && !nearest.MayTakeStarting(placed->first, placed->second, start)) return;
      if (pair[1] > greatest) continue;
      const std::optional<Made> made = Make(walk.split, leaves);
      if (!made) continue;
      if (!placed) {
        placed.emplace(RowDistance(made->value, target_), FieldKeyOf(made->value));
        if (!nearest.MayTakeStarting(placed->first, placed->second, start)) return;
      }
      Offer(*made, placed->first, nearest);
    }
  }

  // Which row of the split's form, if any, leaves in each order make: the first of the distinct
  // kinds of the form whose places the sorted leaves fill in the leaves' order. Whether a
  // filling makes a row, and which, depends only on how its resistors compare, so fillings of
  // the ranks 0 to 3 stand for all.
  std::array<uint8_t, kOrderCount> KindsOfOrders(const Split& split) const {
    std::array<uint8_t, kOrderCount> kindOf{};
    kindOf.fill(kNoKind);
    const auto size = static_cast<std::size_t>(size_);
    ForEachRankFilling([&](const Indices& filling) {
      const Indices sorted = Ascending(filling, size);
      const unsigned pattern = RepeatPattern(std::span<const uint16_t>(sorted.data(), size));
      for (const uint8_t k : distinct_[pattern]) {
        const Kind& kind = kinds_[k];
        if (kind.form != split.form) continue;
        bool same = true;
        for (std::size_t p = 0; p < size; ++p) same = same && sorted[kind.places[p]] == filling[p];
        if (!same) continue;
        kindOf[OrderOf(filling, size)] = k;
        break;
      }
    });
    return kindOf;
  }

  // Calls visit(filling) for every filling of the places with the ranks 0 to size - 1, which
  // stand for every way the resistors of a combination can compare.
  template <typename Visit>
  void ForEachRankFilling(const Visit& visit) const {
    const auto size = static_cast<std::size_t>(size_);
    std::size_t fillings = 1;
    for (std::size_t p = 0; p < size; ++p) fillings *= size;
    for (std::size_t code = 0; code < fillings; ++code) {
      Indices filling{};
      for (std::size_t p = 0, rest = code; p < size; ++p, rest /= size) {
        filling[p] = static_cast<uint16_t>(rest % size);
      }
      visit(filling);
    }
  }

  // Which of the others' leaves bound the pair in the rows the split's form makes, from the
  // orders of the leaves that make a row.
  PairBound BoundOfPair(std::size_t s) const {
    const auto size = static_cast<std::size_t>(size_);
    PairBound bound = 0b11;
    ForEachRankFilling([&](const Indices& filling) {
      if (kindOfOrder_[s][OrderOf(filling, size)] == kNoKind) return;
      std::array<uint16_t, 4> leaves{};
      for (std::size_t p = 0; p < size; ++p) leaves[splits_[s]->leafOfPlace[p]] = filling[p];
      const uint16_t greatest = std::max(leaves[0], leaves[1]);
      for (std::size_t leaf = 2; leaf < 4; ++leaf) {
        if (leaf >= size || greatest > leaves[leaf]) {
          bound &= static_cast<PairBound>(~(1u << (leaf - 2)));
        }
      }
    });
    return bound;
  }

  // The greatest resistor a pair of the split at `s` can hold in a row with this choice: the
  // least of the choice's leaves that bound the pair; UINT16_MAX where none does.
  uint16_t GreatestInPair(std::size_t s, const Choice& choice) const {
    uint16_t least = UINT16_MAX;
    for (std::size_t leaf = 0; leaf < 2; ++leaf) {
      if ((pairBounds_[s] >> leaf & 1) != 0) least = std::min(least, choice.leaves[leaf]);
    }
    return least;
  }

  // The pair value from which on no pair makes a row of the split at `s` with this choice:
  // above the pair of twice the least bounding leaf, which no pair of resistors no greater
  // than it exceeds.
  double PairCeiling(std::size_t s, const Choice& choice) const {
    if (pairBounds_[s] == 0) return HUGE_VAL;
    const double value = values_[GreatestInPair(s, choice)];
    const double twice = splits_[s]->parallelPair ? value * value / (value + value) : value + value;
    return twice * (1 + kPairBoundSlack);
  }

  // A row of the table: its kind, its resistors ascending, their values and its value.
  struct Made {
    uint8_t kind;
    Indices sorted;
    std::array<double, 4> values;
    double value;
  };

  // The row that these leaves make in the form of the split at `s`, if the table holds it.
  [[gnu::always_inline]] std::optional<Made> Make(std::size_t s,
                                                  const std::array<uint16_t, 4>& leaves) const {
    const auto size = static_cast<std::size_t>(size_);
    Indices filling{};
    for (std::size_t p = 0; p < size; ++p) filling[p] = leaves[splits_[s]->leafOfPlace[p]];
    const uint8_t k = kindOfOrder_[s][OrderOf(filling, size)];
    if (k == kNoKind) return std::nullopt;
    Made made{k, Ascending(filling, size), {}, 0};
    for (std::size_t p = 0; p < size; ++p) made.values[p] = values_[made.sorted[p]];
    made.value = FastKindValue(kinds_[k], made.values);
    return made;
  }

  [[gnu::always_inline]] void Offer(const Made& made, long double distance,
                                    Nearest& nearest) const {
    if (distance > nearest.Bound()) return;
    const FieldKey key = FieldKeyOf(made.value);
    if (!nearest.MayTake(distance, key)) return;
    const auto size = static_cast<std::size_t>(size_);
    nearest.Offer({distance, key, made.value, made.kind,
                   IsMarked(std::span(made.values.data(), size), tolerance_), made.sorted});
  }

  void Offer(std::size_t s, const std::array<uint16_t, 4>& leaves, Nearest& nearest) const {
    const std::optional<Made> made = Make(s, leaves);
    if (made) Offer(*made, RowDistance(made->value, target_), nearest);
  }

  // The place of a form's lead among the leads, added where it is new.
  std::size_t LeadIndex(std::string_view lead) {
    const auto at = std::find(leads_.begin(), leads_.end(), lead);
    if (at != leads_.end()) return static_cast<std::size_t>(at - leads_.begin());
    leads_.emplace_back(lead);
    return leads_.size() - 1;
  }

  // Calls visit(at, walk, choice, join) for the walk of every `stride`th choice of
  // first..last-1 (numbered across the splits) and the last of each split, of those that
  // `taken(at)` takes, standing where the choice's rows meet the target; `join` is the split's
  // join as a tag.
  template <typename Taken, typename Visit>
  void ForEachWalk(const std::vector<std::size_t>& firstOther, std::size_t first, std::size_t last,
                   std::size_t stride, TableProgress* progress, const Taken& taken,
                   const Visit& visit) const {
    std::size_t checked = first;
    for (std::size_t s = 0; s < splits_.size(); ++s) {
      const std::size_t begin = std::max(first, firstOther[s]);
      const std::size_t end = std::min(last, firstOther[s + 1]);
      if (begin >= end) continue;
      const Split& split = *splits_[s];
      const SortedPairs& pairs = PairsOf(split);
      WithJoin(split.join, [&](auto join) {
        const auto after = [&](std::size_t at) {
          return at + stride < end ? at + stride : at + 1 < end ? end - 1 : end;
        };
        for (std::size_t at = begin; at < end; at = after(at)) {
          if (at - checked >= kOthersPerCheckpoint) {
            Checkpoint(progress, at - checked);
            checked = at;
          }
          if (!taken(at)) continue;
          const std::size_t other = at - firstOther[s];
          const Choice choice = ChoiceOf(split, other);
          const std::size_t crossing = Crossing<decltype(join)::value>(pairs, choice);
          visit(at, Walk{s, other, crossing, crossing}, choice, join);
        }
      });
    }
    Checkpoint(progress, last - checked);
  }

  // The choices first..last-1: first the few of a sample whose rows come nearest the target,
  // then each of the others, each walked a little, then the walks cut short taken up again,
  // now that the nearest rows are known. Walking the nearest choices first bounds the rest at
  // once wherever the target lies; otherwise a target beyond every row, where each choice in
  // turn comes nearer than the one before, would walk every choice as far as a walk goes
  // unbounded. A sample, the last choice of each form among it, is enough for that: choices
  // near one another give rows near one another.
  std::vector<Found> SearchPart(const std::vector<std::size_t>& firstOther, std::size_t first,
                                std::size_t last, std::size_t count, SharedBound& bound,
                                TableProgress* progress) const {
    struct Seed {
      double least;
      std::size_t at;
      Walk walk;
      Choice choice;
      bool operator<(const Seed& other) const {
        return least != other.least ? least < other.least : at < other.at;
      }
    };
    std::vector<Seed> seeds;  // a heap, the farthest on top
    constexpr std::size_t kSampleStride = 16;
    // Most rows near the target are met again in other choices, written in an order the table
    // does not hold, and passed over: many seeds, so that some give rows.
    const std::size_t seedCount = 8 * count + 8;
    const auto all = [](std::size_t) { return true; };
    ForEachWalk(
        firstOther, first, last, kSampleStride, progress, all,
        [&](std::size_t at, const Walk& walk, const Choice& choice, auto join) {
          const SortedPairs& pairs = PairsOf(*splits_[walk.split]);
          const Seed seed{Next<decltype(join)::value>(walk, pairs, choice).least, at, walk, choice};
          if (seeds.size() == seedCount && !(seed < seeds.front())) return;
          seeds.push_back(seed);
          std::push_heap(seeds.begin(), seeds.end());
          if (seeds.size() <= seedCount) return;
          std::pop_heap(seeds.begin(), seeds.end());
          seeds.pop_back();
        });
    std::sort(seeds.begin(), seeds.end());
    Nearest nearest(writer_, starts_ ? &*starts_ : nullptr, count, &bound);
    std::vector<std::pair<Walk, Choice>> cut;
    const auto walkOn = [&](Walk walk, const Choice& choice, auto join) {
      if (Continue<decltype(join)::value>(walk, choice, nearest, FirstWalkLength(count))) {
        cut.emplace_back(walk, choice);
      }
    };
    std::vector<std::size_t> seeded;
    for (const Seed& seed : seeds) {
      WithJoin(splits_[seed.walk.split]->join,
               [&](auto join) { walkOn(seed.walk, seed.choice, join); });
      seeded.push_back(seed.at);
    }
    std::sort(seeded.begin(), seeded.end());
    // The choices come in ascending order: the next seeded one is the only one to look at.
    auto nextSeeded = seeded.begin();
    const auto unseeded = [&](std::size_t at) {
      if (nextSeeded == seeded.end() || *nextSeeded != at) return true;
      ++nextSeeded;
      return false;
    };
    ForEachWalk(firstOther, first, last, 1, progress, unseeded,
                [&](std::size_t, const Walk& walk, const Choice& choice, auto join) {
                  walkOn(walk, choice, join);
                });
    // Named members, not a structured binding: Clang 14 cannot capture one in a lambda.
    for (auto& walked : cut) {
      Checkpoint(progress);
      WithJoin(splits_[walked.first.split]->join, [&](auto join) {
        Continue<decltype(join)::value>(walked.first, walked.second, nearest,
                                        std::numeric_limits<std::size_t>::max());
      });
    }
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
            const FieldKey key = FieldKeyOf(FastKindValue(kinds_[k], values));
            longest = std::max(longest, writer_.TextLength(key, k, entryLength));
          }
        });
    return longest;
  }

  int size_;
  double tolerance_;
  double target_;
  RowWriter writer_;
  std::span<const Kind> kinds_;
  const std::vector<double>& values_;
  const std::array<SortedPairs, 2>& pairs_;       // series, parallel
  std::array<std::vector<uint8_t>, 8> distinct_;  // by repeat pattern
  std::vector<const Split*> splits_;
  std::vector<std::array<uint8_t, kOrderCount>> kindOfOrder_;  // by split: KindsOfOrders
  std::vector<PairBound> pairBounds_;                          // by split: BoundOfPair
  std::vector<std::string> leads_;                             // while the splits are set up
  std::vector<std::size_t> leadOf_;                            // by split: its form's, in starts_
  std::vector<bool> sumRows_;                                  // by split: its rows are sums
  std::optional<RowStarts> starts_;  // where the list's sums are exact and OfferRun applies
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
  // The two pair lists, and per resistor its value, its texts and their order.
  constexpr long double kBytesPerEntry = 192;
  return 2 * SortedPairs::Bytes(n * (n + 1) / 2) + n * kBytesPerEntry;
}

namespace {

bool AllPositive(const std::vector<ResistorEntry>& entries) {
  return std::all_of(entries.begin(), entries.end(),
                     [](const ResistorEntry& e) { return e.value > 0 && std::isfinite(e.value); });
}

// The pairs of a list whose values are all positive, once the machine is known to have room.
ListPairs PairsOfList(const std::vector<ResistorEntry>& entries, int parts,
                      TableProgress* progress) {
  const long double bytes = NearestCombinationsMemory(entries.size());
  if (std::isinf(bytes)) throw std::bad_alloc();
  // Held while the pairs are made, since memory only reserved does not show as used yet.
  const MemoryReservation reserved(bytes);
  Checkpoint(progress);
  return ListPairs(entries, parts, progress);
}

}  // namespace

std::vector<NearestCombination> FindNearestCombinations(const std::vector<ResistorEntry>& entries,
                                                        int size, double tolerance,
                                                        const FourResistorOptions& options,
                                                        double target, int count,
                                                        TableProgress* progress,
                                                        const NearestSearchOptions& how) {
  const auto wanted = static_cast<std::size_t>(count);
  if (!AllPositive(entries)) {
    return SearchTable(entries, size, tolerance, options, target, wanted, progress);
  }
  const ListPairs pairs = PairsOfList(entries, how.parts, progress);
  return Search(entries, pairs, size, tolerance, options, how.allForms, target)
      .Run(wanted, how.parts, progress);
}

void FindNearestCombinationsOfEachSize(const std::vector<ResistorEntry>& entries, double tolerance,
                                       const FourResistorOptions& options, double target, int count,
                                       const FoundOfSize& found, TableProgress* progress,
                                       const NearestSearchOptions& how) {
  const auto wanted = static_cast<std::size_t>(count);
  if (!AllPositive(entries)) {
    for (int size = 2; size <= 4; ++size) {
      found(size, SearchTable(entries, size, tolerance, options, target, wanted, progress));
    }
    return;
  }
  const ListPairs pairs = PairsOfList(entries, how.parts, progress);
  for (int size = 2; size <= 4; ++size) {
    found(size, Search(entries, pairs, size, tolerance, options, how.allForms, target)
                    .Run(wanted, how.parts, progress));
  }
}

}  // namespace kw::combined
