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
class LabelText;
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
  // empties rangeLabel_, in this order.
  void OnWindowCreate() override;
  // Window destruction: frees the CodeTable.
  void OnWindowDestroy() override;

 private:
  Picture* fiveBandFrame_;
  QLabel* fiveBandLabel_;
  StringGrid* chart_;
  QLabel* chartHint_;
  Picture* picture_;
  LabelText* valueLabel_;
  LabelText* rangeLabel_;
  LabelText* toleranceCaption_;
  QGroupBox* encoderGroup_;
  QLineEdit* valueEdit_;
  QComboBox* unitList_;
  QLabel* encoderToleranceLabel_;
  QComboBox* toleranceList_;
  QPushButton* encodeButton_;
  QCheckBox* fiveBandBox_;

  void BuildChart();
  void BuildResultLabels();
  void BuildEncoderGroup();

  void BuildCodeTable();
  void FillBandChart();
  void DrawResistorBody();
  void EmptyRange();

  void DrawChartCell(CellCanvas& canvas, int col, int row, const QRect& rect);
  void OnChartClick();
  void OnEncode();

  BandCode CurrentCode() const;
  void WriteColumn(int col, const ChartColumn& column);
  void ShowDecodedBands();

  // Empty until window creation builds it and again after destruction frees it: every
  // lookup then gives empty text.
  CodeTable codeTable_{{}};
};

}  // namespace kw::colorcode
