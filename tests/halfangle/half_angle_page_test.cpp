// The page "半値角" driven as a user drives it: the spin edits recompute the diameter on
// every change, "換算 >>" converts a brightness or shows its error box.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "app/main_window.h"
#include "platform/qt/control_color.h"
#include "platform/qt/message_box.h"
#include "platform/qt/spin_edit.h"
#include "tests/support/form_test.h"
#include "tests/support/page_test_support.h"

using kw::test::Type;

// Qt Test runs each private slot as a test, with init before and cleanup after it, so a test
// starts from a newly opened form. Find looks controls up by object name, which ties the tests to
// the names in the form. The boxes a test causes are collected in boxes_ instead of being waited
// on.
class HalfAnglePageTest : public kw::test::FormTest {
  Q_OBJECT

 private:
  // Fills the three inputs and clicks the button, as the conversion runs on the click. The result
  // lands in "Edit18", which the callers read themselves, since after a refusal it must still hold
  // the old text.
  void Convert(const QString& brightness, const QString& angle1, const QString& angle2) {
    Type(Find<QLineEdit>("Edit16"), brightness);
    Type(Find<QLineEdit>("Edit17"), angle1);
    Type(Find<QLineEdit>("Edit19"), angle2);
    QTest::mouseClick(Find<QPushButton>("Button6"), Qt::LeftButton);
  }

 private slots:
  void init() {
    // A failed QVERIFY leaves init at once, and Qt Test then skips the test itself.
    QVERIFY(OpenForm());
    ShowPage("TabSheet3");
  }

  void cleanup() { CloseForm(); }

  void startsAsDesigned() {
    // The diameter is 2 * distance * tan(angle / 2): 2 * 20 * tan(7.5°) = 5.27, padded on the left
    // to ten characters.
    QCOMPARE(Find<QLineEdit>("Edit15")->text(), QStringLiteral("      5.27"));
    QCOMPARE(Find<kw::SpinEdit>("SpinEdit2")->Value(), 15);
    QCOMPARE(Find<kw::SpinEdit>("SpinEdit3")->Value(), 20);
    QCOMPARE(Find<kw::SpinEdit>("SpinEdit2")->geometry(), QRect(456, 80, 105, 24));
    QCOMPARE(Find<QLineEdit>("Edit19")->geometry(), QRect(472, 368, 105, 23));
    QCOMPARE(Find<QWidget>("Bevel2")->geometry(), QRect(8, 272, 649, 9));
    QCOMPARE(Find<QLineEdit>("Edit16")->text(), QString());
    QCOMPARE(Find<QLineEdit>("Edit18")->text(), QString());
    // Both results can be clicked, for selecting and copying, but Tab passes them by.
    for (QLineEdit* result : {Find<QLineEdit>("Edit15"), Find<QLineEdit>("Edit18")}) {
      QVERIFY(result->isReadOnly());
      QCOMPARE(result->focusPolicy(), Qt::ClickFocus);
      QCOMPARE(kw::ColorOf(result), kw::clBtnFace);
    }
    QCOMPARE(Find<QLineEdit>("Edit15")->font().pixelSize(), 15);
    QCOMPARE(Find<QLineEdit>("Edit15")->toolTip(), QStringLiteral("距離 a と同じ単位"));
    QCOMPARE(Find<kw::SpinEdit>("SpinEdit3")->toolTip(),
             QStringLiteral("任意の単位。cm や m など"));
    QCOMPARE(Find<QPushButton>("Button6")->text(), QStringLiteral("換算 >>"));
    // Tab goes from the first angle to the button and then to the second angle, so the order in
    // which the controls are created or chained matters.
    QCOMPARE(Find<QLineEdit>("Edit17")->nextInFocusChain(), Find<QPushButton>("Button6"));
    QCOMPARE(Find<QPushButton>("Button6")->nextInFocusChain(), Find<QLineEdit>("Edit19"));
  }

  void spinEditsRecomputeTheDiameterOnEveryChange() {
    // 2 * 20 * tan(15°) = 10.72. The steps below build on each other: each one changes a single
    // spin edit and keeps the other's last value.
    Type(Find<kw::SpinEdit>("SpinEdit2"), "30");
    QCOMPARE(Find<QLineEdit>("Edit15")->text(), QStringLiteral("     10.72"));  // 30 degrees at 20
    Type(Find<kw::SpinEdit>("SpinEdit3"), "100");
    QCOMPARE(Find<QLineEdit>("Edit15")->text(), QStringLiteral("     53.59"));
    Find<kw::SpinEdit>("SpinEdit2")->stepBy(60);  // the arrows: 90 degrees at 100
    QCOMPARE(Find<QLineEdit>("Edit15")->text(), QStringLiteral("    200.00"));
    // The angle is still 90 here, so the distance 1 gives 2 * 1 * tan(45°) = 2.00.
    Type(Find<kw::SpinEdit>("SpinEdit3"), "");  // no whole number: the minimum, 1
    QCOMPARE(Find<QLineEdit>("Edit15")->text(), QStringLiteral("      2.00"));
    QVERIFY(boxes_.empty());
  }

