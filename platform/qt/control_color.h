#pragma once

#include <QPalette>
#include <QWidget>

#include "platform/qt/qt_conversions.h"
#include "platform/tcolor.h"

namespace kw {

// The background colour of an edit box (clWindow, clBtnFace), also while it is disabled.
inline void SetColor(QWidget* control, TColor color) {
  QPalette palette = control->palette();
  const QColor background = ToQColor(color);
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, background);
  }
  control->setPalette(palette);
}

inline TColor ColorOf(const QWidget* control) {
  const QColor background = control->palette().color(QPalette::Active, QPalette::Base);
  return RgbColor(background.red(), background.green(), background.blue());
}

}  // namespace kw
