#include <new>
#include <optional>
#include <ostream>
#include <string>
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
#include "platform/runtime_fault.h"
#include "tools/calc_protocol.h"
#include "tools/list_fields.h"
#include "tools/table_answers.h"

namespace kw::calc {

namespace {

using combined::FourResistorOptions;
using combined::ResistorEntry;
using combined::ResultTable;

constexpr int kSizes[] = {2, 3, 4};
// A listed row is held three times over: as a row, as a JSON object and as answer text.
constexpr long double kBytesPerListedRow = 640;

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

// The fault that ends `work`, as the answer's "fault" field writes it; none when it ends well.
template <typename Work>
std::optional<std::string> FaultOf(const Work& work) {
  try {
    work();
  } catch (const RuntimeFault& fault) {
    return fault.Message();
  } catch (const std::bad_alloc&) {
    return std::string(kOutOfMemoryMessage);
  } catch (const std::exception& error) {
    return error.what();
  }
  return std::nullopt;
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

// Exactly the window's work: the three tables built, ranged and held as the grids hold them,
// no row text written.
Json TableCounts(const combined::ListResult& list, const std::string& toleranceText,
                 const FourResistorOptions& options) {
  Json answer, counts = Json::object();
  answer["lines"] = list.lines;
  std::vector<ResultTable> shown;
  const auto fault = FaultOf([&] {
    const double tolerance = combined::ToleranceFraction(toleranceText);
    for (const int size : kSizes) {
      shown.push_back(combined::BuildResultTable(list.entries, size, tolerance, options));
      counts[std::to_string(size)] = shown.back().Size();
    }
  });
  if (fault) answer["fault"] = *fault;
  answer["counts"] = counts;
  return answer;
}

// The answer's last field: the fault that ended the work, if one did.
void WriteFault(std::ostream& out, const std::optional<std::string>& fault) {
  if (fault)
    out << ",\"fault\":" << Json(*fault).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Counts and hashes, and the grids if asked for: each table is let go once it is read and its
// grid is written as it is read, so the grids come first in a tail, then the counts and hashes
// of the tables read, then a fault if one ended the work.
Answer TableHashes(const combined::ListResult& list, const std::string& toleranceText,
                   const FourResistorOptions& options, bool cells) {
  Answer answer(Json{{"lines", list.lines}});
  answer.tail = [entries = list.entries, toleranceText, options, cells](std::ostream& out) {
    Json counts = Json::object(), hashes = Json::object();
    std::optional<GridsWriter> grids;
    if (cells) grids.emplace(out);
    const auto fault = FaultOf([&] {
      const double tolerance = combined::ToleranceFraction(toleranceText);
      for (const int size : kSizes) {
        const ResultTable table = combined::BuildResultTable(entries, size, tolerance, options);
        const std::string name = std::to_string(size);
        counts[name] = table.Size();
        hashes[name] = TableHash(table);
        if (grids) grids->Write(size, table);
      }
    });
    if (grids) grids->Close();
    out << ",\"counts\":" << counts.dump() << ",\"hashes\":" << hashes.dump();
    WriteFault(out, fault);
  };
  return answer;
}

// The texts are written as each table is read, so the memory is the tables', never the
// answer's: the tables follow the lines in a tail, then the grids of the tables built if asked
// for (the tables are kept for them), then a fault if one ended the work. A table a fault cuts
// short ends where it came.
Answer StreamedTables(const combined::ListResult& list, const std::string& toleranceText,
                      const FourResistorOptions& options, bool cells) {
  Answer answer(Json{{"lines", list.lines}});
  answer.tail = [entries = list.entries, toleranceText, options, cells](std::ostream& out) {
    std::vector<ResultTable> kept;
    bool inTable = false;
    out << ",\"tables\":{";
    auto fault = FaultOf([&] {
      const double tolerance = combined::ToleranceFraction(toleranceText);
      for (const int size : kSizes) {
        ResultTable table = combined::BuildResultTable(entries, size, tolerance, options);
        out << (size == kSizes[0] ? "\"" : ",\"") << size << "\":[";
        inTable = true;
        WriteTableTexts(out, table);
        out << ']';
        inTable = false;
        if (cells) kept.push_back(std::move(table));
      }
    });
    out << (inTable ? "]}" : "}");
    if (cells) {
      GridsWriter grids(out);
      const auto gridFault = FaultOf([&] {
        for (std::size_t t = 0; t < kept.size(); ++t) grids.Write(kSizes[t], kept[t]);
      });
      grids.Close();
      if (!fault) fault = gridFault;
    }
    WriteFault(out, fault);
  };
  return answer;
}

Answer CombinedTables(const Json& request) {
  const combined::ListResult list = combined::ReadResistorList(LinesField(request));
  if (list.failure) return ListAnswer(list);
  const Summary mode = SummaryField(request);
  const std::string toleranceText = TextField(request, "tolerance");
  const FourResistorOptions options = OptionsField(request);
  if (mode == Summary::Counts) return TableCounts(list, toleranceText, options);
  const bool cells = BoolField(request, "cells", false);
  if (mode == Summary::Hashes) return TableHashes(list, toleranceText, options, cells);
  return StreamedTables(list, toleranceText, options, cells);
}

// The list and the target of a nearest-row request, or the answer that refuses either.
struct NearestRequest {
  combined::ListResult list;
  combined::OneValue target;
  std::optional<Json> refusal;
};

NearestRequest ReadNearestRequest(const Json& request) {
  NearestRequest read{combined::ReadResistorList(LinesField(request)), {}, std::nullopt};
  if (read.list.failure) {
    read.refusal = ListAnswer(read.list);
    return read;
  }
  read.target = combined::ReadOneValue(TextField(request, "target"));
  if (read.target.problem != combined::ValueProblem::None) {
    read.refusal =
        Json{{"error", "target"}, {"message", combined::OneValueMessage("目標値", read.target)}};
  }
  return read;
}

// The rows nearest the target, one for each size that has rows.
Json NearestRows(const Json& request) {
  const NearestRequest read = ReadNearestRequest(request);
  if (read.refusal) return *read.refusal;
  const std::string toleranceText = TextField(request, "tolerance");
  const FourResistorOptions options = OptionsField(request);
  Json answer, rows = Json::object();
  const auto fault = FaultOf([&] {
    const double tolerance = combined::ToleranceFraction(toleranceText);
    for (const int size : kSizes) {
      const ResultTable table =
          combined::BuildResultTable(read.list.entries, size, tolerance, options);
      const auto nearest = combined::FindNearestRow(table, read.target.value);
      if (!nearest) continue;
      rows[std::to_string(size)] = {{"index", nearest->index},
                                    {"text", table.RowText(nearest->index)},
                                    {"deviation", nearest->deviation}};
    }
  });
  if (fault) answer["fault"] = *fault;
  answer["rows"] = rows;
  return answer;
}

// The `count` rows nearest the target of each size that has rows, found without the tables.
Json NearestCombinations(const Json& request) {
  const NearestRequest read = ReadNearestRequest(request);
  if (read.refusal) return *read.refusal;
  const std::string toleranceText = TextField(request, "tolerance");
  const FourResistorOptions options = OptionsField(request);
  const int64_t count = request.contains("count") ? IntField(request, "count") : 1;
  if (count < 1 || count > combined::kMostNearestCombinations) {
    throw BadRequest("field 'count' must be 1 to " +
                     std::to_string(combined::kMostNearestCombinations));
  }
  Json answer, rows = Json::object();
  const auto fault = FaultOf([&] {
    const double tolerance = combined::ToleranceFraction(toleranceText);
    for (const int size : kSizes) {
      const auto nearest = combined::FindNearestCombinations(
          read.list.entries, size, tolerance, options, read.target.value, static_cast<int>(count));
      if (nearest.empty()) continue;
      Json sized = Json::array();
      for (const combined::NearestCombination& row : nearest) {
        sized.push_back({{"text", row.text}, {"deviation", row.deviation}});
      }
      rows[std::to_string(size)] = sized;
    }
  });
  if (fault) answer["fault"] = *fault;
  answer["rows"] = rows;
  return answer;
}

Json SeriesValues(const Json& request) {
  const combined::SeriesResult series = combined::SeriesValues(
      TextField(request, "series"), TextField(request, "from"), TextField(request, "to"));
  if (series.failure) {
    return Json{{"error", series.failure->field}, {"message", series.failure->message}};
  }
  return Json{{"lines", series.lines}};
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

Json ReadListFileAnswer(const Json& request) {
  const combined::ListFileLines read = combined::ReadListFile(HexBytes(TextField(request, "hex")));
  if (read.problem == combined::ListFileProblem::None) return Json{{"lines", read.lines}};
  const char* name = read.problem == combined::ListFileProblem::TooLarge ? "TooLarge" : "NotText";
  const std::string file = request.contains("file") ? TextField(request, "file") : "";
  return BoxErrorAnswer(
      name, ErrorBoxAt(combined::kListBoxPlace, combined::ListFileMessage(read.problem, file)));
}

}  // namespace

void RegisterCombinedOps(OpTable& table) {
  table["ReadResistorList"] = [](const Json& r) {
    return ListAnswer(combined::ReadResistorList(LinesField(r)));
  };
  table["CombineResistors"] = [](const Json& r) {
    const int64_t sizeField = IntField(r, "size");
    if (sizeField < 2 || sizeField > 4) throw BadRequest("field 'size' must be 2, 3 or 4");
    const int size = static_cast<int>(sizeField);
    const double tolerance = combined::ToleranceFraction(TextField(r, "tolerance"));
    const std::vector<ResistorEntry> entries = EntriesField(r);
    RequireMemory(combined::CombinationCount(entries.size(), size) *
                  static_cast<long double>(combined::KindsOf(size).size()) * kBytesPerListedRow);
    Json rows = Json::array();
    for (const auto& row : combined::CombineResistors(entries, size, tolerance, OptionsField(r))) {
      rows.push_back({{"value", DoubleText(row.value)},
                      {"connection", row.connection},
                      {"marked", row.marked}});
    }
    return Json{{"rows", rows}};
  };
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
