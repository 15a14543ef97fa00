/*
 * Runs the LED page: it places the controls, reads their texts into a CircuitTexts, and shows what
 * the calculations return. The table, the current from a resistance and the resistor chooser take
 * their circuit from GatherCircuit, so they work on the same inputs. Both calculations pass their
 * outcome through ShowOutcome, which updates the remaining voltage before the result is shown and
 * announced. A resistor picked in the chooser comes back through UseResistance and starts the
 * current calculation. LED 2 and LED 3 are handled as LedColumns, a check box with its three
 * edits.
 */
#include "led/ui/led_page.h"

#include <array>
#include <utility>
#include <variant>

#include "led/current_from_resistance.h"
#include "led/led_table.h"
#include "led/step_unit.h"
#include "platform/qt/accessibility_events.h"
#include "platform/qt/context_menu.h"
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
// Shared by the first column of edits and by RowLabel, so labels and boxes move together.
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
  // BuildControls has to run first: the other steps use the pointers it sets, down to AddChooser,
  // which hangs its action on resultBox_ and resistanceEdit_.
  BuildControls();
  SetTabOrder();
  ConnectHandlers();
  AddChooser();
}

void LedPage::ReadListWith(std::function<std::vector<std::string>()> lines) {
  chooser_->ReadListWith(std::move(lines));
}

void LedPage::BuildControls() {
  supplyLabel_ = RowLabel(this, "Label16", 56, 28, "電源の電圧 [V]");
  otherDropLabel_ = RowLabel(this, "Label17", 8, 60, "LED以外の電圧降下 [V]");
  SetHint(otherDropLabel_, "逆電圧防止ダイオードなど");
  forwardVoltageLabel_ = RowLabel(this, "Label18", 46, 92, "LEDの順電圧 [V]");
  SetHint(forwardVoltageLabel_, "VF");
  countLabel_ = RowLabel(this, "Label19", 50, 124, "直列接続数 [個]");
  ratedCurrentLabel_ = RowLabel(this, "Label20", 5, 156, "標準（最大）順電流 [mA]");
  SetHint(ratedCurrentLabel_, "IF");
  remainingLabel_ = RowLabel(this, "Label22", 58, 188, "残りの電圧 [V]");

  supplyEdit_ = PlaceEdit(this, "Edit1", kEditLeft, 24, "12");
  otherDropEdit_ = PlaceEdit(this, "Edit2", kEditLeft, 56, "0");
  SetHint(otherDropEdit_, "逆電圧防止ダイオードなど");
  forwardVoltage1_ = PlaceEdit(this, "Edit3", kEditLeft, 88, "2.0");
  SetHint(forwardVoltage1_, "VF");
  count1_ = PlaceEdit(this, "Edit4", kEditLeft, 120, "1");
  ratedCurrent1_ = PlaceEdit(this, "Edit5", kEditLeft, 152, "20");
  SetHint(ratedCurrent1_, "IF");
  // Read-only, and focused by a click but not by Tab, so its text can still be selected and copied
  // without a stop on the way through the inputs.
  remainingVoltage_ = PlaceEdit(this, "Edit6", kEditLeft, 184, "");
  remainingVoltage_->setReadOnly(true);
  remainingVoltage_->setFocusPolicy(Qt::ClickFocus);
  SetColor(remainingVoltage_, clBtnFace);

  forwardVoltage2_ = PlaceEdit(this, "Edit7", 208, 88, "2.0");
  count2_ = PlaceEdit(this, "Edit8", 208, 120, "1");
  ratedCurrent2_ = PlaceEdit(this, "Edit9", 208, 152, "");
  SetHint(ratedCurrent2_, "もっとも小さい順電流を基準に計算します");
  forwardVoltage3_ = PlaceEdit(this, "Edit10", 272, 88, "2.0");
  count3_ = PlaceEdit(this, "Edit11", 272, 120, "1");
  ratedCurrent3_ = PlaceEdit(this, "Edit12", 272, 152, "");
  SetHint(ratedCurrent3_, "もっとも小さい順電流を基準に計算します");
  // These two keep the window's font.
  count3_->setFont(font());
  ratedCurrent3_->setFont(font());
  // SwitchLed inverts each edit's enabled state instead of setting it, so these must start off to
  // agree with the unchecked LED 2 and LED 3 boxes.
  for (QLineEdit* edit :
       {forwardVoltage2_, count2_, ratedCurrent2_, forwardVoltage3_, count3_, ratedCurrent3_})
    SwitchOff(edit);

  led2Box_ = Place<QCheckBox>(this, "CheckBox4", 208, 184, 57, 17, Text("LED 2"));
  led3Box_ = Place<QCheckBox>(this, "CheckBox5", 272, 184, 57, 17, Text("LED 3"));
  SetHint(led2Box_, "多種類のLEDを直列で使う");
  SetHint(led3Box_, "多種類のLEDを直列で使う");

  stepGroup_ = Place<QGroupBox>(this, "GroupBox1", 16, 224, 129, 73, Text("電流のきざみ幅"));
  stepEdit_ =
      Place<SpinEdit>(stepGroup_, "SpinEdit1", 16, 28, 49, 22, kMinStep, kMaxStep, kPercentStep);
  percentButton_ = Place<QRadioButton>(stepGroup_, "RadioButton1", 80, 24, 41, 17, Text("%"));
  milliampereButton_ = Place<QRadioButton>(stepGroup_, "RadioButton2", 80, 40, 41, 17, Text("mA"));
  // Checked before ConnectHandlers runs, so no handler is called; the step already holds
  // kPercentStep, which matches this unit.
  percentButton_->setChecked(true);

  calculateButton_ = Place<QPushButton>(this, "Button3", 168, 248, 75, 25, Text("計算"));
  clearButton_ = Place<QPushButton>(this, "Button4", 272, 256, 43, 17, Text("クリア"));
  SetHint(clearButton_, "入力値と結果をクリア");

  currentGroup_ =
      Place<QGroupBox>(this, "GroupBox2", 32, 328, 273, 73, Text("電流量計算（条件は上と同じ）"));
  currentGroup_->setFont(DesignFont(kProportionalGothic, kPageFontHeight));
  resistanceEdit_ = PlaceEdit(currentGroup_, "Edit13", 32, 32, "");
  ohmLabel_ = PlaceLabel(currentGroup_, "Label23", 88, 40, "[Ω]", kPageFontHeight);
  currentButton_ = Place<QPushButton>(currentGroup_, "Button5", 120, 32, 25, 21, Text(">>"));
  currentEdit_ = PlaceEdit(currentGroup_, "Edit14", 160, 32, "");
  currentEdit_->setFocusPolicy(Qt::ClickFocus);
  milliampereLabel_ = PlaceLabel(currentGroup_, "Label24", 216, 40, "[mA]", kPageFontHeight);

  resultBox_ = Place<TextBox>(this, "Memo4", 344, 16, 305, 385);
  resultBox_->setFont(DesignFont(kMonospacedGothic, kMemoFontHeight));
  resultBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab leaves the memo for the next control; by default a multi-line text edit keeps the key for
  // itself.
  resultBox_->setTabChangesFocus(true);
  SetMemoLines(resultBox_, {"計算結果"});
  NameInputs();
}

