/*
 * Lays out the half-value-angle page and connects its three parts, which work apart from each
 * other. A change in either spin edit recomputes the spot diameter at once; the brightness
 * conversion waits for its button and ends in a new result or an error box; a click on the diagram
 * repaints it in the next colour. The constructor builds the controls and then connects them,
 * while the diagram is first drawn in OnWindowCreate. The state kept beside the controls is
 * beamColour_, the counter shared by that first drawing and the clicks.
 */
#include "halfangle/ui/half_angle_page.h"
#include "halfangle/box_places.h"

#include <exception>
#include <variant>

#include "halfangle/brightness.h"
#include "halfangle/spot_diameter.h"
#include "halfangle/ui/beam_diagram.h"
#include "halfangle/ui/bottom_line_bevel.h"
#include "platform/qt/accessibility_events.h"
#include "platform/qt/control_color.h"
#include "platform/qt/controls.h"
#include "platform/qt/guard.h"
#include "platform/qt/message_box.h"

namespace kw::halfangle {

namespace {

constexpr int kFontHeight = 15;

QLineEdit* PlaceEdit(QWidget* parent, const char* name, int left, int top) {
  auto* edit = Place<QLineEdit>(parent, name, left, top, 105, 23);
  // SpotDiameter pads its text with spaces on the left, so the digits line up only in a
  // fixed-pitch font.
  edit->setFont(DesignFont(kMonospacedGothic, kFontHeight));
  return edit;
}

// A result box: read-only, face-coloured, skipped by the tab key.
void MakeResult(QLineEdit* edit) {
  edit->setReadOnly(true);
  // A click still gives the box focus, so its text can be selected and copied.
  edit->setFocusPolicy(Qt::ClickFocus);
  SetColor(edit, clBtnFace);
}

}  // namespace

HalfAnglePage::HalfAnglePage(QWidget* parent) : Page(parent) {
  BuildControls();
  ConnectHandlers();
}

void HalfAnglePage::BuildControls() {
  diagram_ = Place<Picture>(this, "Image1", 56, 48, kDiagramWidth, kDiagramHeight, kDiagramWidth,
                            kDiagramHeight);

  diameterIntro_ = PlaceLabel(this, "Label25", 16, 16,
                              "半値角で囲まれた円の直径 b を距離 a から求めます。", kFontHeight);
  angleLabel_ = PlaceLabel(this, "Label26", 448, 60, "半値角[度]", kFontHeight);
  angleEdit_ = Place<SpinEdit>(this, "SpinEdit2", 456, 80, 105, 24, 1, 179, 15);
  SetHint(angleEdit_, "1～179");
  distanceLabel_ = PlaceLabel(this, "Label27", 448, 124, "距離 a", kFontHeight);
  distanceEdit_ = Place<SpinEdit>(this, "SpinEdit3", 456, 144, 105, 24, 1, 1000, 20);
  SetHint(distanceEdit_, "任意の単位。cm や m など");
  for (SpinEdit* spin : {angleEdit_, distanceEdit_}) {
    spin->setFont(DesignFont(kProportionalGothic, kFontHeight));
  }
  diameterLabel_ = PlaceLabel(this, "Label28", 448, 188, "直径 b", kFontHeight);
  // The designed text is SpotDiameter's for the start values; nothing is computed at start.
  // Read-only before its text arrives, so that a screen reader sees it as read-only text.
  diameterEdit_ = PlaceEdit(this, "Edit15", 456, 208);
  MakeResult(diameterEdit_);
  // For the start values 15 and 20, 2 × tan(7.5°) × 20 is about 5.27, padded to 10 characters.
  // Changing either start value means changing this text too.
  diameterEdit_->setText(QStringLiteral("      5.27"));
  SetHint(diameterEdit_, "距離 a と同じ単位");

  separator_ = Place<BottomLineBevel>(this, "Bevel2", 8, 272, 649, 9);

  brightnessIntro_ = PlaceLabel(this, "Label34", 16, 304, "半値角による明るさの変化", kFontHeight);
  fromBrightnessLabel_ = PlaceLabel(this, "Label30", 56, 340, "明るさ[mcd]", kFontHeight);
  fromBrightnessEdit_ = PlaceEdit(this, "Edit16", 136, 336);
  fromAngleLabel_ = PlaceLabel(this, "Label31", 62, 372, "半値角[度]", kFontHeight);
  fromAngleEdit_ = PlaceEdit(this, "Edit17", 136, 368);
  SetHint(fromAngleEdit_, "1～179");
  convertButton_ = Place<QPushButton>(this, "Button6", 280, 352, 75, 25, Text("換算 >>"));
  convertButton_->setFont(DesignFont(kProportionalGothic, kFontHeight));
  toBrightnessLabel_ = PlaceLabel(this, "Label32", 392, 340, "明るさ[mcd]", kFontHeight);
  toBrightnessEdit_ = PlaceEdit(this, "Edit18", 472, 336);
  MakeResult(toBrightnessEdit_);
  toAngleLabel_ = PlaceLabel(this, "Label33", 398, 372, "半値角[度]", kFontHeight);
  toAngleEdit_ = PlaceEdit(this, "Edit19", 472, 368);
  SetHint(toAngleEdit_, "1～179");

  // Screen readers name each box after its label; the conversion's boxes, whose labels
  // repeat those of the other side and of the angle above, after their side.
  angleLabel_->setBuddy(angleEdit_);
  distanceLabel_->setBuddy(distanceEdit_);
  diameterLabel_->setBuddy(diameterEdit_);
  const std::pair<QLineEdit*, const char*> sides[] = {{fromBrightnessEdit_, "換算元の明るさ [mcd]"},
                                                      {fromAngleEdit_, "換算元の半値角 [度]"},
                                                      {toBrightnessEdit_, "換算後の明るさ [mcd]"},
                                                      {toAngleEdit_, "換算後の半値角 [度]"}};
  for (const auto& [edit, name] : sides) edit->setAccessibleName(Text(name));

  // Each call puts its second widget right after its first, so the pairs must stay in chain order.
  // The two result boxes are left out because they take focus by click only.
  setTabOrder(angleEdit_, distanceEdit_);
  setTabOrder(distanceEdit_, fromBrightnessEdit_);
  setTabOrder(fromBrightnessEdit_, fromAngleEdit_);
  setTabOrder(fromAngleEdit_, convertButton_);
  setTabOrder(convertButton_, toAngleEdit_);
}

void HalfAnglePage::ConnectHandlers() {
  // Connected after the start values are in place, so building the page computes nothing. This
  // handler catches std::exception itself.
  connect(angleEdit_, &SpinEdit::changed, this, &HalfAnglePage::ShowSpotDiameter);
  connect(distanceEdit_, &SpinEdit::changed, this, &HalfAnglePage::ShowSpotDiameter);
  ConnectHandler(convertButton_, &QPushButton::clicked, this, &HalfAnglePage::OnConvert);
  ConnectHandler(diagram_, &Picture::clicked, this, &HalfAnglePage::OnDiagramClick);
}

void HalfAnglePage::OnWindowCreate() {
  // The drawing counts as one click: it takes beamColour_ by reference and moves it from 0 to 1.
  halfangle::DrawBeamDiagram(diagram_->canvas(), beamColour_, window()->frameGeometry().size());
  diagram_->Changed();
}

// Runs on every text change of either spin edit; a failure leaves diameterEdit_ as it is.
void HalfAnglePage::ShowSpotDiameter() {
  try {
    diameterEdit_->setText(Text(SpotDiameter(angleEdit_->Value(), distanceEdit_->Value())));
    AnnounceValue(this, diameterEdit_);
  } catch (const std::exception&) {
    // Typing passes through texts that cannot be computed; the last diameter stays.
  }
}

void HalfAnglePage::OnConvert() {
  // The second angle is an input although it stands on the result side; only the brightness there
  // is written.
  const auto outcome =
      ConvertBrightness({fromBrightnessEdit_->text().toStdString(),
                         fromAngleEdit_->text().toStdString(), toAngleEdit_->text().toStdString()});
  // Returning here leaves the previous converted brightness in its box.
  if (const auto* error = std::get_if<BrightnessError>(&outcome)) {
    ShowErrorBoxAt(this, BrightnessErrorBox(*error));
    return;
  }
  toBrightnessEdit_->setText(Text(std::get<std::string>(outcome)));
  AnnounceValue(this, toBrightnessEdit_);
}

void HalfAnglePage::OnDiagramClick() {
  // Repaints just the coloured parts over the pixels of the previous colour, so it relies on
  // OnWindowCreate having drawn the whole diagram.
  ColourBeam(diagram_->canvas(), beamColour_);
  diagram_->Changed();
}

}  // namespace kw::halfangle
