// The window as a screen reader meets it: the tab row as page tabs, what the toolkit's
// accessibility events report as pages change, selections grow and calculations end, the
// grids' headers and the red values' reason, and the page shortcuts from any focus.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "platform/qt/accessibility_events.h"
#include "platform/qt/memo_lines.h"
#include "platform/qt/page_control.h"
#include "platform/qt/spin_edit.h"
#include "platform/qt/string_grid.h"
#include "tests/support/form_test.h"
#include "tests/support/page_test_support.h"

namespace {

// One event as the screen reader would have received it.
struct SentEvent {
  QAccessible::Event type;
  QAccessible::Role role;
  QString name;
  int indexInParent;
};

const QStringList kCaptions = {"合成抵抗", "合成抵抗(2)", "LED抵抗", "半値角", "カラーコード"};

}  // namespace

class ScreenReaderTest : public kw::test::FormTest {
  Q_OBJECT

 private:
  std::vector<SentEvent> events_;

  kw::PageControl* Tabs() const { return Control<kw::PageControl>("PageControl1"); }

  QAccessibleInterface* TabList() const { return QAccessible::queryAccessibleInterface(Tabs()); }

  // The events of one type sent so far.
  std::vector<SentEvent> Sent(QAccessible::Event type) const {
    std::vector<SentEvent> found;
    for (const SentEvent& event : events_) {
      if (event.type == type) found.push_back(event);
    }
    return found;
  }

  kw::StringGrid* CalculatedGrid(const char* list, const char* grid = "StringGrid4") {
    QWidget* page = ShowPage("TabSheet1");
    kw::SetMemoLines(Control<QPlainTextEdit>(*page, "Memo1"), {list});
    if (!kw::test::Calculate(*page)) return nullptr;
    return Control<kw::StringGrid>(*page, grid);
  }

  bool FocusTabRow() {
    if (!ActivateForm()) return false;
    Tabs()->setFocus(Qt::TabFocusReason);
    return Tabs()->hasFocus();
  }

 private slots:
  void init() {
    QVERIFY(OpenForm());
    events_.clear();
    kw::SetAccessibilityEventRecorder([this](QAccessibleEvent& event) {
      QAccessibleInterface* accessible = event.accessibleInterface();
      QAccessibleInterface* parent = accessible ? accessible->parent() : nullptr;
      events_.push_back({event.type(), accessible ? accessible->role() : QAccessible::NoRole,
                         accessible ? accessible->text(QAccessible::Name) : QString(),
                         parent ? parent->indexOfChild(accessible) : -1});
    });
  }

  void cleanup() {
    kw::SetAccessibilityEventRecorder(nullptr);
    CloseForm();
  }

