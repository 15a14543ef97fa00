// The combined-resistance calculation in the real window: the first E24 values from 10 ohms (60
// values, to 3k, or as many as the first argument says: 121 go to 1M) typed as one
// comma-separated line, "計算" pressed twice (a first and a repeated calculation). For each it
// reports the time from the press to the last grid filled, how often the window was painted
// meanwhile, and the process's peak memory during it. Run it on a display (xcb; offscreen for
// the memory alone), a release build.
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/main_window.h"
#include "combined/series/e_series.h"

namespace {

// The first `count` E24 values from 10 ohms as one comma-separated line.
QString E24Line(std::size_t count) {
  std::vector<std::string> lines = kw::combined::SeriesValues("E24", "10", "1M").lines;
  lines.resize(std::min(lines.size(), count));
  QStringList values;
  for (const std::string& line : lines) values << QString::fromStdString(line);
  return values.join(QLatin1Char(','));
}

// Repaints of the window (each brings its changed widgets to the screen), and the longest
// time between two of them.
class RepaintCounter : public QObject {
 public:
  explicit RepaintCounter(QWidget* window) : window_(window) {}
  int repaints = 0;
  qint64 longestGap = 0;
  void Start() {
    repaints = 0;
    longestGap = 0;
    clock_.start();
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest && watched == window_) {
      ++repaints;
      longestGap = std::max(longestGap, clock_.restart());
    }
    return false;
  }

 private:
  QWidget* window_;
  QElapsedTimer clock_;
};

long PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

void ResetPeak() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kw::MainWindow form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
  auto* button = form.findChild<QPushButton*>(QStringLiteral("Button1"));
  memo->setFocus();
  const std::size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 60;
  QTest::keyClicks(memo, E24Line(count));
  RepaintCounter counter(&form);
  app.installEventFilter(&counter);
  for (const char* run : {"first", "repeated"}) {
    ResetPeak();
    counter.Start();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(button, Qt::LeftButton);
    while (!button->isEnabled()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const qint64 elapsed = clock.elapsed();
    std::printf(
        "%s calculation: %lld ms to the last grid, %d repaints meanwhile (longest gap %lld ms), "
        "peak %ld MB\n",
        run, static_cast<long long>(elapsed), counter.repaints,
        static_cast<long long>(counter.longestGap), PeakKilobytes() / 1024);
  }
  return 0;
}
