#pragma once

#include <QObject>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

#include "combined/result_table.h"
#include "combined/table_progress.h"

namespace kw::combined {

// Builds one result table on a thread of its own, away from the window's event thread, and
// hands the table, or the error that ended its building, back to the event thread. One
// building at a time; destroying the job cancels its building and waits for its thread.
class TableJob : public QObject {
 public:
  using Build = std::function<ResultTable(TableProgress&)>;
  using Done = std::function<void(std::shared_ptr<const ResultTable>)>;
  using Failed = std::function<void(std::exception_ptr)>;

  TableJob() = default;
  ~TableJob() override;
  TableJob(const TableJob&) = delete;
  TableJob& operator=(const TableJob&) = delete;

  // Starts the building; later, on the event thread, `done` receives the table or `failed`
  // the error, unless the job is cancelled before.
  void Start(Build build, Done done, Failed failed);
  // Stops the building and waits for its thread; neither callback is called.
  void Cancel();
  bool Running() const { return thread_.joinable(); }
  // How far the building (the current or the last one) has come.
  std::shared_ptr<const TableProgress> Progress() const { return progress_; }

 private:
  void Finish(unsigned run, const std::shared_ptr<const ResultTable>& table,
              const std::exception_ptr& error);

  std::thread thread_;
  std::shared_ptr<TableProgress> progress_ = std::make_shared<TableProgress>();
  unsigned run_ = 0;  // the building whose result is awaited
  Done done_;
  Failed failed_;
};

}  // namespace kw::combined
