/*
 * Computes where a window goes beside the main window and applies it through an event filter.
 * Showing the window places it; a resize while it is visible, or a call to Resize, then corrects
 * it. Every move goes through SetFrame, which records the corner the window got, and Resize
 * compares against that to tell whether the window has been moved since.
 */
#include "platform/qt/window_placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace kw {

namespace {

constexpr int kGap = 8;

// The area's start wins when the length exceeds the area: on 0 to 1920, a 400 long window at 1700
// moves to 1520, a 2000 long one to 0.
int KeepInside(int start, int length, int areaStart, int areaLength) {
  return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

QPoint BesidePosition(QSize frameSize, const QRect& mainFrame, const QRect& screen) {
  // QRect::right() is left + width - 1, hence the + 1. With a screen 1920 wide and a 400 wide
  // window, a main frame at 100, 800 wide, gives x = 908; at 1000 the window would end at 2208, so
  // x becomes 592.
  QPoint at(mainFrame.right() + 1 + kGap, mainFrame.top());
  if (at.x() + frameSize.width() > screen.right() + 1) {
    at.setX(mainFrame.left() - kGap - frameSize.width());
    if (at.x() < screen.left()) at.setX(mainFrame.right() + 1 - frameSize.width());
  }
  return {KeepInside(at.x(), frameSize.width(), screen.left(), screen.width()),
          KeepInside(at.y(), frameSize.height(), screen.top(), screen.height())};
}

BesidePlacement::BesidePlacement(QWidget* window, const QWidget* mainWindow)
    : QObject(window), window_(window), main_(mainWindow) {
  window->installEventFilter(this);
}

bool BesidePlacement::eventFilter(QObject* watched, QEvent* event) {
  // main_ turns null when the main window is destroyed; placement then stops.
  if (watched != window_ || !main_) return false;
  if (event->type() == QEvent::Show) {
    const QMargins frame = Frame();
    const QSize size = window_->size();
    SetFrame(BesidePosition(size.grownBy(frame), main_->frameGeometry(), Screen()), size, frame);
  }
  // A window that grows by itself (its layout) is kept where it stands, wholly on the screen.
  if (event->type() == QEvent::Resize && window_->isVisible()) KeepOnScreen(window_->size());
  return false;
}

void BesidePlacement::Resize(QSize size) {
  if (!main_) return;
  const QMargins frame = Frame();
  const QRect screen = Screen();
  size = size.boundedTo(screen.size().shrunkBy(frame));
  if (window_->geometry().topLeft() == placedAt_) {
    SetFrame(BesidePosition(size.grownBy(frame), main_->frameGeometry(), screen), size, frame);
  } else {
    KeepOnScreen(size);
  }
}

// Moves nothing that stands wholly on the screen, so that the window manager's late reports
// of sizes the window had before change nothing.
void BesidePlacement::KeepOnScreen(QSize size) {
  const QMargins frame = Frame();
  const QRect screen = Screen();
  const QRect outer = QRect(window_->geometry().topLeft(), size).marginsAdded(frame);
  const QPoint corner(KeepInside(outer.left(), outer.width(), screen.left(), screen.width()),
                      KeepInside(outer.top(), outer.height(), screen.top(), screen.height()));
  if (corner != outer.topLeft() || size != window_->size()) SetFrame(corner, size, frame);
}

QMargins BesidePlacement::Frame() const {
  const QWindow* own = window_->windowHandle();
  if (own && !own->frameMargins().isNull()) return own->frameMargins();
  const QWindow* main = main_->windowHandle();
  return main ? main->frameMargins() : QMargins();
}

QRect BesidePlacement::Screen() const {
  return main_->screen()->availableGeometry();
}

void BesidePlacement::SetFrame(QPoint corner, QSize size, const QMargins& frame) {
  window_->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size));
  // Read back instead of taken from the request, so that Resize compares like with like.
  placedAt_ = window_->geometry().topLeft();
}

void OpenBeside(QWidget* window, const QWidget* mainWindow) {
  // The window is its QObject parent and deletes it.
  new BesidePlacement(window, mainWindow);
}

}  // namespace kw
