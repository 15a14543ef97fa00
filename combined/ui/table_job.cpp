#include "combined/ui/table_job.h"

namespace kw::combined {

TableJob::~TableJob() {
  Cancel();
}

void TableJob::Start(Build build, Done done, Failed failed) {
  Cancel();
  done_ = std::move(done);
  failed_ = std::move(failed);
  progress_ = std::make_shared<TableProgress>();
  const unsigned run = ++run_;
  thread_ = std::thread([this, run, build = std::move(build), progress = progress_] {
    std::shared_ptr<const ResultTable> table;
    std::exception_ptr error;
    try {
      table = std::make_shared<const ResultTable>(build(*progress));
    } catch (const TableCancelled&) {
      return;  // nobody waits for it any more
    } catch (...) {
      error = std::current_exception();
    }
    // The job outlives this thread (its destructor joins it), so the call reaches it; events
    // still queued when the job goes are dropped with it.
    QMetaObject::invokeMethod(
        this, [this, run, table, error] { Finish(run, table, error); }, Qt::QueuedConnection);
  });
}

void TableJob::Cancel() {
  ++run_;  // a result already on its way is dropped
  progress_->Cancel();
  if (thread_.joinable()) thread_.join();
}

void TableJob::Finish(unsigned run, const std::shared_ptr<const ResultTable>& table,
                      const std::exception_ptr& error) {
  if (run != run_) return;
  thread_.join();
  ++run_;
  // The callbacks may start the next building, which replaces them.
  const Done done = std::move(done_);
  const Failed failed = std::move(failed_);
  if (error) {
    failed(error);
  } else {
    done(table);
  }
}

}  // namespace kw::combined
