#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "combined/combination_search.h"
#include "combined/e_series.h"
#include "combined/nearest_rows.h"
#include "combined/one_value.h"
#include "combined/resistor_list.h"
#include "combined/result_table.h"
#include "platform/machine_memory.h"
#include "platform/runtime_fault.h"
#include "tools/calc_protocol.h"

namespace kw::calc {

namespace {

using combined::FourResistorOptions;
using combined::ResistorEntry;
using combined::ResultTable;

constexpr int kSizes[] = {2, 3, 4};
// A listed row is held three times over: as a row, as a JSON object and as answer text.
constexpr long double kBytesPerListedRow = 640;

std::vector<std::string> LinesField(const Json& request) {
  const Json& field = Field(request, "lines");
  if (!field.is_array()) throw BadRequest("field 'lines' must be an array of texts");
  std::vector<std::string> lines;
  for (const Json& line : field) {
    if (!line.is_string()) throw BadRequest("field 'lines' must be an array of texts");
    lines.push_back(line.get<std::string>());
  }
  return lines;
}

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

// The list's answer: the rewritten lines, then the entries or the failure.
Json ListAnswer(const combined::ListResult& list) {
  Json answer;
  if (list.failure) {
    const bool bad = list.failure->error == combined::ListError::BadValue;
    answer = BoxErrorAnswer(bad ? "BadValue" : "EmptyList", list.failure->box);
    if (bad) answer["line"] = list.failure->line;
  }
  answer["lines"] = list.lines;
  if (!list.failure) {
    Json entries = Json::array();
    for (const ResistorEntry& entry : list.entries) {
      entries.push_back({{"text", entry.text}, {"value", DoubleText(entry.value)}});
    }
    answer["entries"] = entries;
  }
  return answer;
}

constexpr uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr uint64_t kFnvPrime = 0x100000001b3ULL;

uint64_t Fnv(uint64_t hash, std::string_view bytes) {
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
  return hash;
}

// FNV-1a 64 over the row texts, each followed by a line feed. The rows are put in order in
// parts side by side; then the texts are written in chunks (reused once hashed) on this thread
// while another thread hashes the chunks written before.
std::string TableHash(const ResultTable& table) {
  table.PutAllInOrder();
  constexpr std::size_t kChunkRows = 16384;
  constexpr std::size_t kChunkBytes = kChunkRows * 96;
  constexpr std::size_t kChunksAhead = 4;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::string> written, spare;
  bool finished = false;
  uint64_t hash = kFnvOffset;
  std::thread hasher([&] {
    while (true) {
      std::string chunk;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return !written.empty() || finished; });
        if (written.empty()) return;
        chunk = std::move(written.front());
        written.pop_front();
      }
      hash = Fnv(hash, chunk);
      {
        const std::lock_guard lock(mutex);
        spare.push_back(std::move(chunk));
      }
      changed.notify_all();
    }
  });
  auto finish = [&] {
    {
      const std::lock_guard lock(mutex);
      finished = true;
    }
    changed.notify_all();
    hasher.join();
  };
  try {
    for (std::size_t first = 0; first < table.Size(); first += kChunkRows) {
      std::string chunk;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return written.size() + 1 < kChunksAhead || !spare.empty(); });
        if (!spare.empty()) {
          chunk = std::move(spare.front());
          spare.pop_front();
        }
      }
      chunk.clear();
      chunk.reserve(kChunkBytes);
      table.AppendRowTexts(chunk, first, std::min(table.Size(), first + kChunkRows), '\n');
      {
        const std::lock_guard lock(mutex);
        written.push_back(std::move(chunk));
      }
      changed.notify_all();
    }
  } catch (...) {
    finish();
    throw;
  }
  finish();
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

Json TableTexts(const ResultTable& table) {
  Json texts = Json::array();
  for (std::size_t row = 0; row < table.Size(); ++row) texts.push_back(table.RowText(row));
  return texts;
}

Json TableCells(const ResultTable& table) {
  Json grid = Json::array();
  for (std::size_t row = 0; row < table.Size(); ++row) {
    const combined::ResultCells cells = table.Cells(row);
    grid.push_back(Json::array({cells.value, cells.connection, cells.mark}));
  }
  return grid;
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
  try {
    const double tolerance = combined::ToleranceFraction(toleranceText);
    for (const int size : kSizes) {
      shown.push_back(combined::BuildResultTable(list.entries, size, tolerance, options));
      counts[std::to_string(size)] = shown.back().Size();
    }
  } catch (const RuntimeFault& fault) {
    answer["fault"] = fault.what();
  } catch (const std::bad_alloc&) {
    answer["fault"] = kOutOfMemoryMessage;
  }
  answer["counts"] = counts;
  return answer;
}

Json CombinedTables(const Json& request) {
  const combined::ListResult list = combined::ReadResistorList(LinesField(request));
  if (list.failure) return ListAnswer(list);
  const Summary mode = SummaryField(request);
  if (mode == Summary::Counts) {
    return TableCounts(list, TextField(request, "tolerance"), OptionsField(request));
  }
  const bool summary = mode == Summary::Hashes;
  const bool cells = BoolField(request, "cells", false);
  const std::string toleranceText = TextField(request, "tolerance");
  const FourResistorOptions options = OptionsField(request);

  Json answer;
  answer["lines"] = list.lines;
  Json tables = Json::object(), counts = Json::object(), hashes = Json::object();
  Json grids = Json::object();
  try {
    const double tolerance = combined::ToleranceFraction(toleranceText);
    for (const int size : kSizes) {
      const ResultTable table = combined::BuildResultTable(list.entries, size, tolerance, options);
      const std::string name = std::to_string(size);
      if (summary) {
        counts[name] = table.Size();
        hashes[name] = TableHash(table);
      } else {
        tables[name] = TableTexts(table);
      }
      if (cells) grids[name] = TableCells(table);
    }
  } catch (const RuntimeFault& fault) {
    answer["fault"] = fault.Message();
  } catch (const std::bad_alloc&) {
    answer["fault"] = std::string(kOutOfMemoryMessage);
  }
  if (summary) {
    answer["counts"] = counts;
    answer["hashes"] = hashes;
  } else {
    answer["tables"] = tables;
  }
  if (cells) answer["grids"] = grids;
  return answer;
}

// The rows nearest the target, one for each size that has rows.
Json NearestRows(const Json& request) {
  const combined::ListResult list = combined::ReadResistorList(LinesField(request));
  if (list.failure) return ListAnswer(list);
  const combined::OneValue target = combined::ReadOneValue(TextField(request, "target"));
  if (target.problem != combined::ValueProblem::None) {
    return Json{{"error", "target"}, {"message", combined::OneValueMessage("目標値", target)}};
  }
  const std::string toleranceText = TextField(request, "tolerance");
  const FourResistorOptions options = OptionsField(request);
  Json answer, rows = Json::object();
  try {
    const double tolerance = combined::ToleranceFraction(toleranceText);
    for (const int size : kSizes) {
      const ResultTable table = combined::BuildResultTable(list.entries, size, tolerance, options);
      const auto nearest = combined::FindNearestRow(table, target.value);
      if (!nearest) continue;
      rows[std::to_string(size)] = {{"index", nearest->index},
                                    {"text", table.RowText(nearest->index)},
                                    {"deviation", nearest->deviation}};
    }
  } catch (const RuntimeFault& fault) {
    answer["fault"] = fault.what();
  } catch (const std::bad_alloc&) {
    answer["fault"] = kOutOfMemoryMessage;
  }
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
  table["SeriesValues"] = SeriesValues;
}

}  // namespace kw::calc
