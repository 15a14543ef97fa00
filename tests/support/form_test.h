#pragma once

// The base of the window tests that open the main window afresh for every test: the window
// made and shown, its message boxes recorded, and its controls found by their designed names.

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

#include "app/main_window.h"
#include "platform/qt/message_box.h"
#include "tests/support/page_test_support.h"

namespace kw::test {

class FormTest : public QObject {
 protected:
  std::unique_ptr<MainWindow> form_;
  std::vector<ShownBox> boxes_;
  QWidget* page_ = nullptr;  // the page shown last

  // Makes and shows the window with its boxes recorded; true once it is on the screen.
  bool OpenForm() {
    RecordBoxesInto(boxes_);
    form_ = std::make_unique<MainWindow>();
    form_->show();
    return QTest::qWaitForWindowExposed(form_.get());
  }

  // Makes the window the active one, where keys and focus go; true once it is.
  bool ActivateForm() {
    form_->activateWindow();
    return QTest::qWaitForWindowActive(form_.get());
  }

  // Closes the window; later boxes are shown again.
  void CloseForm() {
    form_.reset();
    SetBoxRecorder(nullptr);
  }

  // Closed dialogs and windows go at once, so that each name is found once.
  static void DeleteClosed() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Presses OK in the dialog with the designed name `dialog`.
  void PressOk(const char* dialog) {
    auto* buttons = Control<QDialog>(dialog)->findChild<QDialogButtonBox*>();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    DeleteClosed();
  }

  // Full-width text arrives as an input method would deliver it, at once.
  static void Enter(QLineEdit* edit, const QString& text) {
    bool ascii = true;
    for (const QChar c : text) ascii = ascii && c.unicode() < 128;
    if (ascii) {
      kw::test::Type(edit, text);
    } else {
      edit->setText(text);
    }
  }

  // Brings the page with the designed name `name` to the front.
  QWidget* ShowPage(const char* name) {
    page_ = Control<QWidget>(name);
    form_->ShowPage(page_);
    return page_;
  }

  // The control named `name` on the page shown last.
  template <typename T>
  T* Find(const char* name) const {
    return kw::test::Control<T>(*page_, name);
  }

  template <typename T>
  T* Control(const char* name) const {
    return kw::test::Control<T>(*form_, name);
  }
  template <typename T>
  static T* Control(const QObject& root, const char* name) {
    return kw::test::Control<T>(root, name);
  }
};

}  // namespace kw::test
