#pragma once

#include <QObject>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

#include "combined/result_table.h"
#include "combined/table_progress.h"

namespace kw::combined {

// Works out one result (a table, a search) on a thread of its own, away from the window's
// event thread, and hands the result, or the error that ended the work, back to the event
// thread. One piece of work at a time; destroying the job cancels its work and waits for its
// thread.
template <typename Result>
class BackgroundJob : public QObject {
 public:
  using Build = std::function<Result(TableProgress&)>;
  using Done = std::function<void(std::shared_ptr<const Result>)>;
  using Failed = std::function<void(std::exception_ptr)>;

  BackgroundJob() = default;
  ~BackgroundJob() override { Cancel(); }
  BackgroundJob(const BackgroundJob&) = delete;
  BackgroundJob& operator=(const BackgroundJob&) = delete;

  // Starts the work; later, on the event thread, `done` receives the result or `failed` the
  // error, unless the job is cancelled before.
  void Start(Build build, Done done, Failed failed) {
    Cancel();
    done_ = std::move(done);
    failed_ = std::move(failed);
    progress_ = std::make_shared<TableProgress>();
    const unsigned run = ++run_;
    thread_ = std::thread([this, run, build = std::move(build), progress = progress_] {
      std::shared_ptr<const Result> result;
      std::exception_ptr error;
      try {
        result = std::make_shared<const Result>(build(*progress));
      } catch (const TableCancelled&) {
        return;  // nobody waits for it any more
      } catch (...) {
        error = std::current_exception();
      }
      // The job outlives this thread (its destructor joins it), so the call reaches it;
      // events still queued when the job goes are dropped with it.
      QMetaObject::invokeMethod(
          this, [this, run, result, error] { Finish(run, result, error); }, Qt::QueuedConnection);
    });
  }

  // Stops the work and waits for its thread; neither callback is called.
  void Cancel() {
    ++run_;  // a result already on its way is dropped
    progress_->Cancel();
    if (thread_.joinable()) thread_.join();
  }

  bool Running() const { return thread_.joinable(); }
  // How far the work (the current or the last one) has come.
  std::shared_ptr<const TableProgress> Progress() const { return progress_; }

 private:
  void Finish(unsigned run, const std::shared_ptr<const Result>& result,
              const std::exception_ptr& error) {
    if (run != run_) return;
    thread_.join();
    ++run_;
    // The callbacks may start the next piece of work, which replaces them.
    const Done done = std::move(done_);
    const Failed failed = std::move(failed_);
    if (error) {
      failed(error);
    } else {
      done(result);
    }
  }

  std::thread thread_;
  std::shared_ptr<TableProgress> progress_ = std::make_shared<TableProgress>();
  unsigned run_ = 0;  // the work whose result is awaited
  Done done_;
  Failed failed_;
};

// Builds one result table.
using TableJob = BackgroundJob<ResultTable>;

}  // namespace kw::combined
