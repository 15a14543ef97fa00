#include "led/ui/led_page.h"

#include <array>
#include <utility>
#include <variant>

#include "led/current_from_resistance.h"
#include "led/led_table.h"
#include "led/step_unit.h"
#include "platform/qt/accessibility_events.h"
#include "platform/qt/control_color.h"
#include "platform/qt/controls.h"
#include "platform/qt/guard.h"
#include "platform/qt/memo_lines.h"
#include "platform/qt/message_box.h"
#include "platform/qt/text_box.h"
#include "platform/qt/undoable_edit.h"

namespace kw::led {

namespace {

constexpr int kPageFontHeight = 13;
constexpr int kMemoFontHeight = 16;
constexpr int kEditLeft = 144;

QLineEdit* PlaceEdit(QWidget* parent, const char* name, int left, int top, const char* text) {
  auto* edit = Place<QLineEdit>(parent, name, left, top, 49, 21, Text(text));
  edit->setFont(DesignFont(kProportionalGothic, kPageFontHeight));
  return edit;
}

// The LED 2 and LED 3 boxes start switched off.
void SwitchOff(QLineEdit* edit) {
  edit->setEnabled(false);
  SetColor(edit, clBtnFace);
}

// A label of the left column, before the boxes at kEditLeft.
QLabel* RowLabel(QWidget* parent, const char* name, int left, int top, std::string_view caption) {
  return PlaceLabelBefore(parent, name, left, top, caption, kPageFontHeight, kEditLeft);
}

std::string TextOf(const QLineEdit* edit) {
  return edit->text().toStdString();
}

}  // namespace

LedPage::LedPage(QWidget* parent) : Page(parent) {
  BuildControls();
  SetTabOrder();
  ConnectHandlers();
}

void LedPage::BuildControls() {
  Label16 = RowLabel(this, "Label16", 56, 28, "電源の電圧 [V]");
  Label17 = RowLabel(this, "Label17", 8, 60, "LED以外の電圧降下 [V]");
  SetHint(Label17, "逆電圧防止ダイオードなど");
  Label18 = RowLabel(this, "Label18", 46, 92, "LEDの順電圧 [V]");
  SetHint(Label18, "VF");
  Label19 = RowLabel(this, "Label19", 50, 124, "直列接続数 [個]");
  Label20 = RowLabel(this, "Label20", 5, 156, "標準（最大）順電流 [mA]");
  SetHint(Label20, "IF");
  Label22 = RowLabel(this, "Label22", 58, 188, "残りの電圧 [V]");

  Edit1 = PlaceEdit(this, "Edit1", kEditLeft, 24, "12");
  Edit2 = PlaceEdit(this, "Edit2", kEditLeft, 56, "0");
  SetHint(Edit2, "逆電圧防止ダイオードなど");
  Edit3 = PlaceEdit(this, "Edit3", kEditLeft, 88, "2.0");
  SetHint(Edit3, "VF");
  Edit4 = PlaceEdit(this, "Edit4", kEditLeft, 120, "1");
  Edit5 = PlaceEdit(this, "Edit5", kEditLeft, 152, "20");
  SetHint(Edit5, "IF");
  Edit6 = PlaceEdit(this, "Edit6", kEditLeft, 184, "");
  Edit6->setReadOnly(true);
  Edit6->setFocusPolicy(Qt::ClickFocus);
  SetColor(Edit6, clBtnFace);

  Edit7 = PlaceEdit(this, "Edit7", 208, 88, "2.0");
  Edit8 = PlaceEdit(this, "Edit8", 208, 120, "1");
  Edit9 = PlaceEdit(this, "Edit9", 208, 152, "");
  SetHint(Edit9, "もっとも小さい順電流を基準に計算します");
  Edit10 = PlaceEdit(this, "Edit10", 272, 88, "2.0");
  Edit11 = PlaceEdit(this, "Edit11", 272, 120, "1");
  Edit12 = PlaceEdit(this, "Edit12", 272, 152, "");
  SetHint(Edit12, "もっとも小さい順電流を基準に計算します");
  // These two keep the window's font.
  Edit11->setFont(font());
  Edit12->setFont(font());
  for (QLineEdit* edit : {Edit7, Edit8, Edit9, Edit10, Edit11, Edit12}) SwitchOff(edit);

  CheckBox4 = Place<QCheckBox>(this, "CheckBox4", 208, 184, 57, 17, Text("LED 2"));
  CheckBox5 = Place<QCheckBox>(this, "CheckBox5", 272, 184, 57, 17, Text("LED 3"));
  SetHint(CheckBox4, "多種類のLEDを直列で使う");
  SetHint(CheckBox5, "多種類のLEDを直列で使う");

  GroupBox1 = Place<QGroupBox>(this, "GroupBox1", 16, 224, 129, 73, Text("電流のきざみ幅"));
  SpinEdit1 =
      Place<SpinEdit>(GroupBox1, "SpinEdit1", 16, 28, 49, 22, kMinStep, kMaxStep, kPercentStep);
  RadioButton1 = Place<QRadioButton>(GroupBox1, "RadioButton1", 80, 24, 41, 17, Text("%"));
  RadioButton2 = Place<QRadioButton>(GroupBox1, "RadioButton2", 80, 40, 41, 17, Text("mA"));
  RadioButton1->setChecked(true);

  Button3 = Place<QPushButton>(this, "Button3", 168, 248, 75, 25, Text("計算"));
  Button4 = Place<QPushButton>(this, "Button4", 272, 256, 43, 17, Text("クリア"));
  SetHint(Button4, "入力値と結果をクリア");

  GroupBox2 =
      Place<QGroupBox>(this, "GroupBox2", 32, 328, 273, 73, Text("電流量計算（条件は上と同じ）"));
  GroupBox2->setFont(DesignFont(kProportionalGothic, kPageFontHeight));
  Edit13 = PlaceEdit(GroupBox2, "Edit13", 32, 32, "");
  Label23 = PlaceLabel(GroupBox2, "Label23", 88, 40, "[Ω]", kPageFontHeight);
  Button5 = Place<QPushButton>(GroupBox2, "Button5", 120, 32, 25, 21, Text(">>"));
  Edit14 = PlaceEdit(GroupBox2, "Edit14", 160, 32, "");
  Edit14->setFocusPolicy(Qt::ClickFocus);
  Label24 = PlaceLabel(GroupBox2, "Label24", 216, 40, "[mA]", kPageFontHeight);

  Memo4 = Place<TextBox>(this, "Memo4", 344, 16, 305, 385);
  Memo4->setFont(DesignFont(kMonospacedGothic, kMemoFontHeight));
  Memo4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo4->setTabChangesFocus(true);
  SetMemoLines(Memo4, {"計算結果"});
  NameInputs();
}

// Screen readers name each box after its label; the boxes of LED 2 and LED 3 after their
// row's label and their column's check box. The current's boxes, whose labels are only units,
// and the step's controls, whose captions are, say what they hold.
void LedPage::NameInputs() {
  const std::pair<QLabel*, QLineEdit*> rows[] = {{Label16, Edit1}, {Label17, Edit2},
                                                 {Label18, Edit3}, {Label19, Edit4},
                                                 {Label20, Edit5}, {Label22, Edit6}};
  for (const auto& [label, edit] : rows) label->setBuddy(edit);
  const std::pair<QWidget*, const char*> named[] = {{Edit13, "抵抗値 [Ω]"},
                                                    {Button5, "電流を計算"},
                                                    {Edit14, "電流 [mA]"},
                                                    {SpinEdit1, "電流のきざみ幅"},
                                                    {RadioButton1, "きざみ幅の単位 [%]"},
                                                    {RadioButton2, "きざみ幅の単位 [mA]"}};
  for (const auto& [control, name] : named) control->setAccessibleName(Text(name));
  const std::pair<QLabel*, std::array<QLineEdit*, 2>> columns[] = {
      {Label18, {Edit7, Edit10}}, {Label19, {Edit8, Edit11}}, {Label20, {Edit9, Edit12}}};
  for (const auto& [label, edits] : columns) {
    edits[0]->setAccessibleName(label->text() + QLatin1Char(' ') + CheckBox4->text());
    edits[1]->setAccessibleName(label->text() + QLatin1Char(' ') + CheckBox5->text());
  }
  Memo4->setAccessibleName(Text("計算結果"));
}

void LedPage::SetTabOrder() {
  QWidget* const order[] = {Edit1,     Edit2,     Edit3,        Edit4,        Edit5,   Edit7,
                            Edit8,     Edit9,     CheckBox4,    Edit10,       Edit11,  Edit12,
                            CheckBox5, SpinEdit1, RadioButton1, RadioButton2, Button3, Button4,
                            Edit13,    Button5,   Memo4};
  for (std::size_t i = 1; i < std::size(order); ++i) {
    setTabOrder(order[i - 1], order[i]);
  }
}

void LedPage::ConnectHandlers() {
  ConnectHandler(Button3, &QPushButton::clicked, this, &LedPage::Button3Click);
  ConnectHandler(Button4, &QPushButton::clicked, this, &LedPage::Button4Click);
  ConnectHandler(Button5, &QPushButton::clicked, this, &LedPage::Button5Click);
  ConnectHandler(CheckBox4, &QCheckBox::clicked, this, &LedPage::CheckBox4Click);
  ConnectHandler(CheckBox5, &QCheckBox::clicked, this, &LedPage::CheckBox5Click);
  ConnectCheckedHandler(RadioButton1, this, &LedPage::RadioButton1Click);
  ConnectCheckedHandler(RadioButton2, this, &LedPage::RadioButton2Click);
}

CircuitTexts LedPage::GatherCircuit() const {
  CircuitTexts texts;
  texts.supply = TextOf(Edit1);
  texts.otherDrop = TextOf(Edit2);
  texts.leds[0] = {TextOf(Edit3), TextOf(Edit4), TextOf(Edit5)};
  texts.leds[1] = {TextOf(Edit7), TextOf(Edit8), TextOf(Edit9)};
  texts.leds[2] = {TextOf(Edit10), TextOf(Edit11), TextOf(Edit12)};
  texts.led2 = CheckBox4->isChecked();
  texts.led3 = CheckBox5->isChecked();
  return texts;
}

// An error shows its box and changes nothing; otherwise Edit6 shows the remaining voltage,
// then the result is shown or the fault goes to the generic error box.
template <typename Result, typename ShowResult>
void LedPage::ShowOutcome(const LedOutcome<Result>& outcome, ShowResult showResult) {
  if (const auto* error = std::get_if<LedError>(&outcome)) {
    ShowErrorBoxAt(this, error->box);
  } else if (const auto* fault = std::get_if<LedFault>(&outcome)) {
    Edit6->setText(Text(fault->remainingVoltage));
    ShowGenericErrorBox(fault->message);
  } else {
    const Result& result = std::get<Result>(outcome);
    Edit6->setText(Text(result.remainingVoltage));
    showResult(result);
  }
}

void LedPage::Button3Click() {
  const StepMode mode = RadioButton2->isChecked() ? StepMode::smMilliampere : StepMode::smPercent;
  ShowOutcome(BuildLedTable({GatherCircuit(), mode, SpinEdit1->Value()}),
              [this](const LedTable& table) {
                SetMemoLines(Memo4, table.lines);
                if (!table.lines.empty()) {
                  Announce(this, Memo4->accessibleName() + QLatin1Char(' ') +
                                     Text(table.lines.front()).trimmed());
                }
              });
}

void LedPage::Button5Click() {
  ShowOutcome(CurrentFromResistance({GatherCircuit(), TextOf(Edit13)}),
              [this](const CurrentResult& result) {
                Edit14->setText(Text(result.current));
                AnnounceValue(this, Edit14);
              });
}

// Each box's clearing is one step of its undo (clear() keeps the undo, setText would not).
void LedPage::Button4Click() {
  Edit1->clear();
  ReplaceUndoably(Edit2, QStringLiteral("0"));
  Edit3->clear();
  ReplaceUndoably(Edit4, QStringLiteral("1"));
  Edit5->clear();
  Edit13->clear();
  Edit14->clear();
  if (CheckBox4->isChecked()) {
    Edit7->clear();
    ReplaceUndoably(Edit8, QStringLiteral("1"));
    Edit9->clear();
  }
  if (CheckBox5->isChecked()) {
    Edit10->clear();
    ReplaceUndoably(Edit11, QStringLiteral("1"));
    Edit12->clear();
  }
  SetMemoLines(Memo4, {"計算結果"});
}

void LedPage::CheckBox4Click() {
  for (QLineEdit* edit : {Edit7, Edit8, Edit9}) {
    edit->setEnabled(!edit->isEnabled());
    SetColor(edit, CheckBox4->isChecked() ? clWindow : clBtnFace);
  }
}

void LedPage::CheckBox5Click() {
  for (QLineEdit* edit : {Edit10, Edit11, Edit12}) {
    edit->setEnabled(!edit->isEnabled());
    SetColor(edit, CheckBox5->isChecked() ? clWindow : clBtnFace);
  }
}

void LedPage::RadioButton1Click() {
  SpinEdit1->SetValue(kPercentStep);
}

void LedPage::RadioButton2Click() {
  if (const auto step = StepFromRatedCurrent(TextOf(Edit5))) SpinEdit1->SetValue(*step);
}

}  // namespace kw::led
