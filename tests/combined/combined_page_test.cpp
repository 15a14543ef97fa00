// The combined-resistance pages driven as a user would: type a list, press "計算", read the
// grids, the counts, the boxes and the painted cells.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <new>
#include <optional>
#include <system_error>
#include <thread>

#include "app/main_window.h"
#include "combined/series/e_series.h"
#include "combined/table/result_table.h"
#include "combined/table/ui/busy_panel.h"
#include "platform/qt/accessibility_events.h"
#include "platform/qt/message_box.h"
#include "platform/qt/page_control.h"
#include "platform/qt/string_grid.h"
#include "platform/work_thread.h"
#ifndef _WIN32
#include "tests/support/address_space_limit.h"
#endif
#include "tests/support/building_hold.h"
#include "tests/support/form_test.h"
#include "tests/support/page_test_support.h"
#ifdef __GLIBC__
#include <malloc.h>
#endif

using kw::StringGrid;

namespace {

// One heap for every thread. The allocator otherwise reserves 64 MB of address space for each
// thread that finds no heap free, so the room left under an address-space limit would depend
// on which work threads of the calculation before have ended yet: on a loaded machine, fewer.
void OneHeapForEveryThread() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace

class CombinedPageTest : public kw::test::FormTest {
  Q_OBJECT

 private:
  // Types the lines, pressing Return between them; full-width text arrives as an input method
  // would deliver it.
  void TypeList(const QString& text) {
    auto* memo = Control<QPlainTextEdit>("Memo1");
    memo->clear();
    memo->setFocus();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
      if (i > 0) QTest::keyClick(memo, Qt::Key_Return);
      bool ascii = true;
      for (const QChar c : lines[i]) ascii = ascii && c.unicode() < 128;
      if (ascii) {
        QTest::keyClicks(memo, lines[i]);
      } else {
        memo->insertPlainText(lines[i]);
      }
    }
  }

  bool Calculate() { return kw::test::Calculate(*form_); }
  static constexpr int kCalculationBound = kw::test::kCalculationBound;
  static constexpr std::chrono::milliseconds kHoldBound{kCalculationBound};
  // A list whose four-resistor table passes several checkpoints in each of its stages.
  static constexpr int kHeldListSize = 30;

  static QStringList Row(const StringGrid* grid, int row) {
    return {QString::fromStdString(grid->Cell(0, row)), QString::fromStdString(grid->Cell(1, row)),
            QString::fromStdString(grid->Cell(2, row))};
  }

  QString CountText(const char* label) { return Control<QLabel>(label)->text(); }

  // Presses 計算 for `count` values and returns once the four-resistor table is under way (the
  // three-resistor table is shown); false if it never starts. `beforeFour` runs just before
  // that table's building starts.
  bool StartCalculation(int count, const std::function<void()>& beforeFour) {
    QStringList values;
    for (int i = 0; i < count; ++i) values.push_back(QString::number(10 + 7 * i));
    Control<QPlainTextEdit>("Memo1")->setPlainText(values.join(QLatin1Char(',')));
    bool fourStarted = false;
    const QMetaObject::Connection started =
        connect(Control<StringGrid>("StringGrid3"), &StringGrid::sourceChanged, this, [&] {
          beforeFour();
          fourStarted = true;
        });
    QTest::mouseClick(Control<QPushButton>("Button1"), Qt::LeftButton);
    const bool underWay = QTest::qWaitFor([&] { return fourStarted; }, kCalculationBound);
    disconnect(started);
    return underWay;
  }

 private slots:
  void initTestCase() { OneHeapForEveryThread(); }
  void init() { QVERIFY(OpenForm()); }

  void cleanup() { CloseForm(); }

  void startsWithHeadingsWidthsAndZeroCounts() {
    const std::pair<const char*, const char*> grids[] = {
        {"StringGrid2", "４本の組み合わせ（許容差範囲）"},
        {"StringGrid3", "３本の組み合わせ（許容差範囲）"},
        {"StringGrid4", "２本の組み合わせ（許容差範囲）"}};
    for (const auto& [name, heading] : grids) {
      auto* grid = Control<StringGrid>(name);
      QCOMPARE(QString::fromStdString(grid->Cell(0, 0)), QStringLiteral("合成抵抗値"));
      QCOMPARE(QString::fromStdString(grid->Cell(1, 0)), QString::fromUtf8(heading));
      QCOMPARE(grid->RowCount(), 2);
      QCOMPARE(grid->ColWidth(0), 120);
      QCOMPARE(grid->ColWidth(2), 0);
    }
    QCOMPARE(Control<StringGrid>("StringGrid2")->ColWidth(1), 488);
    QCOMPARE(Control<StringGrid>("StringGrid3")->ColWidth(1), 296);
    for (const char* label : {"Label2", "Label3", "Label21"}) QCOMPARE(CountText(label), "0");
    QVERIFY(!Control<QLabel>("Panel1")->isVisible());
    QCOMPARE(Control<QComboBox>("ComboBox1")->currentText(), QStringLiteral("5"));
    QVERIFY(Control<QCheckBox>("CheckBox3")->isChecked());
  }

