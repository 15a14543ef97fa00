/*
 * Runs a page on which a resistor's colour code is either picked band by band in a chart or
 * generated from a typed value. The chart's rows 0 and 1 are the only store of the current code: a
 * pick and the encoder both write there, and decoding reads it back from there for the labels and
 * the spoken announcement. Painting a cell of row 0 also draws its band on the picture, so no
 * handler draws bands itself. The colour table is filled at window creation, not in the
 * constructor, and picking, encoding, decoding and painting all look things up in it.
 */
#include "colorcode/ui/color_code_page.h"
#include "colorcode/box_places.h"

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
#include "colorcode/ui/smd_window.h"
#include "platform/qt/accessibility_events.h"
#include "platform/qt/control_color.h"
#include "platform/qt/controls.h"
#include "platform/qt/guard.h"
#include "platform/qt/label_text.h"
#include "platform/qt/message_box.h"
#include "platform/qt/picture.h"
#include "platform/qt/string_grid.h"

namespace kw::colorcode {

namespace {

constexpr const char* kFiveBandHint = "５本線用です";
constexpr int kDefaultColWidth = 40;

}  // namespace

// The three build steps come first because the tab chain below needs every widget in it to exist.
ColorCodePage::ColorCodePage(QWidget* parent) : Page(parent) {
  BuildChart();
  BuildResultLabels();
  BuildEncoderGroup();
  setTabOrder(chart_, valueLabel_);
  setTabOrder(valueLabel_, rangeLabel_);
  setTabOrder(rangeLabel_, toleranceCaption_);
  setTabOrder(toleranceCaption_, valueEdit_);
  setTabOrder(valueEdit_, unitList_);
  setTabOrder(unitList_, toleranceList_);
  setTabOrder(toleranceList_, encodeButton_);
  setTabOrder(encodeButton_, fiveBandBox_);
  AddSmdWindowAction(this);
}

void ColorCodePage::BuildChart() {
  // The marker over column 0; the chart, made after it, covers its lower 6 px.
  fiveBandFrame_ = Place<Picture>(this, "Shape11", 57, 29, 42, 25, 42, 25);
  fiveBandFrame_->canvas().brush.color = clBtnFace;
  fiveBandFrame_->canvas().Rectangle(0, 0, 42, 25);
  SetHint(fiveBandFrame_, kFiveBandHint);
  fiveBandLabel_ = PlaceLabel(this, "Label38", 63, 34, "５本線");
  // The label lies on top of the frame, so both carry the hint and it shows wherever the pointer
  // rests.
  SetHint(fiveBandLabel_, kFiveBandHint);
  SetFixedTextColor(fiveBandLabel_, clBlack);

  chart_ = Place<StringGrid>(this, "StringGrid1", 56, 48, 254, 307, kChartCols, kChartRows, 0);
  chart_->setFont(DesignFont(kProportionalGothic, 15));
  chart_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  chart_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Columns 0 to 2 keep this width; FillBandChart widens the other two, giving 3 × 40 + 60 + 66 =
  // 246 of the chart's 254 px.
  for (int col = 0; col < kChartCols; ++col) chart_->SetColWidth(col, kDefaultColWidth);
  // The arrows only move the cursor over the palette; Space or Return picks, as a click does.
  chart_->SetPickWithKeys(true);
  chart_->SetColumnHeadings({std::begin(kChartColumnHeadings), std::end(kChartColumnHeadings)});
  chart_->SetDrawCell(
      [this](CellCanvas& canvas, int col, int row, const QRect& rect, const CellState&) {
        RunHandler([&] { DrawChartCell(canvas, col, row, rect); });
      });
  ConnectHandler(chart_, &StringGrid::clicked, this, &ColorCodePage::OnChartClick);
  chart_->setAccessibleName(Text("カラーコード"));

  chartHint_ = PlaceLabel(this, "Label39", 144, 368, "クリックで選択");
  picture_ = Place<Picture>(this, "Image2", 408, 56, kPictureWidth, kPictureHeight, kPictureWidth,
                            kPictureHeight);
}

// The results look as labels and are read-only text that Tab reaches.
void ColorCodePage::BuildResultLabels() {
  valueLabel_ = new LabelText(this, "Label36", 424, 144, "抵抗値：", 15);
  rangeLabel_ = new LabelText(this, "Label40", 480, 160, "抵抗値範囲", 15);
  toleranceCaption_ = new LabelText(this, "Label37", 424, 184, "許容差：", 15);
  // Named apart from the encoder's value and tolerance, which are inputs.
  valueLabel_->setAccessibleName(Text("色帯の抵抗値"));
  rangeLabel_->setAccessibleName(Text("抵抗値範囲"));
  toleranceCaption_->setAccessibleName(Text("色帯の許容差"));
}

void ColorCodePage::BuildEncoderGroup() {
  encoderGroup_ = Place<QGroupBox>(this, "GroupBox3", 368, 256, 241, 113, Text("カラーコード生成"));

  valueEdit_ = Place<QLineEdit>(encoderGroup_, "Edit20", 16, 29, 73, 21);
  valueEdit_->setFont(DesignFont(kProportionalGothic, 13));
  SetHint(valueEdit_, "抵抗値");
  valueEdit_->setAccessibleName(Text("抵抗値"));

  unitList_ = Place<QComboBox>(encoderGroup_, "ComboBox2", 88, 29, 49, 20);
  // The items must stay in the order of kUnitItems, because OnEncode passes the index as the power
  // of 1000: "4.7" at index 2 (kΩ) is 4.7 × 1000^2 = 4,700,000 mΩ.
  for (std::string_view unit : kUnitItems) unitList_->addItem(Text(unit));
  unitList_->setCurrentIndex(kStartUnit);
  unitList_->setAccessibleName(Text("単位"));

  encoderToleranceLabel_ = PlaceLabel(encoderGroup_, "Label41", 33, 57, "許容差[%]");

  toleranceList_ = Place<QComboBox>(encoderGroup_, "ComboBox3", 88, 53, 49, 20);
  // The item's text itself goes to the encoder, which appends "[%]" to look up the colour, so a
  // reworded item would no longer find its band.
  for (std::string_view tolerance : kToleranceItems) toleranceList_->addItem(Text(tolerance));
  toleranceList_->setMaxVisibleItems(static_cast<int>(kToleranceItems.size()));
  toleranceList_->setCurrentIndex(kStartTolerance);
  // The list is given no accessible name of its own; Qt takes it from the label that has it as
  // buddy.
  encoderToleranceLabel_->setBuddy(toleranceList_);

  encodeButton_ = Place<QPushButton>(encoderGroup_, "Button7", 150, 40, 75, 25, Text("エンコード"));
  ConnectHandler(encodeButton_, &QPushButton::clicked, this, &ColorCodePage::OnEncode);

  fiveBandBox_ =
      Place<QCheckBox>(encoderGroup_, "CheckBox6", 24, 84, 97, 17, Text("５本表示にする"));
}

void ColorCodePage::OnWindowCreate() {
  BuildCodeTable();
  FillBandChart();
  DrawResistorBody();
  EmptyRange();
}

void ColorCodePage::OnWindowDestroy() {
  // An empty table takes the old one's place, so a cell painted after this still has a table to
  // look in.
  codeTable_ = CodeTable({});
}

void ColorCodePage::BuildCodeTable() {
  // The qualifier selects the free function; the bare name would find this member instead.
  // DrawResistorBody below needs it for the same reason.
  codeTable_ = colorcode::BuildCodeTable();
}

void ColorCodePage::FillBandChart() {
  // Rows above kArrowRow are left as they are.
  for (int row = kArrowRow; row < kChartRows; ++row) {
    for (int col = 0; col < kChartCols; ++col) chart_->SetCell(col, row, PaletteCell(col, row));
  }
  chart_->SetColWidth(kMultiplierCol, 60);
  chart_->SetColWidth(kToleranceCol, 66);
}

void ColorCodePage::DrawResistorBody() {
  // This clears the whole bitmap, bands included, so it has to run before the bands are painted; a
  // later call would leave the body bare until row 0 is painted again.
  colorcode::DrawResistorBody(picture_->canvas());
  picture_->Changed();
}

void ColorCodePage::EmptyRange() {
  // Removes the caption given at construction, which would otherwise stand there until the first
  // decoding. The accessible name stays.
  rangeLabel_->SetText("");
}

// Colour names in their own colours, everything else black on white; painting row 0 also
// paints that column's band on the picture, so the picture follows every change of the code.
void ColorCodePage::DrawChartCell(CellCanvas& canvas, int col, int row, const QRect& rect) {
  const std::string text = chart_->Cell(col, row);
  const CellColors colors = ChartCellColors(codeTable_, text);
  canvas.brushColor = colors.background;
  canvas.fontColor = colors.text;
  canvas.FillRect(rect);
  canvas.DrawText(text, rect.adjusted(2, 0, 0, 0), CellAlign::Center);
  if (row == 0) {
    // The text goes along because an empty cell and 白 are both white: DrawBand paints the body
    // colour for the first, which erases an earlier band, and a white band for the second.
    DrawBand(picture_->canvas(), col, colors.background, text);
    picture_->Changed();
  }
}

void ColorCodePage::OnChartClick() {
  const int col = chart_->Col();
  const auto next = SelectBand(codeTable_, CurrentCode(), col, chart_->Row());
  // No code comes back when the cell picks nothing, and the chart, labels and typed value then
  // stay as they were.
  if (!next) return;
  // Must precede the decoding, which reads the code from the chart and not from next.
  WriteColumn(col, (*next)[static_cast<std::size_t>(col)]);
  ShowDecodedBands();
  // The typed value no longer describes the bands once one is picked by hand. OnEncode leaves the
  // text in place.
  valueEdit_->clear();
}

void ColorCodePage::OnEncode() {
  const EncodeResult result =
      EncodeValue(codeTable_, valueEdit_->text().toStdString(), unitList_->currentIndex(),
                  toleranceList_->currentText().toStdString(), fiveBandBox_->isChecked());
  // A refusal returns before anything is written, so the previous code and its labels remain.
  if (const auto* error = std::get_if<EncodeError>(&result)) {
    ShowErrorBoxAt(this, EncodeErrorBox(*error));
    return;
  }
  const BandCode& code = std::get<BandCode>(result);
  // The multiplier first, then the digits from the left, then the tolerance.
  for (int col : {kMultiplierCol, 0, 1, 2, kToleranceCol}) {
    // Every column is written, even an empty one: 4.7 kΩ as a two-digit code fills columns 1 and 2
    // and leaves column 0 empty, which removes the first digit of an earlier five-band code.
    WriteColumn(col, code[static_cast<std::size_t>(col)]);
  }
  ShowDecodedBands();
}

BandCode ColorCodePage::CurrentCode() const {
  BandCode code;
  for (int col = 0; col < kChartCols; ++col) {
    code[static_cast<std::size_t>(col)] = {chart_->Cell(col, 0), chart_->Cell(col, 1)};
  }
  return code;
}

void ColorCodePage::WriteColumn(int col, const ChartColumn& column) {
  chart_->SetCell(col, 0, column.name);
  chart_->SetCell(col, 1, column.meaning);
}

void ColorCodePage::ShowDecodedBands() {
  // Decoding finishes before the first label is set, so if it raises the conversion error all
  // three labels keep their earlier captions and nothing is announced.
  const DecodedLabels labels = DecodeBands(codeTable_, CurrentCode());
  valueLabel_->SetText(labels.value);
  toleranceCaption_->SetText(labels.tolerance);
  rangeLabel_->SetText(labels.range);
  // One announcement covers the three labels, so a screen reader hears the result as a single
  // sentence.
  Announce(this, Text(DecodedAnnouncement(labels)));
}

}  // namespace kw::colorcode
