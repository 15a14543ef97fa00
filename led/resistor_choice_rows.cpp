/*
 * Lays the worked-out choices out as table rows and notes in the window's Japanese wording.
 * ChoiceRows walks the sources in order, turning each side that has a value into a row through
 * RowOf and each empty side into a note; the notes on the red current, on a zero remaining voltage
 * and on the list follow. ChoiceSubject writes the heading separately. No electrical value is
 * computed here, only formatted.
 */
#include "led/resistor_choice_rows.h"

#include <algorithm>

#include "platform/float_text.h"
#include "platform/format.h"

namespace kw::led {

namespace {

using combined::ColumnAlign;

// Counted from 0 in Columns(), this is 電流 [mA]; it has to move with that column, and RowOf must
// fill its cells in the same order.
constexpr std::size_t kCurrentColumn = 3;
constexpr const char* kAbove = "計算値以上";
constexpr const char* kBelow = "計算値未満";

std::vector<combined::ResultColumn> Columns() {
  return {{"系列", ColumnAlign::Left},        {"位置", ColumnAlign::Left},
          {"抵抗値 [Ω]", ColumnAlign::Right}, {"電流 [mA]", ColumnAlign::Right},
          {"定格比 [%]", ColumnAlign::Right}, {"抵抗の電力 [mW]", ColumnAlign::Right},
          {"定格電力", ColumnAlign::Right},   {"LEDの電力 [mW]", ColumnAlign::Right},
          {"効率 [%]", ColumnAlign::Right}};
}

std::string SourceName(const std::string& source) {
  return source == "list" ? "リスト" : source;
}

std::string Fixed(const char* format, double value) {
  return Format(format, {static_cast<long double>(value)});
}

std::string RatingText(const std::optional<double>& watts) {
  for (const Rating& rating : kRatings) {
    // An exact comparison is enough because RatingFor copies the value from this same table. An
    // empty optional equals none of them and falls through to the text for more than 5 W.
    if (watts == rating.watts) return rating.text;
  }
  return "5 W超";
}

combined::ResultRow RowOf(const std::string& source, const char* position, const ChoiceSide& side) {
  return {{SourceName(source), position, side.text, Fixed("%.2f", side.milliamps),
           Fixed("%.1f", side.ratedPercent), Fixed("%.1f", side.resistorMilliwatts),
           RatingText(side.ratingWatts), Fixed("%.1f", side.ledMilliwatts),
           Fixed("%.1f", side.efficiencyPercent)},
          side.overRated};
}

// Every series standard spans the same values, so they all miss a side together: one note
// says so for them all.
std::string MissingNote(const std::string& source, const char* position) {
  const std::string where = source == "list" ? "リスト" : "E系列（1 Ω～10 MΩ）";
  return where + "には" + position + "の値がありません";
}

std::string ListNoteText(const ResistorChoices& choices) {
  switch (choices.list) {
    case ListNote::None:
      return {};
    case ListNote::Empty:
      return "合成抵抗のリストが空なので、リストからは選んでいません";
    case ListNote::Unreadable:
      return "合成抵抗のリストに正しくない値（" + choices.unreadableLine +
             "）があるので、リストからは選んでいません";
  }
  return {};
}

}  // namespace

ResistorChoiceRows ChoiceRows(const ResistorChoices& choices) {
  ResistorChoiceRows listed;
  combined::ResultRows& rows = listed.rows;
  rows.columns = Columns();
  rows.markedColumn = kCurrentColumn;
  rows.markedMeaning = "LEDの定格電流を超える電流です";
  bool anyOverRated = false;
  for (const SourceChoice& choice : choices.choices) {
    const std::pair<const std::optional<ChoiceSide>*, const char*> sides[] = {
        {&choice.above, kAbove}, {&choice.below, kBelow}};
    for (const auto& [side, position] : sides) {
      if (!*side) {
        std::string note = MissingNote(choice.source, position);
        // For an exact value well above 10 MΩ the five standards each give the same text, so only
        // the first is kept; the list's note differs and stays.
        if (std::find(rows.notes.begin(), rows.notes.end(), note) == rows.notes.end()) {
          rows.notes.push_back(std::move(note));
        }
        continue;
      }
      rows.rows.push_back(RowOf(choice.source, position, **side));
      // Pushed together with the row so that both share an index. The number is used, not
      // side.text, which may describe a connection of two resistors.
      listed.resistances.push_back(FloatToStr((*side)->ohms));
      anyOverRated = anyOverRated || (*side)->overRated;
    }
  }
  if (anyOverRated) rows.notes.emplace_back("赤い電流は、LEDの定格電流を超えます");
  if (choices.remainingVolts == 0)
    rows.notes.emplace_back("残りの電圧が0 Vなので、抵抗は要りません");
  if (const std::string note = ListNoteText(choices); !note.empty()) rows.notes.push_back(note);
  return listed;
}

std::string ChoiceSubject(const ResistorChoices& choices, const std::string& remainingVoltage) {
  return Fixed("%.1f", choices.exactOhms) + " Ω（残りの電圧 " + remainingVoltage + " V、電流 " +
         FloatToStr(choices.referenceMilliamps) + " mA）";
}

}  // namespace kw::led
