/*
 * Turns the findings of a target search into what the result window shows: columns, rows, then
 * notes. Each combination's text is split into cells and joined by its size and deviation, and a
 * size without findings still gets a row saying so. The list's own resistors are weighed against
 * the pairs last, so that note comes before the one on marked rows.
 */
#include "combined/target/target_result_rows.h"

#include <optional>
#include <string>

#include "combined/table/deviation.h"
#include "combined/table/row_pieces.h"

namespace kw::combined {

namespace {

// Counted from zero: the second of the five columns set below, so it has to move with them.
constexpr std::size_t kValueColumn = 1;

// Indexed as `bySize` is: 0 for two resistors, 2 for four.
const char* const kSizeCaptions[] = {"２本", "３本", "４本"};

ResultRow RowOf(const char* size, const NearestCombination& found) {
  RowPieces pieces = SplitRowText(found.text);
  // The cells have to stand in the order of the columns in TargetResultRows.
  return {{size, std::move(pieces.value), std::move(pieces.connection), std::move(pieces.range),
           found.exact ? "目標値に一致" : found.deviation + "%"},
          found.marked};
}

// The list's own resistor nearest the target (of equally near ones the first), where it is the
// target or nearer than the nearest pair.
std::optional<std::string> SingleResistorNote(const std::vector<ResistorEntry>& entries,
                                              const std::vector<NearestCombination>& pairs,
                                              double target) {
  const ResistorEntry* nearest = nullptr;
  for (const ResistorEntry& entry : entries) {
    if (!nearest || RowDistance(entry.value, target) < RowDistance(nearest->value, target)) {
      nearest = &entry;
    }
  }
  if (!nearest) return std::nullopt;
  const std::string named = "リストの " + nearest->text;
  // Tested before the pairs: a pair that hits the target too would tie below and drop this note.
  if (nearest->value == target) return named + " が目標値です";
  // The pairs come nearest first, so the front one stands for them all; a tie goes to the pair.
  if (!pairs.empty() &&
      RowDistance(pairs.front().value, target) <= RowDistance(nearest->value, target)) {
    return std::nullopt;
  }
  return named + " は２本のどの組み合わせよりも目標値に近い値です（誤差 " +
         DeviationText(nearest->value, target) + "%）";
}

}  // namespace

ResultRows TargetResultRows(const std::array<std::vector<NearestCombination>, 3>& bySize,
                            const std::vector<ResistorEntry>& entries, double target) {
  ResultRows result;
  result.columns = {{"本数", ColumnAlign::Left},
                    {"合成抵抗値", ColumnAlign::Right},
                    {"組み合わせ", ColumnAlign::Left},
                    {"許容差範囲", ColumnAlign::Left},
                    {"誤差", ColumnAlign::Right}};
  result.markedColumn = kValueColumn;
  bool anyMarked = false;
  for (std::size_t i = 0; i < bySize.size(); ++i) {
    if (bySize[i].empty())
      result.rows.push_back({{kSizeCaptions[i], "", "組み合わせなし", "", ""}});
    for (const NearestCombination& found : bySize[i]) {
      result.rows.push_back(RowOf(kSizeCaptions[i], found));
      anyMarked = anyMarked || found.marked;
    }
  }
  if (auto single = SingleResistorNote(entries, bySize[0], target)) {
    result.notes.push_back(std::move(*single));
  }
  if (anyMarked) result.notes.emplace_back(kMarkedRowsNote);
  return result;
}

}  // namespace kw::combined
