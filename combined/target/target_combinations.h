#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "combined/list/resistor_list.h"
#include "combined/table/combination_forms.h"
#include "platform/table_progress.h"

namespace kw::combined {

// How many rows a search may ask for.
inline constexpr int kMostNearestCombinations = 50;

// One row that the table of a size would hold.
struct NearestCombination {
  std::string text;       // as the table writes it, its range included
  double value = 0;       // as the table computes it, not as printed
  std::string deviation;  // DeviationText(value, target)
  bool exact = false;     // the value is the target
  bool marked = false;    // one resistor smaller than another's tolerance: shown red
};

// How a search runs, beyond what the table it stands for says.
struct NearestSearchOptions {
  // Also the rows of the series-parallel layouts that the tables do not hold, written and
  // marked as the tables would write and mark them; mixed connections, they go with the
  // four-resistor mixed option.
  bool allForms = false;
  // The parts the search runs in side by side; 0: as many as pay on this machine.
  int parts = 0;
};

// The `count` (1 to kMostNearestCombinations) rows nearest `target` (ohms, positive) that the
// table of `size` (2, 3 or 4) of the entries would hold, found without building it: nearest
// first, rows equally near in table order, each row text once; fewer where the table would
// hold fewer. The entries are as ReadResistorList gives them.
//
// Every connection is a tree of series and parallel joins with a join of exactly two leaves,
// and with the other leaves fixed its value grows with that pair's value. So each form is
// searched as a sorted list of pair values against every choice of the other leaves (none,
// one resistor, two resistors, or another pair from a sorted list): the pair that meets the
// target is looked up in the list's index of values, and the walk goes away from it either
// side while rows could still be among the nearest: about n² work and memory for n² pairs,
// not n⁴. The choices whose rows come nearest the target are walked first, so that the others
// are bounded at once wherever the target lies, far beyond every row too; parts share the
// bound they have reached. Values are worked out in the table's own formulas only for the
// rows walked past. Where every sum of the list's values is exact, the rows of a series pair's
// forms made by pairs of one value tie exactly, and are looked at in the order of their texts'
// starts only until those sort after the rows kept. Lists with a value that is not positive,
// where the values no longer grow with the pairs, are searched in their table (without the
// layouts the tables do not hold).
//
// Raises std::bad_alloc before it starts when the machine cannot give what the search needs
// beside the memory other work holds, and holds its memory as reserved while it runs. Raises
// TableCancelled soon after the progress, if given, is cancelled, in every phase.
std::vector<NearestCombination> FindNearestCombinations(const std::vector<ResistorEntry>& entries,
                                                        int size, double tolerance,
                                                        const FourResistorOptions& options,
                                                        double target, int count,
                                                        TableProgress* progress = nullptr,
                                                        const NearestSearchOptions& how = {});

// Calls found(size, rows) for two, three and four resistors in turn with the rows that
// FindNearestCombinations gives for that size, the pairs sorted once for all three; a fault
// of one size leaves the sizes before it found.
using FoundOfSize = std::function<void(int size, std::vector<NearestCombination> rows)>;
void FindNearestCombinationsOfEachSize(const std::vector<ResistorEntry>& entries, double tolerance,
                                       const FourResistorOptions& options, double target, int count,
                                       const FoundOfSize& found, TableProgress* progress = nullptr,
                                       const NearestSearchOptions& how = {});

// The bytes the search over `entryCount` values takes at most; infinite where it cannot
// number the pairs.
long double NearestCombinationsMemory(std::size_t entryCount);

}  // namespace kw::combined
