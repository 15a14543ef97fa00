// The SMD window of the colour-code page, driven as a user would: Ctrl+M or the page's menu
// item, a marking or a value typed, the results read and copied.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "tests/support/form_test.h"

class SmdWindowPageTest : public kw::test::FormTest {
  Q_OBJECT

 private:
  QList<QWidget*> SmdWindows() const {
    return form_->findChildren<QWidget*>(QStringLiteral("SmdWindow"));
  }

  // Ctrl+M where the user works on the page in front; true once one window is shown.
  bool PressCtrlM(QWidget* where) {
    where->setFocus();
    if (!QTest::qWaitFor([where] { return where->hasFocus(); })) return false;
    QTest::keyClick(where, Qt::Key_M, Qt::ControlModifier);
    return SmdWindows().size() == 1 && SmdWindows().front()->isVisible();
  }

  QWidget* OpenByCtrlM() {
    ShowPage("TabSheet5");
    if (!PressCtrlM(Find<QWidget>("StringGrid1"))) return nullptr;
    return SmdWindows().front();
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

  // Ctrl+M opens the window with the marking's field in focus, once however often it is
  // pressed; the same item is in the page's context menu. Escape closes the window.
  void ctrlMOpensOneWindow() {
    QWidget* window = OpenByCtrlM();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("SMD表示"));
    QTRY_VERIFY_WITH_TIMEOUT(Control<QLineEdit>(*window, "SmdCodeEdit")->hasFocus(),
                             kw::test::kCalculationBound);

    QVERIFY(ActivateForm());
    QVERIFY(PressCtrlM(Find<QWidget>("StringGrid1")));
    QCOMPARE(SmdWindows().front(), window);

    auto* action = Control<QAction>("SmdWindowAction");
    QCOMPARE(action->text(), QStringLiteral("SMD表示..."));
    QCOMPARE(page_->contextMenuPolicy(), Qt::ActionsContextMenu);
    QVERIFY(page_->actions().contains(action));

    // A tool window counts as active with its main window: wait for the focus instead.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, kw::test::kCalculationBound);
    QTest::keyClick(Control<QLineEdit>(*window, "SmdCodeEdit"), Qt::Key_Escape);
    DeleteClosed();
    QVERIFY(SmdWindows().isEmpty());
  }

  // The shortcut belongs to the colour-code page: on another page it opens nothing.
  void ctrlMOnAnotherPageOpensNothing() {
    ShowPage("TabSheet2");
    QTest::keyClick(Find<QWidget>("Edit1"), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(SmdWindows().isEmpty());
  }

  void markingIsReadAsTyped_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("ohms");
    QTest::addColumn<bool>("message");
    QTest::newRow("three digits") << "103"
                                  << "10kΩ" << false;
    QTest::newRow("four digits") << "1002"
                                 << "10kΩ" << false;
    QTest::newRow("point") << "4R7"
                           << "4.7Ω" << false;
    QTest::newRow("EIA-96 lower case") << "01c"
                                       << "10kΩ ±1%" << false;
    QTest::newRow("full width") << "Ｒ０１０"
                                << "0.01Ω" << false;
    QTest::newRow("index 97") << "97A"
                              << "" << true;
    QTest::newRow("too short") << "10"
                               << "" << true;
    QTest::newRow("nothing typed") << ""
                                   << "" << false;
  }

  // The value as the marking is typed, or a message that shows the forms.
  void markingIsReadAsTyped() {
    QFETCH(QString, code);
    QFETCH(QString, ohms);
    QFETCH(bool, message);
    QWidget* window = OpenByCtrlM();
    QVERIFY(window);
    Enter(Control<QLineEdit>(*window, "SmdCodeEdit"), code);
    QCOMPARE(Control<QLineEdit>(*window, "SmdOhms")->text(), ohms);
    auto* shown = Control<QLabel>(*window, "SmdCodeMessage");
    QCOMPARE(shown->isVisible(), message);
    if (message) {
      QVERIFY(shown->text().startsWith(QStringLiteral("SMD表示が正しくないようです\n\n3桁: ")));
      QVERIFY(shown->text().contains(QStringLiteral("EIA-96: ")));
    }
  }

  void valueIsWrittenAsTyped_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("codes");  // 3桁, 4桁, EIA-96
    QTest::addColumn<QString>("message");
    QTest::newRow("every form") << "10k" << QStringList{"103", "1002", "01C"} << "";
    QTest::newRow("no E96 value") << "4.7k" << QStringList{"472", "4701", "なし"} << "";
    QTest::newRow("point below 10 and 100") << "4.7" << QStringList{"4R7", "4R70", "なし"} << "";
    QTest::newRow("full width") << "１０ｋΩ" << QStringList{"103", "1002", "01C"} << "";
    QTest::newRow("not a value") << "abc" << QStringList{"", "", ""}
                                 << "抵抗値が正しくないようです\n\nabc";
    QTest::newRow("nothing typed") << "" << QStringList{"", "", ""} << "";
  }

  // Every marking of the value as it is typed; a text the list would not take, its message.
  void valueIsWrittenAsTyped() {
    QFETCH(QString, value);
    QFETCH(QStringList, codes);
    QFETCH(QString, message);
    QWidget* window = OpenByCtrlM();
    QVERIFY(window);
    Enter(Control<QLineEdit>(*window, "SmdValueEdit"), value);
    const QStringList shown = {Control<QLineEdit>(*window, "SmdThreeDigit")->text(),
                               Control<QLineEdit>(*window, "SmdFourDigit")->text(),
                               Control<QLineEdit>(*window, "SmdEia96")->text()};
    QCOMPARE(shown, codes);
    auto* label = Control<QLabel>(*window, "SmdValueMessage");
    QCOMPARE(label->text(), message);
    QCOMPARE(label->isVisible(), !message.isEmpty());
  }

  // A result is a text to copy, not to change.
  void resultsAreCopiedNotEdited() {
    QWidget* window = OpenByCtrlM();
    QVERIFY(window);
    Enter(Control<QLineEdit>(*window, "SmdValueEdit"), QStringLiteral("100k"));
    auto* eia96 = Control<QLineEdit>(*window, "SmdEia96");
    QVERIFY(eia96->isReadOnly());
    eia96->setFocus();
    QTest::keyClick(eia96, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(eia96, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("01D"));
    QTest::keyClicks(eia96, QStringLiteral("9"));
    QCOMPARE(eia96->text(), QStringLiteral("01D"));
  }
};

QTEST_MAIN(SmdWindowPageTest)
#include "smd_window_page_test.moc"
