#pragma once

#include "colorcode/band_chart.h"
#include "colorcode/code_table.h"
#include "platform/qt/page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRect;

namespace kw {
class CellCanvas;
class Picture;
class StringGrid;
struct CellState;
}  // namespace kw

namespace kw::colorcode {

// The page "カラーコード": the band chart, whose rows 0 and 1 hold the current code, the
// decoded value, tolerance and range, the resistor picture, and the encoder group.
class ColorCodePage : public Page {
  Q_OBJECT

 public:
  explicit ColorCodePage(QWidget* parent);

  // Window creation: builds the CodeTable, fills the band chart, draws the resistor body and
  // empties Label40, in this order.
  void OnFormCreate() override;
  // Window destruction: frees the CodeTable.
  void OnFormDestroy() override;

 private:
  Picture* Shape11;
  QLabel* Label38;
  StringGrid* StringGrid1;
  QLabel* Label39;
  Picture* Image2;
  QLabel* Label36;
  QLabel* Label40;
  QLabel* Label37;
  QGroupBox* GroupBox3;
  QLineEdit* Edit20;
  QComboBox* ComboBox2;
  QLabel* Label41;
  QComboBox* ComboBox3;
  QPushButton* Button7;
  QCheckBox* CheckBox6;

  void BuildChart();
  void BuildResultLabels();
  void BuildEncoderGroup();

  void BuildCodeTable();
  void FillBandChart();
  void DrawResistorBody();
  void EmptyLabel40();

  void StringGrid1DrawCell(CellCanvas& canvas, int col, int row, const QRect& rect);
  void StringGrid1Click();
  void Button7Click();

  BandCode CurrentCode() const;
  void WriteColumn(int col, const ChartColumn& column);
  void ShowDecodedBands();

  // Empty until window creation builds it and again after destruction frees it: every
  // lookup then gives empty text.
  CodeTable codeTable_{{}};
};

}  // namespace kw::colorcode
