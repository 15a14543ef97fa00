/*
 * Reads one typed value by handing the line to the list's own reader, so that a single field and
 * the list accept the same notations. Separators are looked for first, and the reader's outcome is
 * then sorted into a value or a problem that OneValueMessage words for the user.
 */
#include "combined/list/one_value.h"

#include "combined/list/resistor_list.h"
#include "platform/compare_text.h"
#include "platform/cp932_text.h"

namespace kw::combined {

namespace {

// The line as the list sees it before reading numbers: no "Ω", half-width, no spaces.
std::string Cleaned(std::string_view line) {
  return ReplaceAll(HalfWidth(ReplaceAll(line, "Ω", "")), " ", "");
}

bool HasSeparator(const std::string& cleaned) {
  return cleaned.find(',') != std::string::npos || cleaned.find("､") != std::string::npos;
}

}  // namespace

OneValue ReadOneValue(std::string_view line) {
  const std::string cleaned = Cleaned(line);
  OneValue read;
  // This has to come before the reading, which would split "100,200" into two entries and report
  // no failure.
  if (HasSeparator(cleaned)) {
    read.problem = ValueProblem::Several;
    read.text = cleaned;
    return read;
  }
  const ListResult list = ReadResistorList({std::string(line)});
  if (!list.failure) {
    // Without a failure there is at least one entry, since an empty list is itself a failure.
    read.value = list.entries.front().value;
    read.text = list.entries.front().text;
  } else if (list.failure->error == ListError::BadValue) {
    read.problem = ValueProblem::Bad;
    read.text = list.failure->line;
  } else {
    // The reader drops zeros, so "0k" also ends as an empty list; the cleaned text tells it from a
    // blank line.
    read.problem = cleaned.empty() ? ValueProblem::Empty : ValueProblem::Zero;
    read.text = cleaned;
  }
  return read;
}

std::string OneValueMessage(std::string_view noun, const OneValue& read) {
  const std::string name(noun);
  switch (read.problem) {
    case ValueProblem::None:
      return {};
    case ValueProblem::Empty:
      return name + "を入力してください";
    case ValueProblem::Several:
      return name + "は1つだけ入力してください\r\n\n" + read.text;
    case ValueProblem::Zero:
      return name + "は0より大きい値にしてください";
    case ValueProblem::Bad:
      break;
  }
  return name + "が正しくないようです\r\n\n" + read.text;
}

}  // namespace kw::combined
