// The divider search on the combined-resistance pages, driven as a user would: Ctrl+D or a
// menu item, the dialog filled in, the result window read.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include "app/main_window.h"
#include "combined/divider/divider_pairs.h"
#include "combined/divider/divider_rows.h"
#include "combined/divider/ui/divider_search.h"
#include "combined/list/resistor_list.h"
#include "platform/qt/page_control.h"
#include "platform/qt/string_grid.h"
#include "tests/support/building_hold.h"
#include "tests/support/form_test.h"
#include "tests/support/page_test_support.h"

using namespace kw::combined;

class DividerSearchPageTest : public kw::test::FormTest {
  Q_OBJECT

 private:
  // Ctrl+D where the user works (the shortcut belongs to the page that has the focus).
  void OpenDialog(QWidget* where) {
    QVERIFY(ActivateForm());
    where->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(where->hasFocus(), kw::test::kCalculationBound);
    QTest::keyClick(where, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(Control<QDialog>("DividerDialog")->isVisible());
  }

  void Fill(int kind, const QString& supply, const QString& vout, int legParts,
            const QString& low = {}, const QString& high = {}) {
    Control<QComboBox>("DividerKind")->setCurrentIndex(kind);
    kw::test::Type(Control<QLineEdit>("DividerSupply"), supply);
    kw::test::Type(Control<QLineEdit>("DividerVout"), vout);
    Control<QComboBox>("DividerLegParts")->setCurrentIndex(legParts - 1);
    kw::test::Type(Control<QLineEdit>("DividerTotalMin"), low);
    kw::test::Type(Control<QLineEdit>("DividerTotalMax"), high);
  }

  QWidget* Window() { return Control<QWidget>("DividerResultWindow"); }

  // The rows the result window lists, each as a copy gives it, once the search has ended.
  QStringList Listed() {
    const bool ended = QTest::qWaitFor(
        [this] {
          const auto windows = form_->findChildren<QWidget*>(QStringLiteral("DividerResultWindow"));
          return windows.size() == 1 && windows.front()->isVisible() &&
                 !Control<QWidget>(*windows.front(), "SearchPanel")->isVisible();
        },
        kw::test::kCalculationBound);
    if (!ended) return {};
    const QAbstractItemModel* rows = Control<QTableView>(*Window(), "ResultRows")->model();
    QStringList listed;
    for (int row = 0; row < rows->rowCount(); ++row) {
      QStringList cells;
      for (int column = 0; column < rows->columnCount(); ++column) {
        cells << rows->index(row, column).data().toString();
      }
      listed << cells.join(QLatin1Char('\t'));
    }
    return listed;
  }

  // What the core gives for the list, the settings and the tolerance, row by row as the window
  // lists them.
  static QStringList Expected(const std::vector<std::string>& lines,
                              const DividerSettings& settings, double tolerance = 0.05) {
    const ResultRows found = DividerResultRows(
        FindDividerPairs(ReadResistorList(lines).entries, settings, tolerance, kDefaultDividerRows),
        settings.vout);
    QStringList rows;
    for (const ResultRow& row : found.rows) {
      QStringList cells;
      for (const std::string& cell : row.cells) cells << QString::fromStdString(cell);
      rows << cells.join(QLatin1Char('\t'));
    }
    return rows;
  }

 private slots:
  void init() { QVERIFY(OpenForm()); }

  void cleanup() {
    CloseForm();
    DeleteClosed();
  }

  void aBadFieldShowsItsBoxAndKeepsTheDialog_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("supply");
    QTest::addColumn<QString>("vout");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused");
    QTest::newRow("empty Vin") << 0 << ""
                               << "3.3"
                               << ""
                               << ""
                               << "Vinを入力してください"
                               << "DividerSupply";
    QTest::newRow("unreadable Vin") << 0 << "5x"
                                    << "3.3"
                                    << ""
                                    << ""
                                    << "Vinが正しくないようです\n\n5x"
                                    << "DividerSupply";
    QTest::newRow("zero Vin") << 0 << "0"
                              << "3.3"
                              << ""
                              << ""
                              << "Vinは0より大きい値にしてください"
                              << "DividerSupply";
    QTest::newRow("Vout not below Vin") << 0 << "5"
                                        << "5"
                                        << ""
                                        << ""
                                        << "VoutはVinより小さい値にしてください"
                                        << "DividerVout";
    QTest::newRow("negative Vout") << 0 << "5"
                                   << "-1"
                                   << ""
                                   << ""
                                   << "Voutは0より大きい値にしてください"
                                   << "DividerVout";
    QTest::newRow("empty Vref") << 1 << ""
                                << "3.3"
                                << ""
                                << ""
                                << "Vrefを入力してください"
                                << "DividerSupply";
    QTest::newRow("Vout not above Vref") << 1 << "1.25"
                                         << "1"
                                         << ""
                                         << ""
                                         << "VoutはVrefより大きい値にしてください"
                                         << "DividerVout";
    QTest::newRow("unreadable minimum") << 0 << "5"
                                        << "3.3"
                                        << "1R5"
                                        << ""
                                        << "R1+R2の最小値が正しくないようです\n\n1R5"
                                        << "DividerTotalMin";
    QTest::newRow("zero maximum") << 0 << "5"
                                  << "3.3"
                                  << ""
                                  << "0"
                                  << "R1+R2の最大値は0より大きい値にしてください"
                                  << "DividerTotalMax";
    QTest::newRow("minimum above maximum") << 0 << "5"
                                           << "3.3"
                                           << "10k"
                                           << "1k"
                                           << "R1+R2の最大値は最小値以上にしてください"
                                           << "DividerTotalMax";
  }

