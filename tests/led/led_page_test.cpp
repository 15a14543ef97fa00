// The page "LED抵抗" driven as a user drives it: typing, clicking, reading the controls and
// the boxes that would have been shown.
#include <QTest>
#include <vector>

#include "app/form1.h"
#include "platform/qt/control_color.h"
#include "platform/qt/memo_lines.h"
#include "platform/qt/message_box.h"
#include "tests/support/page_test_support.h"

namespace {

using Lines = std::vector<std::string>;
using kw::test::Type;

}  // namespace

class LedPageTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<kw::TForm1> form_;
  kw::led::LedPage* page_ = nullptr;
  std::vector<kw::ShownBox> boxes_;

  void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  QPoint Offset(const kw::ShownBox& box) const { return kw::test::BoxOffset(box, *form_); }

 private slots:
  void init() {
    kw::test::RecordBoxesInto(boxes_);
    form_ = std::make_unique<kw::TForm1>();
    form_->show();
    form_->ShowPage(form_->TabSheet2);
    page_ = form_->TabSheet2;
  }

  void cleanup() {
    form_.reset();
    kw::SetBoxRecorder(nullptr);
  }

  void startsAsDesigned() {
    QCOMPARE(page_->Edit1->geometry(), QRect(144, 24, 49, 21));
    QCOMPARE(page_->Edit12->geometry(), QRect(272, 152, 49, 21));
    QCOMPARE(page_->Memo4->geometry(), QRect(344, 16, 305, 385));
    QCOMPARE(page_->Edit14->geometry(), QRect(160, 32, 49, 21));
    QCOMPARE(page_->Edit14->parentWidget(), page_->GroupBox2);
    QCOMPARE(page_->Edit1->text(), QStringLiteral("12"));
    QCOMPARE(page_->Edit3->text(), QStringLiteral("2.0"));
    QCOMPARE(page_->Edit9->text(), QString());
    QCOMPARE(kw::MemoLines(page_->Memo4), (Lines{"計算結果"}));
    QCOMPARE(page_->SpinEdit1->Value(), 5);
    QVERIFY(page_->RadioButton1->isChecked());
    QVERIFY(page_->Edit6->isReadOnly());
    QCOMPARE(kw::ColorOf(page_->Edit6), kw::clBtnFace);
    for (QLineEdit* edit :
         {page_->Edit7, page_->Edit8, page_->Edit9, page_->Edit10, page_->Edit11, page_->Edit12}) {
      QVERIFY(!edit->isEnabled());
      QCOMPARE(kw::ColorOf(edit), kw::clBtnFace);
    }
    QCOMPARE(page_->Edit9->toolTip(), QStringLiteral("もっとも小さい順電流を基準に計算します"));
    QCOMPARE(page_->Memo4->font().pixelSize(), 16);
    QCOMPARE(page_->Edit11->font().pixelSize(), 12);
    QCOMPARE(page_->Edit1->font().pixelSize(), 13);
    QCOMPARE(page_->Edit6->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(page_->Edit5->nextInFocusChain(), page_->Edit7);
    QCOMPARE(page_->Edit12->nextInFocusChain(), page_->CheckBox5);
  }

  void calculatesTheTableInPerCentAndInMilliampereSteps() {
    Click(page_->Button3);
    QCOMPARE(page_->Edit6->text(), QStringLiteral("10"));
    Lines lines = kw::MemoLines(page_->Memo4);
    QCOMPARE(lines.size(), std::size_t{22});
    QCOMPARE(lines[10], std::string("  55% 11.0mA -   909.1Ω"));
    QCOMPARE(lines[20], std::string(24, '-'));

    Click(page_->RadioButton2);
    QCOMPARE(page_->SpinEdit1->Value(), 1);
    Click(page_->Button3);
    lines = kw::MemoLines(page_->Memo4);
    QCOMPARE(lines.front(), std::string("  1.0mA(  5.0%) - 10000Ω"));
    QCOMPARE(lines.back(), std::string(" 21.0mA(105.0%) -   476.2Ω"));
    QVERIFY(boxes_.empty());
  }

  void stepUnitSetsTheStep() {
    Type(page_->Edit5, "25");
    Click(page_->RadioButton2);
    QCOMPARE(page_->SpinEdit1->Value(), 2);
    Click(page_->RadioButton1);
    QCOMPARE(page_->SpinEdit1->Value(), 5);
    Type(page_->Edit5, "abc");
    Click(page_->RadioButton2);
    QCOMPARE(page_->SpinEdit1->Value(), 5);  // silently unchanged
    Type(page_->Edit5, "2500");
    Click(page_->RadioButton1);
    Click(page_->RadioButton2);
    QCOMPARE(page_->SpinEdit1->Value(), 100);
    QVERIFY(boxes_.empty());
  }

  void errorsShowTheirBoxAndChangeNothing() {
    Click(page_->Button3);
    const Lines before = kw::MemoLines(page_->Memo4);

    Type(page_->Edit1, "");
    Click(page_->Button3);
    Type(page_->Edit1, "3");
    Type(page_->Edit4, "2");
    Click(page_->Button3);
    Type(page_->Edit4, "1");
    Type(page_->Edit1, "12");
    page_->SpinEdit1->SetValue(25);
    Click(page_->RadioButton2);  // sets the step to 1 from 20 mA
    page_->SpinEdit1->SetValue(25);
    Click(page_->Button3);

    QCOMPARE(boxes_.size(), std::size_t{3});
    QCOMPARE(boxes_[0].caption, std::string("エラー"));
    QCOMPARE(boxes_[0].message, std::string("入力値が正しくありません"));
    QCOMPARE(Offset(boxes_[0]), QPoint(120, 168));
    QCOMPARE(boxes_[1].message, std::string("電圧不足です\n\n-1V"));
    QCOMPARE(Offset(boxes_[1]), QPoint(148, 168));
    QCOMPARE(boxes_[2].message, std::string("電流のきざみ幅は標準順電流\nより小さくしてください"));
    QCOMPARE(Offset(boxes_[2]), QPoint(112, 168));
    QCOMPARE(page_->Edit6->text(), QStringLiteral("10"));
    QCOMPARE(kw::MemoLines(page_->Memo4), before);
  }

  void tooManyMilliampereRowsAreRefused() {
    Type(page_->Edit5, "1e6");
    Click(page_->RadioButton2);  // step 100
    page_->SpinEdit1->SetValue(1);
    Click(page_->Button3);
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].message, std::string("電流のきざみ幅が標準順電流\nに対して小さすぎます"));
    QCOMPARE(kw::MemoLines(page_->Memo4), (Lines{"計算結果"}));
    QCOMPARE(page_->Edit6->text(), QString());
  }

  void zeroRatedCurrentShowsTheFaultAfterTheRemainingVoltage() {
    Type(page_->Edit5, "0");
    Click(page_->Button3);
    QCOMPARE(page_->Edit6->text(), QStringLiteral("10"));
    QCOMPARE(kw::MemoLines(page_->Memo4), (Lines{"計算結果"}));
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].caption, std::string("Tobirune"));
    QCOMPARE(boxes_[0].message, std::string("0 による浮動小数点数除算."));
  }

  void checkBoxesSwitchTheirColumns() {
    Click(page_->CheckBox4);
    for (QLineEdit* edit : {page_->Edit7, page_->Edit8, page_->Edit9}) {
      QVERIFY(edit->isEnabled());
      QCOMPARE(kw::ColorOf(edit), kw::clWindow);
    }
    QVERIFY(!page_->Edit10->isEnabled());
    Click(page_->Button3);  // LED 2 checked with Edit9 empty
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].message, std::string("入力値が正しくありません"));

    Type(page_->Edit9, "15");
    Type(page_->Edit1, "14");
    Click(page_->Button3);
    QCOMPARE(kw::MemoLines(page_->Memo4)[19], std::string(" 100% 15.0mA -   666.7Ω"));

    Click(page_->CheckBox4);
    for (QLineEdit* edit : {page_->Edit7, page_->Edit8, page_->Edit9}) {
      QVERIFY(!edit->isEnabled());
      QCOMPARE(kw::ColorOf(edit), kw::clBtnFace);
    }
    QCOMPARE(page_->Edit9->text(), QStringLiteral("15"));
  }

  void clearEmptiesTheInputsOfTheCheckedColumns() {
    Click(page_->Button3);
    Click(page_->CheckBox5);
    Type(page_->Edit13, "470");
    Click(page_->Button4);
    QCOMPARE(page_->Edit1->text(), QString());
    QCOMPARE(page_->Edit2->text(), QStringLiteral("0"));
    QCOMPARE(page_->Edit3->text(), QString());
    QCOMPARE(page_->Edit4->text(), QStringLiteral("1"));
    QCOMPARE(page_->Edit5->text(), QString());
    QCOMPARE(page_->Edit13->text(), QString());
    QCOMPARE(page_->Edit7->text(), QStringLiteral("2.0"));  // LED 2 unchecked: kept
    QCOMPARE(page_->Edit10->text(), QString());
    QCOMPARE(page_->Edit11->text(), QStringLiteral("1"));
    QCOMPARE(page_->Edit12->text(), QString());
    QCOMPARE(page_->Edit6->text(), QStringLiteral("10"));
    QCOMPARE(kw::MemoLines(page_->Memo4), (Lines{"計算結果"}));
    Click(page_->Button3);
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].message, std::string("入力値が正しくありません"));
  }

  void currentFromAResistance() {
    Type(page_->Edit13, "-470");
    Click(page_->Button5);
    QCOMPARE(page_->Edit6->text(), QStringLiteral("10"));
    QCOMPARE(page_->Edit14->text(), QStringLiteral("21.3"));

    Type(page_->Edit13, "");
    Click(page_->Button5);
    Type(page_->Edit13, "470");
    Type(page_->Edit1, "3");
    Type(page_->Edit4, "2");
    Click(page_->Button5);
    QCOMPARE(boxes_.size(), std::size_t{2});
    QCOMPARE(Offset(boxes_[0]), QPoint(80, 280));
    QCOMPARE(boxes_[1].message, std::string("電圧不足です\n\n-1V"));
    QCOMPARE(Offset(boxes_[1]), QPoint(108, 280));

    Type(page_->Edit1, "2");
    Type(page_->Edit4, "1");
    Type(page_->Edit13, "0");
    Click(page_->Button5);
    QCOMPARE(page_->Edit6->text(), QStringLiteral("0"));
    QCOMPARE(page_->Edit14->text(), QStringLiteral("21.3"));
    QCOMPARE(boxes_.back().message, std::string("不正な浮動小数点数演算命令."));
  }
};

QTEST_MAIN(LedPageTest)
#include "led_page_test.moc"
