/*
 * Gives screen readers a tree in which the page control holds its tabs and each tab holds its
 * page, leaving out the stacked widget between them. The factory makes the interfaces of page
 * controls and pages; the page control makes those of its tabs when one is first asked for and
 * keeps their ids. A page finds its way back up through the control's child at its own index.
 * Tabs, pages and events all share that numbering, so a tab's child index must stay equal to its
 * page index.
 */
#include "platform/qt/page_tabs_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

#include "platform/qt/accessibility_events.h"
#include "platform/qt/page.h"
#include "platform/qt/page_control.h"

namespace kw {

namespace {

// A tab is no object of its own, only a control and an index, so every answer is read from the
// control when asked. The guarded pointer turns null once the control is destroyed, which is why
// the methods check isValid() before using it.
class PageTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  PageTabAccessible(PageControl* control, int index) : control_(control), index_(index) {}

  bool isValid() const override { return control_ && index_ < control_->count(); }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(control_);
  }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && isValid() ? QAccessible::queryAccessibleInterface(Page()) : nullptr;
  }
  int childCount() const override { return isValid() ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && isValid() && child->object() == Page() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && isValid() ? control_->tabText(index_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect tab = control_->tabRect(index_);
    return QRect(control_->mapToGlobal(tab.topLeft()), tab.size());
  }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    const bool current = control_->currentIndex() == index_;
    state.selectable = true;
    state.focusable = true;
    state.selected = current;
    // The tab row takes the focus as one widget; the current tab stands for it, so two tabs are
    // never focused at once.
    state.focused = current && control_->hasFocus();
    state.invisible = !control_->isVisible();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction() && isValid()) control_->setCurrentIndex(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // Call only after isValid(), as the control may be gone.
  QWidget* Page() const { return control_->widget(index_); }

  QPointer<PageControl> control_;
  int index_;
};

class PageControlAccessible : public QAccessibleWidget {
 public:
  explicit PageControlAccessible(PageControl* control)
      : QAccessibleWidget(control, QAccessible::PageTabList) {}

  ~PageControlAccessible() override {
    // Registered interfaces stay in the toolkit's cache until deleted by id, so the tabs' go with
    // their control.
    for (const QAccessible::Id id : tabs_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return Control()->count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    const auto at = static_cast<std::size_t>(index);
    // Tabs may be asked for in any order: asking for tab 2 first leaves 0, meaning not yet made,
    // at 0 and 1.
    if (tabs_.size() <= at) tabs_.resize(at + 1, 0);
    QAccessible::Id& id = tabs_[at];
    // Registering once gives the same pointer on every call, which the comparison in indexOfChild
    // relies on.
    if (!id) id = QAccessible::registerAccessibleInterface(new PageTabAccessible(Control(), index));
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i) {
      if (this->child(i) == child) return i;
    }
    return -1;
  }
  // A point on a tab is that tab; a point on the page is the current tab, its page's parent.
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint at = Control()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < childCount(); ++i) {
      if (Control()->tabRect(i).contains(at)) return child(i);
    }
    return Control()->rect().contains(at) ? child(Control()->currentIndex()) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    if (Control()->hasFocus()) return child(Control()->currentIndex());
    return QAccessibleWidget::focusChild();
  }

 private:
  PageControl* Control() const { return static_cast<PageControl*>(widget()); }

  mutable std::vector<QAccessible::Id> tabs_;
};

// A page hangs under its tab rather than under the page control's stack of pages.
class PageAccessible : public QAccessibleWidget {
 public:
  explicit PageAccessible(QWidget* page) : QAccessibleWidget(page) {}

  QAccessibleInterface* parent() const override {
    for (QWidget* up = widget()->parentWidget(); up; up = up->parentWidget()) {
      if (auto* control = qobject_cast<PageControl*>(up)) {
        QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(control);
        // The index is -1 for a page nested deeper than the control's own pages; the walk then
        // goes on upwards.
        const int index = control->indexOf(widget());
        if (tabs && index >= 0) return tabs->child(index);
      }
    }
    return QAccessibleWidget::parent();
  }
};

// The toolkit asks by class name, going up through the base classes, so classes derived from Page
// get here under Page's name as well.
QAccessibleInterface* PageTabsFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(PageControl::staticMetaObject.className())) {
    if (auto* control = qobject_cast<PageControl*>(object))
      return new PageControlAccessible(control);
  }
  if (className == QLatin1String(Page::staticMetaObject.className())) {
    if (auto* page = qobject_cast<Page*>(object)) return new PageAccessible(page);
  }
  return nullptr;
}

void SendTabEvent(PageControl* control, int index, QAccessible::Event type) {
  QAccessibleEvent event(control, type);
  event.setChild(index);
  SendAccessibilityEvent(event);
}

}  // namespace

void InstallPageTabsAccessible() {
  static const bool installed = [] {
    QAccessible::installFactory(PageTabsFactory);
    return true;
  }();
  (void)installed;
}

void NotifyPageChanged(PageControl* control, int index) {
  if (index < 0 || !AccessibilityEventsWanted()) return;
  // With the focus inside a page, only the selection is reported; a focus event would draw the
  // reader away from the control in use.
  if (control->hasFocus()) SendTabEvent(control, index, QAccessible::Focus);
  SendTabEvent(control, index, QAccessible::Selection);
}

void NotifyTabFocused(PageControl* control) {
  // The call arrives queued, so the focus may have moved on by now and is checked again.
  if (AccessibilityEventsWanted() && control->hasFocus() && control->currentIndex() >= 0) {
    SendTabEvent(control, control->currentIndex(), QAccessible::Focus);
  }
}

}  // namespace kw
