// The window "使う抵抗" of the LED page, driven as a user would: Ctrl+R or a context menu, the
// rows read and copied, a row clicked to try that resistor.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "app/main_window.h"
#include "platform/qt/qt_conversions.h"
#include "tests/support/form_test.h"
#include "tests/support/page_test_support.h"

namespace {

// Three white LEDs at 12 V and 20 mA: 120 Ω exactly, an E12 value.
constexpr const char* kFirstRows[] = {
    "E6\t計算値以上\t150\t16.00\t80.0\t38.4\t1/8 W\t153.6\t80.0",
    "E6\t計算値未満\t100\t24.00\t120.0\t57.6\t1/8 W\t230.4\t80.0",
    "E12\t計算値以上\t120\t20.00\t100.0\t48.0\t1/8 W\t192.0\t80.0",
};
// The list typed in init is 47, 100 and 220. 47 S 100 gives 147 Ω, so 2.4 V / 147 Ω = 16.33 mA,
// 81.6 % of 20 mA. 220 P 220 gives 110 Ω and 21.82 mA, above the rated current.
constexpr const char* kListRows[] = {
    "リスト\t計算値以上\t47 S 100\t16.33\t81.6\t39.2\t1/8 W\t156.7\t80.0",
    "リスト\t計算値未満\t220 P 220\t21.82\t109.1\t52.4\t1/8 W\t209.5\t80.0",
};

}  // namespace

class ResistorChoicePageTest : public kw::test::FormTest {
  Q_OBJECT

 private:
  // A deferred delete normally waits for control to return to the event loop; sending those events
  // by hand destroys the closed widgets before the next test starts.
  static void DeleteClosed() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Ctrl+R where the user works (the shortcut belongs to the page in front).
  void PressCtrlR(QWidget* where) {
    // A check that fails in this helper returns from the helper only; the calling test goes on to
    // its next line.
    QVERIFY(ActivateForm());
    where->setFocus();
    // Focus settles only once the window is active, so the key waits for it; sent earlier, it
    // could miss the page's shortcut.
    QTRY_VERIFY_WITH_TIMEOUT(where->hasFocus(), kw::test::kCalculationBound);
    QTest::keyClick(where, Qt::Key_R, Qt::ControlModifier);
  }

  // Looked up by name on each call, so no test keeps a pointer to an earlier window. A test that
  // expects no window searches with findChildren instead.
  QWidget* Window() const { return Control<QWidget>("ResistorChoiceWindow"); }
  QTableView* Rows() const { return Control<QTableView>(*Window(), "ResultRows"); }

