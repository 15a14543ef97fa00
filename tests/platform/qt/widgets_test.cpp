// The spin edit's Value rules and the memo's line rules.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include "platform/qt/memo_lines.h"
#include "platform/qt/spin_edit.h"

class WidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  // The constructor takes minimum, maximum and starting value. Text set on the inner line edit
  // bypasses SetValue, which is how 250 gets past the maximum of 100.
  void spinEditReadsItsTextWithoutClampingAndClampsWhatIsWritten() {
    kw::SpinEdit spin(1, 100, 5);
    QSignalSpy changed(&spin, &kw::SpinEdit::changed);
    auto* edit = spin.findChild<QLineEdit*>();
    QCOMPARE(spin.Value(), 5);
    edit->setText("250");
    QCOMPARE(spin.Value(), 250);  // reading does not clamp
    edit->setText("1.5");
    QCOMPARE(spin.Value(), 1);  // not an integer: MinValue
    edit->setText("$10");
    QCOMPARE(spin.Value(), 16);
    spin.SetValue(0);
    QCOMPARE(spin.text(), QStringLiteral("1"));
    spin.SetValue(1000);
    QCOMPARE(spin.text(), QStringLiteral("100"));
    spin.stepBy(1);
    QCOMPARE(spin.Value(), 100);
    spin.stepBy(-3);
    QCOMPARE(spin.Value(), 97);
    // Six steps alter the text: three setText calls, two SetValue calls and stepBy(-3). stepBy(1)
    // at the maximum changes nothing.
    QVERIFY(changed.count() >= 6);
  }

  // Only the empty line after the final break is dropped; the one between "10k" and "22k" stays,
  // so line positions are kept. An entry holding "\r\n" becomes two lines when written.
  void memoLinesLeaveOutAnEmptyLastLine() {
    QPlainTextEdit memo;
    QCOMPARE(kw::MemoLines(&memo).size(), std::size_t{0});
    memo.setPlainText("10k\n\n22k\n");
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    QCOMPARE(kw::MemoLines(&memo), (std::vector<std::string>{"10k", "", "22k"}));
    kw::SetMemoLines(&memo, {"1k", "2k\r\n3k"});
    QCOMPARE(memo.toPlainText(), QStringLiteral("1k\n2k\n3k"));
    memo.setPlainText(QString(5000, QLatin1Char('9')) + "\n1k");
    QCOMPARE(kw::MemoLines(&memo).front().size(), std::size_t{5000});  // never cut
  }
};

QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
