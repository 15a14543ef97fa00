// The spin edit's Value rules and the memo's line rules.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include "platform/qt/accessibility_events.h"
#include "platform/qt/design_font.h"
#include "platform/qt/label_text.h"
#include "platform/qt/memo_lines.h"
#include "platform/qt/read_only_text_accessible.h"
#include "platform/qt/spin_edit.h"

class WidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  void spinEditReadsItsTextWithoutClampingAndClampsWhatIsWritten() {
    kw::SpinEdit spin(1, 100, 5);
    QSignalSpy changed(&spin, &kw::SpinEdit::changed);
    auto* edit = spin.findChild<QLineEdit*>();
    QCOMPARE(spin.Value(), 5);
    edit->setText("250");
    QCOMPARE(spin.Value(), 250);  // reading does not clamp
    edit->setText("1.5");
    // Text that is no integer is not rounded or cut: it counts as the minimum, which here happens
    // to equal the integer part of 1.5.
    QCOMPARE(spin.Value(), 1);  // not an integer: MinValue
    edit->setText("$10");
    // A leading $ marks hexadecimal, so $10 is 16.
    QCOMPARE(spin.Value(), 16);
    spin.SetValue(0);
    QCOMPARE(spin.text(), QStringLiteral("1"));
    spin.SetValue(1000);
    QCOMPARE(spin.text(), QStringLiteral("100"));
    spin.stepBy(1);
    // A step past the maximum stays at 100, and the next one counts from there: 100 − 3 = 97.
    QCOMPARE(spin.Value(), 100);
    spin.stepBy(-3);
    QCOMPARE(spin.Value(), 97);
    // The text changes six times: 250, 1.5, $10, 1, 100 and 97. The step held at 100 may or may
    // not signal, hence a lower bound.
    QVERIFY(changed.count() >= 6);
  }

  // A screen reader that reads values, not texts, reads the spin's value and bounds, and hears
  // each change.
  void spinEditReportsItsValueAndBounds() {
    kw::SpinEdit spin(1, 100, 5);
    QAccessibleValueInterface* value =
        QAccessible::queryAccessibleInterface(&spin)->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 5);
    QCOMPARE(value->minimumValue().toInt(), 1);
    QCOMPARE(value->maximumValue().toInt(), 100);
    QCOMPARE(value->minimumStepSize().toInt(), 1);
    std::vector<int> heard;
    kw::SetAccessibilityEventRecorder([&](QAccessibleEvent& event) {
      if (event.type() == QAccessible::ValueChanged) {
        heard.push_back(static_cast<QAccessibleValueChangeEvent&>(event).value().toInt());
      }
    });
    spin.stepBy(2);
    // Writing through the accessible interface clamps as SetValue does, so 250 is heard as 100,
    // after the 5 + 2 = 7 of the step.
    value->setCurrentValue(250);
    // The recorder holds `heard` by reference, so it is removed before the comparisons, where a
    // failure would leave the test early.
    kw::SetAccessibilityEventRecorder(nullptr);
    QCOMPARE(spin.Value(), 100);
    QCOMPARE(heard, (std::vector<int>{7, 100}));
  }

  // A result that the keyboard reaches looks exactly as the label it replaces, whatever its
  // text, and is read-only text to a screen reader.
  void labelTextLooksAsALabel_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("value") << QStringLiteral("抵抗値：4.7[kΩ]");
    QTest::newRow("range") << QStringLiteral("（4.465～4.935）");
    QTest::newRow("empty") << QString();
  }

  void labelTextLooksAsALabel() {
    QFETCH(QString, text);
    // Installed before the interface of `result` is first asked for, since Qt caches the interface
    // it makes for an object.
    kw::InstallReadOnlyTextAccessible();
    QWidget page;
    page.resize(300, 60);
    QLabel* label = new QLabel(text, &page);
    label->setFont(kw::DesignFont(kw::kProportionalGothic, 15));
    label->move(10, 5);
    label->adjustSize();
    auto* result = new kw::LabelText(&page, "Result", 10, 30, text.toStdString(), 15);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // With the focus on it, a focus frame or a cursor would show up in the picture compared below.
    result->setFocus();
    // An empty label can shrink to nothing, while the result keeps at least one pixel each way.
    QCOMPARE(result->size(), label->size().expandedTo(QSize(1, 1)));
    const QImage drawn = page.grab().toImage();
    // The area is 4 pixels wider and 2 higher than the label, so that anything drawn just past its
    // edges counts too.
    QCOMPARE(drawn.copy(QRect(result->pos(), label->size() + QSize(4, 2))),
             drawn.copy(QRect(label->pos(), label->size() + QSize(4, 2))));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(result);
    QVERIFY(accessible->state().readOnly);
    QVERIFY(accessible->state().focusable);
    QCOMPARE(accessible->text(QAccessible::Value), text);
  }

  void memoLinesLeaveOutAnEmptyLastLine() {
    QPlainTextEdit memo;
    // An empty QPlainTextEdit still holds one empty block, which must not count as a line.
    QCOMPARE(kw::MemoLines(&memo).size(), std::size_t{0});
    memo.setPlainText("10k\n\n22k\n");
    // The final newline opens a fourth, empty block that is dropped; the empty line in the middle
    // stays, so later lines keep their positions.
    QCOMPARE(kw::MemoLines(&memo), (std::vector<std::string>{"10k", "", "22k"}));
    kw::SetMemoLines(&memo, {"1k", "2k\r\n3k"});
    // A line break inside an element splits it, and \r\n counts as one break: two elements become
    // three lines.
    QCOMPARE(memo.toPlainText(), QStringLiteral("1k\n2k\n3k"));
    memo.setPlainText(QString(5000, QLatin1Char('9')) + "\n1k");
    QCOMPARE(kw::MemoLines(&memo).front().size(), std::size_t{5000});  // never cut
  }
};

QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