// Screen readers name each box after its label; the boxes of LED 2 and LED 3 after their
// row's label and their column's check box. The current's boxes, whose labels are only units,
// and the step's controls, whose captions are, say what they hold.
void LedPage::NameInputs() {
  const std::pair<QLabel*, QLineEdit*> rows[] = {{supplyLabel_, supplyEdit_},
                                                 {otherDropLabel_, otherDropEdit_},
                                                 {forwardVoltageLabel_, forwardVoltage1_},
                                                 {countLabel_, count1_},
                                                 {ratedCurrentLabel_, ratedCurrent1_},
                                                 {remainingLabel_, remainingVoltage_}};
  // A label has one buddy, so only the first column's boxes can be named this way; the other two
  // columns get explicit names below.
  for (const auto& [label, edit] : rows) label->setBuddy(edit);
  const std::pair<QWidget*, const char*> named[] = {{resistanceEdit_, "抵抗値 [Ω]"},
                                                    {currentButton_, "電流を計算"},
                                                    {currentEdit_, "電流 [mA]"},
                                                    {stepEdit_, "電流のきざみ幅"},
                                                    {percentButton_, "きざみ幅の単位 [%]"},
                                                    {milliampereButton_, "きざみ幅の単位 [mA]"}};
  for (const auto& [control, name] : named) control->setAccessibleName(Text(name));
  const std::pair<QLabel*, std::array<QLineEdit*, 2>> columns[] = {
      {forwardVoltageLabel_, {forwardVoltage2_, forwardVoltage3_}},
      {countLabel_, {count2_, count3_}},
      {ratedCurrentLabel_, {ratedCurrent2_, ratedCurrent3_}}};
  for (const auto& [label, edits] : columns) {
    // Joined from the texts on the page, as in "LEDの順電圧 [V] LED 2", so a caption edited in
    // BuildControls carries over into the name.
    edits[0]->setAccessibleName(label->text() + QLatin1Char(' ') + led2Box_->text());
    edits[1]->setAccessibleName(label->text() + QLatin1Char(' ') + led3Box_->text());
  }
  resultBox_->setAccessibleName(Text("計算結果"));
}

