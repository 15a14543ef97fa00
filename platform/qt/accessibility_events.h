#pragma once

#include <QAccessible>
#include <QString>
#include <functional>

class QWidget;

namespace kw {

// Every accessibility event the program sends itself goes through here to the screen reader;
// a test records them instead (the platform without a screen reader drops them).
using AccessibilityEventRecorder = std::function<void(QAccessibleEvent& event)>;
// An empty recorder sends the events to the screen reader again.
void SetAccessibilityEventRecorder(AccessibilityEventRecorder recorder);
void SendAccessibilityEvent(QAccessibleEvent& event);
// Whether anyone listens: events that cost something to make are made only then.
bool AccessibilityEventsWanted();

// Tells a screen reader in a short text what a piece of work changed, as a notification of
// `page` that it speaks wherever the focus is; a sighted user sees nothing.
void Announce(QWidget* page, const QString& text);
// A result box's text after its name ("直径 b 5.27"), as a screen reader is told it.
QString SpokenValue(QWidget* box);
// Announces a result box's new text after its name.
void AnnounceValue(QWidget* page, QWidget* box);

}  // namespace kw
