/*
 * Places captions, drawing their letters together where room is short, and makes controls follow
 * the edges of a resized parent. PlaceLabelBefore builds on PlaceLabel, and both it and
 * PlaceFittedLabel let FitText adjust a font before the label gets it. KeepAnchors leaves an event
 * filter on the parent, which sets the control's geometry anew at each resize.
 */
#include "platform/qt/controls.h"

#include <QEvent>
#include <QFontMetrics>

namespace kw {

namespace {

// The control owns its keeper, so both go together and Qt then drops the filter. The geometry at
// construction is the reference: the control must already have its parent and its designed place.
class AnchorKeeper : public QObject {
 public:
  AnchorKeeper(QWidget* control, int anchors, QSize designedParentSize)
      : QObject(control),
        control_(control),
        anchors_(anchors),
        designed_(control->geometry()),
        parentSize_(designedParentSize) {
    control->parentWidget()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize && watched == control_->parentWidget()) Apply();
    return false;
  }

 private:
  // Handles one axis. If the parent grows by 50, a control at 300 with length 80 becomes 130 long
  // with both edges anchored, or moves to 350 with only the far one.
  static void Follow(bool nearEdge, bool farEdge, int grow, int& start, int& length) {
    if (nearEdge && farEdge) {
      length += grow;
    } else if (farEdge) {
      start += grow;
    }
  }

  // Starts from the designed rectangle, not the current one, so a size cut to 0 in a small parent
  // comes back when it grows.
  void Apply() {
    const QSize now = control_->parentWidget()->size();
    int left = designed_.left(), top = designed_.top();
    int width = designed_.width(), height = designed_.height();
    Follow(anchors_ & kAnchorLeft, anchors_ & kAnchorRight, now.width() - parentSize_.width(), left,
           width);
    Follow(anchors_ & kAnchorTop, anchors_ & kAnchorBottom, now.height() - parentSize_.height(),
           top, height);
    control_->setGeometry(left, top, std::max(0, width), std::max(0, height));
  }

  QWidget* control_;
  int anchors_;
  QRect designed_;
  QSize parentSize_;
};

// Sets the letters of `text` closer until it is at most `width` wide; spacing follows every
// character, the last one included.
void FitText(QFont& font, const QString& text, int width) {
  const int excess = QFontMetrics(font).horizontalAdvance(text) - width;
  if (excess <= 0 || text.isEmpty()) return;
  const qreal tighter = -static_cast<qreal>(excess) / static_cast<qreal>(text.size());
  font.setLetterSpacing(QFont::AbsoluteSpacing, tighter);
  // The measured width decides: if the even share was not enough, each pass takes off another
  // quarter pixel.
  while (QFontMetrics(font).horizontalAdvance(text) > width) {
    font.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() - 0.25);
  }
}

}  // namespace

QLabel* PlaceLabel(QWidget* parent, const char* name, int left, int top, std::string_view caption,
                   int fontPixels) {
  auto* label = Place<QLabel>(parent, name, left, top, 0, 0, Text(caption));
  if (fontPixels > 0) label->setFont(DesignFont(kProportionalGothic, fontPixels));
  label->adjustSize();
  return label;
}

QLabel* PlaceFittedLabel(QWidget* parent, const char* name, QRect box, std::string_view caption,
                         int fontPixels) {
  auto* label =
      Place<QLabel>(parent, name, box.left(), box.top(), box.width(), box.height(), Text(caption));
  QFont font = DesignFont(kProportionalGothic, fontPixels);
  FitText(font, label->text(), box.width());
  label->setFont(font);
  return label;
}

QLabel* PlaceLabelBefore(QWidget* parent, const char* name, int left, int top,
                         std::string_view caption, int fontPixels, int controlLeft) {
  QLabel* label = PlaceLabel(parent, name, left, top, caption, fontPixels);
  QFont font = label->font();
  // With the control at 100 and the label at 10, the caption gets 100 - 4 - 10 = 86 pixels.
  FitText(font, label->text(), controlLeft - kLabelGap - left);
  label->setFont(font);
  label->adjustSize();
  return label;
}

void KeepAnchors(QWidget* control, int anchors, QSize designedParentSize) {
  new AnchorKeeper(control, anchors, designedParentSize);
}

}  // namespace kw