  // Joins the display texts with tabs, the form in which kFirstRows and kListRows are written.
  // Colours and tooltips are not part of it and are checked apart.
  QString RowText(int row) const {
    const QAbstractItemModel* model = Rows()->model();
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column) {
      cells << model->index(row, column).data().toString();
    }
    return cells.join(QLatin1Char('\t'));
  }

  void ClickRow(int row) {
    const QModelIndex index = Rows()->model()->index(row, 0);
    // visualRect is in viewport coordinates, so a row scrolled out of view would put the click
    // outside the viewport. The later rows need this.
    Rows()->scrollTo(index);
    QTest::mouseClick(Rows()->viewport(), Qt::LeftButton, {}, Rows()->visualRect(index).center());
  }

  // The items of the context menu that `box` opens, read while it is open, then closed.
  static QStringList MenuItems(QWidget* box) {
    QStringList items;
    // Queued before the signal is emitted, because the menu's own event loop holds up the emit
    // until the menu closes. That also keeps the reference to `items` valid. With no menu open the
    // list stays empty.
    QTimer::singleShot(0, box, [&items] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (const QAction* action : menu->actions()) items << action->objectName();
      menu->close();
    });
    emit box->customContextMenuRequested(QPoint(4, 4));
    return items;
  }

 private slots:
  void init() {
    QVERIFY(OpenForm());
    ShowPage("TabSheet1");
    Find<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("47\n100\n220"));
    ShowPage("TabSheet2");
    // 3 × 3.2 V = 9.6 V leaves 2.4 V of the 12 V, and 2.4 V / 20 mA = 120 Ω. The supply voltage
    // and the current are not typed here: the tests rely on the form's starting values.
    kw::test::Type(Find<QLineEdit>("Edit3"), QStringLiteral("3.2"));
    kw::test::Type(Find<QLineEdit>("Edit4"), QStringLiteral("3"));
  }

  void cleanup() {
    CloseForm();
    DeleteClosed();
  }

  void ctrlRListsTheNearestValuesTheSafeOneFirst() {
    PressCtrlR(Find<QLineEdit>("Edit1"));
    QVERIFY(Window()->isVisible());
    QCOMPARE(Window()->windowTitle(), QStringLiteral("使う抵抗"));
    QCOMPARE(Control<QLabel>(*Window(), "ResultSubject")->text(),
             QStringLiteral("120.0 Ω（残りの電圧 2.4 V、電流 20 mA）"));
    for (int row = 0; row < 3; ++row) QCOMPARE(RowText(row), QString::fromUtf8(kFirstRows[row]));
    const int rows = Rows()->model()->rowCount();
    QCOMPARE(rows, 12);
    // The rows made from the user's own list come last, after those of the E series.
    QCOMPARE(RowText(rows - 2), QString::fromUtf8(kListRows[0]));
    QCOMPARE(RowText(rows - 1), QString::fromUtf8(kListRows[1]));
    // The current above the rated one is red and says why.
    const QAbstractItemModel* model = Rows()->model();
    // Column 3 is the current: 2.4 V / 100 Ω = 24 mA in row 1 is above 20 mA, while the 16 mA of
    // row 0 has no tooltip.
    QCOMPARE(model->index(1, 3).data(Qt::ToolTipRole).toString(),
             QStringLiteral("LEDの定格電流を超える電流です"));
    QVERIFY(model->index(0, 3).data(Qt::ToolTipRole).isNull());
    QCOMPARE(Control<QLabel>(*Window(), "ResultNotes")->text(),
             QStringLiteral("赤い電流は、LEDの定格電流を超えます"));
    // The designed page is as it was.
    QCOMPARE(Find<QLineEdit>("Edit6")->text(), QString());
    // Opening the window writes nothing into the page; only a click on a row does, as
    // clickingARowTriesThatResistor shows.
    QCOMPARE(Find<QLineEdit>("Edit13")->text(), QString());
  }

  void rowsCopyAsTabSeparatedFieldsTheRedOnesMarked() {
    PressCtrlR(Find<QLineEdit>("Edit1"));
    QItemSelectionModel* selection = Rows()->selectionModel();
    // Only column 0 is named; the Rows flag widens the selection to whole rows.
    selection->select(QItemSelection(Rows()->model()->index(0, 0), Rows()->model()->index(1, 0)),
                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTest::keyClick(Rows(), Qt::Key_C, Qt::ControlModifier);
    // Each row ends in a newline. Row 1 gets a further field "*", since the red of its current
    // would be lost in plain text.
    QCOMPARE(QApplication::clipboard()->text(),
             QString::fromUtf8(kFirstRows[0]) + '\n' + QString::fromUtf8(kFirstRows[1]) + "\t*\n");
  }

  void clickingARowTriesThatResistor() {
    PressCtrlR(Find<QLineEdit>("Edit1"));
    ClickRow(2);
    QCOMPARE(Find<QLineEdit>("Edit13")->text(), QStringLiteral("120"));
    QCOMPARE(Find<QLineEdit>("Edit14")->text(), QStringLiteral("20"));
    QCOMPARE(Find<QLineEdit>("Edit6")->text(), QStringLiteral("2.4"));
    // The row "47 S 100" puts its total, 147, into the box, not the text of the combination. The
    // current, 16.33 mA in the row, appears there with one decimal.
    ClickRow(Rows()->model()->rowCount() - 2);
    QCOMPARE(Find<QLineEdit>("Edit13")->text(), QStringLiteral("147"));
    QCOMPARE(Find<QLineEdit>("Edit14")->text(), QStringLiteral("16.3"));
    // The resistance typed before stays one undo away.
    QTest::keyClick(Find<QLineEdit>("Edit13"), Qt::Key_Z, Qt::ControlModifier);
    // One undo leads back from 147 to 120, so a click must replace the text as a single undoable
    // edit; clearing the box first would add a step.
    QCOMPARE(Find<QLineEdit>("Edit13")->text(), QStringLiteral("120"));
  }

  void theTableAndTheResistanceOfferItInTheirMenus() {
    for (const char* name : {"Memo4", "Edit13"}) {
      const QStringList items = MenuItems(Find<QWidget>(name));
      QVERIFY2(items.contains(QStringLiteral("ChooseResistorAction")), name);
      // Below the box's own items.
      QVERIFY2(items.size() > 2 && items.back() == QStringLiteral("ChooseResistorAction"), name);
    }
    // The action is found on the form itself and works with no menu open.
    auto* action = form_->findChild<QAction*>(QStringLiteral("ChooseResistorAction"));
    QCOMPARE(action->text(), QStringLiteral("使う抵抗を選ぶ..."));
    action->trigger();
    QVERIFY(Window()->isVisible());
  }

  void askedAgainTheWindowShowsTheInputsAsTheyStand() {
    PressCtrlR(Find<QLineEdit>("Edit1"));
    kw::test::Type(Find<QLineEdit>("Edit5"), QStringLiteral("10"));
    PressCtrlR(Find<QLineEdit>("Edit5"));
    // The second Ctrl+R must not leave two windows. The new subject follows from the halved
    // current: 2.4 V / 10 mA = 240 Ω.
    QCOMPARE(form_->findChildren<QWidget*>(QStringLiteral("ResistorChoiceWindow")).size(), 1);
    QCOMPARE(Control<QLabel>(*Window(), "ResultSubject")->text(),
             QStringLiteral("240.0 Ω（残りの電圧 2.4 V、電流 10 mA）"));
  }

  void inputsAreReadAsTheTableReadsThem() {
    kw::test::Type(Find<QLineEdit>("Edit1"), QStringLiteral("x"));
    PressCtrlR(Find<QLineEdit>("Edit1"));
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].message, std::string("入力値が正しくありません"));
    QCOMPARE(kw::test::BoxOffset(boxes_[0], *form_), QPoint(120, 168));
    // An input that is no number ends in the one error box, and no window is made, not even an
    // empty one.
    QVERIFY(form_->findChildren<QWidget*>(QStringLiteral("ResistorChoiceWindow")).isEmpty());
  }

  void noVoltageLeftSaysNoResistorIsNeeded() {
    // 2 V − 1 × 2.0 V = 0 V. This is no input error: the window still opens, with no rows and a
    // note instead.
    kw::test::Type(Find<QLineEdit>("Edit1"), QStringLiteral("2"));
    kw::test::Type(Find<QLineEdit>("Edit3"), QStringLiteral("2.0"));
    kw::test::Type(Find<QLineEdit>("Edit4"), QStringLiteral("1"));
    PressCtrlR(Find<QLineEdit>("Edit1"));
    QCOMPARE(Rows()->model()->rowCount(), 0);
    QCOMPARE(Control<QLabel>(*Window(), "ResultNotes")->text(),
             QStringLiteral("残りの電圧が0 Vなので、抵抗は要りません"));
  }
};

QTEST_MAIN(ResistorChoicePageTest)
#include "resistor_choice_page_test.moc"
