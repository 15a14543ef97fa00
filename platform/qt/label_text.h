#pragma once

#include <QLineEdit>
#include <string>
#include <string_view>

namespace kw {

// A result that looks exactly as a label at the same corner looks (no frame, no background,
// the text where the label draws it, as wide as its text) and that the keyboard reaches by
// Tab as read-only text, to read and select.
class LabelText : public QLineEdit {
 public:
  // `fontPixels` 0 keeps the parent's font.
  LabelText(QWidget* parent, const char* name, int left, int top, std::string_view text,
            int fontPixels);

  // Shows the text and fits the control to it, as a label fits itself.
  void SetText(std::string_view text);
};

}  // namespace kw
