// Stopping and long lists in the real window. E24 from 10 to 1M (121 values): the time of a
// whole 計算, then of a 計算 stopped by 中止 once the four-resistor table is under way: from the
// press to 計算 enabled again, and to the work's threads gone. A list of 300,000 values: the
// longest time the event thread went without serving a timer while 計算 read and refused it.
// Run it on a display (xcb), a release build.
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <random>

#include "app/main_window.h"
#include "combined/series/e_series.h"
#include "platform/qt/message_box.h"
#include "platform/qt/string_grid.h"
#include "platform/work_thread.h"
#include "tests/support/page_test_support.h"

namespace {

QString Lines(const std::vector<std::string>& values) {
  QStringList lines;
  for (const std::string& value : values) lines << QString::fromStdString(value);
  return lines.join(QLatin1Char('\n'));
}

// The longest pause between two ticks of a 10 ms timer: how long the window could not answer.
class EventThreadWatch : public QObject {
 public:
  EventThreadWatch() {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this,
            [this] { longest = std::max(longest, clock_.restart()); });
  }
  void Start() {
    longest = 0;
    clock_.start();
    timer_.start();
  }
  void Stop() { timer_.stop(); }
  qint64 longest = 0;

 private:
  QTimer timer_;
  QElapsedTimer clock_;
};

void WaitUntilEnabled(QPushButton* button) {
  while (!button->isEnabled()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kw::SetBoxRecorder(
      [](const kw::ShownBox& box) { std::printf("box: %s\n", box.message.c_str()); });
  kw::MainWindow form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
  auto* button = form.findChild<QPushButton*>(QStringLiteral("Button1"));
  auto* stop = form.findChild<QPushButton*>(QStringLiteral("StopButton"));
  auto* three = form.findChild<kw::StringGrid*>(QStringLiteral("StringGrid3"));
  EventThreadWatch watch;

  memo->setPlainText(Lines(kw::combined::SeriesValues("E24", "10", "1M").lines));
  const int threadsBefore = kw::RunningWorkThreads();
  QElapsedTimer clock;
  clock.start();
  watch.Start();
  QTest::mouseClick(button, Qt::LeftButton);
  WaitUntilEnabled(button);
  watch.Stop();
  std::printf("E24 10-1M: 計算 %lld ms, longest event-thread pause %lld ms\n",
              static_cast<long long>(clock.elapsed()), static_cast<long long>(watch.longest));

  bool threeShown = false;
  QObject::connect(three, &kw::StringGrid::sourceChanged, [&] { threeShown = true; });
  QTest::mouseClick(button, Qt::LeftButton);
  while (!threeShown) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  QTest::qWait(2000);  // well into the four-resistor table
  clock.restart();
  QTest::mouseClick(stop, Qt::LeftButton);
  const qint64 enabled = button->isEnabled() ? clock.nsecsElapsed() / 1000 : -1;
  while (kw::RunningWorkThreads() > threadsBefore)
    QApplication::processEvents(QEventLoop::AllEvents, 1);
  std::printf("中止: 計算 enabled after %lld us, work threads gone after %lld ms\n",
              static_cast<long long>(enabled), static_cast<long long>(clock.elapsed()));

  std::mt19937 random(1);
  QStringList values;
  for (int i = 0; i < 300000; ++i) values << QString::number(random() % 1000000 + 1);
  memo->setPlainText(values.join(QLatin1Char('\n')));
  clock.restart();
  watch.Start();
  QTest::mouseClick(button, Qt::LeftButton);
  WaitUntilEnabled(button);
  watch.Stop();
  std::printf("300,000 lines: 計算 %lld ms, longest event-thread pause %lld ms\n",
              static_cast<long long>(clock.elapsed()), static_cast<long long>(watch.longest));
  return 0;
}
