// The target search on the combined-resistance pages, driven as a user would: Ctrl+F or the
// grids' menu item, the target typed, the grids and the result window read.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <system_error>

#include "app/main_window.h"
#include "combined/list/resistor_list.h"
#include "combined/series/e_series.h"
#include "combined/table/result_rows.h"
#include "combined/table/result_table.h"
#include "combined/table/row_pieces.h"
#include "combined/target/target_rows.h"
#include "combined/target/ui/target_search.h"
#include "platform/qt/message_box.h"
#include "platform/qt/page_control.h"
#include "platform/qt/qt_conversions.h"
#include "platform/qt/string_grid.h"
#include "platform/work_thread.h"
#ifndef _WIN32
#include "tests/support/address_space_limit.h"
#endif
#include "tests/support/form_test.h"
#include "tests/support/page_test_support.h"

using kw::StringGrid;
using namespace kw::combined;

class TargetSearchPageTest : public kw::test::FormTest {
  Q_OBJECT

 private:
  void Calculate(const QString& list) {
    auto* memo = Control<QPlainTextEdit>("Memo1");
    memo->setPlainText(list);
    QVERIFY(kw::test::Calculate(*form_));
  }

  // Ctrl+F where the user works (the shortcut belongs to the page that has the focus).
  void AskForTarget(QWidget* where) {
    QVERIFY(ActivateForm());
    where->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(where->hasFocus(), kw::test::kCalculationBound);
    QTest::keyClick(where, Qt::Key_F, Qt::ControlModifier);
  }

  void SearchFor(QWidget* where, const QString& target) {
    AskForTarget(where);
    Enter(Control<QLineEdit>("TargetEdit"), target);
    PressOk("TargetDialog");
  }

  // The rows the result window lists for a size, once the search of the list has ended: each
  // its cells after the size, separated by tabs.
  QStringList Listed(int size) {
    const bool ended = QTest::qWaitFor(
        [this] {
          const auto windows = form_->findChildren<QWidget*>(QStringLiteral("TargetResultWindow"));
          return windows.size() == 1 && windows.front()->isVisible() &&
                 !Control<QWidget>("SearchPanel")->isVisible();
        },
        kw::test::kCalculationBound);
    if (!ended) return {};
    const QAbstractItemModel* rows = Control<QTableView>("ResultRows")->model();
    const QString caption = QString(QChar(0xFF10 + size)) + QStringLiteral("本");
    QStringList listed;
    for (int row = 0; row < rows->rowCount(); ++row) {
      if (rows->index(row, 0).data().toString() != caption) continue;
      QStringList cells;
      for (int col = 1; col < rows->columnCount(); ++col) {
        cells << rows->index(row, col).data().toString();
      }
      listed << cells.join(QLatin1Char('\t'));
    }
    return listed;
  }

  // The nearest row the result window lists for a size.
  QString Nearest(int size) { return Listed(size).value(0); }

  static bool RowInView(StringGrid* grid, int tableRow) {
    const QRect cell = grid->CellRect(0, tableRow + grid->FixedRows());
    return grid->viewport()->rect().contains(cell);
  }

  // A list of `count` distinct values.
  static QString LongList(int count) {
    QStringList values;
    for (int i = 0; i < count; ++i) values.push_back(QString::number(10 + 7 * i));
    return values.join(QLatin1Char('\n'));
  }