  void leavingASpinEditClampsAndRecomputes() {
    // Focus events reach the controls of an active window; without this the spin edit would not
    // notice being left.
    QVERIFY(ActivateForm());
    Type(Find<kw::SpinEdit>("SpinEdit3"), "1");
    // The angle's spin edit must hold the focus first, or moving on to "Edit16" would not count as
    // leaving it.
    Find<kw::SpinEdit>("SpinEdit2")->setFocus();
    Type(Find<kw::SpinEdit>("SpinEdit2"), "1790");  // typed beyond the range: computed as typed
    // Read before the focus moves, as leaving the spin edit replaces this text.
    const QString typed = Find<QLineEdit>("Edit15")->text();
    Find<QLineEdit>("Edit16")->setFocus();
    QCOMPARE(Find<kw::SpinEdit>("SpinEdit2")->Value(), 179);
    // 2 * 1 * tan(89.5°) = 229.18, the result for the clamped 179. The next line shows that the
    // text changed on leaving, so it was not already computed from 179 while typing.
    QCOMPARE(Find<QLineEdit>("Edit15")->text(), QStringLiteral("    229.18"));
    QVERIFY(typed != Find<QLineEdit>("Edit15")->text());
  }

  // Qt Test calls the function with the suffix _data first and then runs the test of the same name
  // once for each row.
  void convertsTheBrightness_data() {
    QTest::addColumn<QString>("brightness");
    QTest::addColumn<QString>("angle1");
    QTest::addColumn<QString>("angle2");
    QTest::addColumn<QString>("converted");
    // The brightness grows with the square of tan(angle1 / 2) / tan(angle2 / 2): (tan(15°) /
    // tan(7.5°))² = 4.1424, so 1000 becomes 4142. In the next row (tan(60°) / tan(15°))² = 41.785
    // takes 2000 to 83569.
    QTest::newRow("narrower") << "1000"
                              << "30"
                              << "15"
                              << "4142";
    QTest::newRow("much narrower") << "2000"
                                   << "120"
                                   << "30"
                                   << "83569";
  }

  void convertsTheBrightness() {
    QFETCH(QString, brightness);
    QFETCH(QString, angle1);
    QFETCH(QString, angle2);
    QFETCH(QString, converted);
    Convert(brightness, angle1, angle2);
    QCOMPARE(Find<QLineEdit>("Edit18")->text(), converted);
    QVERIFY(boxes_.empty());
  }

  // Each refusal after a good conversion: its box at the same place, the result kept.
  void errorsShowTheirBoxAndKeepTheResult_data() {
    QTest::addColumn<QString>("brightness");
    QTest::addColumn<QString>("angle1");
    QTest::addColumn<QString>("angle2");
    QTest::addColumn<QString>("message");
    QTest::newRow("no brightness") << ""
                                   << "15"
                                   << "30"
                                   << "数値が正しくないようです";
    // A negative number is readable as a number, so its message differs from that for the empty
    // text.
    QTest::newRow("negative brightness") << "-5"
                                         << "15"
                                         << "30"
                                         << "明るさが正しくないようです";
    // The message ends with the refused angle as typed, which shows whether the first or the
    // second one was at fault.
    QTest::newRow("first angle beyond 179") << "1000"
                                            << "179.5"
                                            << "30"
                                            << "1～179の範囲で入力してください\n\n半値角 179.5";
    QTest::newRow("second angle beyond 179") << "1000"
                                             << "15"
                                             << "200"
                                             << "1～179の範囲で入力してください\n\n半値角 200";
  }

  void errorsShowTheirBoxAndKeepTheResult() {
    QFETCH(QString, brightness);
    QFETCH(QString, angle1);
    QFETCH(QString, angle2);
    QFETCH(QString, message);
    // A wider second angle lowers the brightness: 1000 * (tan(7.5°) / tan(15°))² = 241.4, shown as
    // 241. This gives the refusal a result to keep.
    Convert("1000", "15", "30");
    QCOMPARE(Find<QLineEdit>("Edit18")->text(), QStringLiteral("241"));
    Convert(brightness, angle1, angle2);
    // The count covers both conversions, so it also proves that the good one showed no box.
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].caption, std::string("エラー"));
    // The offset is taken relative to the form, so the place of the window on the screen does not
    // matter.
    QCOMPARE(kw::test::BoxOffset(boxes_[0], *form_), QPoint(236, 280));
    QCOMPARE(QString::fromStdString(boxes_[0].message), message);
    QCOMPARE(Find<QLineEdit>("Edit18")->text(), QStringLiteral("241"));
  }
};

// Supplies main for this test program. The class is declared in a .cpp file, so its moc output has
// to be included after it.
QTEST_MAIN(HalfAnglePageTest)
#include "half_angle_page_test.moc"
