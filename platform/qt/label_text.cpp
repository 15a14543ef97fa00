#include "platform/qt/label_text.h"

#include <QLabel>

#include "platform/qt/design_font.h"
#include "platform/qt/qt_conversions.h"

namespace kw {

namespace {

// A line edit draws its text this far right of where a label at the same corner draws it.
constexpr int kEditTextLeft = 2;

}  // namespace

LabelText::LabelText(QWidget* parent, const char* name, int left, int top, std::string_view text,
                     int fontPixels)
    : QLineEdit(parent) {
  setObjectName(QString::fromLatin1(name));
  if (fontPixels > 0) setFont(DesignFont(kProportionalGothic, fontPixels));
  setReadOnly(true);
  setFrame(false);
  setFocusPolicy(Qt::TabFocus);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTextMargins(-kEditTextLeft, 0, 0, 0);
  // The label's colours: the page shows through, the text in the window text colour.
  QPalette colours = palette();
  colours.setBrush(QPalette::Base, Qt::transparent);
  colours.setBrush(QPalette::Text, colours.brush(QPalette::WindowText));
  setPalette(colours);
  move(left, top);
  SetText(text);
}

void LabelText::SetText(std::string_view text) {
  setText(Text(text));
  setCursorPosition(0);
  // The size a label of this font and text takes; never empty, so that Tab still finds it.
  QLabel label(Text(text));
  label.setFont(font());
  resize(label.sizeHint().expandedTo(QSize(1, 1)));
}

}  // namespace kw