  // The box names the field; the dialog stays with everything as typed, the field in focus,
  // and no search starts.
  void aBadFieldShowsItsBoxAndKeepsTheDialog() {
    QFETCH(int, kind);
    QFETCH(QString, supply);
    QFETCH(QString, vout);
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(QString, message);
    QFETCH(QString, focused);
    Control<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("1k\n2.2k"));
    OpenDialog(Control<QPlainTextEdit>("Memo1"));
    Fill(kind, supply, vout, 2, low, high);
    PressOk("DividerDialog");
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].caption, std::string("エラー"));
    QCOMPARE(QString::fromStdString(boxes_[0].message), message);
    auto* dialog = Control<QDialog>("DividerDialog");
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->focusWidget(), Control<QLineEdit>(qPrintable(focused)));
    QCOMPARE(Control<QLineEdit>("DividerSupply")->text(), supply);
    QCOMPARE(Control<QLineEdit>("DividerVout")->text(), vout);
    QCOMPARE(Control<QLineEdit>("DividerTotalMin")->text(), low);
    QCOMPARE(Control<QLineEdit>("DividerTotalMax")->text(), high);
    QVERIFY(form_->findChildren<QWidget*>(QStringLiteral("DividerResultWindow")).isEmpty());
  }

  // Before 計算 the list is searched as it stands, read as 計算 reads it but left as typed.
  void theListIsSearchedBeforeItIsCalculated() {
    auto* memo = Control<QPlainTextEdit>("Memo1");
    memo->setPlainText(QStringLiteral("4.7k\n1K\n2.2k, 10k\n22k"));
    // The list's menu ends in the search.
    QCOMPARE(memo->actions().back()->text(), QStringLiteral("分圧抵抗を検索..."));
    OpenDialog(memo);
    Fill(0, QStringLiteral("5"), QStringLiteral("3.3"), 2);
    PressOk("DividerDialog");
    QVERIFY(boxes_.empty());
    const QStringList rows = Listed();
    QCOMPARE(rows, Expected({"4.7k", "1K", "2.2k, 10k", "22k"},
                            {DividerKind::Divider, 5, 3.3, 2, std::nullopt, std::nullopt}));
    QCOMPARE(rows.size(), 3 * kDefaultDividerRows);
    QVERIFY2(rows[0].startsWith(QStringLiteral("２本\t")), qPrintable(rows[0]));
    QCOMPARE(Control<QLabel>(*Window(), "ResultSubject")->text(),
             QStringLiteral("分圧　Vin 5V　Vout 3.3V"));
    QCOMPARE(memo->toPlainText(), QStringLiteral("4.7k\n1K\n2.2k, 10k\n22k"));
    QCOMPARE(Control<QLabel>("Label21")->text(), QStringLiteral("0"));

    // The window stands wholly on the main window's screen; it opens on its first row, and
    // Ctrl+C copies the rows chosen, one line each, as the rows read.
    QVERIFY(form_->screen()->availableGeometry().contains(Window()->frameGeometry()));
    auto* table = Control<QTableView>(*Window(), "ResultRows");
    QCOMPARE(table->currentIndex().row(), 0);
    table->selectRow(1);
    QTest::keyClick(table, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             rows[1] + QLatin1Char('\n') + rows[2] + QLatin1Char('\n'));
    QTest::keyClick(table, Qt::Key_Escape);
    DeleteClosed();
    QVERIFY(form_->findChildren<QWidget*>(QStringLiteral("DividerResultWindow")).isEmpty());

    // Again from the four-resistor page's grid menu: the dialog keeps what was chosen.
    Control<kw::PageControl>("PageControl1")->setCurrentIndex(1);
    auto* grid = Control<kw::StringGrid>("StringGrid2");
    QAction* divider = grid->actions().back();
    QCOMPARE(divider->text(), QStringLiteral("分圧抵抗を検索..."));
    divider->trigger();
    QCOMPARE(Control<QLineEdit>("DividerVout")->text(), QStringLiteral("3.3"));
    Fill(1, QStringLiteral("1.25"), QStringLiteral("3.3"), 1, QStringLiteral("10k"), {});
    PressOk("DividerDialog");
    QCOMPARE(Listed(), Expected({"4.7k", "1K", "2.2k, 10k", "22k"},
                                {DividerKind::Feedback, 1.25, 3.3, 1, 10e3, std::nullopt}));
  }

  // The dialog first bounds R1 + R2 to 1k～1M and lists the nearest rows; a side keeps the
  // rows to one side of the wanted voltage, the page's tolerance gives the output's range, and
  // a copy carries what each row draws.
  void theDialogStartsBoundedAndTheSideIsChosen() {
    auto* memo = Control<QPlainTextEdit>("Memo1");
    memo->setPlainText(QStringLiteral("47\n100\n1k\n2.2k\n4.7k\n10k\n22k\n47k\n100k"));
    Control<QComboBox>("ComboBox1")->setCurrentText(QStringLiteral("1"));
    OpenDialog(memo);
    QCOMPARE(Control<QLineEdit>("DividerTotalMin")->text(), QStringLiteral("1k"));
    QCOMPARE(Control<QLineEdit>("DividerTotalMax")->text(), QStringLiteral("1M"));
    auto* side = Control<QComboBox>("DividerSide");
    QCOMPARE(side->count(), 3);
    QCOMPARE(side->currentText(), QStringLiteral("近い順"));
    QCOMPARE(side->itemText(1), QStringLiteral("目標以下"));
    QCOMPARE(side->itemText(2), QStringLiteral("目標以上"));
    side->setCurrentIndex(1);
    PressOk("DividerDialog");
    const QStringList rows = Listed();
    const std::vector<std::string> lines{"47",  "100", "1k",  "2.2k", "4.7k",
                                         "10k", "22k", "47k", "100k"};
    QCOMPARE(
        rows,
        Expected(lines, {DividerKind::Divider, 5, 3.3, 2, 1e3, 1e6, DividerSide::AtOrBelow}, 0.01));
    QCOMPARE(rows.size(), 3 * kDefaultDividerRows);
    for (const QString& row : rows) {
      const QStringList cells = row.split(QLatin1Char('\t'));
      QCOMPARE(cells.size(), 10);
      QVERIFY2(cells[3].toDouble() <= 3.3, qPrintable(row));
      QVERIFY2(cells[5].endsWith(QLatin1Char('k')), qPrintable(row));  // within 1k～1M
    }
    QCOMPARE(Control<QLabel>(*Window(), "ResultSubject")->text(),
             QStringLiteral("分圧　Vin 5V　Vout 3.3V　R1+R2 1k～1M　目標以下"));
    auto* table = Control<QTableView>(*Window(), "ResultRows");
    QCOMPARE(table->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("電流[mA]"));
    QCOMPARE(table->model()->headerData(9, Qt::Horizontal).toString(),
             QStringLiteral("出力範囲[V]"));
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), rows[0] + QLatin1Char('\n'));
    QTest::keyClick(table, Qt::Key_Escape);
    DeleteClosed();

    // The dialog keeps the side for the next search; at or above lists no row below.
    OpenDialog(memo);
    QCOMPARE(Control<QComboBox>("DividerSide")->currentIndex(), 1);
    Control<QComboBox>("DividerSide")->setCurrentIndex(2);
    PressOk("DividerDialog");
    const QStringList above = Listed();
    QCOMPARE(
        above,
        Expected(lines, {DividerKind::Divider, 5, 3.3, 2, 1e3, 1e6, DividerSide::AtOrAbove}, 0.01));
    for (const QString& row : above) {
      QVERIFY2(row.split(QLatin1Char('\t'))[3].toDouble() >= 3.3, qPrintable(row));
    }
  }

  // Without bounds, small resistors burn more than 1/4 W: such a power is red, its tooltip
  // and the row's accessible description say why, and the note under the rows says what red
  // means.
  void aLegAboveAQuarterWattIsRed() {
    Control<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("10\n22\n10k"));
    OpenDialog(Control<QPlainTextEdit>("Memo1"));
    Fill(0, QStringLiteral("5"), QStringLiteral("3.3"), 1);
    PressOk("DividerDialog");
    const QStringList rows = Listed();
    QVERIFY(!rows.isEmpty());
    const QAbstractItemModel* model = Control<QTableView>(*Window(), "ResultRows")->model();
    int red = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
      bool rowOver = false;
      for (const int column : {7, 8}) {
        const QModelIndex cell = model->index(row, column);
        const bool over = cell.data().toDouble() > 250;
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(),
                 over ? QStringLiteral("1/4Wを超える電力です") : QString());
        red += over ? 1 : 0;
        rowOver = rowOver || over;
      }
      // A screen reader hears why from any cell of the row.
      QCOMPARE(model->index(row, 0).data(Qt::AccessibleDescriptionRole).toString(),
               rowOver ? QStringLiteral("1/4Wを超える電力です") : QString());
    }
    QVERIFY(red > 0);
    QCOMPARE(Control<QLabel>(*Window(), "ResultNotes")->text(),
             QStringLiteral("赤い電力は、1/4Wを超えます"));
  }

  void aStopEndsEveryPhase_data() {
    QTest::addColumn<int>("phase");
    QTest::newRow("pairing the resistors") << 0;
    QTest::newRow("sorting the legs") << 1;
    QTest::newRow("walking the legs") << 2;
  }

  // Closing the window while the search is held in the middle of a phase ends its thread.
  void aStopEndsEveryPhase() {
    QFETCH(int, phase);
    constexpr int kValues = 300;
    const DividerWork work = DividerPairsWork(kValues, 2);
    const std::uint64_t begins[] = {0, work.pairing, work.pairing + work.sorting};
    const std::uint64_t lengths[] = {work.pairing, work.sorting, work.walking};
    const std::uint64_t begin = begins[phase], length = lengths[phase];
    const auto total = static_cast<double>(work.pairing + work.sorting + work.walking);
    QVERIFY(length >= 4);
    QStringList values;
    for (int value = 1; value <= kValues; ++value) values << QString::number(value);
    Control<QPlainTextEdit>("Memo1")->setPlainText(values.join(QLatin1Char('\n')));
    OpenDialog(Control<QPlainTextEdit>("Memo1"));
    Fill(0, QStringLiteral("5"), QStringLiteral("3.3"), 2);
    kw::test::BuildingHold hold(static_cast<double>(begin + length / 2) / total);
    hold.Arm();
    PressOk("DividerDialog");
    constexpr std::chrono::milliseconds kBound{kw::test::kCalculationBound};
    QVERIFY(hold.WaitUntilHeld(kBound));
    const auto progress = Control<DividerSearch>("DividerSearch")->Progress();
    QVERIFY(progress->Done() > begin);
    QVERIFY(progress->Done() < begin + length);
    Window()->close();
    DeleteClosed();
    QVERIFY(hold.WaitUntilEnded(kBound));
    QCoreApplication::processEvents();
    QVERIFY(form_->findChildren<QWidget*>(QStringLiteral("DividerResultWindow")).isEmpty());
    QVERIFY(boxes_.empty());
  }

  // A list 計算 would refuse shows the list's own box, and no result.
  void aBadListShowsItsOwnBox() {
    Control<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("1k\n1R5"));
    OpenDialog(Control<kw::StringGrid>("StringGrid4"));
    Fill(0, QStringLiteral("5"), QStringLiteral("3.3"), 2);
    PressOk("DividerDialog");
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(boxes_[0].message),
             QStringLiteral("抵抗値が正しくないようです\n\n1R5"));  // CR LF shown as one break
    QVERIFY(form_->findChildren<QWidget*>(QStringLiteral("DividerResultWindow")).isEmpty());
  }

  // A second Ctrl+D brings the open dialog forward instead of opening another.
  void oneDialogAtATime() {
    auto* memo = Control<QPlainTextEdit>("Memo1");
    OpenDialog(memo);
    Control<DividerSearch>("DividerSearch")->Ask();
    QCOMPARE(form_->findChildren<QDialog*>(QStringLiteral("DividerDialog")).size(), 1);
  }

  // Closing the window while the pairs are searched cancels the search; its rows never show.
  void closingTheWindowStopsTheSearch() {
    QStringList thousand;
    for (int value = 1; value <= 1000; ++value) thousand << QString::number(value);
    Control<QPlainTextEdit>("Memo1")->setPlainText(thousand.join(QLatin1Char('\n')));
    OpenDialog(Control<QPlainTextEdit>("Memo1"));
    Fill(0, QStringLiteral("5"), QStringLiteral("3.3"), 2);
    PressOk("DividerDialog");
    // The result comes through the event loop, which has not run since the search started.
    auto* window = Window();
    QVERIFY(Control<QWidget>(*window, "SearchPanel")->isVisible());
    const auto progress = Control<DividerSearch>("DividerSearch")->Progress();
    window->close();
    DeleteClosed();
    QVERIFY(progress->Cancelled());
    QCoreApplication::processEvents();
    QVERIFY(form_->findChildren<QWidget*>(QStringLiteral("DividerResultWindow")).isEmpty());
  }
};

QTEST_MAIN(DividerSearchPageTest)
#include "divider_search_page_test.moc"
