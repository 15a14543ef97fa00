/*
 * Gives screen readers a text interface to line edits that are read-only when asked about. Qt
 * calls the installed factory while it looks for an object's interface, and the factory answers
 * only for such boxes. The interface keeps no text or selection of its own: its calls go through
 * to the line edit behind it.
 */
#include "platform/qt/read_only_text_accessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace kw {

namespace {

class ReadOnlyTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ReadOnlyTextAccessible(QLineEdit* edit)
      : QAccessibleWidget(edit, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The text interface is a second base class at its own address, so the void pointer must be
    // made from that base and not from the whole object.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Edit()->text();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    state.selectableText = true;
    return state;
  }

  QString text(int startOffset, int endOffset) const override {
    return Edit()->text().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
  int cursorPosition() const override { return Edit()->cursorPosition(); }
  void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }

  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    // Offsets are half-open: with "cd" selected in "abcdef" they are 2 and 2 + 2 = 4. Without a
    // selection both stay 0.
    if (selectionIndex != 0 || !Edit()->hasSelectedText()) return;
    *startOffset = Edit()->selectionStart();
    *endOffset = *startOffset + static_cast<int>(Edit()->selectedText().size());
  }
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int) override { Edit()->deselect(); }
  void setSelection(int, int startOffset, int endOffset) override {
    // The line edit wants a start and a length, so offsets 2 and 5 become setSelection(2, 3).
    Edit()->setSelection(startOffset, endOffset - startOffset);
  }

  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint& point) const override {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
  }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;
    return {};
  }

 private:
  QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* ReadOnlyTextFactory(const QString& className, QObject* object) {
  // Qt tries an object's class names from its own class upwards, so a subclass of QLineEdit also
  // arrives here under this name. Null passes the query on.
  if (className != QLatin1String(QLineEdit::staticMetaObject.className())) return nullptr;
  auto* edit = qobject_cast<QLineEdit*>(object);
  return edit && edit->isReadOnly() ? new ReadOnlyTextAccessible(edit) : nullptr;
}

}  // namespace

void InstallReadOnlyTextAccessible() {
  static const bool installed = [] {
    QAccessible::installFactory(ReadOnlyTextFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace kw
