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
#include "tests/support/form_test.h"
#include "tests/support/page_test_support.h"

using namespace kw::combined;

class DividerSearchPageTest : public kw::test::FormTest {
  Q_OBJECT

 private:
  // Ctrl+D where the user works (the shortcut belongs to the page that has the focus).
  void OpenDialog(QWidget* where) {
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    where->setFocus();
    QTRY_VERIFY(where->hasFocus());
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

  // What the core gives for the list and the settings, row by row as the window lists them.
  static QStringList Expected(const std::vector<std::string>& lines,
                              const DividerSettings& settings) {
    const ResultRows found = DividerResultRows(
        FindDividerPairs(ReadResistorList(lines).entries, settings, kDefaultDividerRows),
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