  static std::vector<ResistorEntry> Entries(const QString& list) {
    std::vector<std::string> lines;
    for (const QString& line : list.split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
    return ReadResistorList(lines).entries;
  }

 private slots:
  void init() {
    QVERIFY(OpenForm());
    QVERIFY(ActivateForm());
  }

  void cleanup() {
    CloseForm();
    DeleteClosed();
  }

  // Each grid shows its nearest row current and selected, with the rows around it in view;
  // the window lists each size's nearest rows and deviations, the grid's row first.
  void gridsShowTheNearestRowsAndTheWindowTheResult() {
    const QString list = QStringLiteral("10\n12\n15\n18\n22\n27\n33\n39\n47\n56\n68\n82");
    Calculate(list);
    SearchFor(Control<StringGrid>("StringGrid4"), QStringLiteral("１５０Ω"));
    QVERIFY(boxes_.empty());

    const std::vector<ResistorEntry> entries = Entries(list);
    const std::pair<const char*, int> grids[] = {
        {"StringGrid4", 2}, {"StringGrid3", 3}, {"StringGrid2", 4}};
    for (const auto& [name, size] : grids) {
      const ResultTable table = BuildResultTable(entries, size, 0.05, {});
      const auto nearest = FindNearestRow(table, 150);
      QVERIFY(nearest.has_value());
      const int row = static_cast<int>(nearest->index);
      auto* grid = Control<StringGrid>(name);
      // The four-resistor grid shows its row once its page is in front.
      if (size == 4) {
        Control<kw::PageControl>("PageControl1")->setCurrentIndex(1);
        QCoreApplication::processEvents();
      }
      QCOMPARE(grid->Row(), row + 1);
      QVERIFY(grid->Selection().contains(QPoint(1, row + 1)));
      QVERIFY2(RowInView(grid, row - 1) && RowInView(grid, row) && RowInView(grid, row + 1), name);
      const RowPieces pieces = SplitRowText(table.RowText(nearest->index));
      QCOMPARE(Nearest(size),
               QString::fromStdString(
                   pieces.value + "\t" + pieces.connection + "\t" + pieces.range + "\t" +
                   (nearest->exact ? "目標値に一致" : nearest->deviation + "%")));
      QCOMPARE(Listed(size).size(), kListedRows);
    }
    QCOMPARE(Control<QLabel>("ResultSubject")->text(), QStringLiteral("150"));
    // 150 = 82 S 68 exactly; the four-resistor table's nearest sits far down its 46 000 rows.
    QCOMPARE(Nearest(2), QStringLiteral("150\t68 S 82\t(143-158)\t目標値に一致"));
    QVERIFY(Control<StringGrid>("StringGrid2")->Row() > 1000);

    // The window stands wholly on the main window's screen: beside the main window, over none
    // of the grids, where the screen has room for it.
    auto* window = Control<QWidget>("TargetResultWindow");
    QVERIFY(window->isVisible());
    const QRect screen = form_->screen()->availableGeometry();
    QVERIFY(screen.contains(window->frameGeometry()));
    const QRect main = form_->frameGeometry();
    const int room = std::max(screen.right() - main.right(), main.left() - screen.left());
    if (room > window->frameGeometry().width() + 8) {
      QVERIFY(!window->frameGeometry().intersects(main));
    }
  }

  // The nearest rows of 10 and 1000 are red: red in the window too, said once, and marked in
  // the copy. The window takes the focus on its first row, and Escape closes it.
  void redRowsAreShownRedAndCopiedWithTheirMark() {
    Calculate(QStringLiteral("10\n1000\n5.6k"));
    SearchFor(Control<StringGrid>("StringGrid4"), QStringLiteral("1010"));
    QCOMPARE(Nearest(2), QStringLiteral("1010\t10 S 1000\t(960-1061)\t目標値に一致"));
    auto* window = Control<QWidget>("TargetResultWindow");
    auto* rows = Control<QTableView>("ResultRows");
    QVERIFY(
        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window->windowHandle(); }));
    QCOMPARE(QApplication::focusWidget(), rows);
    QCOMPARE(rows->currentIndex().row(), 0);
    const QModelIndex value = rows->model()->index(0, 1);
    QCOMPARE(value.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    QCOMPARE(value.data(Qt::ToolTipRole).toString(), kw::Text(kMarkedCellMeaning));
    QCOMPARE(Control<QLabel>("ResultNotes")->text(), kw::Text(kMarkedRowsNote));
    QTest::keyClick(rows, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("２本\t1010\t10 S 1000\t(960-1061)\t目標値に一致\t*\n"));
    // 848：1000 P 5.6k is plain.
    QTest::keyClick(rows, Qt::Key_Down);
    QTest::keyClick(rows, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("２本\t848\t1000 P 5.6k\t(806-890)\t-15.99%\n"));

    QTest::keyClick(rows, Qt::Key_Escape);
    DeleteClosed();
    QVERIFY(form_->findChildren<QWidget*>(QStringLiteral("TargetResultWindow")).isEmpty());
  }

  // A resistor of the list that is the target itself, or nearer than every pair, is named.
  void theListsOwnResistorIsNamed() {
    auto* memo = Control<QPlainTextEdit>("Memo1");
    memo->setPlainText(QStringLiteral("1k\n5.6k\n2.2k"));
    SearchFor(memo, QStringLiteral("5600"));
    QCOMPARE(Listed(2).size(), kListedRows);
    QCOMPARE(Control<QLabel>("ResultNotes")->text(), QStringLiteral("リストの 5.6k が目標値です"));
    memo->setPlainText(QStringLiteral("100\n1M"));
    SearchFor(memo, QStringLiteral("105"));
    QCOMPARE(Nearest(2), QStringLiteral("100.0\t100 P 1M\t(95.0-105)\t-4.77%"));
    // 100 P 1M is red: one resistor below the other's 5 %.
    QCOMPARE(Control<QLabel>("ResultNotes")->text(),
             QStringLiteral(
                 "リストの 100 は２本のどの組み合わせよりも目標値に近い値です（誤差 -4.76%）\n") +
                 kw::Text(kMarkedRowsNote));
  }

