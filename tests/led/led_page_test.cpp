// The page "LED抵抗" driven as a user drives it: typing, clicking, reading the controls and
// the boxes that would have been shown.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <vector>

#include "app/main_window.h"
#include "platform/qt/control_color.h"
#include "platform/qt/memo_lines.h"
#include "platform/qt/message_box.h"
#include "platform/qt/spin_edit.h"
#include "tests/support/form_test.h"
#include "tests/support/page_test_support.h"

namespace {

using Lines = std::vector<std::string>;
using kw::test::Type;

}  // namespace

// Each private slot is a test on its own newly opened form, so the start values (12 V supply, one
// LED of 2.0 V and 20 mA, steps of 5 %) hold at the beginning of each. "Button3" fills "Memo4" and
// "Edit6", "Button4" clears, and "Button5" turns the resistance in "Edit13" into a current in
// "Edit14". The boxes pile up in boxes_ over a whole test, so the expected counts include earlier
// steps.
class LedPageTest : public kw::test::FormTest {
  Q_OBJECT

 private:
  // Takes the common base class, so push buttons, radio buttons and check boxes all go through a
  // real mouse click with its signals.
  void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  QPoint Offset(const kw::ShownBox& box) const { return kw::test::BoxOffset(box, *form_); }

 private slots:
  void init() {
    QVERIFY(OpenForm());
    ShowPage("TabSheet2");
  }

  void cleanup() { CloseForm(); }

  void startsAsDesigned() {
    QCOMPARE(Find<QLineEdit>("Edit1")->geometry(), QRect(144, 24, 49, 21));
    QCOMPARE(Find<QLineEdit>("Edit12")->geometry(), QRect(272, 152, 49, 21));
    QCOMPARE(Find<QPlainTextEdit>("Memo4")->geometry(), QRect(344, 16, 305, 385));
    QCOMPARE(Find<QLineEdit>("Edit14")->geometry(), QRect(160, 32, 49, 21));
    // The geometry above is relative to this group box, not to the page; under another parent the
    // same numbers would mean another place.
    QCOMPARE(Find<QLineEdit>("Edit14")->parentWidget(), Find<QGroupBox>("GroupBox2"));
    QCOMPARE(Find<QLineEdit>("Edit1")->text(), QStringLiteral("12"));
    QCOMPARE(Find<QLineEdit>("Edit3")->text(), QStringLiteral("2.0"));
    QCOMPARE(Find<QLineEdit>("Edit9")->text(), QString());
    // The heading stands alone until a table is built, and clearing returns the memo to this one
    // line.
    QCOMPARE(kw::MemoLines(Find<QPlainTextEdit>("Memo4")), (Lines{"計算結果"}));
    QCOMPARE(Find<kw::SpinEdit>("SpinEdit1")->Value(), 5);
    QVERIFY(Find<QRadioButton>("RadioButton1")->isChecked());
    QVERIFY(Find<QLineEdit>("Edit6")->isReadOnly());
    QCOMPARE(kw::ColorOf(Find<QLineEdit>("Edit6")), kw::clBtnFace);
    // The columns of the second and third LED start switched off, in the grey of the read-only
    // result.
    for (QLineEdit* edit :
         {Find<QLineEdit>("Edit7"), Find<QLineEdit>("Edit8"), Find<QLineEdit>("Edit9"),
          Find<QLineEdit>("Edit10"), Find<QLineEdit>("Edit11"), Find<QLineEdit>("Edit12")}) {
      QVERIFY(!edit->isEnabled());
      QCOMPARE(kw::ColorOf(edit), kw::clBtnFace);
    }
    QCOMPARE(Find<QLineEdit>("Edit9")->toolTip(),
             QStringLiteral("もっとも小さい順電流を基準に計算します"));
    QCOMPARE(Find<QPlainTextEdit>("Memo4")->font().pixelSize(), 16);
    QCOMPARE(Find<QLineEdit>("Edit11")->font().pixelSize(), 12);
    QCOMPARE(Find<QLineEdit>("Edit1")->font().pixelSize(), 13);
    QCOMPARE(Find<QLineEdit>("Edit6")->focusPolicy(), Qt::ClickFocus);
    // The chain runs down one column before the next, and the check boxes follow after the last
    // column.
    QCOMPARE(Find<QLineEdit>("Edit5")->nextInFocusChain(), Find<QLineEdit>("Edit7"));
    QCOMPARE(Find<QLineEdit>("Edit12")->nextInFocusChain(), Find<QCheckBox>("CheckBox5"));
  }

