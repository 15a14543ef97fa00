/*
 * Stores the designed position as margins from the page's right and bottom edges, and works the
 * geometry out again from them on a new count, a new top or a page resize. Each of these ends in
 * Place, which reads the current text, so the text is set before it runs.
 */
#include "combined/table/ui/count_label.h"

#include <QEvent>
#include <string>

#include "platform/qt/controls.h"

namespace kw::combined {

namespace {
constexpr int kFontPixels = 11;
}

// With a designed page 400 wide and a label at left 300, width 80, the right margin is 400 - 380 =
// 20.
CountLabel::CountLabel(QWidget* page, const char* name, QRect designed, QSize designedPage,
                       bool anchoredBottom)
    : QLabel(page),
      rightMargin_(designedPage.width() - (designed.left() + designed.width())),
      bottomMargin_(designedPage.height() - (designed.top() + designed.height())),
      anchoredBottom_(anchoredBottom),
      top_(designed.top()) {
  setObjectName(QString::fromLatin1(name));
  setFont(DesignFont(kProportionalGothic, kFontPixels));
  setAlignment(Qt::AlignRight | Qt::AlignTop);
  SetHint(this, "組み合わせの数");
  setGeometry(designed);
  page->installEventFilter(this);
}

void CountLabel::SetCount(std::size_t count) {
  count_ = count;
  setText(QString::fromStdString(std::to_string(count)));
  Place();
}

void CountLabel::SetTop(int top) {
  top_ = top;
  Place();
}

bool CountLabel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) Place();
  // False lets the page handle its own resize too.
  return false;
}

void CountLabel::Place() {
  const QSize page = parentWidget()->size();
  // A longer number grows to the left, as the right edge is fixed by the margin.
  const int width = fontMetrics().horizontalAdvance(text());
  const int top = anchoredBottom_ ? page.height() - bottomMargin_ - height() : top_;
  setGeometry(page.width() - rightMargin_ - width, top, width, height());
}

}  // namespace kw::combined
