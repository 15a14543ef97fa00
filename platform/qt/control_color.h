#pragma once

#include <QPalette>
#include <QWidget>

#include "platform/qt/qt_conversions.h"
#include "platform/tcolor.h"

namespace kw {

inline constexpr char kColorProperty[] = "kwColor";

// The background colour of an edit box (clWindow, clBtnFace), also while it is disabled.
inline void SetColor(QWidget* control, TColor color) {
  control->setProperty(kColorProperty, static_cast<uint>(color));
  QPalette palette = control->palette();
  const QColor background = ToQColor(color, palette);
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, background);
  }
  control->setPalette(palette);
}

// The text colour of a caption that stands on a fixed colour (a picture) instead of the
// window's ground: fixed as well, so that the scheme cannot make it the ground's lightness.
inline void SetFixedTextColor(QWidget* caption, TColor color) {
  QPalette palette = caption->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::WindowText, ToQColor(color));
  }
  caption->setPalette(palette);
}

// The colour last given to SetColor; an edit box starts as clWindow.
inline TColor ColorOf(const QWidget* control) {
  const QVariant color = control->property(kColorProperty);
  return color.isValid() ? static_cast<TColor>(color.toUInt()) : clWindow;
}

}  // namespace kw
