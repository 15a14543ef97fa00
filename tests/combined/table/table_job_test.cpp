// A table built away from the event thread comes back on the event thread, with the error
// that ended it if one did; a cancelled or destroyed job calls nobody, waits for nobody and
// leaves no thread.
#include <QCoreApplication>
#include <QTest>
#include <atomic>
#include <functional>
#include <system_error>
#include <thread>

#include "combined/list/resistor_list.h"
#include "combined/table/ui/table_job.h"
#include "platform/runtime_fault.h"
#include "platform/work_thread.h"

using namespace kw::combined;
using kw::SetWorkThreadStarter;
using kw::TableProgress;

namespace {

// Builds nothing until it is cancelled, the way a very large table keeps its builder busy.
ResultTable UntilCancelled(TableProgress& progress) {
  while (true) {
    Checkpoint(&progress);
    std::this_thread::yield();
  }
}

// Sets its flag when the building it is part of ends, however it ends, and wakes whoever
// waits for it.
struct SetOnExit {
  std::atomic<bool>& flag;
  ~SetOnExit() {
    flag = true;
    flag.notify_all();
  }
};

void WaitFor(const std::atomic<bool>& flag) {
  flag.wait(false);
}

// Work threads that set `ended` once the whole of their work, the handover included, is done.
void MarkTheEndOfWorkThreads(std::atomic<bool>& ended) {
  SetWorkThreadStarter([&ended](std::function<void()> work) {
    std::thread([&ended, work = std::move(work)] {
      const SetOnExit end{ended};
      work();
    }).detach();
  });
}

ResultTable Small(TableProgress& progress) {
  return BuildResultTable(ReadResistorList({"10", "22"}).entries, 2, 0.05, {}, &progress);
}

// A building that never looks whether it is still wanted, as one between two checkpoints.
ResultTable SmallRegardless() {
  return BuildResultTable(ReadResistorList({"10", "22"}).entries, 2, 0.05, {}, nullptr);
}

}  // namespace

class TableJobTest : public QObject {
  Q_OBJECT

 private slots:
  void handsTheTableToTheEventThread() {
    TableJob job;
    std::shared_ptr<const ResultTable> table;
    std::thread::id deliveredOn;
    job.Start(
        Small,
        [&](std::shared_ptr<const ResultTable> built) {
          table = std::move(built);
          deliveredOn = std::this_thread::get_id();
        },
        [](const std::exception_ptr&) { QFAIL("no error expected"); });
    QVERIFY(QTest::qWaitFor([&] { return table != nullptr; }));
    QCOMPARE(deliveredOn, std::this_thread::get_id());
    QCOMPARE(table->Size(), std::size_t{6});
    QVERIFY(!job.Running());
    QCOMPARE(job.Progress()->Done(), job.Progress()->Total());
  }

  void handsAnErrorToTheEventThread() {
    TableJob job;
    std::string message;
    job.Start([](TableProgress&) -> ResultTable { throw kw::RuntimeFault("fault"); },
              [](const std::shared_ptr<const ResultTable>&) { QFAIL("no table expected"); },
              [&](const std::exception_ptr& error) {
                try {
                  std::rethrow_exception(error);
                } catch (const kw::RuntimeFault& fault) {
                  message = fault.what();
                }
              });
    QVERIFY(QTest::qWaitFor([&] { return !message.empty(); }));
    QCOMPARE(message, std::string("fault"));
  }

  // A thread that cannot start is an error like any other: it reaches `failed` on the event
  // thread once Start has returned, and the next start works again.
  void aThreadThatCannotStartReachesFailed() {
    TableJob job;
    std::string message;
    kw::SetWorkThreadStarter([](const std::function<void()>&) {
      throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    });
    job.Start(
        Small, [](const std::shared_ptr<const ResultTable>&) { QFAIL("no table expected"); },
        [&](const std::exception_ptr& error) {
          try {
            std::rethrow_exception(error);
          } catch (const std::system_error& failure) {
            message = failure.code() == std::errc::resource_unavailable_try_again ? "EAGAIN" : "";
          }
        });
    kw::SetWorkThreadStarter(nullptr);
    QVERIFY(message.empty());  // not yet: the caller finishes its handler first
    QVERIFY(QTest::qWaitFor([&] { return !message.empty(); }));
    QCOMPARE(message, std::string("EAGAIN"));
    QVERIFY(!job.Running());

    std::shared_ptr<const ResultTable> table;
    job.Start(
        Small, [&](std::shared_ptr<const ResultTable> built) { table = std::move(built); },
        [](const std::exception_ptr&) { QFAIL("no error expected"); });
    QVERIFY(QTest::qWaitFor([&] { return table != nullptr; }));
  }

