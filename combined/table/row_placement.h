#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "combined/table/bucket_blocks.h"
#include "combined/table/combination_numbers.h"
#include "combined/table/row_writer.h"
#include "platform/table_progress.h"

namespace kw::combined {

// What making a table's rows needs to know of the table.
struct RowPlan {
  int size = 2;
  std::vector<double> values;         // the entries'
  bool positiveEntries = false;       // as ReadResistorList gives them; keys then come cheaper
  std::vector<uint8_t> enabledKinds;  // indices into KindsOf(size), in order
  // By repeat pattern: the places among the enabled forms of the forms that make a row.
  std::array<std::vector<uint8_t>, 8> rowForms;
  // By repeat pattern, the longest text of a combination's rows whose field has 15 characters
  // (as key 0's has), less its resistors' texts, which every form holds once; 0 for none.
  std::array<std::size_t, 8> longestPlainText{};
};

// Puts every row of the combinations first .. last - 1 into the filler, in the bucket of its
// printed value, under the id of the combination's number times the count of enabled forms
// plus the form's place among them; gives the longest of their texts (without a range). The
// progress counts the rows at a checkpoint every few thousand combinations.
std::size_t PlaceRows(const RowPlan& plan, const RowWriter& writer,
                      const CombinationNumbers& combinations, std::size_t first, std::size_t last,
                      BucketBlocks::Filler& filler, TableProgress* progress);

}  // namespace kw::combined
