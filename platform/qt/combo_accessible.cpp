/*
 * Supplies the accessibility interface of combo boxes. InstallComboAccessible registers
 * ComboFactory with Qt, which calls it when an interface for an object is wanted and gets a
 * ComboAccessible for a combo box. That object stores no text: it reads the box at each question,
 * so it needs no update when the current item changes. Questions it does not answer itself go on
 * to QAccessibleWidget.
 */
#include "platform/qt/combo_accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace kw {

namespace {

// The list of items is the one child, as the toolkit has it; the current item is also the
// box's text, which readers take as what it shows.
class ComboAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast has to come before the conversion to void*: the text interface is the second base
    // and lies at another address than the object's first base.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(Combo()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == Combo()->view() ? 0 : -1;
  }

  QString text(QAccessible::Text t) const override {
    // The name and the other texts stay with the base class, so the current item is given as the
    // value only.
    if (t == QAccessible::Value) return Combo()->currentText();
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == showMenuAction()) {
      Combo()->showPopup();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

  QString text(int startOffset, int endOffset) const override {
    // The end offset is exclusive: 1 and 3 of "Tokyo" give mid(1, 2), "ok".
    return Combo()->currentText().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Combo()->currentText().size()); }
  // The text is read-only to a reader: its cursor and selection stay at 0, and the calls that
  // would change them do nothing.
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  int selectionCount() const override { return 0; }
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;
    return {};
  }

 private:
  QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* ComboFactory(const QString& className, QObject* object) {
  // Qt asks with the object's own class name first and then with those of its base classes, so a
  // class derived from QComboBox arrives here under the base's name.
  if (className != QLatin1String(QComboBox::staticMetaObject.className())) return nullptr;
  auto* combo = qobject_cast<QComboBox*>(object);
  return combo ? new ComboAccessible(combo) : nullptr;
}

}  // namespace

void InstallComboAccessible() {
  static const bool installed = [] {
    QAccessible::installFactory(ComboFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace kw
