#include "combined/list/resistor_list.h"

#include <algorithm>
#include <unordered_set>

#include "platform/compare_text.h"
#include "platform/cp932_text.h"
#include "platform/float_checks.h"
#include "platform/float_text.h"
#include "platform/runtime_fault.h"
#include "platform/utf8.h"

namespace kw::combined {

namespace {

constexpr const char* kBadValueMessage = "抵抗値が正しくないようです\r\n\n";
constexpr const char* kEmptyListMessage = "リストが空です";
constexpr long double kLargestValue = 1e15L;
constexpr int kKeyWidth = 21;
constexpr int kKeyDecimals = 5;
// The longest line the half-width mapping's buffer holds, in code page 932 bytes.
constexpr std::size_t kLongestMappedLine = 1023;
// How many lines go between two looks at the progress.
constexpr std::size_t kLinesPerCheckpoint = 1024;

// The offending line as the box quotes it: whole up to the length the half-width mapping
// takes, and a longer one cut with "…" to that length, so that the box stays the size of a box.
std::string QuotedLine(std::string_view line) {
  if (Cp932Length(line) <= kLongestMappedLine) return std::string(line);
  const std::string_view ellipsis = "…";
  const std::size_t room = kLongestMappedLine - Cp932Length(ellipsis);
  std::size_t end = 0, length = 0;
  for (std::size_t pos = 0; pos < line.size();) {
    NextCodePoint(line, pos);
    length += Cp932Length(line.substr(end, pos - end));
    if (length > room) break;
    end = pos;
  }
  return std::string(line.substr(0, end)) + std::string(ellipsis);
}

// The notation of resistor markings (IEC 60062): a unit letter between two runs of digits
// stands for the decimal point, so "4k7" is written "4.7k". Any other line stays as it is.
std::string WithMarkingPoint(std::string piece) {
  constexpr std::string_view kDigits = "0123456789";
  const std::size_t letter = piece.find_first_not_of(kDigits);
  if (letter == 0 || letter == std::string::npos || letter + 1 == piece.size()) return piece;
  if (std::string_view("kKmM").find(piece[letter]) == std::string_view::npos) return piece;
  if (piece.find_first_not_of(kDigits, letter + 1) != std::string::npos) return piece;
  return piece.substr(0, letter) + "." + piece.substr(letter + 1) + piece[letter];
}

// Lines of one input line: signs removed, half-width, split at the commas, marking notation
// written with its point. The ohm sign U+2126, which looks exactly like "Ω", goes as "Ω" does.
std::vector<std::string> SplitLine(const std::string& line) {
  const std::string withoutOhms = ReplaceAll(ReplaceAll(line, "Ω", ""), "\u2126", "");
  std::string text = ReplaceAll(HalfWidth(withoutOhms), " ", "");
  text = ReplaceAll(ReplaceAll(text, ",", "\n"), "､", "\n");
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    pieces.push_back(WithMarkingPoint(text.substr(start, end - start)));
  }
  pieces.push_back(WithMarkingPoint(text.substr(start)));
  return pieces;
}

// Of equal texts the first stays; empty lines and lines reading "0" go.
std::vector<std::string> DistinctLines(const std::vector<std::string>& lines) {
  std::unordered_set<std::string> seen;
  std::vector<std::string> kept;
  for (const std::string& line : lines) {
    if (line.empty() || !seen.insert(line).second || line == "0") continue;
    kept.push_back(line);
  }
  return kept;
}

// The line's value in ohms: the number without its unit letters, times 1000 for "k" and
// 1000000 for "M", in extended precision.
long double ValueOf(const std::string& line) {
  long double value = StrToFloat(ReplaceAll(ReplaceAll(line, "k", ""), "M", ""));
  if (ContainsStr(line, "k")) value *= 1000.0L;
  if (ContainsStr(line, "M")) value *= 1000000.0L;
  return value;
}

std::string ValueKey(long double value) {
  return FormatFloat(kKeyWidth, kKeyDecimals, value);
}

bool IsUsable(long double value) {
  return value > 0 && value < kLargestValue && StrToFloat(ValueKey(value)) != 0;
}

enum class Check { Keep, Drop, Bad };

// A line is checked with its unit letters in any case; a kept line gets "k" and "M".
Check CheckLine(std::string& line) {
  try {
    const long double number =
        StrToFloat(ReplaceAllIgnoreCase(ReplaceAllIgnoreCase(line, "k", ""), "m", ""));
    if (StoreDouble(number) == 0) return Check::Drop;
    std::string written = ReplaceAll(ReplaceAll(line, "K", "k"), "m", "M");
    if (!IsUsable(ValueOf(written))) return Check::Bad;
    line = std::move(written);
    return Check::Keep;
  } catch (const RuntimeFault&) {
    return Check::Bad;
  }
}

struct KeyedLine {
  std::string sortText;  // the value key, "=" and the line
  std::string key;
  std::string line;
};

// The failure is filled in where it lives: GCC 12 takes a braced temporary assigned to the
// optional for a string that may be used uninitialized.
void SetFailure(ListResult& result, ListError error, std::string message, std::string line,
                std::size_t lineIndex) {
  ListFailure& failure = result.failure.emplace();
  failure.error = error;
  failure.message = std::move(message);
  failure.line = std::move(line);
  failure.lineIndex = lineIndex;
}

// Counts a line of one of the reading's passes at the progress.
void LineDone(TableProgress* progress, std::size_t index) {
  if (index % kLinesPerCheckpoint == 0) Checkpoint(progress, kLinesPerCheckpoint);
}

}  // namespace

// Three passes over the lines: splitting, checking, and keying for the sort.
ListResult ReadResistorList(const std::vector<std::string>& input, TableProgress* progress) {
  ExpectWork(progress, input.size());
  std::vector<std::string> split;
  for (std::size_t i = 0; i < input.size(); ++i) {
    LineDone(progress, i);
    for (std::string& piece : SplitLine(input[i])) split.push_back(std::move(piece));
  }
  ListResult result;
  result.lines = DistinctLines(split);
  ExpectWork(progress, 2 * result.lines.size());

  for (std::size_t i = result.lines.size(); i-- > 0;) {
    LineDone(progress, i);
    const std::string before = result.lines[i];
    switch (CheckLine(result.lines[i])) {
      case Check::Keep:
        break;
      case Check::Drop:
        result.lines.erase(result.lines.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      case Check::Bad:
        SetFailure(result, ListError::BadValue, kBadValueMessage + QuotedLine(before), before, i);
        return result;
    }
  }
  if (result.lines.empty()) {
    SetFailure(result, ListError::EmptyList, std::string(kEmptyListMessage), "", 0);
    return result;
  }

  std::vector<KeyedLine> keyed;
  for (std::string& line : result.lines) {
    LineDone(progress, keyed.size());
    std::string key = ValueKey(ValueOf(line));
    keyed.push_back({key + "=" + line, key, std::move(line)});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const KeyedLine& a, const KeyedLine& b) {
    return CompareText(a.sortText, b.sortText) < 0;
  });
  // From about 10^11 ohms up two keys can store as one double; of those the first stays too,
  // so that every entry is a value of its own.
  result.lines.clear();
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    if (i > 0 && keyed[i].key == keyed[i - 1].key) continue;
    const double value = StoreDouble(StrToFloat(keyed[i].key));
    if (!result.entries.empty() && result.entries.back().value == value) continue;
    result.entries.push_back({keyed[i].line, value});
    result.lines.push_back(std::move(keyed[i].line));
  }
  return result;
}

}  // namespace kw::combined
