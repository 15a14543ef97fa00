#include "platform/qt/window_placement.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kw {

namespace {

constexpr int kGap = 8;

// Places the window as it is shown, when its size is final; the frame around it is taken to
// be as wide as the main window's, since the window manager adds it only afterwards.
class PlaceOnShow : public QObject {
 public:
  PlaceOnShow(QWidget* window, const QWidget* mainWindow)
      : QObject(window), window_(window), main_(mainWindow) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show && main_) Place();
    return false;
  }

 private:
  void Place() {
    const QRect mainFrame = main_->frameGeometry();
    const QSize frame = window_->size() + (mainFrame.size() - main_->size());
    window_->move(BesidePosition(frame, mainFrame, main_->screen()->availableGeometry()));
  }

  QWidget* window_;
  QPointer<const QWidget> main_;
};

int KeepInside(int start, int length, int areaStart, int areaLength) {
  return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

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