  void controlsHintsAndTabOrderAsDesigned() {
    QCOMPARE(Control<QPlainTextEdit>("Memo1")->geometry(), QRect(8, 24, 193, 121));
    QCOMPARE(Control<QPushButton>("Button1")->geometry(), QRect(8, 152, 75, 25));
    QCOMPARE(Control<QComboBox>("ComboBox1")->count(), 10);
    QCOMPARE(Control<QComboBox>("ComboBox1")->itemText(3), QStringLiteral("0.05"));
    const std::pair<const char*, const char*> hints[] = {
        {"Memo1", "1行に1個、またはコンマ区切り"},
        {"Button2", "抵抗値をクリア"},
        {"CheckBox3", "直列と並列の組み合わせ"},
        {"Label7", "チェックのある組み合わせだけ計算します"},
        {"Bevel1", "組み合わせの例"},
        {"Label21", "組み合わせの数"}};
    for (const auto& [name, hint] : hints) {
      QCOMPARE(Control<QWidget>(name)->toolTip(), QString::fromUtf8(hint));
    }
    QVERIFY(Control<QPushButton>("Button1")->toolTip().isEmpty());
    QVERIFY(ActivateForm());
    Control<QWidget>("Memo1")->setFocus();
    const char* order[] = {"Button2",   "Button1",   "CheckBox1",   "CheckBox2",
                           "CheckBox3", "ComboBox1", "StringGrid3", "StringGrid4"};
    for (const char* next : order) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
  }

  // The example circuits: a resistor's body (the button face of the window's scheme) covers
  // the wire under it, the loop's edge shows beside the resistor on it.
  void exampleCircuitsAreDrawnByTheirShapes() {
    auto* page = Control<QWidget>("TabSheet1");
    const QImage image = page->grab().toImage();
    const QColor black(Qt::black), face = page->palette().color(QPalette::Button);
    QCOMPARE(image.pixelColor(85, 300), black);   // the wire of "A S (B P C)"
    QCOMPARE(image.pixelColor(108, 300), face);   // A's body over the wire
    QCOMPARE(image.pixelColor(96, 300), black);   // A's outline
    QCOMPARE(image.pixelColor(130, 292), black);  // the loop's upper edge
    QCOMPARE(image.pixelColor(148, 292), face);   // B's body over that edge
    QCOMPARE(image.pixelColor(116, 372), face);   // B of "A P (B S C)" on the loop's lower edge
  }

  void calculatesTheThreeTables() {
    TypeList("10\n1000");
    QVERIFY(Calculate());
    QCOMPARE(Control<QPlainTextEdit>("Memo1")->toPlainText(), QStringLiteral("10\n1000"));
    auto* two = Control<StringGrid>("StringGrid4");
    QCOMPARE(CountText("Label21"), "6");
    QCOMPARE(two->RowCount(), 7);
    QCOMPARE(Row(two, 1), (QStringList{"5.00", "10 P 10     (4.75-5.25)", ""}));
    QCOMPARE(Row(two, 2), (QStringList{"9.90", "10 P 1000   (9.40-10.4)", "*"}));
    QCOMPARE(Row(two, 6), (QStringList{"2000   ", "1000 S 1000 (1900-2100)", ""}));
    QCOMPARE(CountText("Label3"), "20");
    QCOMPARE(Row(Control<StringGrid>("StringGrid3"), 20),
             (QStringList{"3000   ", "1000 S 1000 S 1000   (2850-3150)", ""}));
    QCOMPARE(CountText("Label2"), "61");
    // Counts are right-aligned and as wide as their text, their right edges where designed.
    auto* page = Control<QWidget>("TabSheet1");
    const QRect twoCount = Control<QLabel>("Label21")->geometry();
    QCOMPARE(twoCount.left() + twoCount.width(), page->width() - (665 - 652));
    const QRect threeCount = Control<QLabel>("Label3")->geometry();
    QCOMPARE(threeCount.left() + threeCount.width(), page->width() - (665 - 654));
    QCOMPARE(threeCount.width(), Control<QLabel>("Label3")->fontMetrics().horizontalAdvance("20"));
    QCOMPARE(Row(Control<StringGrid>("StringGrid2"), 1),
             (QStringList{"2.50", "10 P 10 P 10 P 10             (2.38-2.63)", ""}));
    QVERIFY(boxes_.empty());
    QVERIFY(Control<QPushButton>("Button1")->isEnabled());
    QVERIFY(!Control<QLabel>("Panel1")->isVisible());
  }

