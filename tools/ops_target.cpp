/*
 * Finds the resistor combinations closest to a target value in two ways: NearestRows builds a
 * whole table for each size and picks one row from it, while NearestCombinations asks a search for
 * several rows per size. Both begin with ReadNearestRequest and stop at its refusal. Request
 * fields are read up front, and the long work is left to answer.tail, which owns what it captures
 * because it outlives the handler's locals.
 */
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "combined/list/one_value.h"
#include "combined/list/resistor_list.h"
#include "combined/table/combination_search.h"
#include "combined/table/result_table.h"
#include "combined/target/target_combinations.h"
#include "combined/target/target_rows.h"
#include "tools/answer_writer.h"
#include "tools/calc_protocol.h"
#include "tools/list_fields.h"
#include "tools/table_answers.h"

namespace kw::calc {

namespace {

// The list and the target of a nearest-row request, or the answer that refuses either.
struct NearestRequest {
  combined::ListResult list;
  combined::OneValue target;
  // When this is set the caller must return it and leave the other members alone: the list may
  // have been moved into it.
  std::optional<Answer> refusal;
};

NearestRequest ReadNearestRequest(const Json& request) {
  NearestRequest read{combined::ReadResistorList(LinesField(request)), {}, std::nullopt};
  // A failed list ends the reading at once, so a bad target is reported only when the list is
  // good.
  if (read.list.failure) {
    read.refusal = ListAnswer(std::move(read.list));
    return read;
  }
  read.target = combined::ReadOneValue(TextField(request, "target"));
  if (read.target.problem != combined::ValueProblem::None) {
    read.refusal =
        Json{{"error", "target"}, {"message", combined::OneValueMessage("目標値", read.target)}};
  }
  return read;
}

// The rows nearest the target, one for each size that has rows; a fault comes before them.
Answer NearestRows(const Json& request) {
  NearestRequest read = ReadNearestRequest(request);
  if (read.refusal) return std::move(*read.refusal);
  Answer answer;
  answer.tail = [entries = std::move(read.list.entries), target = read.target.value,
                 asked = TableRequest{TextField(request, "tolerance"), OptionsField(request)}](
                    AnswerWriter& out) {
    // The rows live outside the attempt, so those of sizes finished before a fault are still
    // written after it.
    Json rows = Json::object();
    out.Fault(out.Attempt([&] {
      // The tolerance is converted inside the attempt, so that a fault raised by its text is
      // answered in the same way as one from building a table.
      const double tolerance = combined::ToleranceFraction(asked.toleranceText);
      for (const int size : kTableSizes) {
        // The table is local to the loop body, so one size's table is released before the next is
        // built.
        const combined::ResultTable table =
            combined::BuildResultTable(entries, size, tolerance, asked.options);
        const auto nearest = combined::FindNearestRow(table, target);
        // A size without a nearest row gets no key in the answer.
        if (!nearest) continue;
        rows[std::to_string(size)] = {{"index", nearest->index},
                                      {"text", table.RowText(nearest->index)},
                                      {"deviation", nearest->deviation}};
      }
    }));
    out.Field("rows", rows);
  };
  return answer;
}

// The `count` rows nearest the target of each size that has rows, found without the tables and
// held as the search gives them until all are found; a fault comes before them.
Answer NearestCombinations(const Json& request) {
  NearestRequest read = ReadNearestRequest(request);
  if (read.refusal) return std::move(*read.refusal);
  TableRequest asked{TextField(request, "tolerance"), OptionsField(request)};
  const int64_t count = request.contains("count") ? IntField(request, "count") : 1;
  // The bounds are checked on the 64-bit value, which makes the cast to int in the capture below
  // lossless. An absent count means 1.
  if (count < 1 || count > combined::kMostNearestCombinations) {
    throw BadRequest("field 'count' must be 1 to " +
                     std::to_string(combined::kMostNearestCombinations));
  }
  const combined::NearestSearchOptions how{.allForms = BoolField(request, "allForms", false)};
  Answer answer;
  answer.tail = [entries = std::move(read.list.entries), target = read.target.value,
                 asked = std::move(asked), count = static_cast<int>(count),
                 how](AnswerWriter& out) {
    // A vector of pairs keeps the sizes in the order the search delivers them, which is also the
    // order they are written in.
    std::vector<std::pair<int, std::vector<combined::NearestCombination>>> found;
    out.Fault(out.Attempt([&] {
      const double tolerance = combined::ToleranceFraction(asked.toleranceText);
      combined::FindNearestCombinationsOfEachSize(
          entries, tolerance, asked.options, target, count,
          [&](int size, std::vector<combined::NearestCombination> rows) {
            // Empty sizes are dropped here, so the writing loop never opens an array without rows.
            if (!rows.empty()) found.emplace_back(size, std::move(rows));
          },
          nullptr, how);
    }));
    out.OpenObject("rows");
    for (const auto& [size, rows] : found) {
      out.OpenArray(std::to_string(size));
      for (const combined::NearestCombination& row : rows) {
        out.Add({{"text", row.text}, {"deviation", row.deviation}});
      }
      out.Close();
    }
    out.Close();
  };
  return answer;
}

}  // namespace

void RegisterTargetOps(OpTable& table) {
  table["NearestRows"] = NearestRows;
  table["NearestCombinations"] = NearestCombinations;
}

}  // namespace kw::calc
