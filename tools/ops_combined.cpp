#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "combined/box_places.h"
#include "combined/combination_search.h"
#include "combined/copied_row.h"
#include "combined/e_series.h"
#include "combined/list_file.h"
#include "combined/nearest_combinations.h"
#include "combined/nearest_rows.h"
#include "combined/one_value.h"
#include "combined/resistor_list.h"
#include "combined/result_table.h"
#include "platform/machine_memory.h"
#include "tools/answer_writer.h"
#include "tools/calc_protocol.h"
#include "tools/list_fields.h"
#include "tools/table_answers.h"

namespace kw::calc {

namespace {

using combined::FourResistorOptions;
using combined::ResistorEntry;
using combined::ResultTable;

constexpr int kSizes[] = {2, 3, 4};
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

FourResistorOptions OptionsField(const Json& request) {
  return {BoolField(request, "series", true), BoolField(request, "parallel", true),
          BoolField(request, "mixed", true)};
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

// What a calculation over the tables asks for besides the list.
struct TableRequest {
  std::string toleranceText;
  FourResistorOptions options;
};

// Exactly the window's work: the three tables built, ranged and held as the grids hold them,
// no row text written.
void WriteTableCounts(AnswerWriter& out, const combined::ListResult& list,
                      const TableRequest& asked) {
  out.TextList("lines", list.lines);
  Json counts = Json::object();
  std::vector<ResultTable> shown;
  out.Fault(out.Attempt([&] {
    const double tolerance = combined::ToleranceFraction(asked.toleranceText);
    for (const int size : kSizes) {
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
    for (const int size : kSizes) {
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
    for (const int size : kSizes) {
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
      for (std::size_t t = 0; t < kept.size(); ++t) WriteGrid(out, kSizes[t], kept[t]);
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

// The list and the target of a nearest-row request, or the answer that refuses either.
struct NearestRequest {
  combined::ListResult list;
  combined::OneValue target;
  std::optional<Answer> refusal;
};

NearestRequest ReadNearestRequest(const Json& request) {
  NearestRequest read{combined::ReadResistorList(LinesField(request)), {}, std::nullopt};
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
    Json rows = Json::object();
    out.Fault(out.Attempt([&] {
      const double tolerance = combined::ToleranceFraction(asked.toleranceText);
      for (const int size : kSizes) {
        const ResultTable table =
            combined::BuildResultTable(entries, size, tolerance, asked.options);
        const auto nearest = combined::FindNearestRow(table, target);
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
  if (count < 1 || count > combined::kMostNearestCombinations) {
    throw BadRequest("field 'count' must be 1 to " +
                     std::to_string(combined::kMostNearestCombinations));
  }
  Answer answer;
  answer.tail = [entries = std::move(read.list.entries), target = read.target.value,
                 asked = std::move(asked), count = static_cast<int>(count)](AnswerWriter& out) {
    std::vector<std::pair<int, std::vector<combined::NearestCombination>>> found;
    out.Fault(out.Attempt([&] {
      const double tolerance = combined::ToleranceFraction(asked.toleranceText);
      for (const int size : kSizes) {
        auto nearest = combined::FindNearestCombinations(entries, size, tolerance, asked.options,
                                                         target, count);
        if (!nearest.empty()) found.emplace_back(size, std::move(nearest));
      }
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

Answer SeriesValues(const Json& request) {
  combined::SeriesResult series = combined::SeriesValues(
      TextField(request, "series"), TextField(request, "from"), TextField(request, "to"));
  if (series.failure) {
    return Json{{"error", series.failure->field}, {"message", series.failure->message}};
  }
  return TextListAnswer(Json::object(), "lines", std::move(series.lines));
}

// A list file's bytes, given in hexadecimal since they need not be UTF-8.
std::string HexBytes(const std::string& hex) {
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (hex.size() % 2 != 0) throw BadRequest("field 'hex' must hold pairs of hexadecimal digits");
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = digit(hex[i]), low = digit(hex[i + 1]);
    if (high < 0 || low < 0) throw BadRequest("field 'hex' must hold pairs of hexadecimal digits");
    bytes += static_cast<char>(high * 16 + low);
  }
  return bytes;
}

Answer ReadListFileAnswer(const Json& request) {
  combined::ListFileLines read = combined::ReadListFile(HexBytes(TextField(request, "hex")));
  if (read.problem == combined::ListFileProblem::None) {
    return TextListAnswer(Json::object(), "lines", std::move(read.lines));
  }
  const char* name = read.problem == combined::ListFileProblem::TooLarge ? "TooLarge"
                     : read.problem == combined::ListFileProblem::Empty  ? "Empty"
                                                                         : "NotText";
  const std::string file = request.contains("file") ? TextField(request, "file") : "";
  return BoxErrorAnswer(name,
                        ErrorBoxAt(combined::kListBoxPlace,
                                   combined::ListFileMessage(read.problem, read.reason, file)));
}

}  // namespace

void RegisterCombinedOps(OpTable& table) {
  table["ReadResistorList"] = [](const Json& r) {
    return ListAnswer(combined::ReadResistorList(LinesField(r)));
  };
  table["CombineResistors"] = CombineResistors;
  table["CombinedTables"] = CombinedTables;
  table["NearestRows"] = NearestRows;
  table["NearestCombinations"] = NearestCombinations;
  table["SeriesValues"] = SeriesValues;
  table["CopiedRow"] = [](const Json& r) {
    return Json{{"text", combined::CopiedRowOfText(TextField(r, "text"))}};
  };
  table["ReadListFile"] = ReadListFileAnswer;
  table["WriteListFile"] = [](const Json& r) {
    return Json{{"text", combined::ListFileBytes(LinesField(r))}};
  };
}

}  // namespace kw::calc
