#pragma once

#include <QLabel>
#include <QWidget>
#include <string_view>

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

enum Anchor { kAnchorLeft = 1, kAnchorTop = 2, kAnchorRight = 4, kAnchorBottom = 8 };

// Keeps the control's distances to the anchored edges of its parent, as designed at the
// parent's designed size, whenever the parent is resized.
void KeepAnchors(QWidget* control, int anchors, QSize designedParentSize);

}  // namespace kw
