// A copy of many grid rows made in slices ends at its first failing slice: one error box, the
// clipboard as it was, and the grid copies again afterwards.
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <new>
#include <string>
#include <vector>

#include "platform/qt/message_box.h"
#include "platform/qt/sliced_copy.h"
#include "platform/qt/string_grid.h"
#include "platform/runtime_fault.h"

namespace {

constexpr int kRows = 40000;
constexpr int kFailingRow = 30001;  // in the second slice

}  // namespace

class SlicedCopyTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    boxes_.clear();
    kw::SetBoxRecorder([this](const kw::ShownBox& box) {
      boxes_.push_back(box);
      boxShown_.quit();
    });
    QApplication::clipboard()->setText(QStringLiteral("before"));
  }

  void cleanup() { kw::SetBoxRecorder(nullptr); }

  // The grid's rows as a large table gives them; reading one row past the memory there is
  // fails.
  void aFailingSliceEndsTheCopyWithOneBox() {
    static_assert(kFailingRow > kw::SlicedCopy::kSliceRows);
    kw::StringGrid grid(2, 1, 1);
    grid.SetRangeSelect(true);
    int rowsRead = 0;
    grid.SetSource(kRows + 1, [&rowsRead](int row) {
      ++rowsRead;
      if (row >= kFailingRow) throw std::bad_alloc();
      return std::vector<std::string>{std::to_string(row), "x"};
    });
    QSignalSpy copied(&grid, &kw::StringGrid::copied);
    grid.SelectAll();
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(boxes_.empty());  // the first slice is made at once, the failing one later
    // The failing slice shows its box from the event loop; the guard ends a copy that never
    // fails.
    QTimer::singleShot(60000, &boxShown_, &QEventLoop::quit);
    boxShown_.exec();
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].message, std::string(kw::kOutOfMemoryMessage) + ".");
    // Events go on without another slice being tried.
    const int readAtFailure = rowsRead;
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    QCOMPARE(rowsRead, readAtFailure);
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(copied.count(), 0);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));

    // A copy of rows that can be read goes through.
    grid.SelectRow(2);
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2\tx\n"));
    QCOMPARE(boxes_.size(), std::size_t{1});
  }

 private:
  std::vector<kw::ShownBox> boxes_;
  QEventLoop boxShown_;
};

QTEST_MAIN(SlicedCopyTest)
#include "sliced_copy_test.moc"
