// The main window starts with its designed caption, size and pages.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextStream>

#include "app/application_identity.h"
#include "app/main_window.h"
#include "platform/float_checks.h"
#include "platform/qt/guard.h"
#include "platform/qt/message_box.h"
#include "platform/qt/page_control.h"
#include "platform/qt/string_grid.h"
#include "tests/support/page_test_support.h"
#include "tests/support/redo_check.h"

// Checks the main window and the error boxes around it from outside, through object names,
// geometry and application-wide settings. Tests that need a window build their own on the stack,
// so nothing done to one window carries over to the next test. The two box tests put a recorder in
// place of the real message box, let the code under test report into a local vector, and take the
// recorder out again before comparing.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Here the toolkit's own keys are those of Windows (Ctrl+Y); window_manager_test does the
  // same under the X11 scheme.
  void bothRedoKeysRedoWhereUsersPressThem() {
    kw::MainWindow form;
    form.show();
    form.activateWindow();
    // Simulated keys depend on focus, which a window holds only once active; exposure alone would
    // not do.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QString failure = kw::test::FirstRedoFailure(form);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
  }

  void startsAsDesigned() {
    kw::MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Kiriwame"));
    QCOMPARE(form.size(), QSize(688, 453));
    auto* pages = kw::test::Control<kw::PageControl>(form, "PageControl1");
    QVERIFY(pages);
    const QStringList captions = {"合成抵抗", "合成抵抗(2)", "LED抵抗", "半値角", "カラーコード"};
    QCOMPARE(pages->count(), captions.size());
    // The count was compared first, so captions[i] stays in range.
    for (int i = 0; i < pages->count(); ++i) QCOMPARE(pages->tabText(i), captions[i]);
    QCOMPARE(pages->currentIndex(), 0);
    // The 688 by 453 window less margins of 8 left, 8 top, 7 right and 4 bottom: 688 - 15 = 673
    // and 453 - 12 = 441.
    QCOMPARE(pages->geometry(), QRect(8, 8, 673, 441));
    QCOMPARE(kw::test::Control<QWidget>(form, "TabSheet1")->size(), QSize(665, 414));
  }

  void pageControlKeepsItsMargins() {
    kw::MainWindow form;
    form.show();
    form.resize(800, 600);
    auto* pages = kw::test::Control<kw::PageControl>(form, "PageControl1");
    QCOMPARE(pages->geometry(), QRect(8, 8, 800 - 8 - 7, 600 - 8 - 4));
  }

  void uncaughtErrorGoesToTheGenericBoxAndTheProgramGoesOn() {
    std::vector<kw::ShownBox> boxes;
    kw::test::RecordBoxesInto(boxes);
    bool after = false;
    kw::RunHandler([] { kw::Divide(1.0L, 0.0L); });
    kw::RunHandler([&] { after = true; });
    // A failing QCOMPARE returns from the slot at once, which would leave the recorder filling a
    // destroyed vector.
    kw::SetBoxRecorder(nullptr);
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].caption, std::string("Tobirune"));
    QCOMPARE(boxes[0].message, std::string("0 による浮動小数点数除算."));
    QVERIFY(after);
    // Text already ending in a full stop or a line break comes back unchanged.
    QCOMPARE(kw::GenericBoxText("ends."), std::string("ends."));
    QCOMPARE(kw::GenericBoxText("line\r\n"), std::string("line\r\n"));
  }

  void positionedBoxStandsAtTheWindowCornerPlusItsOffset() {
    kw::MainWindow form;
    form.move(100, 50);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    std::vector<kw::ShownBox> boxes;
    kw::test::RecordBoxesInto(boxes);
    kw::ShowErrorBoxAt(kw::test::Control<QWidget>(form, "TabSheet2"), {"リストが空です", 120, 60});
    kw::SetBoxRecorder(nullptr);
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].caption, std::string("エラー"));
    // Measured from the window's outer frame, not from the page passed in: a frame at (100, 50)
    // puts the box at (220, 110).
    QCOMPARE(boxes[0].position, form.frameGeometry().topLeft() + QPoint(120, 60));
  }

  // The desktop entry finds the running window by its class (the application name under X11,
  // the desktop file name under Wayland), and the window shows the installed icon.
  void knownToTheDesktopByItsEntry() {
    kw::SetApplicationIdentity();
    QFile entry(QStringLiteral(KIRIWAME_DATA_DIR "/%1.desktop").arg(kw::kDesktopId));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList startupWmClass;
    QTextStream lines(&entry);
    while (!lines.atEnd()) {
      const QString line = lines.readLine();
      // 15 is the length of "StartupWMClass=". Collecting into a list makes a missing or repeated
      // entry fail the comparison.
      if (line.startsWith(QStringLiteral("StartupWMClass="))) startupWmClass << line.mid(15);
    }
    QCOMPARE(startupWmClass, QStringList{QApplication::applicationName()});
    QCOMPARE(QGuiApplication::desktopFileName(), QString::fromLatin1(kw::kDesktopId));

    kw::MainWindow form;
    const QIcon icon = form.windowIcon();
    for (const int size : {16, 32, 48, 256}) {
      QCOMPARE(icon.pixmap(QSize(size, size)).size(), QSize(size, size));
      // An empty pixmap would have alpha 0 here; for size 16 the pixel is (8, 4).
      QCOMPARE(icon.pixmap(QSize(size, size)).toImage().pixelColor(size / 2, size / 4).alpha(),
               255);
    }
  }
};

// Slots run in declaration order on one QApplication, so the identity set in the last test cannot
// reach the earlier ones.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