  void calculatesTheTableInPerCentAndInMilliampereSteps() {
    Click(Find<QPushButton>("Button3"));
    // The voltage left for the resistor: 12 - 0 - 1 * 2.0 = 10.
    QCOMPARE(Find<QLineEdit>("Edit6")->text(), QStringLiteral("10"));
    Lines lines = kw::MemoLines(Find<QPlainTextEdit>("Memo4"));
    // Twenty rows from 5 % to 100 %, the dashed line, and one more row at 105 %.
    QCOMPARE(lines.size(), std::size_t{22});
    // Index 10 is the eleventh row: 11 * 5 % = 55 % of 20 mA is 11 mA, and 10 V / 11 mA = 909.1 Ω.
    QCOMPARE(lines[10], std::string("  55% 11.0mA -   909.1Ω"));
    QCOMPARE(lines[20], std::string(24, '-'));

    Click(Find<QRadioButton>("RadioButton2"));
    // Changing the unit replaces the step, here 5 % by 1 mA, before anything is calculated.
    QCOMPARE(Find<kw::SpinEdit>("SpinEdit1")->Value(), 1);
    Click(Find<QPushButton>("Button3"));
    lines = kw::MemoLines(Find<QPlainTextEdit>("Memo4"));
    // Now the current leads and the percentage follows: 1 mA is 5 % of 20 mA and needs 10 V / 1 mA
    // = 10000 Ω. The last row is again one step beyond the rated current, 21 mA or 105 %.
    QCOMPARE(lines.front(), std::string("  1.0mA(  5.0%) - 10000Ω"));
    QCOMPARE(lines.back(), std::string(" 21.0mA(105.0%) -   476.2Ω"));
    QVERIFY(boxes_.empty());
  }

  // Choosing milliampere derives the step from the rated current in "Edit5"; choosing per cent
  // sets it to 5 whatever the current is.
  void stepUnitSetsTheStep() {
    Type(Find<QLineEdit>("Edit5"), "25");
    Click(Find<QRadioButton>("RadioButton2"));
    QCOMPARE(Find<kw::SpinEdit>("SpinEdit1")->Value(), 2);
    Click(Find<QRadioButton>("RadioButton1"));
    QCOMPARE(Find<kw::SpinEdit>("SpinEdit1")->Value(), 5);
    // The step is 5 from the per-cent choice just before, so 5 after the next click means that the
    // unreadable current left it alone.
    Type(Find<QLineEdit>("Edit5"), "abc");
    Click(Find<QRadioButton>("RadioButton2"));
    QCOMPARE(Find<kw::SpinEdit>("SpinEdit1")->Value(), 5);  // silently unchanged
    Type(Find<QLineEdit>("Edit5"), "2500");
    // "RadioButton2" is still checked from the step before, so the test goes through the other
    // button to choose it anew.
    Click(Find<QRadioButton>("RadioButton1"));
    Click(Find<QRadioButton>("RadioButton2"));
    QCOMPARE(Find<kw::SpinEdit>("SpinEdit1")->Value(), 100);
    QVERIFY(boxes_.empty());
  }

  // Each refusal after a good table: its box at its place, "Edit6" and the table kept.
  void errorsShowTheirBoxAndChangeNothing_data() {
    QTest::addColumn<QString>("supply");
    QTest::addColumn<QString>("count");
    // Zero stands for "leave the unit alone", which works because a real step is at least 1.
    QTest::addColumn<int>("milliampereStep");  // 0: per-cent steps as at start
    QTest::addColumn<QString>("message");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("no supply") << ""
                               << "1" << 0 << "入力値が正しくありません" << QPoint(120, 168);
    // Two LEDs of 2.0 V on 3 V leave 3 - 2 * 2.0 = -1 V, the figure quoted in the message.
    QTest::newRow("too little voltage") << "3"
                                        << "2" << 0 << "電圧不足です\n\n-1V" << QPoint(148, 168);
    // 25 mA is more than the 20 mA of the start values; the voltages are fine, so the step alone
    // causes the refusal.
    QTest::newRow("step beyond the rated current")
        << "12"
        << "1" << 25 << "電流のきざみ幅は標準順電流\nより小さくしてください" << QPoint(112, 168);
  }

