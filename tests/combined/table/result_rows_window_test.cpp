// The result rows window as a keyboard and a screen reader meet it: the focus on its first
// row when it opens, Escape closing it, its rows as a table with headings, red cells that say
// why they are red, notes, and copies of red and plain rows.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "combined/table/result_rows.h"
#include "combined/table/ui/result_rows_window.h"
#include "platform/qt/qt_conversions.h"
#include "tests/support/page_test_support.h"

using namespace kw::combined;
using kw::test::Control;

namespace {

// Two columns and two rows, the first red, as a divider search might list them.
ResultRows RedAndPlainRows() {
  ResultRows rows;
  rows.columns = {{"R1", ColumnAlign::Left}, {"出力電圧", ColumnAlign::Right}};
  rows.markedColumn = 1;
  rows.rows = {{{"10 S 1000", "3.30 V"}, true}, {{"2.2k", "3.28 V"}, false}};
  rows.notes = {"リストの 5.6k が目標値です", std::string(kMarkedRowsNote)};
  return rows;
}

}  // namespace

class ResultRowsWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QWidget> main_;
  QPointer<ResultRowsWindow> window_;

  QTableView* Rows() const { return Control<QTableView>(*window_, "ResultRows"); }

  // The window has become the one the keys go to (a tool window counts as active as soon as
  // its main window is, and the main window while its tool window is).
  static bool Focused(const QWidget* window) {
    return QTest::qWaitFor(
        [window] { return QGuiApplication::focusWindow() == window->windowHandle(); });
  }

 private slots:
  void init() {
    main_ = std::make_unique<QWidget>();
    main_->resize(300, 200);
    main_->show();
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    window_ = new ResultRowsWindow(main_.get(), QStringLiteral("ResultWindow"),
                                   QStringLiteral("分圧の検索結果"), QStringLiteral("出力電圧"));
    window_->ShowRows("3.3 V", RedAndPlainRows());
  }

  void cleanup() {
    main_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void theFirstRowHasTheFocusWhenItOpens() {
    QVERIFY(Focused(window_));
    QCOMPARE(QApplication::focusWidget(), Rows());
    QCOMPARE(Rows()->currentIndex().row(), 0);
    QVERIFY(Rows()->selectionModel()->isRowSelected(0, {}));
    QCOMPARE(Control<QLabel>(*window_, "ResultSubject")->text(), QStringLiteral("3.3 V"));
    // A later result leaves the focus where the user put it, on the first row of the new rows.
    main_->activateWindow();
    QVERIFY(Focused(main_.get()));
    window_->ShowRows("3.3 V", RedAndPlainRows());
    QCoreApplication::processEvents();
    QCOMPARE(QGuiApplication::focusWindow(), main_->windowHandle());
    QCOMPARE(Rows()->currentIndex().row(), 0);
  }

  void escapeClosesIt() {
    QVERIFY(Focused(window_));
    QTest::keyClick(Rows(), Qt::Key_Escape);
    QVERIFY(!window_->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window_.isNull());
  }

  // Cell texts under their headings, and a red row's reason with each of its cells, wherever
  // the cursor is, as a screen reader reads them.
  void aScreenReaderReadsTheRowsAsATable() {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Rows());
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Table);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("分圧の検索結果"));
    QVERIFY(accessible->text(QAccessible::Description).contains(kw::Text(kMarkedRowsNote)));
    QAccessibleTableInterface* table = accessible->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->columnDescription(0), QStringLiteral("R1"));
    QCOMPARE(table->columnDescription(1), QStringLiteral("出力電圧"));
    const char* cells[2][2] = {{"10 S 1000", "3.30 V"}, {"2.2k", "3.28 V"}};
    for (int row = 0; row < 2; ++row) {
      for (int col = 0; col < 2; ++col) {
        QAccessibleInterface* cell = table->cellAt(row, col);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QString::fromUtf8(cells[row][col]));
        QCOMPARE(cell->text(QAccessible::Description),
                 row == 0 ? kw::Text(kMarkedCellMeaning) : QString());
      }
    }
    QCOMPARE(table->selectedRows(), QList<int>{0});
  }

  // Red on white with a tooltip; white on red while selected, as in the result grids.
  void aRedCellSaysWhyAndTheNotesSayItOnce() {
    const QAbstractItemModel* model = Rows()->model();
    const QModelIndex red = model->index(0, 1);
    QCOMPARE(red.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    QCOMPARE(red.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 255));
    QCOMPARE(red.data(Qt::ToolTipRole).toString(), kw::Text(kMarkedCellMeaning));
    for (const QModelIndex& plain : {model->index(0, 0), model->index(1, 1)}) {
      QVERIFY(!plain.data(Qt::ForegroundRole).isValid());
      QVERIFY(!plain.data(Qt::ToolTipRole).isValid());
    }
    QCOMPARE(model->index(1, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
             Qt::AlignRight | Qt::AlignVCenter);
    auto* notes = Control<QLabel>(*window_, "ResultNotes");
    QVERIFY(notes->isVisible());
    QCOMPARE(notes->text(),
             QStringLiteral("リストの 5.6k が目標値です\n") + kw::Text(kMarkedRowsNote));

    ResultRows plain = RedAndPlainRows();
    plain.notes.clear();
    window_->ShowRows("3.3 V", plain);
    QVERIFY(!notes->isVisible());
  }

  // Ctrl+C copies the selected rows, the mark ending the red one; the menu the same.
  void copiesRedAndPlainRows() {
    QVERIFY(Focused(window_));
    QTest::keyClick(Rows(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("10 S 1000\t3.30 V\t*\n"));
    QTest::keyClick(Rows(), Qt::Key_Down);
    QTest::keyClick(Rows(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2.2k\t3.28 V\n"));

    const QList<QAction*> menu = Rows()->actions();
    QCOMPARE(menu.size(), 2);
    QCOMPARE(menu[0]->text(), QStringLiteral("コピー\tCtrl+C"));
    QCOMPARE(menu[1]->text(), QStringLiteral("すべて選択\tCtrl+A"));
    QCOMPARE(Rows()->contextMenuPolicy(), Qt::ActionsContextMenu);
    menu[1]->trigger();
    menu[0]->trigger();
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("10 S 1000\t3.30 V\t*\n2.2k\t3.28 V\n"));
  }

  // At whatever scale (this test runs at 1.5 too), the window is as wide as its columns where
  // the screen has the room, also beyond two thirds of the screen (where a window's own size
  // stops by default): no column is cut, no scroll bar shows.
  void theWindowIsAsWideAsItsColumns() {
    const QRect screen = main_->screen()->availableGeometry();
    ResultRows wide;
    wide.columns = {{"本数", ColumnAlign::Left},  {"R1", ColumnAlign::Left},
                    {"R2", ColumnAlign::Left},    {"出力電圧[V]", ColumnAlign::Right},
                    {"誤差", ColumnAlign::Right}, {"R1+R2[Ω]", ColumnAlign::Right}};
    // Connections long enough that the columns take four fifths of the screen.
    ResultRowsView measure(nullptr);
    for (std::string connection = "10k"; measure.sizeHint().width() < screen.width() * 4 / 5;
         connection += " S 10k") {
      wide.rows.assign(30, {{"４本", connection, "2.2k", "3.29998", "-0.001 %", "12345.678"}});
      measure.SetRows(wide);
    }
    window_->close();
    window_ = new ResultRowsWindow(main_.get(), QStringLiteral("WideWindow"),
                                   QStringLiteral("分圧抵抗の検索結果"), QStringLiteral("条件"));
    window_->ShowRows("分圧　Vin 5V　Vout 3.3V", wide);
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    QTableView* rows = Rows();
    const int last = rows->model()->columnCount() - 1;
    const int needed = rows->columnViewportPosition(last) + rows->columnWidth(last);
    QVERIFY2(needed <= rows->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(needed).arg(rows->viewport()->width())));
    QVERIFY(!rows->horizontalScrollBar()->isVisible());
  }
};

QTEST_MAIN(ResultRowsWindowTest)
#include "result_rows_window_test.moc"