  // One page tab per page with its caption, the current one selected; each tab holds its page,
  // whose parent it is, and its action brings the page to the front.
  void tabRowIsAListOfPageTabs() {
    QAccessibleInterface* list = TabList();
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::PageTabList);
    QCOMPARE(list->childCount(), kCaptions.size());
    const char* const pages[] = {"TabSheet1", "TabSheet4", "TabSheet2", "TabSheet3", "TabSheet5"};
    for (int i = 0; i < list->childCount(); ++i) {
      QAccessibleInterface* tab = list->child(i);
      QCOMPARE(tab->role(), QAccessible::PageTab);
      QCOMPARE(tab->text(QAccessible::Name), kCaptions[i]);
      QCOMPARE(tab->state().selected, i == 0);
      QCOMPARE(list->indexOfChild(tab), i);
      QCOMPARE(tab->childCount(), 1);
      QCOMPARE(tab->child(0)->object(), Control<QWidget>(pages[i]));
      QCOMPARE(tab->child(0)->parent(), tab);
    }
    QAccessibleActionInterface* press = list->child(2)->actionInterface();
    QVERIFY(press);
    QVERIFY(press->actionNames().contains(QAccessibleActionInterface::pressAction()));
    press->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Tabs()->currentIndex(), 2);
    QVERIFY(list->child(2)->state().selected);
    QVERIFY(!list->child(0)->state().selected);
    // A control of a page leads up through its page to its tab.
    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(Control<QWidget>("Edit1"));
    QCOMPARE(edit->parent()->parent(), list->child(2));
  }

  // The focus on the tab row is the current tab's; Right moves it and the selection on, each
  // reported with the tab's place among the five.
  void pageChangesAreReported() {
    QVERIFY(FocusTabRow());
    QTRY_VERIFY_WITH_TIMEOUT(!Sent(QAccessible::Focus).empty(), kw::test::kCalculationBound);
    QCOMPARE(Sent(QAccessible::Focus).back().name, kCaptions[0]);
    QVERIFY(TabList()->child(0)->state().focused);
    QCOMPARE(TabList()->focusChild(), TabList()->child(0));

    QTest::keyClick(Tabs(), Qt::Key_Right);
    QTest::keyClick(Tabs(), Qt::Key_Right);
    const SentEvent focus = Sent(QAccessible::Focus).back();
    QCOMPARE(focus.role, QAccessible::PageTab);
    QCOMPARE(focus.name, QStringLiteral("LED抵抗"));
    QCOMPARE(focus.indexInParent, 2);
    const SentEvent selection = Sent(QAccessible::Selection).back();
    QCOMPARE(selection.name, QStringLiteral("LED抵抗"));
    QVERIFY(TabList()->child(2)->state().focused);

    // Without the focus a change of page is a selection only.
    events_.clear();
    Control<QWidget>("Edit1")->setFocus();
    Tabs()->setCurrentIndex(3);
    QVERIFY(Sent(QAccessible::Focus).empty());
    QCOMPARE(Sent(QAccessible::Selection).size(), 1u);
  }

  // A page's shortcut works wherever the focus is while the page is in front, the tab row
  // included, and not while another page is.
  void pageShortcutsWorkFromAnyFocus_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("found");
    QTest::newRow("合成抵抗") << "TabSheet1" << true;
    QTest::newRow("合成抵抗(2)") << "TabSheet4" << true;
    QTest::newRow("LED抵抗") << "TabSheet2" << false;
  }

  void pageShortcutsWorkFromAnyFocus() {
    QFETCH(QString, page);
    QFETCH(bool, found);
    ShowPage(page.toLatin1().constData());
    QSignalSpy first(Control<QAction>(*Control<QWidget>("TabSheet1"), "FindTargetAction"),
                     &QAction::triggered);
    QSignalSpy second(Control<QAction>(*Control<QWidget>("TabSheet4"), "FindTargetAction"),
                      &QAction::triggered);
    QVERIFY(FocusTabRow());
    QTest::keyClick(Tabs(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(first.count() + second.count(), found ? 1 : 0);
    QCOMPARE(second.count(), page == QLatin1String("TabSheet4") ? 1 : 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The heading row's cells are the columns' headers.
  void gridColumnsHaveTheirHeaders() {
    kw::StringGrid* grid = CalculatedGrid("10, 22k");
    QVERIFY(grid);
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(grid)->tableInterface();
    const QStringList headings = {"合成抵抗値", "２本の組み合わせ（許容差範囲）"};
    for (int col = 0; col < 2; ++col) {
      const QList<QAccessibleInterface*> headers =
          table->cellAt(1, col)->tableCellInterface()->columnHeaderCells();
      QCOMPARE(headers.size(), 1);
      QCOMPARE(headers.front()->role(), QAccessible::ColumnHeader);
      QCOMPARE(headers.front()->text(QAccessible::Name), headings[col]);
    }
  }

  // Each column of the band chart, which draws no heading row, has for its header the band it
  // sets, read with every cell of it, the current one included.
  void bandChartColumnsSayWhichBand() {
    auto* chart = Control<kw::StringGrid>(*ShowPage("TabSheet5"), "StringGrid1");
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(chart)->tableInterface();
    QCOMPARE(table->rowCount(), 16);
    const QStringList headings = {"第1数字（５本線のみ）", "数字（４本線の第1数字）", "最後の数字",
                                  "乗数", "許容差"};
    for (int col = 0; col < 5; ++col) {
      QCOMPARE(table->columnDescription(col), headings[col]);
      for (int row : {0, 4, 15}) {
        const QList<QAccessibleInterface*> headers =
            table->cellAt(row, col)->tableCellInterface()->columnHeaderCells();
        QCOMPARE(headers.size(), 1);
        QCOMPARE(headers.front()->role(), QAccessible::ColumnHeader);
        QCOMPARE(headers.front()->text(QAccessible::Name), headings[col]);
      }
    }
    QVERIFY(FocusTabRow());
    chart->setFocus();
    events_.clear();
    QTest::keyClick(chart, Qt::Key_Right);
    const SentEvent focus = Sent(QAccessible::Focus).back();
    QCOMPARE(focus.role, QAccessible::Cell);
    QCOMPARE(focus.indexInParent, 1);
    QCOMPARE(QAccessible::queryAccessibleInterface(chart)
                 ->focusChild()
                 ->tableCellInterface()
                 ->columnHeaderCells()
                 .front()
                 ->text(QAccessible::Name),
             headings[1]);
  }

  // A screen reader is told of each change of the highlighted rows, and the table's selection
  // is what the grid draws: nothing while only the current cell's frame shows.
  void selectionIsWhatIsDrawn() {
    kw::StringGrid* grid = CalculatedGrid("1, 10, 10k, 22k");
    QVERIFY(grid);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(grid);
    QAccessibleTableInterface* table = accessible->tableInterface();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, 2).center());
    QCOMPARE(table->selectedRowCount(), 0);
    QVERIFY(table->selectedRows().isEmpty());
    QCOMPARE(table->selectedCellCount(), 0);
    QVERIFY(!table->cellAt(1, 1)->state().selected);

    events_.clear();
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(Sent(QAccessible::SelectionWithin).size(), 1u);
    QCOMPARE(table->selectedRows(), (QList<int>{1, 2}));
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(Sent(QAccessible::SelectionWithin).size(), 2u);
    QCOMPARE(table->selectedRows(), (QList<int>{1, 2, 3}));
    const QImage drawn = grid->viewport()->grab().toImage();
    const QColor highlight = grid->palette().color(QPalette::Highlight);
    for (int row = 0; row < 6; ++row) {
      const QRect cell = grid->CellRect(1, row + 1);
      const bool highlighted = drawn.pixelColor(cell.right() - 1, cell.bottom() - 1) == highlight;
      QCOMPARE(table->isRowSelected(row), highlighted);
      QCOMPARE(table->cellAt(row, 1)->state().selected, highlighted);
    }
    // A plain move drops the highlight, and says so.
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(Sent(QAccessible::SelectionWithin).size(), 3u);
    QCOMPARE(table->selectedRowCount(), 0);
  }

  // The three-resistor grid before anything is chosen, and the band chart, which draws no
  // selection, report none.
  void unhighlightedGridsReportNoSelection() {
    QAccessibleTableInterface* three =
        QAccessible::queryAccessibleInterface(Control<kw::StringGrid>("StringGrid3"))
            ->tableInterface();
    QVERIFY(three->selectedRows().isEmpty());
    QCOMPARE(three->selectedCellCount(), 0);
    auto* chart = Control<kw::StringGrid>(*ShowPage("TabSheet5"), "StringGrid1");
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, chart->CellRect(0, 13).center());
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(chart)->tableInterface();
    QCOMPARE(table->selectedRowCount(), 0);
    QVERIFY(table->selectedRows().isEmpty());
    QVERIFY(table->selectedCells().isEmpty());
  }

  // When a calculation ends, a notification tells what changed: the rows of each table, the
  // first line of the LED table, a result box's new value after its name. Nothing is drawn
  // for it and it never takes the focus.
  void calculationsAreAnnounced() {
    struct Case {
      const char* page;
      std::function<void(QWidget*)> calculate;
      std::function<QString(QWidget*)> expected;
    };
    const auto text = [](QWidget* page, const char* name) {
      return Control<QLineEdit>(*page, name)->text().trimmed();
    };
    const auto press = [](QWidget* page, const char* button) {
      QTest::mouseClick(Control<QPushButton>(*page, button), Qt::LeftButton);
    };
    const Case cases[] = {
        {"TabSheet1",
         [](QWidget* page) {
           kw::SetMemoLines(Control<QPlainTextEdit>(*page, "Memo1"), {"10, 22k"});
           QVERIFY(kw::test::Calculate(*page));
         },
         [](QWidget* page) {
           return QStringLiteral("２本の組み合わせ %1、３本の組み合わせ %2、４本の組み合わせ %3")
               .arg(Control<QLabel>(*page, "Label21")->text(),
                    Control<QLabel>(*page, "Label3")->text(),
                    Control<QLabel>(*Control<QWidget>(*page->window(), "TabSheet4"), "Label2")
                        ->text());
         }},
        {"TabSheet2", [press](QWidget* page) { press(page, "Button3"); },
         [](QWidget*) {
           return QStringLiteral("残りの電圧 [V] 10、計算結果 100% 20.0mA -   500.0Ω");
         }},
        {"TabSheet2",
         [press](QWidget* page) {
           kw::test::Type(Control<QLineEdit>(*page, "Edit5"), QStringLiteral("20.5"));
           Control<QRadioButton>(*page, "RadioButton2")->click();
           Control<kw::SpinEdit>(*page, "SpinEdit1")->SetValue(5);
           press(page, "Button3");
         },
         [](QWidget*) {
           return QStringLiteral("残りの電圧 [V] 10、計算結果 20.5mA(100.0%) -   487.8Ω");
         }},
        {"TabSheet2",
         [press](QWidget* page) {
           kw::test::Type(Control<QLineEdit>(*page, "Edit13"), QStringLiteral("500"));
           press(page, "Button5");
         },
         [text](QWidget* page) {
           return QStringLiteral("残りの電圧 [V] 10、電流 [mA] ") + text(page, "Edit14");
         }},
        {"TabSheet5",
         [](QWidget* page) {
           auto* chart = Control<kw::StringGrid>(*page, "StringGrid1");
           for (const QPoint cell : {QPoint(1, 7), QPoint(2, 10), QPoint(3, 5), QPoint(4, 13)}) {
             QTest::mouseClick(chart->viewport(), Qt::LeftButton, {},
                               chart->CellRect(cell.x(), cell.y()).center());
           }
         },
         [](QWidget*) {
           return QStringLiteral("抵抗値：4.7[kΩ] （4.465～4.935）、許容差：±5[%]");
         }},
        {"TabSheet5",
         [press](QWidget* page) {
           kw::test::Type(Control<QLineEdit>(*page, "Edit20"), QStringLiteral("0.1"));
           press(page, "Button7");
         },
         [](QWidget*) { return QStringLiteral("抵抗値：100[mΩ] （95～105）、許容差：±5[%]"); }},
        {"TabSheet3",
         [](QWidget* page) {
           kw::test::Type(Control<QWidget>(*page, "SpinEdit2"), QStringLiteral("30"));
         },
         [text](QWidget* page) { return QStringLiteral("直径 b ") + text(page, "Edit15"); }},
        {"TabSheet3",
         [press](QWidget* page) {
           kw::test::Type(Control<QLineEdit>(*page, "Edit16"), QStringLiteral("100"));
           kw::test::Type(Control<QLineEdit>(*page, "Edit17"), QStringLiteral("30"));
           kw::test::Type(Control<QLineEdit>(*page, "Edit19"), QStringLiteral("15"));
           press(page, "Button6");
         },
         [text](QWidget* page) {
           return QStringLiteral("換算後の明るさ [mcd] ") + text(page, "Edit18");
         }},
    };
    for (const Case& each : cases) {
      QWidget* page = ShowPage(each.page);
      events_.clear();
      each.calculate(page);
      const std::vector<SentEvent> shown = Sent(QAccessible::ObjectShow);
      QVERIFY2(!shown.empty(), each.page);
      QCOMPARE(shown.back().role, QAccessible::Notification);
      QCOMPARE(shown.back().name, each.expected(page));
      QVERIFY(boxes_.empty());
      auto* notice = Control<QWidget>(*page, "Announcement");
      QVERIFY(notice->isHidden());
      QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
    }
  }

  // The colour code's value, range and tolerance are read-only text that Tab reaches after
  // the chart; the range, which has no caption of its own, says what it is.
  void colorCodeResultsAreReadOnlyText() {
    QWidget* page = ShowPage("TabSheet5");
    QVERIFY(FocusTabRow());
    Control<QWidget>(*page, "StringGrid1")->setFocus();
    for (const char* name : {"Label36", "Label40", "Label37"}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), Control<QWidget>(*page, name));
      QAccessibleInterface* text =
          QAccessible::queryAccessibleInterface(QApplication::focusWidget());
      QCOMPARE(text->role(), QAccessible::EditableText);
      QVERIFY(text->state().readOnly);
      QVERIFY(text->textInterface());
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(Control<QWidget>(*page, "Label40"))
                 ->text(QAccessible::Name),
             QStringLiteral("抵抗値範囲"));
  }

  // The diameter is read-only text a screen reader reaches and reads with its name.
  void diameterIsReadOnlyText() {
    auto* diameter = Control<QLineEdit>(*ShowPage("TabSheet3"), "Edit15");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(diameter);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QVERIFY(accessible->state().readOnly);
    QVERIFY(!accessible->state().editable);
    QVERIFY(!accessible->state().invisible);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("直径 b"));
    QCOMPARE(accessible->text(QAccessible::Value), diameter->text());
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), diameter->text());
    // The remaining voltage and the converted brightness are read-only text too; an input is not.
    for (const char* name : {"Edit6", "Edit18", "Edit19"}) {
      QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Control<QWidget>(name));
      QCOMPARE(box->state().editable, name == std::string("Edit19"));
    }
  }

  // A value drawn red says why; the others say nothing more than their text.
  void redValuesSayWhy() {
    kw::StringGrid* grid = CalculatedGrid("10, 1000");
    QVERIFY(grid);
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(grid)->tableInterface();
    bool sawMarked = false, sawPlain = false;
    for (int row = 0; row < table->rowCount(); ++row) {
      const bool marked = grid->Cell(2, row + 1) == "*";
      const QString description = table->cellAt(row, 0)->text(QAccessible::Description);
      QCOMPARE(description.isEmpty(), !marked);
      if (marked) {
        QCOMPARE(description,
                 QStringLiteral("赤字: 一方の抵抗が他方の誤差（値×誤差率）より小さい組み合わせ"));
      }
      QVERIFY(table->cellAt(row, 1)->text(QAccessible::Description).isEmpty());
      (marked ? sawMarked : sawPlain) = true;
    }
    QVERIFY(sawMarked && sawPlain);
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  ScreenReaderTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "screen_reader_test.moc"
