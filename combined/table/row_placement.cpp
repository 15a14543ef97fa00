#include "combined/table/row_placement.h"

#include <algorithm>
#include <span>

#include "combined/table/combination_forms.h"
#include "combined/table/last_resistor_values.h"
#include "combined/table/row_field_key.h"
#include "combined/table/sure_buckets.h"
#include "combined/table/value_buckets.h"

namespace kw::combined {

namespace {

// How often the building looks at its progress: often enough to stop and to report within a
// fraction of a second, seldom enough to cost nothing.
constexpr std::size_t kCombinationsPerCheckpoint = 4096;

using Indices = CombinationNumbers::Indices;
using RowId = BucketBlocks::RowId;

// The rows of one part, a stretch of combinations at a time. Where the last resistor differs
// from the one before it, every combination of the stretch makes the same forms, so each form's
// rows are worked out together: their values, then their buckets, then the ids put. The order
// in which a bucket receives its ids does not matter, since it is put in order by key and id
// when first read.
class Placer {
 public:
  Placer(const RowPlan& plan, const RowWriter& writer, BucketBlocks::Filler& filler)
      : plan_(plan),
        writer_(writer),
        filler_(filler),
        kinds_(KindsOf(plan.size)),
        lastPlace_(static_cast<std::size_t>(plan.size - 1)),
        formCount_(plan.enabledKinds.size()),
        rowValues_(plan.values.size()),
        buckets_(plan.values.size()) {
    for (const uint8_t kind : plan.enabledKinds) {
      sweeps_.push_back(ApproximateValuesOverLast(plan.size, kind));
    }
  }

  void Stretch(std::size_t number, Indices at, std::size_t count) {
    if (!plan_.positiveEntries) {
      for (std::size_t t = 0; t < count; ++t, ++at[lastPlace_]) OneCombination(number + t, at);
      return;
    }
    // Its last resistor repeats the one before: forms of its own.
    if (at[lastPlace_] == at[lastPlace_ - 1]) {
      OneCombination(number++, at);
      ++at[lastPlace_];
      if (--count == 0) return;
    }
    Sweep(number, at, count);
  }

  std::size_t Longest() const { return longest_; }

 private:
  // The combination's resistors before its last, their values and the bytes of their texts.
  struct Leading {
    std::array<double, 4> values{};
    std::size_t entryLength = 0;
  };
  Leading LeadingOf(const Indices& at) const {
    Leading leading;
    for (std::size_t p = 0; p < lastPlace_; ++p) {
      leading.values[p] = plan_.values[at[p]];
      leading.entryLength += writer_.EntryLength(at[p]);
    }
    return leading;
  }

  void NoteLength(unsigned pattern, std::size_t entryLength) {
    if (plan_.longestPlainText[pattern] != 0) {
      longest_ = std::max(longest_, plan_.longestPlainText[pattern] + entryLength);
    }
  }

  // A field of 10^11 and more is longer than 15 characters.
  FieldKey Noted(FieldKey key, std::size_t kind, std::size_t entryLength) {
    if (key & kDigitStringKey) [[unlikely]] {
      longest_ = std::max(longest_, writer_.TextLength(key, kind, entryLength));
    }
    return key;
  }

  void OneCombination(std::size_t number, const Indices& at) {
    Leading leading = LeadingOf(at);
    leading.values[lastPlace_] = plan_.values[at[lastPlace_]];
    const std::size_t entryLength = leading.entryLength + writer_.EntryLength(at[lastPlace_]);
    const unsigned pattern = RepeatPattern(std::span<const uint16_t>(at.data(), lastPlace_ + 1));
    NoteLength(pattern, entryLength);
    const auto id = static_cast<RowId>(number * formCount_);
    for (const uint8_t form : plan_.rowForms[pattern]) {
      const std::size_t kind = plan_.enabledKinds[form];
      const FieldKey key = RowFieldKey(plan_.positiveEntries, kinds_[kind], leading.values);
      filler_.Put(BucketOf(Noted(key, kind, entryLength)), id + form);
    }
  }

  // The combinations from `at` on, whose last resistors all differ from the ones before them.
  void Sweep(std::size_t number, const Indices& at, std::size_t count) {
    const Leading leading = LeadingOf(at);
    const unsigned pattern = RepeatPattern(std::span<const uint16_t>(at.data(), lastPlace_));
    const std::size_t firstLast = at[lastPlace_];
    std::size_t lastLength = 0;
    for (std::size_t t = 0; t < count; ++t) {
      lastLength = std::max(lastLength, writer_.EntryLength(firstLast + t));
    }
    NoteLength(pattern, leading.entryLength + lastLength);
    const double* const last = plan_.values.data() + firstLast;
    for (const uint8_t form : plan_.rowForms[pattern]) {
      sweeps_[form](leading.values, last, count, rowValues_.data());
      // Where the doubles do not settle the key, only extended precision does.
      if (!SureBucketsNear(rowValues_.data(), count, buckets_.data())) [[unlikely]] {
        for (std::size_t t = 0; t < count; ++t) {
          if (buckets_[t] != kUnsettledBucket) continue;
          std::array<double, 4> values = leading.values;
          values[lastPlace_] = last[t];
          const std::size_t kind = plan_.enabledKinds[form];
          const std::size_t entryLength = leading.entryLength + writer_.EntryLength(firstLast + t);
          buckets_[t] = BucketOf(Noted(ExactRowFieldKey(kinds_[kind], values), kind, entryLength));
        }
      }
      filler_.PutEach(buckets_.data(), count, static_cast<RowId>(number * formCount_ + form),
                      static_cast<RowId>(formCount_));
    }
  }

  const RowPlan& plan_;
  const RowWriter& writer_;
  BucketBlocks::Filler& filler_;
  std::span<const Kind> kinds_;
  std::size_t lastPlace_;
  std::size_t formCount_;
  std::vector<LastResistorValues> sweeps_;  // by form place
  std::vector<double> rowValues_;
  std::vector<uint32_t> buckets_;
  std::size_t longest_ = 0;
};

}  // namespace

std::size_t PlaceRows(const RowPlan& plan, const RowWriter& writer,
                      const CombinationNumbers& combinations, std::size_t first, std::size_t last,
                      BucketBlocks::Filler& filler, TableProgress* progress) {
  Placer placer(plan, writer, filler);
  const std::size_t formCount = plan.enabledKinds.size();
  std::size_t unchecked = 0;
  combinations.ForEachStretch(first, last,
                              [&](std::size_t number, const Indices& at, std::size_t count) {
                                placer.Stretch(number, at, count);
                                unchecked += count;
                                if (unchecked >= kCombinationsPerCheckpoint) {
                                  Checkpoint(progress, unchecked * formCount);
                                  unchecked = 0;
                                }
                              });
  Checkpoint(progress, unchecked * formCount);
  return placer.Longest();
}

}  // namespace kw::combined