  // Ctrl+C puts the selected rows on the clipboard as tab-separated fields without padding:
  // value, connection, range and, for a red row, the mark "*".
  void copiesTheSelectedRows() {
    TypeList("10,1000");
    Calculate();
    QVERIFY(ActivateForm());
    auto* grid = Control<StringGrid>("StringGrid4");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(0, 1).center());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      grid->CellRect(0, 2).center());
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("5.00\t10 P 10\t(4.75-5.25)\n9.90\t10 P 1000\t(9.40-10.4)\t*\n"));
    // Keys extend the selection as well.
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text().count(QLatin1Char('\n')), 3);
    QVERIFY(QApplication::clipboard()->text().endsWith(
        QStringLiteral("\n20.0\t10 S 10\t(19.0-21.0)\n")));
  }

  // A selection of tens of thousands of rows is copied while events go on being handled, and
  // every row arrives in order.
  void copiesManyRowsWithoutFreezing() {
    TypeList("1k,1.2k,1.5k,1.8k,2.2k,2.7k,3.3k,3.9k,4.7k,5.6k,6.8k,8.2k");
    Calculate();
    Control<kw::PageControl>("PageControl1")->setCurrentIndex(1);
    QVERIFY(ActivateForm());
    auto* grid = Control<StringGrid>("StringGrid2");
    QCOMPARE(grid->RowCount(), 35517);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, 1).center());
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(grid->Row(), 35516);
    bool eventHandled = false, copiedBefore = false;
    QSignalSpy copied(grid, &StringGrid::copied);
    QTimer::singleShot(0, grid, [&] {
      eventHandled = true;
      copiedBefore = copied.count() > 0;
    });
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(copied.wait(20000));
    QVERIFY(eventHandled);
    QVERIFY(!copiedBefore);
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 35517);  // and an empty piece after the last line break
    QCOMPARE(lines.front(), QStringLiteral("250\t1k P 1k P 1k P 1k\t(238-263)"));
    QCOMPARE(lines[35515], QStringLiteral("32800\t8.2k S 8.2k S 8.2k S 8.2k\t(31160-34440)"));
  }

  // A selection beyond what the clipboard takes is refused with a box that says how many rows
  // can be copied; the clipboard keeps what it had.
  void refusesACopyBeyondTheClipboard() {
    QStringList values;
    for (int i = 1; i <= 40; ++i) values.push_back(QString::number(i));
    Control<QPlainTextEdit>("Memo1")->setPlainText(values.join(QLatin1Char(',')));
    QVERIFY(Calculate());
    Control<kw::PageControl>("PageControl1")->setCurrentIndex(1);
    QVERIFY(ActivateForm());
    auto* grid = Control<StringGrid>("StringGrid2");
    QCOMPARE(grid->RowCount(), 3844161);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, 1).center());
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].caption, std::string("エラー"));
    const QString message = QString::fromStdString(boxes_[0].message);
    const QRegularExpressionMatch most =
        QRegularExpression(QStringLiteral("^一度にコピーできるのは (\\d+) 行までです。\n選択されて"
                                          "いるのは 3844160 行です。"))
            .match(message);
    QVERIFY2(most.hasMatch(), qPrintable(message));
    QVERIFY(most.captured(1).toInt() > 100000 && most.captured(1).toInt() < 3844160);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
  }

  void paintsMarkedValuesRed() {
    TypeList("10,1000");
    QVERIFY(Calculate());
    auto* grid = Control<StringGrid>("StringGrid4");
    const QImage image = grid->viewport()->grab().toImage();
    auto hasRed = [&](int row) {
      const QRect cell = grid->CellRect(0, row);
      for (int x = cell.left(); x <= cell.right(); ++x) {
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
          const QColor c = image.pixelColor(x, y);
          if (c.red() > 200 && c.green() < 80 && c.blue() < 80) return true;
        }
      }
      return false;
    };
    QVERIFY(hasRed(2));   // 10 P 1000 is marked
    QVERIFY(!hasRed(1));  // 10 P 10 is not
    const QRect connection = grid->CellRect(1, 2);
    QCOMPARE(image.pixelColor(connection.right() - 1, connection.top() + 1), QColor(Qt::white));
  }

  void toleranceZeroAndClearedOptions() {
    Control<QComboBox>("ComboBox1")->setCurrentIndex(2);  // "0"
    for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3"}) {
      Control<QCheckBox>(box)->setChecked(false);
    }
    TypeList("100");
    QVERIFY(Calculate());
    QCOMPARE(Row(Control<StringGrid>("StringGrid4"), 1), (QStringList{"50.0 ", "100 P 100 ", ""}));
    QCOMPARE(CountText("Label2"), "0");
    QCOMPARE(Control<StringGrid>("StringGrid2")->RowCount(), 1);
  }

  void aSecondCalculationReplacesEveryRow() {
    TypeList("10,22,47,100");
    QVERIFY(Calculate());
    auto* three = Control<StringGrid>("StringGrid3");
    three->SetTopRow(50);
    three->SetCell(1, 3, "edited");
    TypeList("100");
    QVERIFY(Calculate());
    QCOMPARE(CountText("Label3"), "4");
    QCOMPARE(three->RowCount(), 5);
    QCOMPARE(three->TopRow(), 1);
    QCOMPARE(QString::fromStdString(three->Cell(1, 3)),
             QStringLiteral("100 S (100 P 100) (143-158)"));
  }

  // A second 計算 of an unchanged list, tolerance and options shows the tables it has again,
  // the cells as the tables write them, without building them; a changed option builds the
  // four-resistor table anew, a changed tolerance all three.
  void anUnchangedCalculationShowsTheTablesItHas() {
    TypeList("10,22,47,100");
    QVERIFY(Calculate());
    auto* three = Control<StringGrid>("StringGrid3");
    const std::string cell = three->Cell(1, 3);
    three->SetCell(1, 3, "edited");
    const QString threeCount = CountText("Label3");
    const QString fourCount = CountText("Label2");
    int starts = 0;
    kw::SetWorkThreadStarter([&](std::function<void()> work) {
      ++starts;
      std::thread(std::move(work)).detach();
    });
    const bool unchanged = Calculate();
    const int unchangedStarts = std::exchange(starts, 0);
    const std::string cellAgain = three->Cell(1, 3);
    const QString threeCountAgain = CountText("Label3");
    Control<QCheckBox>("CheckBox1")->setChecked(false);
    const bool optionChanged = Calculate();
    const int optionStarts = std::exchange(starts, 0);
    Control<QComboBox>("ComboBox1")->setCurrentIndex(1);
    const bool toleranceChanged = Calculate();
    kw::SetWorkThreadStarter(nullptr);
    QVERIFY(unchanged && optionChanged && toleranceChanged);
    QCOMPARE(unchangedStarts, 1);  // the list's reading
    QCOMPARE(optionStarts, 2);     // and the four-resistor table
    QCOMPARE(starts, 4);           // and every table
    QCOMPARE(cellAgain, cell);
    QCOMPARE(threeCountAgain, threeCount);
    QVERIFY(CountText("Label2") != fourCount);
    QVERIFY(boxes_.empty());
  }

  // After the box the list has the focus with the bad line selected, to be put right.
  void aBadLineShowsItsBoxAndLeavesTheTables() {
    QVERIFY(ActivateForm());
    TypeList("100");
    QVERIFY(Calculate());
    TypeList("１０ｋΩ\n1R5\n2K");
    Control<QPushButton>("Button1")->setFocus();
    QVERIFY(Calculate());
    auto* list = Control<QPlainTextEdit>("Memo1");
    QVERIFY(list->hasFocus());
    QCOMPARE(list->textCursor().selectedText(), QStringLiteral("1R5"));
    QCOMPARE(list->textCursor().blockNumber(), 1);
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(
        QString::fromStdString(boxes_[0].message),
        QStringLiteral("抵抗値が正しくないようです\n\n1R5"));  // the box shows CR LF as one break
    QCOMPARE(kw::test::BoxOffset(boxes_[0], *form_), QPoint(120, 56));
    QCOMPARE(Control<QPlainTextEdit>("Memo1")->toPlainText(), QStringLiteral("10k\n1R5\n2k"));
    QCOMPARE(CountText("Label21"), "2");
    QVERIFY(Control<QPushButton>("Button1")->isEnabled());

    TypeList(" , 0");
    QVERIFY(Calculate());
    QCOMPARE(boxes_.size(), std::size_t{2});
    QCOMPARE(QString::fromStdString(boxes_[1].message), QStringLiteral("リストが空です"));
    QCOMPARE(kw::test::BoxOffset(boxes_[1], *form_), QPoint(120, 60));
    QCOMPARE(Control<QPlainTextEdit>("Memo1")->toPlainText(), QString());
    QVERIFY(list->hasFocus());
  }

  void busyWhileCalculatingAndRestoredAfterAFault() {
    auto* button = Control<QPushButton>("Button1");
    auto* panel = Control<QLabel>("Panel1");
    TypeList("100");
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!button->isEnabled());
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->text(), QStringLiteral("処理中です"));
    QVERIFY(panel->findChild<QProgressBar*>()->isVisible());
    QVERIFY(QTest::qWaitFor([button] { return button->isEnabled(); }, kCalculationBound));
    QVERIFY(!panel->isVisible());

    // A tolerance that is no number ends the calculation with a fault.
    auto* tolerance = Control<QComboBox>("ComboBox1");
    tolerance->setEditable(true);
    tolerance->setEditText(QStringLiteral("x"));
    QVERIFY(Calculate());
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(boxes_[0].message),
             QStringLiteral("'x' は浮動小数点数ではありません."));
    QVERIFY(!panel->isVisible());
    QVERIFY(button->isEnabled());
    QCOMPARE(CountText("Label21"), "2");  // the first calculation's rows stay
  }

  // A click that reaches the greyed button while the tables are built is lost: it neither
  // starts a second calculation then nor once the first has ended.
  void aClickWhileCalculatingIsLost() {
    auto* button = Control<QPushButton>("Button1");
    TypeList("10,22,47");
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!button->isEnabled());
    TypeList("100");  // what a second calculation would show
    const QPoint centre = button->rect().center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QCoreApplication::postEvent(
          button, new QMouseEvent(type, centre, button->mapToGlobal(centre), Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                  Qt::NoModifier));
    }
    QVERIFY(QTest::qWaitFor([button] { return button->isEnabled(); }, kCalculationBound));
    QCoreApplication::processEvents();
    QVERIFY(button->isEnabled());
    QCOMPARE(CountText("Label21"), "12");  // 10, 22 and 47, not 100 alone
    QCOMPARE(Control<QPlainTextEdit>("Memo1")->toPlainText(), QStringLiteral("100"));
  }

  // The grids fill in the order 2, 3, 4, each as its table is ready. The list and tolerance
  // are those read at the start; the four-resistor options those set when its table starts.
  void gridsFillInOrderFromTheInputsOfTheirTime() {
    QStringList filled;
    for (const char* name : {"StringGrid2", "StringGrid3", "StringGrid4"}) {
      auto* grid = Control<StringGrid>(name);
      connect(grid, &StringGrid::sourceChanged, this, [&filled, grid] {
        if (filled.isEmpty() || filled.back() != grid->objectName()) {
          filled.push_back(grid->objectName());
        }
      });
    }
    connect(Control<StringGrid>("StringGrid4"), &StringGrid::sourceChanged, this, [this] {
      TypeList("100");
      Control<QComboBox>("ComboBox1")->setCurrentIndex(2);  // "0"
      for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3"}) {
        Control<QCheckBox>(box)->setChecked(false);
      }
    });
    TypeList("10,1000");
    QVERIFY(Calculate());
    QCOMPARE(filled, (QStringList{"StringGrid4", "StringGrid3", "StringGrid2"}));
    QCOMPARE(Row(Control<StringGrid>("StringGrid3"), 20),
             (QStringList{"3000   ", "1000 S 1000 S 1000   (2850-3150)", ""}));
    QCOMPARE(CountText("Label2"), "0");
    QCOMPARE(Control<StringGrid>("StringGrid2")->RowCount(), 1);
  }

  // Closing at any point of a calculation ends it: as the four-resistor table starts, while its
  // rows are worked out, while they are placed, and once the table is done with its result
  // still waiting for the event thread; destroying the window without closing it does too,
  // cancelling the building. No thread is left and the window is gone.
  void closingAtAnyPointOfACalculation_data() {
    QTest::addColumn<double>("heldAt");  // the part of the four-resistor table's work done
    QTest::addColumn<bool>("untilDone");
    QTest::addColumn<bool>("closed");  // closed before it is destroyed
    QTest::newRow("as it starts") << 0.0 << false << true;
    QTest::newRow("working out the rows") << 0.25 << false << true;
    QTest::newRow("placing the rows") << 0.75 << false << true;
    QTest::newRow("result waiting") << 0.0 << true << true;
    QTest::newRow("destroyed as it starts") << 0.0 << false << false;
  }
  void closingAtAnyPointOfACalculation() {
    QFETCH(double, heldAt);
    QFETCH(bool, untilDone);
    QFETCH(bool, closed);
    const int threadsBefore = kw::RunningWorkThreads();
    kw::test::BuildingHold hold(untilDone ? std::nullopt : std::optional<double>(heldAt));
    QVERIFY(StartCalculation(kHeldListSize, [&] { hold.Arm(); }));
    // No event is served while the test waits, so a finished table stays queued for the event
    // thread.
    QVERIFY(untilDone ? hold.WaitUntilEnded(kHoldBound) : hold.WaitUntilHeld(kHoldBound));
    QVERIFY(!Control<QPushButton>("Button1")->isEnabled());  // still under way
    const QPointer<QWidget> window(form_.get());
    if (closed) form_->close();
    form_.reset();
    QVERIFY(window.isNull());
    QTRY_COMPARE_WITH_TIMEOUT(kw::RunningWorkThreads(), threadsBefore, kw::test::kCalculationBound);
  }

  // 中止, or Escape, stops the calculation at once wherever it stands, and the grids show what
  // they showed before it: their rows, counts, edited cells, current row and scroll position.
  // The list keeps what was typed.
  void stoppingPutsBackWhatTheGridsShowed_data() {
    QTest::addColumn<bool>("byEscape");
    QTest::addColumn<bool>("whileTheListIsRead");
    QTest::newRow("中止 while the tables are built") << false << false;
    QTest::newRow("Escape while the tables are built") << true << false;
    QTest::newRow("中止 while the list is read") << false << true;
  }
  void stoppingPutsBackWhatTheGridsShowed() {
    QFETCH(bool, byEscape);
    QFETCH(bool, whileTheListIsRead);
    QVERIFY(ActivateForm());
    TypeList("10,22,47,100");
    QVERIFY(Calculate());
    auto* three = Control<StringGrid>("StringGrid3");
    auto* two = Control<StringGrid>("StringGrid4");
    three->SelectRow(30);
    three->SetCell(1, 3, "edited");
    const QStringList counts = {CountText("Label21"), CountText("Label3"), CountText("Label2")};
    const QStringList rows = {Row(two, 4).join('|'), Row(three, 3).join('|'),
                              Row(three, 30).join('|'),
                              Row(Control<StringGrid>("StringGrid2"), 9).join('|')};
    const int topRow = three->TopRow();
    const int threadsBefore = kw::RunningWorkThreads();
    kw::test::BuildingHold hold(0);

    auto* memo = Control<QPlainTextEdit>("Memo1");
    if (whileTheListIsRead) {
      QStringList values;
      for (int i = 20000; i > 0; --i) values.push_back(QString::number(i) + QStringLiteral("K"));
      memo->setPlainText(values.join(QLatin1Char('\n')));
      QTest::mouseClick(Control<QPushButton>("Button1"), Qt::LeftButton);
    } else {
      QVERIFY(StartCalculation(kHeldListSize, [&] { hold.Arm(); }));
      QVERIFY(hold.WaitUntilHeld(kHoldBound));
      QVERIFY(Row(three, 3).join('|') != rows[1]);  // the new three-resistor table is shown
    }
    const QString listBefore = memo->toPlainText();
    QVERIFY(!Control<QPushButton>("Button1")->isEnabled());
    if (byEscape) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
      QTest::mouseClick(Control<QPushButton>("StopButton"), Qt::LeftButton);
    }
    QVERIFY(Control<QPushButton>("Button1")->isEnabled());
    QVERIFY(!Control<QLabel>("Panel1")->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(kw::RunningWorkThreads(), threadsBefore, kw::test::kCalculationBound);
    QCoreApplication::processEvents();  // nothing of the stopped work arrives
    QCOMPARE((QStringList{CountText("Label21"), CountText("Label3"), CountText("Label2")}), counts);
    QCOMPARE((QStringList{Row(two, 4).join('|'), Row(three, 3).join('|'), Row(three, 30).join('|'),
                          Row(Control<StringGrid>("StringGrid2"), 9).join('|')}),
             rows);
    QVERIFY(rows[1].contains(QStringLiteral("edited")));
    QCOMPARE(three->Row(), 30);
    QCOMPARE(three->TopRow(), topRow);
    QCOMPARE(memo->toPlainText(), listBefore);
    QVERIFY(boxes_.empty());

    TypeList("100");
    QVERIFY(Calculate());
    QCOMPARE(CountText("Label21"), "2");
  }

  // A table the memory cannot hold is emptied with those after it; the tables built before stay
  // and the box names the missing table, so no grid shows the previous list's rows.
  void aRefusedTableIsEmptiedAndNamed_data() {
    QTest::addColumn<int>("count");  // values in the list
    QTest::addColumn<int>("refused");
    QTest::addColumn<QString>("twoCount");
    // Beyond what a table can number: 300 values for four resistors, 2,000 for three.
    QTest::newRow("four resistors") << 300 << 4 << "90300";
    QTest::newRow("three resistors") << 2000 << 3 << "4002000";
  }
  void aRefusedTableIsEmptiedAndNamed() {
    QFETCH(int, count);
    QFETCH(int, refused);
    QFETCH(QString, twoCount);
    TypeList("10,22,47");
    QVERIFY(Calculate());
    QStringList values;
    for (int i = 0; i < count; ++i) values.push_back(QString::number(10 + 7 * i));
    Control<QPlainTextEdit>("Memo1")->setPlainText(values.join(QLatin1Char(',')));
    QStringList announced;
    kw::SetAccessibilityEventRecorder([&announced](QAccessibleEvent& event) {
      if (event.type() == QAccessible::ObjectShow && event.accessibleInterface()) {
        announced << event.accessibleInterface()->text(QAccessible::Name);
      }
    });
    QVERIFY(Calculate());
    kw::SetAccessibilityEventRecorder(nullptr);
    // After the box, a screen reader hears the tables that were built.
    const QString built =
        QStringLiteral("２本の組み合わせ ") + twoCount +
        (refused == 4 ? QStringLiteral("、３本の組み合わせ ") + CountText("Label3") : QString());
    QCOMPARE(announced, QStringList{built});
    QCOMPARE(boxes_.size(), std::size_t{1});
    const char* digits[] = {"", "", "２", "３", "４"};
    QCOMPARE(QString::fromStdString(boxes_[0].message),
             QStringLiteral("メモリが不足しています.\n") + QString::fromUtf8(digits[refused]) +
                 QStringLiteral("本の組み合わせの表は作成できませんでした."));
    QCOMPARE(CountText("Label21"), twoCount);
    QCOMPARE(CountText("Label2"), "0");
    QCOMPARE(Control<StringGrid>("StringGrid2")->RowCount(), 2);
    QCOMPARE(Control<StringGrid>("StringGrid2")->Cell(0, 1), std::string());
    if (refused == 3) {
      QCOMPARE(CountText("Label3"), "0");
      QCOMPARE(Control<StringGrid>("StringGrid3")->Cell(0, 1), std::string());
    } else {
      QVERIFY(CountText("Label3") != "20");
    }
  }

  // The previous four-resistor table stays beside the new one while it is built, unless the
  // memory holds only one of them: then it goes first, and the new one is still built.
  void thePreviousTableMakesRoomWhereOnlyOneFits() {
#ifdef _WIN32
    QSKIP("the address space is limited only where the system has resource limits");
#else
    if (kw::test::kSanitized) QSKIP("sanitizers need their own address space");
    QStringList sixty;
    for (const std::string& line : kw::combined::SeriesValues("E12", "10", "820k").lines) {
      sixty << QString::fromStdString(line);
    }
    const int threadsBefore = kw::RunningWorkThreads();
    Control<QPlainTextEdit>("Memo1")->setPlainText(sixty.join(QLatin1Char('\n')));
    QVERIFY(Calculate());
    // A work thread that has handed its table over may hold it a moment longer.
    QTRY_COMPARE_WITH_TIMEOUT(kw::RunningWorkThreads(), threadsBefore, kw::test::kCalculationBound);
    const QString fourCount = CountText("Label2");
    const long double building =
        kw::combined::ResultTable::MemoryEstimate(60, 4, kw::combined::FourResistorOptions{});
    // Another tolerance, so that the tables are built again.
    Control<QComboBox>("ComboBox1")->setCurrentIndex(1);
    {
      // Room for the new table's building once the table shown (some 80 MB) has gone.
      const kw::test::AddressSpaceLimit limit(static_cast<std::uint64_t>(building * 0.75L));
      QVERIFY(Calculate());
    }
    QVERIFY(boxes_.empty());
    QCOMPARE(CountText("Label2"), fourCount);
#endif
  }

  // Where no thread starts (a task limit, no memory for its stack), 計算 ends at once with the
  // system's message wherever the start fails, and works again once threads start.
  void aThreadThatCannotStartEndsTheCalculation_data() {
    QTest::addColumn<int>("failingStart");  // 1: the list's reading, 3: the three-resistor table
    QTest::addColumn<bool>("noMemory");
    QTest::addColumn<QString>("message");
    QTest::newRow("reading, task limit") << 1 << false << "Resource temporarily unavailable.";
    QTest::newRow("reading, no memory") << 1 << true << "メモリが不足しています.";
    QTest::newRow("three resistors, task limit")
        << 3 << false << "Resource temporarily unavailable.";
  }
  void aThreadThatCannotStartEndsTheCalculation() {
    QFETCH(int, failingStart);
    QFETCH(bool, noMemory);
    QFETCH(QString, message);
    int starts = 0;
    kw::SetWorkThreadStarter([&](std::function<void()> work) {
      if (++starts < failingStart) return std::thread(std::move(work)).detach();
      if (noMemory) throw std::bad_alloc();
      throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    });
    TypeList("10,1000");
    const bool ended = Calculate();
    kw::SetWorkThreadStarter(nullptr);
    QVERIFY(ended);
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(boxes_[0].message), message);
    QVERIFY(!Control<QLabel>("Panel1")->isVisible());
    QCOMPARE(CountText("Label21"), failingStart == 3 ? "6" : "0");

    QVERIFY(Calculate());
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(CountText("Label3"), "20");
  }

  // A work button that held the focus gets it back when its work ends, pressed by Return or by
  // Space; the key repeated meanwhile changes nothing. Where the user has moved the focus
  // meanwhile, it stays there.
  void theFocusComesBackToTheWorkButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    for (const char* button : {"Button1"}) {
      QTest::addRow("%s by Return", button) << QString::fromLatin1(button) << int{Qt::Key_Return};
      QTest::addRow("%s by Space", button) << QString::fromLatin1(button) << int{Qt::Key_Space};
    }
  }
  void theFocusComesBackToTheWorkButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QVERIFY(ActivateForm());
    TypeList("10,22,47");
    auto* pressed = Control<QPushButton>(qPrintable(button));
    pressed->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pressed, Qt::Key(key));
    QVERIFY(!pressed->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(QTest::qWaitFor([pressed] { return pressed->isEnabled(); }, kCalculationBound));
    QVERIFY(pressed->hasFocus());
    for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3"}) {
      QVERIFY2(Control<QCheckBox>(box)->isChecked(), box);
    }

    QTest::keyClick(pressed, Qt::Key(key));
    QVERIFY(!pressed->isEnabled());
    auto* memo = Control<QPlainTextEdit>("Memo1");
    memo->setFocus(Qt::MouseFocusReason);
    QVERIFY(QTest::qWaitFor([pressed] { return pressed->isEnabled(); }, kCalculationBound));
    QVERIFY(memo->hasFocus());
  }

  void clearEmptiesTheListAndFocusesIt() {
    TypeList("10k");
    QTest::mouseClick(Control<QPushButton>("Button2"), Qt::LeftButton);
    QCOMPARE(Control<QPlainTextEdit>("Memo1")->toPlainText(), QString());
    QVERIFY(Control<QPlainTextEdit>("Memo1")->hasFocus());
  }

  void gridsFollowTheWindowSize() {
    auto* three = Control<StringGrid>("StringGrid3");
    auto* two = Control<StringGrid>("StringGrid4");
    QCOMPARE(two->geometry().top(), 16);
    QCOMPARE(two->height(), 177);
    QCOMPARE(three->geometry().top(), 216);
    QCOMPARE(three->height(), 177);
    QCOMPARE(Control<QLabel>("Label21")->geometry().top(), 196);

    form_->resize(form_->width() + 100, 600 - 27);
    QCoreApplication::processEvents();  // the resize reaches the pages
    auto* page = Control<QWidget>("TabSheet1");
    const int pageHeight = page->height();
    QCOMPARE(three->geometry().top(), pageHeight / 2 + 9);
    QCOMPARE(three->height(), (pageHeight - 60) / 2);
    QCOMPARE(two->height(), (pageHeight - 60) / 2);
    QCOMPARE(Control<QLabel>("Label21")->geometry().top(), two->height() + 19);
    QCOMPARE(two->ColWidth(1), two->width() - 145);

    form_->resize(form_->width() - 200, 453);
    QCoreApplication::processEvents();  // the resize reaches the pages
    QCOMPARE(three->height(), 177);
    QCOMPARE(three->geometry().top(), 216);
    QCOMPARE(two->ColWidth(1), 296);
    QCOMPARE(Control<StringGrid>("StringGrid2")->ColWidth(1), 488);
  }
};

QTEST_MAIN(CombinedPageTest)
#include "combined_page_test.moc"