  // The dialog's check box, off at start, adds the connections the tables do not hold: of the
  // single value 100, only (100 S 100) P 100 P 100 makes 40. The dialog keeps the choice.
  void theCheckBoxAddsTheConnectionsTheTablesDoNotHold() {
    auto* memo = Control<QPlainTextEdit>("Memo1");
    memo->setPlainText(QStringLiteral("100"));
    AskForTarget(memo);
    auto* allForms = Control<QCheckBox>("AllFormsCheck");
    QCOMPARE(allForms->text(), QStringLiteral("表にない接続も含める"));
    QVERIFY(!allForms->isChecked());
    Enter(Control<QLineEdit>("TargetEdit"), QStringLiteral("40"));
    PressOk("TargetDialog");
    QCOMPARE(Nearest(4), QStringLiteral("25.0\t100 P 100 P 100 P 100\t(23.8-26.3)\t-37.50%"));
    DeleteClosed();

    AskForTarget(memo);
    QTest::mouseClick(Control<QCheckBox>("AllFormsCheck"), Qt::LeftButton);
    PressOk("TargetDialog");
    QCOMPARE(Nearest(4),
             QStringLiteral("40.0\t(100 S 100) P 100 P 100\t(38.0-42.0)\t目標値に一致"));
    QCOMPARE(Nearest(3), QStringLiteral("33.3\t100 P 100 P 100\t(31.6-35.0)\t-16.67%"));
    DeleteClosed();

    AskForTarget(memo);
    QVERIFY(Control<QCheckBox>("AllFormsCheck")->isChecked());
    Control<QDialog>("TargetDialog")->reject();
  }

  // From the four-resistor page, through the grid's menu item, with a deviation.
  void searchFromTheFourResistorPage() {
    Calculate(QStringLiteral("1k\n2.2k\n4.7k"));
    Control<kw::PageControl>("PageControl1")->setCurrentIndex(1);
    auto* grid = Control<StringGrid>("StringGrid2");
    QCOMPARE(grid->contextMenuPolicy(), Qt::ActionsContextMenu);
    // The page's own action, among the grid's menu items.
    auto* find =
        Control<QWidget>("TabSheet4")->findChild<QAction*>(QStringLiteral("FindTargetAction"));
    QVERIFY(grid->actions().contains(find));
    QCOMPARE(find->text(), QStringLiteral("目標値を検索..."));
    find->trigger();
    kw::test::Type(Control<QLineEdit>("TargetEdit"), QStringLiteral("3.3k"));
    PressOk("TargetDialog");
    QCOMPARE(Nearest(2), QStringLiteral("3200\t1k S 2.2k\t(3040-3360)\t-3.03%"));
    QCOMPARE(Nearest(3), QStringLiteral("3300\t2.2k S (2.2k P 2.2k)\t(3135-3465)\t目標値に一致"));
    QVERIFY(Nearest(4).endsWith(QStringLiteral("\t-0.83%")));
    QCOMPARE(grid->Row(), 130);  // table row 129
  }

  // A target the list would not take: a box, the dialog stays, nothing else changes.
  void aBadTargetShowsItsBoxAndChangesNothing() {
    Calculate(QStringLiteral("100"));
    auto* grid = Control<StringGrid>("StringGrid3");
    const int before = grid->Row();
    for (const char* bad : {"abc", "0", "1k,2k", ""}) {
      boxes_.clear();
      QTest::keyClick(grid, Qt::Key_F, Qt::ControlModifier);
      kw::test::Type(Control<QLineEdit>("TargetEdit"), QString::fromUtf8(bad));
      PressOk("TargetDialog");
      QCOMPARE(boxes_.size(), std::size_t{1});
      QCOMPARE(boxes_[0].caption, std::string("エラー"));
      QVERIFY(Control<QDialog>("TargetDialog")->isVisible());
      Control<QDialog>("TargetDialog")->reject();
      DeleteClosed();
    }
    QCOMPARE(boxes_[0].message, std::string("目標値を入力してください"));
    QCOMPARE(grid->Row(), before);
    QVERIFY(form_->findChildren<QWidget*>(QStringLiteral("TargetResultWindow")).isEmpty());
  }

