// The main window under a real window manager (openbox on its own X server; see
// with_openbox.sh): a positioned box's outer corner stands at the main window's outer corner
// plus its offset, and every tab stays visible as the window narrows.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "app/main_window.h"
#include "platform/qt/message_box.h"
#include "platform/qt/page_control.h"
#include "tests/support/page_test_support.h"
#include "tests/support/redo_check.h"

namespace {

// Shown, and framed by the window manager.
bool Framed(QWidget& window) {
  return QTest::qWaitForWindowExposed(&window) &&
         QTest::qWaitFor([&] { return !window.windowHandle()->frameMargins().isNull(); });
}

// The outer corner as the window system has it.
QPoint OuterCorner(const QWidget& window) {
  return window.windowHandle()->framePosition();
}

QMessageBox* ShownBox() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(window);
    if (box && box->isVisible()) return box;
  }
  return nullptr;
}

}  // namespace

class WindowManagerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
      QSKIP("needs an X server with a window manager (run through with_openbox.sh)");
    }
  }

  // The X11 key scheme redoes with Ctrl+Shift+Z alone; the window takes Ctrl+Y as well.
  void bothRedoKeysRedoUnderTheX11Scheme() {
    QVERIFY2(
        !QKeySequence::keyBindings(QKeySequence::Redo).contains(QKeySequence(Qt::CTRL | Qt::Key_Y)),
        "the platform's own redo keys include Ctrl+Y here");
    kw::MainWindow form;
    form.show();
    QVERIFY(Framed(form));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QString failure = kw::test::FirstRedoFailure(form);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
  }

  void positionedBoxFrameStandsAtTheOffset() {
    kw::MainWindow form;
    form.move(99, 80);
    form.show();
    QVERIFY(Framed(form));
    const QPoint offset(120, 168);
    const QPoint expected = OuterCorner(form) + offset;
    QPoint corner;
    bool framed = false;
    QTimer::singleShot(0, this, [&] {
      QMessageBox* box = nullptr;
      static_cast<void>(QTest::qWaitFor([&] { return (box = ShownBox()) != nullptr; }));
      if (box) {
        framed = Framed(*box);
        // Where the box settles once the window manager has placed it.
        static_cast<void>(QTest::qWaitFor([&] { return OuterCorner(*box) == expected; }, 2000));
        corner = OuterCorner(*box);
        box->accept();
      }
    });
    kw::ShowErrorBoxAt(kw::test::Control<QWidget>(form, "TabSheet2"),
                       {"リストが空です", offset.x(), offset.y()});
    QVERIFY(framed);
    QCOMPARE(corner, expected);
  }

  // With the main window low on the screen, in the middle (no room beside it: the window opens
  // over it) or at the right edge (it opens on the left): the result window's whole frame,
  // title bar included, stands on the screen once it has grown with its rows.
  void theSearchResultWindowOpensWhollyOnTheScreen_data() {
    QTest::addColumn<double>("across");
    QTest::newRow("in the middle") << 0.5;
    QTest::newRow("at the right edge") << 1.0;
  }

  void theSearchResultWindowOpensWhollyOnTheScreen() {
    QFETCH(double, across);
    kw::MainWindow form;
    form.show();
    QVERIFY(Framed(form));
    const QRect screen = form.screen()->availableGeometry();
    const QSize outer = form.frameGeometry().size();
    const QPoint low(static_cast<int>((screen.width() - outer.width()) * across),
                     screen.bottom() + 1 - outer.height());
    form.move(low);
    QVERIFY(QTest::qWaitFor([&] { return OuterCorner(form) == low; }));
    auto* memo = kw::test::Control<QPlainTextEdit>(form, "Memo1");
    memo->setPlainText(QStringLiteral("1k\n2.2k\n4.7k"));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_F, Qt::ControlModifier);
    auto* dialog = kw::test::Control<QDialog>(form, "TargetDialog");
    kw::test::Control<QLineEdit>(*dialog, "TargetEdit")->setText(QStringLiteral("3.3k"));
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);

    auto* window = kw::test::Control<QWidget>(form, "TargetResultWindow");
    QVERIFY(Framed(*window));
    QVERIFY(QTest::qWaitFor(
        [&] { return !kw::test::Control<QWidget>(*window, "SearchPanel")->isVisible(); }));
    const auto frame = [&] {
      return QRect(OuterCorner(*window), window->windowHandle()->frameGeometry().size());
    };
    // Where it settles once the window manager has placed it.
    static_cast<void>(QTest::qWaitFor([&] { return screen.contains(frame()); }, 2000));
    QVERIFY2(screen.contains(frame()), qPrintable(QStringLiteral("frame at %1, %2, %3 × %4")
                                                      .arg(frame().x())
                                                      .arg(frame().y())
                                                      .arg(frame().width())
                                                      .arg(frame().height())));
    // It covers as little of the main window as the screen allows.
    if (across == 1.0) QVERIFY(frame().right() < form.frameGeometry().left());
  }

  void everyTabStaysVisibleAsTheWindowNarrows() {
    kw::MainWindow form;
    form.show();
    QVERIFY(Framed(form));
    QCOMPARE(form.size(), QSize(688, 453));
    auto* pages = kw::test::Control<kw::PageControl>(form, "PageControl1");
    QCOMPARE(pages->rowCount(), 1);
    QCOMPARE(kw::test::Control<QWidget>(form, "TabSheet1")->size(), QSize(665, 414));
    for (const int width : {500, 360, 300, 240, 120}) {
      const int expected = std::max(width, form.minimumWidth());
      form.resize(width, 453);
      QVERIFY(QTest::qWaitFor([&] { return form.width() == expected; }));
      QVERIFY2(form.minimumWidth() > 0, "the window has a minimum size");
      for (int i = 0; i < pages->count(); ++i) {
        const QRect tab = pages->tabRect(i);
        const QRect inWindow(pages->mapTo(&form, tab.topLeft()), tab.size());
        QVERIFY2(form.rect().contains(inWindow), qPrintable(pages->tabText(i)));
        QVERIFY(tab.width() > pages->fontMetrics().horizontalAdvance(pages->tabText(i)));
        for (int j = 0; j < i; ++j) QVERIFY(!tab.intersects(pages->tabRect(j)));
        // The pages stand under the tab rows.
        QVERIFY(tab.bottom() < pages->currentWidget()->mapTo(pages, QPoint()).y());
      }
    }
    QVERIFY(pages->rowCount() > 1);
  }
};

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
