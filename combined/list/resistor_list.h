#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/table_progress.h"

namespace kw::combined {

// One distinct resistor of the cleaned list: its text as the list shows it and its value in
// ohms, rounded to five decimals.
struct ResistorEntry {
  std::string text;
  double value = 0;
};

enum class ListError { BadValue, EmptyList };

struct ListFailure {
  ListError error;
  std::string message;
  std::string line;           // the offending line (BadValue)
  std::size_t lineIndex = 0;  // where it is among the lines the list box shows afterwards
};

// The entries in ascending order of value, or the failure; in both cases the lines the list
// box shows afterwards.
struct ListResult {
  std::vector<std::string> lines;
  std::vector<ResistorEntry> entries;
  std::optional<ListFailure> failure;
};

// Cleans the list box's lines (one value a line, or several separated by commas) into distinct
// values sorted by value. A unit letter between two runs of digits stands for the decimal
// point, as resistors are marked ("4k7" is written "4.7k"). A line that is not a value, or is
// negative, 10^15 ohms or more, or too small to show in five decimals, fails the list; so does
// a list without values. A progress, if given, counts the lines worked through, and its
// cancelling ends the reading by TableCancelled.
ListResult ReadResistorList(const std::vector<std::string>& lines,
                            TableProgress* progress = nullptr);

}  // namespace kw::combined