  void theResultFollowsACalculationUntilClosed() {
    Calculate(QStringLiteral("100"));
    SearchFor(Control<StringGrid>("StringGrid3"), QStringLiteral("60"));
    QCOMPARE(Nearest(2), QStringLiteral("50.0\t100 P 100\t(47.5-52.5)\t-16.67%"));
    Calculate(QStringLiteral("120"));
    QCOMPARE(Nearest(2), QStringLiteral("60.0\t120 P 120\t(57.0-63.0)\t目標値に一致"));
    // Recalculated grids start at their first rows again, as designed.
    QCOMPARE(Control<StringGrid>("StringGrid4")->TopRow(), 1);

    Control<QWidget>("TargetResultWindow")->close();
    DeleteClosed();
    Calculate(QStringLiteral("100"));
    QVERIFY(form_->findChildren<QWidget*>(QStringLiteral("TargetResultWindow")).isEmpty());
  }

  // Before 計算 the list is searched as it stands, read as 計算 reads it but left as typed;
  // the grids keep their empty rows.
  void theListIsSearchedBeforeItIsCalculated() {
    auto* memo = Control<QPlainTextEdit>("Memo1");
    memo->setPlainText(QStringLiteral("4.7k\n1K\n2.2k, 2.2k"));
    SearchFor(memo, QStringLiteral("3.3k"));
    QVERIFY(boxes_.empty());
    const QStringList three = Listed(3);
    QCOMPARE(three.size(), kListedRows);
    QCOMPARE(three[0], QStringLiteral("3300\t2.2k S (2.2k P 2.2k)\t(3135-3465)\t目標値に一致"));
    QCOMPARE(three[1], QStringLiteral("3350\t1k S (4.7k P 4.7k)\t(3183-3518)\t+1.52%"));
    QCOMPARE(Nearest(2), QStringLiteral("3200\t1k S 2.2k\t(3040-3360)\t-3.03%"));
    QVERIFY(Nearest(4).endsWith(QStringLiteral("\t-0.83%")));
    QCOMPARE(memo->toPlainText(), QStringLiteral("4.7k\n1K\n2.2k, 2.2k"));
    QCOMPARE(Control<QLabel>("Label21")->text(), QStringLiteral("0"));

    // Only the series forms of four: the window follows the options as they stand.
    Control<QCheckBox>("CheckBox2")->setChecked(false);
    Control<QCheckBox>("CheckBox3")->setChecked(false);
    SearchFor(memo, QStringLiteral("3.3k"));
    for (const QString& row : Listed(4))
      QVERIFY2(!row.contains(QStringLiteral(" P ")), qPrintable(row));
    QCOMPARE(Nearest(4), QStringLiteral("4000\t1k S 1k S 1k S 1k\t(3800-4200)\t+21.21%"));
  }

