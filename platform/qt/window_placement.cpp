#include "platform/qt/window_placement.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace kw {

namespace {

constexpr int kGap = 8;

int KeepInside(int start, int length, int areaStart, int areaLength) {
  return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

// Places the window as it is shown. The window manager frames it only afterwards and places it
// by its client area until then: its frame is taken to be as wide as the main window's, and its
// client goes where it would stand inside that frame. A window that grows while shown (results
// arriving) is moved back wholly onto the screen where it stands.
class PlaceOnShow : public QObject {
 public:
  PlaceOnShow(QWidget* window, const QWidget* mainWindow)
      : QObject(window), window_(window), main_(mainWindow) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_ || !main_) return false;
    if (event->type() == QEvent::Show) Place();
    if (event->type() == QEvent::Resize && window_->isVisible()) KeepOnScreen();
    return false;
  }

 private:
  void Place() {
    const QMargins margins =
        main_->windowHandle() ? main_->windowHandle()->frameMargins() : QMargins();
    const QPoint corner = BesidePosition(window_->size().grownBy(margins), main_->frameGeometry(),
                                         main_->screen()->availableGeometry());
    window_->move(corner + QPoint(margins.left(), margins.top()));
  }

  // Once shown, the window is framed, and its position is its frame's.
  void KeepOnScreen() {
    const QRect frame = window_->frameGeometry();
    const QRect screen = main_->screen()->availableGeometry();
    const QPoint corner(KeepInside(frame.left(), frame.width(), screen.left(), screen.width()),
                        KeepInside(frame.top(), frame.height(), screen.top(), screen.height()));
    if (corner != frame.topLeft()) window_->move(corner);
  }

  QWidget* window_;
  QPointer<const QWidget> main_;
};

}  // namespace

QPoint BesidePosition(QSize frameSize, const QRect& mainFrame, const QRect& screen) {
  QPoint at(mainFrame.right() + 1 + kGap, mainFrame.top());
  if (at.x() + frameSize.width() > screen.right() + 1) {
    at.setX(mainFrame.left() - kGap - frameSize.width());
    if (at.x() < screen.left()) at.setX(mainFrame.right() + 1 - frameSize.width());
  }
  return {KeepInside(at.x(), frameSize.width(), screen.left(), screen.width()),
          KeepInside(at.y(), frameSize.height(), screen.top(), screen.height())};
}

void OpenBeside(QWidget* window, const QWidget* mainWindow) {
  new PlaceOnShow(window, mainWindow);
}

}  // namespace kw
