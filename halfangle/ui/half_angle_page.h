#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/page.h"
#include "platform/qt/picture.h"
#include "platform/qt/spin_edit.h"

namespace kw::halfangle {

// The page "半値角": the spot diameter of a half-value angle at a distance, the brightness
// between two half-value angles, and the beam diagram.
class HalfAnglePage : public Page {
  Q_OBJECT

 public:
  explicit HalfAnglePage(QWidget* parent);

  // Window creation: draws the beam diagram (and colours its LED once).
  void OnFormCreate() override;

  // The diagram's colour counter (the picture's Tag): 1 to 3, or 0 after blue.
  int Image1Tag() const { return image1Tag_; }

 private:
  QLabel *Label25, *Label26, *Label27, *Label28, *Label30, *Label31, *Label32, *Label33, *Label34;
  SpinEdit *SpinEdit2, *SpinEdit3;
  QLineEdit *Edit15, *Edit16, *Edit17, *Edit18, *Edit19;
  QPushButton* Button6;
  QWidget* Bevel2;
  Picture* Image1;

  void BuildControls();
  void ConnectHandlers();

  void PowerAngle();
  void Button6Click();
  void Image1Click();

  int image1Tag_ = 0;
};

}  // namespace kw::halfangle
