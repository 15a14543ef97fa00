#include "combined/target/target_rows.h"

#include "combined/table/value_field.h"

namespace kw::combined {

namespace {

// Printed values from here on make fields that start with a digit.
constexpr long double kFirstDigitField = 1e11L;
// The least value printed as 10^11: halves round away from zero.
constexpr long double kLeastDigitFieldValue = kFirstDigitField - 0.5L;

long double Printed(double value) {
  return PrintedValue(FieldKeyOf(value));
}

class Search {
 public:
  Search(const ResultTable& table, double target) : table_(table), target_(target) {}

  std::optional<NearestRow> Run() {
    const std::size_t size = table_.Size();
    const std::size_t spaced = FirstPrintedAtLeast(0, size, kFirstDigitField);
    const long double printedTarget = Printed(target_);
    const std::size_t low = FirstPrintedAtLeast(0, spaced, printedTarget);
    const std::size_t high = FirstPrintedAbove(low, spaced, printedTarget);
    // The nearest row below the target is among the rows of the greatest printed value
    // below the target's, or of the target's own; the nearest above among those of the
    // target's own or of the least printed value above it. Rows are looked at in table
    // order, so that of equally near rows the first stays.
    if (low > 0) ConsiderRows(FirstPrintedAtLeast(0, low, PrintedAt(low - 1)), low);
    ConsiderRows(low, high);
    if (high < spaced) ConsiderRows(high, FirstPrintedAbove(high, spaced, PrintedAt(high)));
    if (spaced < size && (!best_ || distance_ > kLeastDigitFieldValue - target_)) {
      ConsiderRows(spaced, size);
    }
    if (!best_) return std::nullopt;
    const double value = table_.Value(*best_);
    return NearestRow{*best_, value, DeviationText(value, target_), value == target_};
  }

 private:
  long double PrintedAt(std::size_t row) const { return Printed(table_.Value(row)); }

  // First row of first..last-1 printed at `bound` or above (rows printed below 10^11 are in
  // ascending order of their printed values, and all other rows follow them).
  std::size_t FirstPrintedAtLeast(std::size_t first, std::size_t last, long double bound) const {
    while (first < last) {
      const std::size_t middle = first + (last - first) / 2;
      if (PrintedAt(middle) < bound) {
        first = middle + 1;
      } else {
        last = middle;
      }
    }
    return first;
  }

  std::size_t FirstPrintedAbove(std::size_t first, std::size_t last, long double bound) const {
    while (first < last) {
      const std::size_t middle = first + (last - first) / 2;
      if (PrintedAt(middle) <= bound) {
        first = middle + 1;
      } else {
        last = middle;
      }
    }
    return first;
  }

  void ConsiderRows(std::size_t first, std::size_t last) {
    for (std::size_t row = first; row < last; ++row) {
      const long double distance = RowDistance(table_.Value(row), target_);
      if (!best_ || distance < distance_) {
        best_ = row;
        distance_ = distance;
      }
    }
  }

  const ResultTable& table_;
  double target_;
  std::optional<std::size_t> best_;
  long double distance_ = 0;
};

}  // namespace

std::optional<NearestRow> FindNearestRow(const ResultTable& table, double target) {
  return Search(table, target).Run();
}

}  // namespace kw::combined