void LedPage::SetTabOrder() {
  // Follows the columns downwards, each LED's check box after its three edits. remainingVoltage_
  // and currentEdit_ are left out, as they take focus by click only.
  QWidget* const order[] = {
      supplyEdit_,      otherDropEdit_,   forwardVoltage1_, count1_,
      ratedCurrent1_,   forwardVoltage2_, count2_,          ratedCurrent2_,
      led2Box_,         forwardVoltage3_, count3_,          ratedCurrent3_,
      led3Box_,         stepEdit_,        percentButton_,   milliampereButton_,
      calculateButton_, clearButton_,     resistanceEdit_,  currentButton_,
      resultBox_};
  // Each call places one control after another, so the pairs must be linked from front to back for
  // the chain to hold.
  for (std::size_t i = 1; i < std::size(order); ++i) {
    setTabOrder(order[i - 1], order[i]);
  }
}

void LedPage::ConnectHandlers() {
  ConnectHandler(calculateButton_, &QPushButton::clicked, this, &LedPage::OnCalculate);
  ConnectHandler(clearButton_, &QPushButton::clicked, this, &LedPage::OnClear);
  ConnectHandler(currentButton_, &QPushButton::clicked, this, &LedPage::OnCurrent);
  for (const LedColumn& column : LedColumns()) {
    // The column is captured by value: LedColumns() returns a temporary that is gone after the
    // loop, while the widgets its pointers name live on with the page. The clicked signal comes
    // from a click, not from setChecked, so a change made in code would not switch the edits.
    connect(column.box, &QCheckBox::clicked, this,
            [this, column] { RunHandler([&] { SwitchLed(column); }); });
  }
  ConnectCheckedHandler(percentButton_, this, &LedPage::OnPercentSteps);
  ConnectCheckedHandler(milliampereButton_, this, &LedPage::OnMilliampereSteps);
}

// "使う抵抗を選ぶ...": Ctrl+R anywhere on the page, and an item of the context menus of the
// table and of the resistance box.
void LedPage::AddChooser() {
  // The chooser gets functions, not values, so the circuit can be read from the edits as they
  // stand when it asks.
  chooser_ = new ResistorChooser(
      this, [this] { return GatherCircuit(); },
      [this](const std::string& resistance) { UseResistance(resistance); });
  QAction* action = AddPageAction(this, "使う抵抗を選ぶ...", "ChooseResistorAction",
                                  QKeySequence(Qt::CTRL | Qt::Key_R));
  connect(action, &QAction::triggered, this,
          [this] { RunHandler([this] { chooser_->Choose(); }); });
  AddToContextMenu(resultBox_, action);
  AddToContextMenu(resistanceEdit_, action);
}

// The texts go out unconverted, and those of LED 2 and LED 3 even when they are switched off; led2
// and led3 carry whether the boxes are checked.
CircuitTexts LedPage::GatherCircuit() const {
  CircuitTexts texts;
  texts.supply = TextOf(supplyEdit_);
  texts.otherDrop = TextOf(otherDropEdit_);
  texts.leds[0] = {TextOf(forwardVoltage1_), TextOf(count1_), TextOf(ratedCurrent1_)};
  texts.leds[1] = {TextOf(forwardVoltage2_), TextOf(count2_), TextOf(ratedCurrent2_)};
  texts.leds[2] = {TextOf(forwardVoltage3_), TextOf(count3_), TextOf(ratedCurrent3_)};
  texts.led2 = led2Box_->isChecked();
  texts.led3 = led3Box_->isChecked();
  return texts;
}

