#include "colorcode/ui/color_code_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "colorcode/cell_colors.h"
#include "colorcode/decode_bands.h"
#include "colorcode/encode_value.h"
#include "colorcode/ui/resistor_picture.h"
#include "platform/qt/control_color.h"
#include "platform/qt/controls.h"
#include "platform/qt/guard.h"
#include "platform/qt/message_box.h"
#include "platform/qt/picture.h"
#include "platform/qt/string_grid.h"

namespace kw::colorcode {

namespace {

constexpr const char* kFiveBandHint = "５本線用です";
constexpr int kDefaultColWidth = 40;

void SetCaption(QLabel* label, const std::string& text) {
  label->setText(Text(text));
  label->adjustSize();
}

}  // namespace

ColorCodePage::ColorCodePage(QWidget* parent) : Page(parent) {
  BuildChart();
  BuildResultLabels();
  BuildEncoderGroup();
  setTabOrder(StringGrid1, Edit20);
  setTabOrder(Edit20, ComboBox2);
  setTabOrder(ComboBox2, ComboBox3);
  setTabOrder(ComboBox3, Button7);
  setTabOrder(Button7, CheckBox6);
}

void ColorCodePage::BuildChart() {
  // The marker over column 0; the chart, made after it, covers its lower 6 px.
  Shape11 = Place<Picture>(this, "Shape11", 57, 29, 42, 25, 42, 25);
  Shape11->canvas().brush.color = clBtnFace;
  Shape11->canvas().Rectangle(0, 0, 42, 25);
  SetHint(Shape11, kFiveBandHint);
  Label38 = PlaceLabel(this, "Label38", 63, 34, "５本線");
  SetHint(Label38, kFiveBandHint);
  SetFixedTextColor(Label38, clBlack);

  StringGrid1 = Place<StringGrid>(this, "StringGrid1", 56, 48, 254, 307, kChartCols, kChartRows, 0);
  StringGrid1->setFont(DesignFont(kProportionalGothic, 15));
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int col = 0; col < kChartCols; ++col) StringGrid1->SetColWidth(col, kDefaultColWidth);
  StringGrid1->SetDrawCell(
      [this](CellCanvas& canvas, int col, int row, const QRect& rect, const CellState&) {
        RunHandler([&] { StringGrid1DrawCell(canvas, col, row, rect); });
      });
  ConnectHandler(StringGrid1, &StringGrid::clicked, this, &ColorCodePage::StringGrid1Click);
  StringGrid1->setAccessibleName(Text("カラーコード"));

  Label39 = PlaceLabel(this, "Label39", 144, 368, "クリックで選択");
  Image2 = Place<Picture>(this, "Image2", 408, 56, kPictureWidth, kPictureHeight, kPictureWidth,
                          kPictureHeight);
}

void ColorCodePage::BuildResultLabels() {
  const QFont large = DesignFont(kProportionalGothic, 15);
  Label36 = PlaceLabel(this, "Label36", 424, 144, "抵抗値：");
  Label40 = PlaceLabel(this, "Label40", 480, 160, "抵抗値範囲");
  Label37 = PlaceLabel(this, "Label37", 424, 184, "許容差：");
  for (QLabel* label : {Label36, Label40, Label37}) {
    label->setFont(large);
    label->adjustSize();
  }
}

void ColorCodePage::BuildEncoderGroup() {
  GroupBox3 = Place<QGroupBox>(this, "GroupBox3", 368, 256, 241, 113, Text("カラーコード生成"));

  Edit20 = Place<QLineEdit>(GroupBox3, "Edit20", 16, 29, 73, 21);
  Edit20->setFont(DesignFont(kProportionalGothic, 13));
  SetHint(Edit20, "抵抗値");
  Edit20->setAccessibleName(Text("抵抗値"));

  ComboBox2 = Place<QComboBox>(GroupBox3, "ComboBox2", 88, 29, 49, 20);
  for (std::string_view unit : kUnitItems) ComboBox2->addItem(Text(unit));
  ComboBox2->setCurrentIndex(kStartUnit);
  ComboBox2->setAccessibleName(Text("単位"));

  Label41 = PlaceLabel(GroupBox3, "Label41", 33, 57, "許容差[%]");

  ComboBox3 = Place<QComboBox>(GroupBox3, "ComboBox3", 88, 53, 49, 20);
  for (std::string_view tolerance : kToleranceItems) ComboBox3->addItem(Text(tolerance));
  ComboBox3->setMaxVisibleItems(static_cast<int>(kToleranceItems.size()));
  ComboBox3->setCurrentIndex(kStartTolerance);
  Label41->setBuddy(ComboBox3);

  Button7 = Place<QPushButton>(GroupBox3, "Button7", 150, 40, 75, 25, Text("エンコード"));
  ConnectHandler(Button7, &QPushButton::clicked, this, &ColorCodePage::Button7Click);

  CheckBox6 = Place<QCheckBox>(GroupBox3, "CheckBox6", 24, 84, 97, 17, Text("５本表示にする"));
}