  // A list 計算 would refuse shows the list's own box, and no result.
  void aBadListShowsItsOwnBox() {
    Control<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("1k\n1R5"));
    SearchFor(Control<StringGrid>("StringGrid4"), QStringLiteral("3.3k"));
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(boxes_[0].message),
             QStringLiteral("抵抗値が正しくないようです\n\n1R5"));  // CR LF shown as one break
    QCOMPARE(kw::test::BoxOffset(boxes_[0], *form_), QPoint(120, 56));
    QVERIFY(form_->findChildren<QWidget*>(QStringLiteral("TargetResultWindow")).isEmpty());
    QCOMPARE(Control<QPlainTextEdit>("Memo1")->toPlainText(), QStringLiteral("1k\n1R5"));
  }

  // After 計算, the window lists the rows of the list as it stands, the grids those of the
  // tables they show.
  void theListAsItStandsAfterACalculation() {
    Calculate(QStringLiteral("100"));
    Control<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("120"));
    SearchFor(Control<StringGrid>("StringGrid4"), QStringLiteral("60"));
    QCOMPARE(Nearest(2), QStringLiteral("60.0\t120 P 120\t(57.0-63.0)\t目標値に一致"));
    QCOMPARE(Control<StringGrid>("StringGrid4")->Row(), 1);  // 50.0：100 P 100
  }

  // Where 計算 was refused the four-resistor table, the search still lists its rows.
  void theSearchWorksWhereTheFourResistorTableWasRefused() {
#ifdef _WIN32
    QSKIP("the address space is limited only where the system has resource limits");
#else
    if (kw::test::kSanitized) QSKIP("sanitizers need their own address space");
    auto* memo = Control<QPlainTextEdit>("Memo1");
    QStringList sixty;
    for (const std::string& line : SeriesValues("E12", "10", "820k").lines) {
      sixty << QString::fromStdString(line);
    }
    memo->setPlainText(sixty.join(QLatin1Char('\n')));
    {
      // The table of 60 values needs some 130 MB.
      const kw::test::AddressSpaceLimit limit(std::uint64_t{64} * 1024 * 1024);
      QVERIFY(kw::test::Calculate(*form_));
    }
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(
        QString::fromStdString(boxes_[0].message),
        QStringLiteral("メモリが不足しています.\n４本の組み合わせの表は作成できませんでした."));
    QCOMPARE(Control<QLabel>("Label2")->text(), QStringLiteral("0"));
    QCOMPARE(Control<QLabel>("Label21")->text(), QStringLiteral("3660"));

    SearchFor(memo, QStringLiteral("3.3k"));
    const QStringList four = Listed(4);
    QCOMPARE(four.size(), kListedRows);
    QVERIFY2(four[0].startsWith(QStringLiteral("3300\t")), qPrintable(four[0]));
    QCOMPARE(boxes_.size(), std::size_t{1});
#endif
  }

  // Closing the result window while the list is searched ends the search: its threads go (the
  // work thread, and the parts it runs in side by side).
  void closingTheResultWindowEndsTheSearch() {
    const int threadsBefore = kw::RunningWorkThreads();
    Control<QPlainTextEdit>("Memo1")->setPlainText(LongList(4000));
    SearchFor(Control<QPlainTextEdit>("Memo1"), QStringLiteral("3.3k"));
    QVERIFY(Control<QWidget>("SearchPanel")->isVisible());  // still searching
    QVERIFY(kw::RunningWorkThreads() > threadsBefore);
    Control<QWidget>("TargetResultWindow")->close();
    DeleteClosed();
    QTRY_COMPARE_WITH_TIMEOUT(kw::RunningWorkThreads(), threadsBefore, kw::test::kCalculationBound);
    QVERIFY(boxes_.empty());
  }

  // A list whose search would take minutes and gigabytes is refused before it starts, as a
  // table beyond the memory is.
  void aListBeyondReasonIsRefused() {
    Control<QPlainTextEdit>("Memo1")->setPlainText(LongList(kMostSearchedEntries + 1));
    SearchFor(Control<QPlainTextEdit>("Memo1"), QStringLiteral("3.3k"));
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(boxes_[0].message), QStringLiteral("メモリが不足しています."));
    QVERIFY(form_->findChildren<QWidget*>(QStringLiteral("TargetResultWindow")).isEmpty());
  }

  // Where no thread starts, the search shows the system's message and no result window, and
  // searches again once threads start.
  void aSearchWhoseThreadCannotStart() {
    kw::SetWorkThreadStarter([](const std::function<void()>&) {
      throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    });
    Control<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("1k\n2.2k"));
    SearchFor(Control<QPlainTextEdit>("Memo1"), QStringLiteral("3.3k"));
    QTRY_COMPARE_WITH_TIMEOUT(boxes_.size(), std::size_t{1}, kw::test::kCalculationBound);
    kw::SetWorkThreadStarter(nullptr);
    DeleteClosed();
    QCOMPARE(QString::fromStdString(boxes_[0].message),
             QStringLiteral("Resource temporarily unavailable."));
    QVERIFY(form_->findChildren<QWidget*>(QStringLiteral("TargetResultWindow")).isEmpty());
    SearchFor(Control<QPlainTextEdit>("Memo1"), QStringLiteral("3.3k"));
    QCOMPARE(Nearest(2), QStringLiteral("3200\t1k S 2.2k\t(3040-3360)\t-3.03%"));
  }

  // A second request for a dialog that is open brings the open one forward; none is stacked.
  void aSecondRequestShowsTheOpenDialog_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("target") << "FindTargetAction"
                            << "TargetDialog";
    QTest::newRow("E series") << "FillSeriesAction"
                              << "SeriesDialog";
    QTest::newRow("read a file") << "ReadListFileAction"
                                 << "ListReadDialog";
    QTest::newRow("save a file") << "SaveListFileAction"
                                 << "ListSaveDialog";
  }
  void aSecondRequestShowsTheOpenDialog() {
    QFETCH(QString, action);
    QFETCH(QString, dialog);
    const QWidget& page = *Control<QWidget>("TabSheet1");
    for (int request = 0; request < 3; ++request) {
      QVERIFY(ActivateForm());
      Control<QAction>(page, qPrintable(action))->trigger();
      QCOMPARE(form_->findChildren<QDialog*>(dialog).size(), 1);
    }
    auto* open = Control<QDialog>(qPrintable(dialog));
    QVERIFY(open->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(open->isActiveWindow(), kw::test::kCalculationBound);
    open->reject();
  }
};

QTEST_MAIN(TargetSearchPageTest)
#include "target_search_page_test.moc"
