// The main window under a real window manager (openbox on its own X server; see
// with_openbox.sh): a positioned box's outer corner stands at the main window's outer corner
// plus its offset, and every tab stays visible as the window narrows.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "app/form1.h"
#include "platform/qt/message_box.h"
#include "platform/qt/page_control.h"
#include "tests/support/page_test_support.h"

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

  void positionedBoxFrameStandsAtTheOffset() {
    kw::TForm1 form;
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

  void everyTabStaysVisibleAsTheWindowNarrows() {
    kw::TForm1 form;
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
