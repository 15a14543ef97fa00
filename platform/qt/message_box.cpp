#include "platform/qt/message_box.h"

#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kw {

namespace {

BoxRecorder& Recorder() {
  static BoxRecorder recorder;
  return recorder;
}

// Puts a box's outer (frame) corner at a point. A window manager frames a box only once it is
// shown, and places it by its client area until then; so the box starts where its client
// would be inside a frame like the main window's, and once its own frame is known and puts the
// corner elsewhere, it is moved there. Without a window manager there is no frame: the client
// corner is the outer corner.
class FrameCorner : public QObject {
 public:
  FrameCorner(QWidget* box, QPoint corner, const QWidget* window)
      : QObject(box), box_(box), corner_(corner) {
    const QMargins frame =
        window && window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    box->move(corner + QPoint(frame.left(), frame.top()));
    box->installEventFilter(this);
    // The frame comes with no event of its own: look for it a while after the box shows.
    watch_.setInterval(kWatchMilliseconds);
    connect(&watch_, &QTimer::timeout, this, [this] { Correct(); });
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      checks_ = 0;
      watch_.start();
    }
    return false;
  }

 private:
  // The platform window's frame, which is up to date as soon as the frame is known (the
  // widget's own can lag behind until the box is moved or resized).
  void Correct() {
    QWindow* window = box_->windowHandle();
    if (window && !window->frameMargins().isNull()) {
      if (window->framePosition() != corner_) window->setFramePosition(corner_);
      watch_.stop();
    } else if (++checks_ == kMostChecks) {
      watch_.stop();  // no window manager
    }
  }

  static constexpr int kWatchMilliseconds = 20;
  static constexpr int kMostChecks = 50;
  QWidget* box_;
  QPoint corner_;
  QTimer watch_;
  int checks_ = 0;
};

void Show(const ShownBox& box, const QWidget* parent) {
  if (Recorder()) {
    Recorder()(box);
    return;
  }
  QMessageBox dialog(QMessageBox::Critical, QString::fromStdString(box.caption),
                     QString::fromStdString(box.message), QMessageBox::Ok,
                     const_cast<QWidget*>(parent));
  dialog.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  if (box.positioned) {
    dialog.ensurePolished();
    new FrameCorner(&dialog, box.position, parent);
  }
  dialog.exec();
}

}  // namespace

void SetBoxRecorder(BoxRecorder recorder) {
  Recorder() = std::move(recorder);
}

void ShowErrorBoxAt(const QWidget* anyWidgetOfWindow, const BoxError& error) {
  const QWidget* window = anyWidgetOfWindow ? anyWidgetOfWindow->window() : nullptr;
  const QPoint origin = !window                  ? QPoint()
                        : window->windowHandle() ? window->windowHandle()->framePosition()
                                                 : window->frameGeometry().topLeft();
  // The designed texts break lines with CR LF; a lone CR would show as nothing here.
  std::string text = error.message;
  std::erase(text, '\r');
  Show({"エラー", text, origin + QPoint(error.x, error.y), true}, window);
}

std::string GenericBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) <= '.') return message;
  return message + ".";
}

void ShowGenericErrorBox(const std::string& message) {
  Show({kApplicationTitle, GenericBoxText(message), QPoint(), false}, nullptr);
}

}  // namespace kw