  void cancellingStopsTheBuildingAndCallsNobody() {
    TableJob job;
    bool called = false;
    job.Start(
        UntilCancelled, [&](const std::shared_ptr<const ResultTable>&) { called = true; },
        [&](const std::exception_ptr&) { called = true; });
    QVERIFY(job.Running());
    job.Cancel();
    QVERIFY(!job.Running());
    QCoreApplication::processEvents();
    QVERIFY(!called);
  }

  void aResultOnItsWayWhenCancelledIsDropped() {
    TableJob job;
    int calls = 0;
    job.Start(
        Small, [&](const std::shared_ptr<const ResultTable>&) { ++calls; },
        [&](const std::exception_ptr&) { ++calls; });
    while (job.Progress()->Total() == 0 || job.Progress()->Done() < job.Progress()->Total()) {
      std::this_thread::yield();
    }
    job.Cancel();  // the table may already be built and its delivery queued
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);
  }

  void destroyingTheJobEndsItsBuilding() {
    std::atomic<bool> ended = false;
    const auto build = [&ended](TableProgress& progress) {
      const SetOnExit end{ended};
      return UntilCancelled(progress);
    };
    QVERIFY(!CalledOnceTheJobIsGone(build, ended, [] {}));
  }

  // A building that ends with its table after its job is gone finds nobody waiting, and
  // touches neither the job nor its callbacks.
  void aBuildingThatEndsAfterItsJobIsGoneReachesNobody() {
    std::atomic<bool> release = false;
    std::atomic<bool> threadEnded = false;
    MarkTheEndOfWorkThreads(threadEnded);
    const auto build = [&](TableProgress&) -> ResultTable {
      release.wait(false);
      return SmallRegardless();
    };
    QVERIFY(!CalledOnceTheJobIsGone(build, threadEnded, [&] {
      SetWorkThreadStarter(nullptr);
      Release(release);
    }));
  }

  // A building that is slow to give its memory back must not hold the window that goes.
  void destroyingTheJobDoesNotWaitForItsThread() {
    std::atomic<bool> release = false;
    std::atomic<bool> ended = false;
    bool endedBeforeRelease = true;
    const auto build = [&](TableProgress& progress) -> ResultTable {
      const SetOnExit end{ended};
      release.wait(false);
      Checkpoint(&progress);
      return Small(progress);
    };
    // The job's destruction would never return if it waited for the thread.
    QVERIFY(!CalledOnceTheJobIsGone(build, ended, [&] {
      endedBeforeRelease = ended;
      Release(release);
    }));
    QVERIFY(!endedBeforeRelease);
  }

 private:
  static void Release(std::atomic<bool>& release) {
    release = true;
    release.notify_all();
  }

  // Starts `build` in a job that goes at once, runs `afterJobGone`, waits until `ended` is set
  // and serves the events left: whether either callback of the job was called.
  static bool CalledOnceTheJobIsGone(const TableJob::Build& build, const std::atomic<bool>& ended,
                                     const std::function<void()>& afterJobGone) {
    bool called = false;
    // On the heap, so that a thread that still reached the job would find freed memory.
    auto job = std::make_unique<TableJob>();
    job->Start(
        build, [&](const std::shared_ptr<const ResultTable>&) { called = true; },
        [&](const std::exception_ptr&) { called = true; });
    job.reset();
    afterJobGone();
    WaitFor(ended);
    QCoreApplication::processEvents();
    return called;
  }
};

QTEST_MAIN(TableJobTest)
#include "table_job_test.moc"