// An error shows its box and changes nothing; otherwise remainingVoltage_ shows the remaining
// voltage, then the result is shown or the fault goes to the generic error box.
template <typename Result, typename ShowResult>
void LedPage::ShowOutcome(LedCalculation calculation, const LedOutcome<Result>& outcome,
                          ShowResult showResult) {
  if (const auto* error = std::get_if<LedError>(&outcome)) {
    ShowErrorBoxAt(this, LedErrorBox(calculation, *error));
  } else if (const auto* fault = std::get_if<LedFault>(&outcome)) {
    // The fault carries the remaining voltage, which was found before the work failed, so it is
    // shown all the same.
    remainingVoltage_->setText(Text(fault->remainingVoltage));
    ShowGenericErrorBox(fault->message);
  } else {
    const Result& result = std::get<Result>(outcome);
    remainingVoltage_->setText(Text(result.remainingVoltage));
    // Called after remainingVoltage_ is set, because both callers' functions announce that box's
    // text along with the result.
    showResult(result);
  }
}

void LedPage::OnCalculate() {
  const StepMode mode =
      milliampereButton_->isChecked() ? StepMode::smMilliampere : StepMode::smPercent;
  ShowOutcome(LedCalculation::Table, BuildLedTable({GatherCircuit(), mode, stepEdit_->Value()}),
              [this](const LedTable& table) {
                SetMemoLines(resultBox_, table.lines);
                // Only the reference row is spoken, after the memo's accessible name; trimmed()
                // drops the spaces at either end.
                AnnounceWithRemainingVoltage(resultBox_->accessibleName() + QLatin1Char(' ') +
                                             Text(ReferenceRowLine(table)).trimmed());
              });
}

void LedPage::OnCurrent() {
  ShowOutcome(LedCalculation::Current,
              CurrentFromResistance({GatherCircuit(), TextOf(resistanceEdit_)}),
              [this](const CurrentResult& result) {
                currentEdit_->setText(Text(result.current));
                AnnounceWithRemainingVoltage(SpokenValue(currentEdit_));
              });
}

// The remaining voltage comes first: both calculations show it.
void LedPage::AnnounceWithRemainingVoltage(const QString& result) {
  // Reads the voltage back from its box, so the box must already hold the new value; ShowOutcome
  // sees to that.
  Announce(this, SpokenValue(remainingVoltage_) + QStringLiteral("、") + result);
}

// The box's earlier text stays one undo away.
void LedPage::UseResistance(const std::string& resistance) {
  // The box has to be filled first, since OnCurrent reads the resistance from it.
  ReplaceUndoably(resistanceEdit_, Text(resistance));
  OnCurrent();
}

// Each box's clearing is one step of its undo (clear() keeps the undo, setText would not).
void LedPage::OnClear() {
  supplyEdit_->clear();
  // The other drop and the counts go back to their starting 0 and 1, while voltages, currents and
  // the resistance become empty.
  ReplaceUndoably(otherDropEdit_, QStringLiteral("0"));
  forwardVoltage1_->clear();
  ReplaceUndoably(count1_, QStringLiteral("1"));
  ratedCurrent1_->clear();
  resistanceEdit_->clear();
  currentEdit_->clear();
  for (const LedColumn& column : LedColumns()) {
    // An LED that is switched off keeps its texts, so they are there again when its box is
    // checked.
    if (!column.box->isChecked()) continue;
    column.forwardVoltage->clear();
    ReplaceUndoably(column.count, QStringLiteral("1"));
    column.ratedCurrent->clear();
  }
  SetMemoLines(resultBox_, {"計算結果"});
}

// Groups each LED's controls so that connecting, clearing and switching can treat both alike;
// usable only once BuildControls has set the pointers.
std::array<LedPage::LedColumn, 2> LedPage::LedColumns() const {
  return {{{led2Box_, forwardVoltage2_, count2_, ratedCurrent2_},
           {led3Box_, forwardVoltage3_, count3_, ratedCurrent3_}}};
}

// A click switches each of the LED's boxes over, whatever it was; the colour follows the check
// box.
void LedPage::SwitchLed(const LedColumn& column) {
  for (QLineEdit* edit : {column.forwardVoltage, column.count, column.ratedCurrent}) {
    edit->setEnabled(!edit->isEnabled());
    // The clicked signal arrives after the check state has changed, so isChecked() is the new
    // state: a box just checked turns its edits to clWindow.
    SetColor(edit, column.box->isChecked() ? clWindow : clBtnFace);
  }
}

void LedPage::OnPercentSteps() {
  stepEdit_->SetValue(kPercentStep);
}

void LedPage::OnMilliampereSteps() {
  // For 30 mA, 5 % is 1.5, so the step becomes 2; a text that does not convert leaves the step as
  // it was.
  if (const auto step = StepFromRatedCurrent(TextOf(ratedCurrent1_))) stepEdit_->SetValue(*step);
}

}  // namespace kw::led