void ColorCodePage::OnFormCreate() {
  BuildCodeTable();
  FillBandChart();
  DrawResistorBody();
  EmptyLabel40();
}

void ColorCodePage::OnFormDestroy() {
  codeTable_ = CodeTable({});
}

void ColorCodePage::BuildCodeTable() {
  codeTable_ = colorcode::BuildCodeTable();
}

void ColorCodePage::FillBandChart() {
  for (int row = kArrowRow; row < kChartRows; ++row) {
    for (int col = 0; col < kChartCols; ++col)
      StringGrid1->SetCell(col, row, PaletteCell(col, row));
  }
  StringGrid1->SetColWidth(kMultiplierCol, 60);
  StringGrid1->SetColWidth(kToleranceCol, 66);
}

void ColorCodePage::DrawResistorBody() {
  colorcode::DrawResistorBody(Image2->canvas());
  Image2->Changed();
}

void ColorCodePage::EmptyLabel40() {
  SetCaption(Label40, "");
}

// Colour names in their own colours, everything else black on white; painting row 0 also
// paints that column's band on the picture, so the picture follows every change of the code.
void ColorCodePage::StringGrid1DrawCell(CellCanvas& canvas, int col, int row, const QRect& rect) {
  const std::string text = StringGrid1->Cell(col, row);
  const CellColors colors = ChartCellColors(codeTable_, text);
  canvas.brushColor = colors.background;
  canvas.fontColor = colors.text;
  canvas.FillRect(rect);
  canvas.DrawText(text, rect.adjusted(2, 0, 0, 0), CellAlign::Center);
  if (row == 0) {
    DrawBand(Image2->canvas(), col, colors.background, text);
    Image2->Changed();
  }
}

void ColorCodePage::StringGrid1Click() {
  const int col = StringGrid1->Col();
  const auto next = SelectBand(codeTable_, CurrentCode(), col, StringGrid1->Row());
  if (!next) return;
  WriteColumn(col, (*next)[static_cast<std::size_t>(col)]);
  ShowDecodedBands();
  Edit20->clear();
}

void ColorCodePage::Button7Click() {
  const EncodeResult result =
      EncodeValue(codeTable_, Edit20->text().toStdString(), ComboBox2->currentIndex(),
                  ComboBox3->currentText().toStdString(), CheckBox6->isChecked());
  if (const auto* error = std::get_if<EncodeError>(&result)) {
    ShowErrorBoxAt(this, error->box);
    return;
  }
  const BandCode& code = std::get<BandCode>(result);
  // The multiplier first, then the digits from the left, then the tolerance.
  for (int col : {kMultiplierCol, 0, 1, 2, kToleranceCol}) {
    WriteColumn(col, code[static_cast<std::size_t>(col)]);
  }
  ShowDecodedBands();
}

BandCode ColorCodePage::CurrentCode() const {
  BandCode code;
  for (int col = 0; col < kChartCols; ++col) {
    code[static_cast<std::size_t>(col)] = {StringGrid1->Cell(col, 0), StringGrid1->Cell(col, 1)};
  }
  return code;
}

void ColorCodePage::WriteColumn(int col, const ChartColumn& column) {
  StringGrid1->SetCell(col, 0, column.name);
  StringGrid1->SetCell(col, 1, column.meaning);
}

void ColorCodePage::ShowDecodedBands() {
  const DecodedLabels labels = DecodeBands(codeTable_, CurrentCode());
  SetCaption(Label36, labels.value);
  SetCaption(Label37, labels.tolerance);
  SetCaption(Label40, labels.range);
}

}  // namespace kw::colorcode
