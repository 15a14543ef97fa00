#include <string>
#include <utility>
#include <vector>

#include "combined/list/resistor_list.h"
#include "combined/table/combination_search.h"
#include "combined/table/copied_row.h"
#include "combined/table/result_table.h"
#include "platform/machine_memory.h"
#include "tools/answer_writer.h"
#include "tools/calc_protocol.h"
#include "tools/list_fields.h"
#include "tools/table_answers.h"

namespace kw::calc {

namespace {

using combined::ResistorEntry;
using combined::ResultTable;

// A listed row is held once, with its connection text (about a hundred bytes together), and its
// answer text goes out as it is made; the rows' vector, as it grows, holds up to three rows'
// room per row for a moment.
constexpr long double kBytesPerRow = 192;

std::vector<ResistorEntry> EntriesField(const Json& request) {
  const Json& field = Field(request, "entries");
  if (!field.is_array()) throw BadRequest("field 'entries' must be an array");
  std::vector<ResistorEntry> entries;
  for (const Json& entry : field) {
    entries.push_back({TextField(entry, "text"), DoubleField(entry, "value")});
  }
  return entries;
}

enum class Summary { None, Hashes, Counts };

// "summary": false or absent gives the texts, true the counts and hashes, "counts" the counts
// alone.
Summary SummaryField(const Json& request) {
  if (!request.contains("summary")) return Summary::None;
  const Json& field = request["summary"];
  if (field == "counts") return Summary::Counts;
  if (!field.is_boolean()) throw BadRequest("field 'summary' must be a bool or \"counts\"");
  return field.get<bool>() ? Summary::Hashes : Summary::None;
}

// Every row of one size in the order of generation, written as they are read.
Answer CombineResistors(const Json& request) {
  const int64_t sizeField = IntField(request, "size");
  if (sizeField < 2 || sizeField > 4) throw BadRequest("field 'size' must be 2, 3 or 4");
  const int size = static_cast<int>(sizeField);
  const double tolerance = combined::ToleranceFraction(TextField(request, "tolerance"));
  std::vector<ResistorEntry> entries = EntriesField(request);
  RequireMemory(combined::CombinationCount(entries.size(), size) *
                static_cast<long double>(combined::KindsOf(size).size()) * kBytesPerRow);
  Answer answer;
  answer.tail = [entries = std::move(entries), size, tolerance,
                 options = OptionsField(request)](AnswerWriter& out) {
    const auto rows = combined::CombineResistors(entries, size, tolerance, options);
    out.OpenArray("rows");
    for (const combined::CombinationRow& row : rows) {
      out.Add({{"value", DoubleText(row.value)},
               {"connection", row.connection},
               {"marked", row.marked}});
    }
    out.Close();
  };
  return answer;
}

// Exactly the window's work: the three tables built, ranged and held as the grids hold them,
// no row text written.
void WriteTableCounts(AnswerWriter& out, const combined::ListResult& list,
                      const TableRequest& asked) {
  out.TextList("lines", list.lines);
  Json counts = Json::object();
  std::vector<ResultTable> shown;
  out.Fault(out.Attempt([&] {
    const double tolerance = combined::ToleranceFraction(asked.toleranceText);
    for (const int size : kTableSizes) {
      shown.push_back(combined::BuildResultTable(list.entries, size, tolerance, asked.options));
      counts[std::to_string(size)] = shown.back().Size();
    }
  }));
  out.Field("counts", counts);
}

// Counts and hashes, and the grids if asked for: each table is let go once it is read and its
// grid is written as it is read, so the grids come first after the lines, then the counts and
// hashes of the tables read, then a fault if one ended the work.
void WriteTableHashes(AnswerWriter& out, const combined::ListResult& list,
                      const TableRequest& asked, bool cells) {
  out.TextList("lines", list.lines);
  Json counts = Json::object(), hashes = Json::object();
  if (cells) out.OpenObject("grids");
  const auto fault = out.Attempt([&] {
    const double tolerance = combined::ToleranceFraction(asked.toleranceText);
    for (const int size : kTableSizes) {
      const ResultTable table =
          combined::BuildResultTable(list.entries, size, tolerance, asked.options);
      const std::string name = std::to_string(size);
      counts[name] = table.Size();
      hashes[name] = TableHash(table);
      if (cells) WriteGrid(out, size, table);
    }
  });
  if (cells) out.Close();
  out.Field("counts", counts);
  out.Field("hashes", hashes);
  out.Fault(fault);
}

// The texts are written as each table is read, so the memory is the tables', never the
// answer's: the tables follow the lines, then the grids of the tables built if asked for (the
// tables are kept for them), then a fault if one ended the work. A table a fault cuts short
// ends where it came.
void WriteTables(AnswerWriter& out, const combined::ListResult& list, const TableRequest& asked,
                 bool cells) {
  out.TextList("lines", list.lines);
  std::vector<ResultTable> kept;
  out.OpenObject("tables");
  auto fault = out.Attempt([&] {
    const double tolerance = combined::ToleranceFraction(asked.toleranceText);
    for (const int size : kTableSizes) {
      ResultTable table = combined::BuildResultTable(list.entries, size, tolerance, asked.options);
      out.OpenArray(std::to_string(size));
      WriteTableTexts(out, table);
      out.Close();
      if (cells) kept.push_back(std::move(table));
    }
  });
  out.Close();
  if (cells) {
    out.OpenObject("grids");
    const auto gridFault = out.Attempt([&] {
      for (std::size_t t = 0; t < kept.size(); ++t) WriteGrid(out, kTableSizes[t], kept[t]);
    });
    out.Close();
    if (!fault) fault = gridFault;
  }
  out.Fault(fault);
}

Answer CombinedTables(const Json& request) {
  combined::ListResult list = combined::ReadResistorList(LinesField(request));
  if (list.failure) return ListAnswer(std::move(list));
  const Summary mode = SummaryField(request);
  TableRequest asked{TextField(request, "tolerance"), OptionsField(request)};
  const bool cells = mode != Summary::Counts && BoolField(request, "cells", false);
  Answer answer;
  answer.tail = [list = std::move(list), asked = std::move(asked), mode, cells](AnswerWriter& out) {
    if (mode == Summary::Counts) return WriteTableCounts(out, list, asked);
    if (mode == Summary::Hashes) return WriteTableHashes(out, list, asked, cells);
    WriteTables(out, list, asked, cells);
  };
  return answer;
}

}  // namespace

void RegisterTableOps(OpTable& table) {
  table["CombineResistors"] = CombineResistors;
  table["CombinedTables"] = CombinedTables;
  table["CopiedRow"] = [](const Json& r) {
    return Json{{"text", combined::CopiedRowOfText(TextField(r, "text"))}};
  };
}

}  // namespace kw::calc
