#include "platform/qt/work_button.h"

namespace kw {

namespace {

// The window's focus widget, which stays known while another application is active.
QWidget* FocusOfWindow(const QWidget* widget) {
  return widget->window()->focusWidget();
}

}  // namespace

WorkButton::WorkButton(QAbstractButton* button, QWidget* holder)
    : button_(button), holder_(holder) {
  holder->setFocusPolicy(Qt::ClickFocus);
}

void WorkButton::Disable() {
  focusWaits_ = FocusOfWindow(button_) == button_;
  if (focusWaits_) holder_->setFocus(Qt::OtherFocusReason);
  button_->setEnabled(false);
}

void WorkButton::Enable() {
  button_->setEnabled(true);
  // The holder's own controls (a stop button) count as the holder.
  QWidget* focus = FocusOfWindow(button_);
  const bool waiting = focus == holder_ || (focus && holder_->isAncestorOf(focus));
  if (focusWaits_ && waiting) button_->setFocus(Qt::OtherFocusReason);
  focusWaits_ = false;
}

}  // namespace kw
