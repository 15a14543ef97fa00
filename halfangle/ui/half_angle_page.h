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
  void OnWindowCreate() override;

  // The diagram's colour counter (the picture's Tag): 1 to 3, or 0 after blue.
  int BeamColour() const { return beamColour_; }

 private:
  QLabel *diameterIntro_, *angleLabel_, *distanceLabel_, *diameterLabel_, *fromBrightnessLabel_,
      *fromAngleLabel_, *toBrightnessLabel_, *toAngleLabel_, *brightnessIntro_;
  SpinEdit *angleEdit_, *distanceEdit_;
  QLineEdit *diameterEdit_, *fromBrightnessEdit_, *fromAngleEdit_, *toBrightnessEdit_,
      *toAngleEdit_;
  QPushButton* convertButton_;
  QWidget* separator_;
  Picture* diagram_;

  void BuildControls();
  void ConnectHandlers();

  void ShowSpotDiameter();
  void OnConvert();
  void OnDiagramClick();

  int beamColour_ = 0;
};

}  // namespace kw::halfangle
