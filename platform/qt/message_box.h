#pragma once

#include <QPoint>
#include <functional>
#include <string>

#include "platform/box_error.h"

class QWidget;

namespace kw {

// What a box would show; tests record these instead of blocking on a modal box.
struct ShownBox {
  std::string caption;
  std::string message;
  QPoint position;  // screen position of the box's top-left corner (positioned boxes)
  bool positioned = false;
};

using BoxRecorder = std::function<void(const ShownBox&)>;
// Replaces every box by the recorder; an empty recorder restores the real boxes.
void SetBoxRecorder(BoxRecorder recorder);

// The error box at the main window's top-left corner plus the error's offset: caption
// "エラー", error icon, one "OK" button, line breaks kept.
void ShowErrorBoxAt(const QWidget* anyWidgetOfWindow, const BoxError& error);

// The box of an error that no handler caught: caption the application's title, error icon,
// one OK button; a "." is appended unless the message already ends in one (or a lower code).
void ShowGenericErrorBox(const std::string& message);

// The message as the generic box shows it.
std::string GenericBoxText(const std::string& message);

inline constexpr const char* kApplicationTitle = "Tobirune";

}  // namespace kw
