// The list filled from an E series on the combined-resistance page, driven as a user would:
// the menu item, the series and the range chosen, the list read and calculated.
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "tests/support/form_test.h"
#include "tests/support/page_test_support.h"

class SeriesPageTest : public kw::test::FormTest {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(OpenForm());
    QVERIFY(ActivateForm());
  }

  void cleanup() {
    CloseForm();
    DeleteClosed();
  }

  // The list is filled (replaced, then appended to) and calculated; the dialog warns of a
  // list too long for the four-resistor table before anything is written.
  void theListIsFilledFromASeriesAndCalculated() {
    auto* memo = Control<QPlainTextEdit>("Memo1");
    memo->setPlainText(QStringLiteral("5"));
    Control<QAction>("FillSeriesAction")->trigger();
    Control<QComboBox>("SeriesList")->setCurrentText(QStringLiteral("E192"));
    kw::test::Type(Control<QLineEdit>("SeriesFrom"), QStringLiteral("0.001"));
    kw::test::Type(Control<QLineEdit>("SeriesTo"), QStringLiteral("999999999M"));
    QVERIFY(Control<QLabel>("SeriesInfo")->text().contains(QStringLiteral("注意")));
    QCOMPARE(memo->toPlainText(), QStringLiteral("5"));

    Control<QComboBox>("SeriesList")->setCurrentText(QStringLiteral("E12"));
    kw::test::Type(Control<QLineEdit>("SeriesFrom"), QStringLiteral("1k"));
    Enter(Control<QLineEdit>("SeriesTo"), QStringLiteral("１０ｋ"));
    QCOMPARE(Control<QLabel>("SeriesInfo")->text(),
             QStringLiteral("13個の値を入力します（リストは最大13個）。"));
    PressOk("SeriesDialog");
    QCOMPARE(memo->toPlainText(),
             QStringLiteral(
                 "1k\n1.2k\n1.5k\n1.8k\n2.2k\n2.7k\n3.3k\n3.9k\n4.7k\n5.6k\n6.8k\n8.2k\n10k"));

    Control<QAction>("FillSeriesAction")->trigger();
    Control<QComboBox>("SeriesList")->setCurrentText(QStringLiteral("E3"));
    kw::test::Type(Control<QLineEdit>("SeriesFrom"), QStringLiteral("100"));
    kw::test::Type(Control<QLineEdit>("SeriesTo"), QStringLiteral("470"));
    Control<QRadioButton>("SeriesAppend")->setChecked(true);
    PressOk("SeriesDialog");
    QVERIFY(memo->toPlainText().endsWith(QStringLiteral("8.2k\n10k\n100\n220\n470")));

    QVERIFY(kw::test::Calculate(*form_));
    QVERIFY(boxes_.empty());
    QVERIFY(memo->toPlainText().startsWith(QStringLiteral("100\n220\n470\n1k\n")));
    QCOMPARE(Control<QLabel>("Label21")->text(),
             QStringLiteral("272"));  // 16 × 17 / 2 pairs, 2 rows each
  }

  void aBadRangeShowsItsBoxAndLeavesTheList() {
    auto* memo = Control<QPlainTextEdit>("Memo1");
    memo->setPlainText(QStringLiteral("5"));
    Control<QAction>("FillSeriesAction")->trigger();
    kw::test::Type(Control<QLineEdit>("SeriesFrom"), QStringLiteral("10k"));
    kw::test::Type(Control<QLineEdit>("SeriesTo"), QStringLiteral("1k"));
    PressOk("SeriesDialog");
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].message, std::string("終了値は開始値以上にしてください"));
    QVERIFY(Control<QDialog>("SeriesDialog")->isVisible());
    QCOMPARE(memo->toPlainText(), QStringLiteral("5"));
  }
};

QTEST_MAIN(SeriesPageTest)
#include "series_page_test.moc"
