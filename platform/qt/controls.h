#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <string_view>
#include <type_traits>

#include "platform/qt/design_font.h"
#include "platform/qt/qt_conversions.h"

namespace kw {

// A control at its designed place, found by its designed name.
template <typename Control, typename... Args>
Control* Place(QWidget* parent, const char* name, int left, int top, int width, int height,
               Args&&... args) {
  auto* control = new Control(std::forward<Args>(args)..., parent);
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(left, top, width, height);
  // Return and Enter press a focused button, as Space does.
  if constexpr (std::is_base_of_v<QPushButton, Control>) control->setAutoDefault(true);
  return control;
}

// A hint is shown as a tooltip exactly when a control has one.
inline void SetHint(QWidget* control, std::string_view hint) {
  control->setToolTip(Text(hint));
}

// A label at its designed top-left corner that sizes itself to its caption, as the designed
// labels do (their fonts here are a little wider than the designed ones). A font height of
// 0 keeps the parent's font.
QLabel* PlaceLabel(QWidget* parent, const char* name, int left, int top, std::string_view caption,
                   int fontPixels = 0);

// A label in its designed box whose caption, where the font here is wider than the designed
// one, has its letters set closer so that it ends inside the box instead of touching the
// control beside it.
QLabel* PlaceFittedLabel(QWidget* parent, const char* name, QRect box, std::string_view caption,
                         int fontPixels);

// The room the designed window leaves between a label and the box it stands before.
inline constexpr int kLabelGap = 4;

// A label as PlaceLabel places it, in the same row before a control at `controlLeft`: where
// the font here is wider than the designed one, its letters are set closer so that it keeps
// kLabelGap before the control.
QLabel* PlaceLabelBefore(QWidget* parent, const char* name, int left, int top,
                         std::string_view caption, int fontPixels, int controlLeft);

enum Anchor { kAnchorLeft = 1, kAnchorTop = 2, kAnchorRight = 4, kAnchorBottom = 8 };

// Keeps the control's distances to the anchored edges of its parent, as designed at the
// parent's designed size, whenever the parent is resized.
void KeepAnchors(QWidget* control, int anchors, QSize designedParentSize);

}  // namespace kw
