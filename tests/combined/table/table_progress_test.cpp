// A table built with a progress reports its work to the end and stops when it is cancelled,
// whether before it starts or while it runs; the progress changes nothing in the table.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "combined/list/resistor_list.h"
#include "combined/table/result_table.h"
#include "platform/table_progress.h"

namespace {

using namespace kw::combined;
using kw::TableCancelled;
using kw::TableProgress;

// `count` distinct values from 10 up, each about a tenth above the last.
std::vector<ResistorEntry> Values(int count) {
  std::vector<std::string> lines;
  double value = 10;
  for (int i = 0; i < count; ++i, value *= 1.1)
    lines.push_back(std::to_string(static_cast<int>(value) + i));
  return ReadResistorList(lines).entries;
}

std::vector<std::string> Texts(const ResultTable& table) {
  std::vector<std::string> texts;
  for (std::size_t row = 0; row < table.Size(); ++row) texts.push_back(table.RowText(row));
  return texts;
}

TEST(TableProgress, ReportsAllItsWorkAndChangesNothing) {
  const std::vector<ResistorEntry> entries = Values(12);
  for (const double tolerance : {0.0, 0.05}) {
    for (const int size : {2, 3, 4}) {
      TableProgress progress;
      const ResultTable table = BuildResultTable(entries, size, tolerance, {}, &progress);
      EXPECT_GT(progress.Total(), 0u) << size;
      EXPECT_EQ(progress.Done(), progress.Total()) << size;
      EXPECT_EQ(Texts(table), Texts(BuildResultTable(entries, size, tolerance, {}))) << size;
    }
  }
}

TEST(TableProgress, CancelledBeforeItStartsBuildsNothing) {
  TableProgress progress;
  progress.Cancel();
  EXPECT_THROW(BuildResultTable(Values(5), 2, 0.05, {}, &progress), TableCancelled);
}

// Large enough that the building passes many checkpoints after its first one.
TEST(TableProgress, CancelledWhileBuildingStops) {
  TableProgress progress;
  std::atomic<bool> ended = false;
  std::thread canceller([&] {
    while (progress.Done() == 0 && !ended) std::this_thread::yield();
    progress.Cancel();
  });
  EXPECT_THROW(BuildResultTable(Values(40), 4, 0.05, {}, &progress), TableCancelled);
  ended = true;
  canceller.join();
  EXPECT_LT(progress.Done(), progress.Total());
}

}  // namespace