  void errorsShowTheirBoxAndChangeNothing() {
    QFETCH(QString, supply);
    QFETCH(QString, count);
    QFETCH(int, milliampereStep);
    QFETCH(QString, message);
    QFETCH(QPoint, offset);
    // Builds a good table first, so that the end of the test can tell "kept" from "never filled".
    Click(Find<QPushButton>("Button3"));
    const Lines before = kw::MemoLines(Find<QPlainTextEdit>("Memo4"));

    Type(Find<QLineEdit>("Edit1"), supply);
    Type(Find<QLineEdit>("Edit4"), count);
    if (milliampereStep > 0) {
      Click(Find<QRadioButton>("RadioButton2"));  // sets the step to 1 from 20 mA
      // Must come after the click on the radio button, which would overwrite the step.
      Find<kw::SpinEdit>("SpinEdit1")->SetValue(milliampereStep);
    }
    Click(Find<QPushButton>("Button3"));

    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].caption, std::string("エラー"));
    QCOMPARE(QString::fromStdString(boxes_[0].message), message);
    QCOMPARE(Offset(boxes_[0]), offset);
    // 10 is the voltage of the good calculation. In the row with too little voltage, -1 appears in
    // the box but does not reach "Edit6".
    QCOMPARE(Find<QLineEdit>("Edit6")->text(), QStringLiteral("10"));
    QCOMPARE(kw::MemoLines(Find<QPlainTextEdit>("Memo4")), before);
  }

  void tooManyMilliampereRowsAreRefused() {
    // At 1e6 mA a step of 1 would need a million rows. The unit's own choice of 100 has to be
    // overridden, or the table would be a hundred times shorter.
    Type(Find<QLineEdit>("Edit5"), "1e6");
    Click(Find<QRadioButton>("RadioButton2"));  // step 100
    Find<kw::SpinEdit>("SpinEdit1")->SetValue(1);
    Click(Find<QPushButton>("Button3"));
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].message, std::string("電流のきざみ幅が標準順電流\nに対して小さすぎます"));
    QCOMPARE(kw::MemoLines(Find<QPlainTextEdit>("Memo4")), (Lines{"計算結果"}));
    // No table was built before, so the empty text shows that the refusal comes before the
    // remaining voltage is written.
    QCOMPARE(Find<QLineEdit>("Edit6")->text(), QString());
  }

  // Unlike the refusals, this failure strikes midway: the voltage 12 - 2.0 = 10 is already in
  // "Edit6" when the division by the current fails, while the memo still holds its heading. The
  // box has its own caption, not the one of the input errors.
  void zeroRatedCurrentShowsTheFaultAfterTheRemainingVoltage() {
    Type(Find<QLineEdit>("Edit5"), "0");
    Click(Find<QPushButton>("Button3"));
    QCOMPARE(Find<QLineEdit>("Edit6")->text(), QStringLiteral("10"));
    QCOMPARE(kw::MemoLines(Find<QPlainTextEdit>("Memo4")), (Lines{"計算結果"}));
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].caption, std::string("Tobirune"));
    QCOMPARE(boxes_[0].message, std::string("0 による浮動小数点数除算."));
  }

  void checkBoxesSwitchTheirColumns() {
    Click(Find<QCheckBox>("CheckBox4"));
    for (QLineEdit* edit :
         {Find<QLineEdit>("Edit7"), Find<QLineEdit>("Edit8"), Find<QLineEdit>("Edit9")}) {
      QVERIFY(edit->isEnabled());
      QCOMPARE(kw::ColorOf(edit), kw::clWindow);
    }
    // Each check box switches its own column; the third LED's stays off.
    QVERIFY(!Find<QLineEdit>("Edit10")->isEnabled());
    Click(Find<QPushButton>("Button3"));  // LED 2 checked with "Edit9" empty
    // A checked column takes part in the calculation, so its empty current is refused like one in
    // the first column.
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].message, std::string("入力値が正しくありません"));

    // The smaller rated current, 15 mA against 20 mA, becomes the 100 % of the table. The supply
    // rises to 14 V to make up for the second LED's 2.0 V: 14 - 2.0 - 2.0 = 10 V, and 10 V / 15 mA
    // = 666.7 Ω.
    Type(Find<QLineEdit>("Edit9"), "15");
    Type(Find<QLineEdit>("Edit1"), "14");
    Click(Find<QPushButton>("Button3"));
    // Index 19 is the twentieth row of 5 %, so 100 %.
    QCOMPARE(kw::MemoLines(Find<QPlainTextEdit>("Memo4"))[19],
             std::string(" 100% 15.0mA -   666.7Ω"));

    Click(Find<QCheckBox>("CheckBox4"));
    for (QLineEdit* edit :
         {Find<QLineEdit>("Edit7"), Find<QLineEdit>("Edit8"), Find<QLineEdit>("Edit9")}) {
      QVERIFY(!edit->isEnabled());
      QCOMPARE(kw::ColorOf(edit), kw::clBtnFace);
    }
    // Switching a column off disables and greys it but keeps what was typed, ready for the next
    // time it is checked.
    QCOMPARE(Find<QLineEdit>("Edit9")->text(), QStringLiteral("15"));
  }

  // Clearing does not empty every box: the other voltage drop goes back to "0" and the LED counts
  // to "1", the rest to nothing. The first column is cleared as well as the checked third one; the
  // unchecked second one is left as it was.
  void clearEmptiesTheInputsOfTheCheckedColumns() {
    Click(Find<QPushButton>("Button3"));
    Click(Find<QCheckBox>("CheckBox5"));
    // The box needs some text first, or finding it empty afterwards would prove nothing.
    Type(Find<QLineEdit>("Edit13"), "470");
    Click(Find<QPushButton>("Button4"));
    QCOMPARE(Find<QLineEdit>("Edit1")->text(), QString());
    QCOMPARE(Find<QLineEdit>("Edit2")->text(), QStringLiteral("0"));
    QCOMPARE(Find<QLineEdit>("Edit3")->text(), QString());
    QCOMPARE(Find<QLineEdit>("Edit4")->text(), QStringLiteral("1"));
    QCOMPARE(Find<QLineEdit>("Edit5")->text(), QString());
    QCOMPARE(Find<QLineEdit>("Edit13")->text(), QString());
    QCOMPARE(Find<QLineEdit>("Edit7")->text(), QStringLiteral("2.0"));  // LED 2 unchecked: kept
    QCOMPARE(Find<QLineEdit>("Edit10")->text(), QString());
    QCOMPARE(Find<QLineEdit>("Edit11")->text(), QStringLiteral("1"));
    QCOMPARE(Find<QLineEdit>("Edit12")->text(), QString());
    // The remaining voltage is a result, not an input, and outlives the clearing, whereas the
    // table goes back to its heading.
    QCOMPARE(Find<QLineEdit>("Edit6")->text(), QStringLiteral("10"));
    QCOMPARE(kw::MemoLines(Find<QPlainTextEdit>("Memo4")), (Lines{"計算結果"}));
    // The cleared supply is now empty text, not an old value, so the calculation is refused.
    Click(Find<QPushButton>("Button3"));
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].message, std::string("入力値が正しくありません"));
  }

  // Each box's clearing is one step of its own undo: Ctrl+Z brings back exactly what stood
  // there, Ctrl+Y clears it again.
  void clearIsOneUndoStepOfEachBox() {
    Click(Find<QCheckBox>("CheckBox5"));
    // These values differ from what clearing puts in, so each undo has a visible change to bring
    // back.
    Type(Find<QLineEdit>("Edit2"), "0.7");
    Type(Find<QLineEdit>("Edit11"), "3");
    Type(Find<QLineEdit>("Edit12"), "15");
    Type(Find<QLineEdit>("Edit13"), "470");
    Click(Find<QPushButton>("Button3"));
    const Lines table = kw::MemoLines(Find<QPlainTextEdit>("Memo4"));
    QVERIFY(table.size() > 1);
    // One box with its text before and after the clearing. For "Edit4" both are "1": undo and redo
    // must leave the text as it is there.
    struct Box {
      const char* name;
      const char* typed;
      const char* cleared;
    };
    const Box boxes[] = {{"Edit1", "12", ""},  {"Edit2", "0.7", "0"}, {"Edit4", "1", "1"},
                         {"Edit5", "20", ""},  {"Edit13", "470", ""}, {"Edit10", "2.0", ""},
                         {"Edit11", "3", "1"}, {"Edit12", "15", ""}};
    Click(Find<QPushButton>("Button4"));
    for (const Box& box : boxes) {
      auto* edit = Find<QLineEdit>(box.name);
      QCOMPARE(edit->text(), QString::fromUtf8(box.cleared));
      // Gives the box the focus before the keys are sent, since undo belongs to the box being
      // edited.
      edit->setFocus();
      QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
      // A single Ctrl+Z must be enough. Were the clearing recorded as a deletion and an insertion,
      // "Edit2" would show an empty text here instead of "0.7".
      QCOMPARE(edit->text(), QString::fromUtf8(box.typed));
      QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
      QCOMPARE(edit->text(), QString::fromUtf8(box.cleared));
    }
    auto* memo = Find<QPlainTextEdit>("Memo4");
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    // The whole table returns in one step, not line by line.
    QCOMPARE(kw::MemoLines(memo), table);
    QTest::keyClick(memo, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(kw::MemoLines(memo), (Lines{"計算結果"}));
  }

  void currentFromAResistance() {
    // The sign is ignored: 10 V / 470 Ω = 21.3 mA, as for a positive resistance.
    Type(Find<QLineEdit>("Edit13"), "-470");
    Click(Find<QPushButton>("Button5"));
    QCOMPARE(Find<QLineEdit>("Edit6")->text(), QStringLiteral("10"));
    QCOMPARE(Find<QLineEdit>("Edit14")->text(), QStringLiteral("21.3"));

    // The empty resistance gives the first box. The resistance is then put right and the supply
    // made too small, 3 - 2 * 2.0 = -1 V, for the second.
    Type(Find<QLineEdit>("Edit13"), "");
    Click(Find<QPushButton>("Button5"));
    Type(Find<QLineEdit>("Edit13"), "470");
    Type(Find<QLineEdit>("Edit1"), "3");
    Type(Find<QLineEdit>("Edit4"), "2");
    Click(Find<QPushButton>("Button5"));
    QCOMPARE(boxes_.size(), std::size_t{2});
    QCOMPARE(Offset(boxes_[0]), QPoint(80, 280));
    QCOMPARE(boxes_[1].message, std::string("電圧不足です\n\n-1V"));
    // The two messages have different offsets, so each box is placed for itself.
    QCOMPARE(Offset(boxes_[1]), QPoint(108, 280));

    // Leaves 2 - 2.0 = 0 V over 0 Ω. Zero divided by zero is an invalid operation, with a message
    // of its own, and not a division by zero as with a rated current of 0.
    Type(Find<QLineEdit>("Edit1"), "2");
    Type(Find<QLineEdit>("Edit4"), "1");
    Type(Find<QLineEdit>("Edit13"), "0");
    Click(Find<QPushButton>("Button5"));
    QCOMPARE(Find<QLineEdit>("Edit6")->text(), QStringLiteral("0"));
    // The voltage was written before the fault, but the current is still the 21.3 of the first
    // calculation: none of the three failures touched it.
    QCOMPARE(Find<QLineEdit>("Edit14")->text(), QStringLiteral("21.3"));
    QCOMPARE(boxes_.back().message, std::string("不正な浮動小数点数演算命令."));
  }
};

// Supplies main and a QApplication for the widgets; the moc output below is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(LedPageTest)
#include "led_page_test.moc"
