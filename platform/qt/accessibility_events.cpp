/*
 * Sends the program's accessibility events to a recorder when one is set, otherwise to the toolkit
 * while accessibility is active, and speaks short texts through a hidden child widget of a page.
 * Announce puts the text in that widget's accessible name and then sends an ObjectShow event, and
 * the factory it installs gives the widget the Notification role.
 */
#include "platform/qt/accessibility_events.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace kw {

namespace {

AccessibilityEventRecorder& Recorder() {
  static AccessibilityEventRecorder recorder;
  return recorder;
}

// A notification: a screen reader speaks its name when it is reported shown. The widget
// itself stays hidden, so nothing is drawn, it never takes the focus, and the toolkit reports
// nothing of its own.
class Notice : public QWidget {
 public:
  explicit Notice(QWidget* page) : QWidget(page) {
    setObjectName(QStringLiteral("Announcement"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
  }
};

class NoticeAccessible : public QAccessibleWidget {
 public:
  explicit NoticeAccessible(QWidget* notice)
      : QAccessibleWidget(notice, QAccessible::Notification) {}

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? widget()->accessibleName() : QString();
  }
  // The widget is hidden, which the base class reports as invisible; clearing both flags keeps the
  // notification from being passed over as not on show.
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = false;
    state.offscreen = false;
    return state;
  }
};

// Returning null leaves the object to the other factories. The cheap name test comes first, and
// the cast then rules out another widget with the same name.
QAccessibleInterface* NoticeFactory(const QString&, QObject* object) {
  if (!object || object->objectName() != QLatin1String("Announcement")) return nullptr;
  auto* notice = dynamic_cast<Notice*>(object);
  return notice ? new NoticeAccessible(notice) : nullptr;
}

}  // namespace

void SetAccessibilityEventRecorder(AccessibilityEventRecorder recorder) {
  Recorder() = std::move(recorder);
}

void SendAccessibilityEvent(QAccessibleEvent& event) {
  if (Recorder()) {
    Recorder()(event);
  } else if (QAccessible::isActive()) {
    QAccessible::updateAccessibility(&event);
  }
}

bool AccessibilityEventsWanted() {
  return Recorder() || QAccessible::isActive();
}

void Announce(QWidget* page, const QString& text) {
  // The static's initialiser runs once, before a notice is made or queried, so its interface comes
  // from NoticeFactory.
  static const bool installed = [] {
    QAccessible::installFactory(NoticeFactory);
    return true;
  }();
  (void)installed;
  // Direct children only, so a notice belonging to a nested page is not taken for this page's own.
  QWidget* notice =
      page->findChild<QWidget*>(QStringLiteral("Announcement"), Qt::FindDirectChildrenOnly);
  if (!notice) notice = new Notice(page);
  notice->setAccessibleName(text);
  // A notification is spoken as it shows.
  QAccessibleEvent shown(notice, QAccessible::ObjectShow);
  SendAccessibilityEvent(shown);
}

QString SpokenValue(QWidget* box) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
  if (!accessible) return {};
  return accessible->text(QAccessible::Name) + QLatin1Char(' ') +
         accessible->text(QAccessible::Value).trimmed();
}

void AnnounceValue(QWidget* page, QWidget* box) {
  Announce(page, SpokenValue(box));
}

}  // namespace kw
