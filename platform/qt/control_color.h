#pragma once

#include <QWidget>

#include "platform/tcolor.h"

namespace kw {

// The background colour of an edit box (clWindow, clBtnFace), also while it is disabled. A
// system colour follows the desktop's scheme, also when the scheme changes while the window
// is open.
void SetColor(QWidget* control, TColor color);

// The colour last given to SetColor; an edit box starts as clWindow.
TColor ColorOf(const QWidget* control);

// The text colour of a caption that stands on a fixed colour (a picture) instead of the
// window's ground: fixed as well, so that the scheme cannot make it the ground's lightness.
void SetFixedTextColor(QWidget* caption, TColor color);

}  // namespace kw
