#pragma once

#include <QObject>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

#include "combined/table/result_table.h"
#include "platform/table_progress.h"
#include "platform/work_thread.h"

namespace kw::combined {

// Where one piece of work hands its result over: the job that waits for it, until the work no
// longer matters. Shared by the job and the work's thread, so that a thread that outlives its
// job finds out under the lock that nobody waits, and touches neither the job nor Qt.
struct JobHandoff {
  std::mutex mutex;
  QObject* receiver = nullptr;  // nullptr once the work is cancelled
};

// Works out one result (a table, a search) on a thread of its own, away from the window's
// event thread, and hands the result, or the error that ended the work, back to the event
// thread. One piece of work at a time. Cancelling (or destroying the job) stops the work
// without waiting for its thread: a cancelled building can take a while to give its memory
// back, and a window that closes must not wait for that.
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
  // error, unless the job is cancelled before. A thread that cannot start is such an error: it
  // reaches `failed` the same way, so whoever started the work ends it in one place.
  void Start(Build build, Done done, Failed failed) {
    Cancel();
    done_ = std::move(done);
    failed_ = std::move(failed);
    progress_ = std::make_shared<TableProgress>();
    progress_->SetHold(CheckpointHold());
    handoff_ = std::make_shared<JobHandoff>();
    handoff_->receiver = this;
    try {
      StartWorkThread([handoff = handoff_, build = std::move(build), progress = progress_] {
        std::shared_ptr<const Result> result;
        std::exception_ptr error;
        try {
          result = std::make_shared<const Result>(build(*progress));
        } catch (const TableCancelled&) {
          return;  // nobody waits for it any more
        } catch (...) {
          error = std::current_exception();
        }
        const std::lock_guard lock(handoff->mutex);
        if (!handoff->receiver) return;
        // Under the lock the job cannot go; events still queued when it goes are dropped with
        // it.
        static_cast<BackgroundJob*>(handoff->receiver)->Deliver(handoff, result, error);
      });
    } catch (const std::exception&) {
      Deliver(handoff_, nullptr, std::current_exception());
    }
  }

  // Stops the work; neither callback is called. Its thread ends on its own soon after.
  void Cancel() {
    progress_->Cancel();
    const std::shared_ptr<JobHandoff> handoff = std::move(handoff_);
    if (!handoff) return;
    const std::lock_guard lock(handoff->mutex);
    handoff->receiver = nullptr;  // a result already on its way is dropped
  }

  bool Running() const { return handoff_ != nullptr; }
  // How far the work (the current or the last one) has come.
  std::shared_ptr<const TableProgress> Progress() const { return progress_; }

 private:
  // Hands the outcome to the event thread, where Finish runs once the current event is done.
  void Deliver(const std::shared_ptr<JobHandoff>& handoff,
               const std::shared_ptr<const Result>& result, const std::exception_ptr& error) {
    QMetaObject::invokeMethod(
        this, [this, handoff, result, error] { Finish(handoff, result, error); },
        Qt::QueuedConnection);
  }

  void Finish(const std::shared_ptr<JobHandoff>& handoff,
              const std::shared_ptr<const Result>& result, const std::exception_ptr& error) {
    if (handoff != handoff_) return;
    handoff_.reset();
    // The callbacks may start the next piece of work, which replaces them.
    const Done done = std::move(done_);
    const Failed failed = std::move(failed_);
    if (error) {
      failed(error);
    } else {
      done(result);
    }
  }

  std::shared_ptr<TableProgress> progress_ = std::make_shared<TableProgress>();
  std::shared_ptr<JobHandoff> handoff_;  // of the work whose result is awaited
  Done done_;
  Failed failed_;
};

// Builds one result table.
using TableJob = BackgroundJob<ResultTable>;

}  // namespace kw::combined
