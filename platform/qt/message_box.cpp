/*
 * Shows errors in modal boxes or hands them to a recorder. Both error functions fill a ShownBox
 * for Show, which builds a dialog only when no recorder is set.
 */
#include "platform/qt/message_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace kw {

namespace {

BoxRecorder& Recorder() {
  static BoxRecorder recorder;
  return recorder;
}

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
    // Moved before exec(), as Qt otherwise chooses the place itself.
    dialog.move(box.position);
  }
  dialog.exec();
}

}  // namespace

void SetBoxRecorder(BoxRecorder recorder) {
  Recorder() = std::move(recorder);
}

void ShowErrorBoxAt(const QWidget* anyWidgetOfWindow, const BoxError& error) {
  const QWidget* window = anyWidgetOfWindow ? anyWidgetOfWindow->window() : nullptr;
  // Without a widget the offset counts from (0, 0); with a window at (200, 100), offset (30, 40)
  // gives (230, 140).
  const QPoint origin = window ? window->frameGeometry().topLeft() : QPoint();
  // The designed texts break lines with CR LF; a lone CR would show as nothing here.
  std::string text = error.message;
  std::erase(text, '\r');
  Show({"エラー", text, origin + QPoint(error.x, error.y), true}, window);
}

std::string GenericBoxText(const std::string& message) {
  // "!" lies below "." and passes; "?" lies above and becomes "?.". Unsigned comparison keeps
  // UTF-8 bytes from counting as negative.
  if (!message.empty() && static_cast<unsigned char>(message.back()) <= '.') return message;
  return message + ".";
}

void ShowGenericErrorBox(const std::string& message) {
  Show({kApplicationTitle, GenericBoxText(message), QPoint(), false}, nullptr);
}

}  // namespace kw
