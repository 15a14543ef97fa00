#include "halfangle/ui/half_angle_page.h"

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
  edit->setFont(DesignFont(kMonospacedGothic, kFontHeight));
  return edit;
}

// A result box: read-only, face-coloured, skipped by the tab key.
void MakeResult(QLineEdit* edit) {
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::ClickFocus);
  SetColor(edit, clBtnFace);
}

}  // namespace

HalfAnglePage::HalfAnglePage(QWidget* parent) : Page(parent) {
  BuildControls();
  ConnectHandlers();
}

void HalfAnglePage::BuildControls() {
  Image1 = Place<Picture>(this, "Image1", 56, 48, kDiagramWidth, kDiagramHeight, kDiagramWidth,
                          kDiagramHeight);

  Label25 = PlaceLabel(this, "Label25", 16, 16,
                       "半値角で囲まれた円の直径 b を距離 a から求めます。", kFontHeight);
  Label26 = PlaceLabel(this, "Label26", 448, 60, "半値角[度]", kFontHeight);
  SpinEdit2 = Place<SpinEdit>(this, "SpinEdit2", 456, 80, 105, 24, 1, 179, 15);
  SetHint(SpinEdit2, "1～179");
  Label27 = PlaceLabel(this, "Label27", 448, 124, "距離 a", kFontHeight);
  SpinEdit3 = Place<SpinEdit>(this, "SpinEdit3", 456, 144, 105, 24, 1, 1000, 20);
  SetHint(SpinEdit3, "任意の単位。cm や m など");
  for (SpinEdit* spin : {SpinEdit2, SpinEdit3}) {
    spin->setFont(DesignFont(kProportionalGothic, kFontHeight));
  }
  Label28 = PlaceLabel(this, "Label28", 448, 188, "直径 b", kFontHeight);
  // The designed text is SpotDiameter's for the start values; nothing is computed at start.
  // Read-only before its text arrives, so that a screen reader sees it as read-only text.
  Edit15 = PlaceEdit(this, "Edit15", 456, 208);
  MakeResult(Edit15);
  Edit15->setText(QStringLiteral("      5.27"));
  SetHint(Edit15, "距離 a と同じ単位");

  Bevel2 = Place<BottomLineBevel>(this, "Bevel2", 8, 272, 649, 9);

  Label34 = PlaceLabel(this, "Label34", 16, 304, "半値角による明るさの変化", kFontHeight);
  Label30 = PlaceLabel(this, "Label30", 56, 340, "明るさ[mcd]", kFontHeight);
  Edit16 = PlaceEdit(this, "Edit16", 136, 336);
  Label31 = PlaceLabel(this, "Label31", 62, 372, "半値角[度]", kFontHeight);
  Edit17 = PlaceEdit(this, "Edit17", 136, 368);
  SetHint(Edit17, "1～179");
  Button6 = Place<QPushButton>(this, "Button6", 280, 352, 75, 25, Text("換算 >>"));
  Button6->setFont(DesignFont(kProportionalGothic, kFontHeight));
  Label32 = PlaceLabel(this, "Label32", 392, 340, "明るさ[mcd]", kFontHeight);
  Edit18 = PlaceEdit(this, "Edit18", 472, 336);
  MakeResult(Edit18);
  Label33 = PlaceLabel(this, "Label33", 398, 372, "半値角[度]", kFontHeight);
  Edit19 = PlaceEdit(this, "Edit19", 472, 368);
  SetHint(Edit19, "1～179");

  // Screen readers name each box after its label; the conversion's boxes, whose labels
  // repeat those of the other side and of the angle above, after their side.
  Label26->setBuddy(SpinEdit2);
  Label27->setBuddy(SpinEdit3);
  Label28->setBuddy(Edit15);
  const std::pair<QLineEdit*, const char*> sides[] = {{Edit16, "換算元の明るさ [mcd]"},
                                                      {Edit17, "換算元の半値角 [度]"},
                                                      {Edit18, "換算後の明るさ [mcd]"},
                                                      {Edit19, "換算後の半値角 [度]"}};
  for (const auto& [edit, name] : sides) edit->setAccessibleName(Text(name));

  setTabOrder(SpinEdit2, SpinEdit3);
  setTabOrder(SpinEdit3, Edit16);
  setTabOrder(Edit16, Edit17);
  setTabOrder(Edit17, Button6);
  setTabOrder(Button6, Edit19);
}

void HalfAnglePage::ConnectHandlers() {
  connect(SpinEdit2, &SpinEdit::changed, this, &HalfAnglePage::PowerAngle);
  connect(SpinEdit3, &SpinEdit::changed, this, &HalfAnglePage::PowerAngle);
  ConnectHandler(Button6, &QPushButton::clicked, this, &HalfAnglePage::Button6Click);
  ConnectHandler(Image1, &Picture::clicked, this, &HalfAnglePage::Image1Click);
}

void HalfAnglePage::OnFormCreate() {
  halfangle::DrawBeamDiagram(Image1->canvas(), image1Tag_, window()->frameGeometry().size());
  Image1->Changed();
}

// Runs on every text change of either spin edit; a failure leaves Edit15 as it is.
void HalfAnglePage::PowerAngle() {
  try {
    Edit15->setText(Text(SpotDiameter(SpinEdit2->Value(), SpinEdit3->Value())));
    AnnounceValue(this, Edit15);
  } catch (const std::exception&) {
    // Typing passes through texts that cannot be computed; the last diameter stays.
  }
}

void HalfAnglePage::Button6Click() {
  const auto outcome = ConvertBrightness(
      {Edit16->text().toStdString(), Edit17->text().toStdString(), Edit19->text().toStdString()});
  if (const auto* error = std::get_if<BrightnessError>(&outcome)) {
    ShowErrorBoxAt(this, error->box);
    return;
  }
  Edit18->setText(Text(std::get<std::string>(outcome)));
  AnnounceValue(this, Edit18);
}

void HalfAnglePage::Image1Click() {
  ColourBeam(Image1->canvas(), image1Tag_);
  Image1->Changed();
}

}  // namespace kw::halfangle
