#pragma once

#include <QAbstractButton>
#include <QObject>
#include <functional>

namespace kw {

// Runs a handler's body; a run-time error it does not catch ends it and is shown in the
// generic error box, and the program goes on. No exception crosses the event loop.
void RunHandler(const std::function<void()>& body);

// Lets every pending event through, then returns.
void ProcessMessages();

// Runs `handler` of `page` inside RunHandler whenever `control` emits `signal` (a click).
template <typename Control, typename Signal, typename Receiver>
void ConnectHandler(const Control* control, Signal signal, Receiver* page,
                    void (Receiver::*handler)()) {
  QObject::connect(control, signal, page,
                   [page, handler] { RunHandler([page, handler] { (page->*handler)(); }); });
}

// Runs `handler` of `page` inside RunHandler whenever `button` becomes checked, by a click, a
// key or the program.
template <typename Receiver>
void ConnectCheckedHandler(const QAbstractButton* button, Receiver* page,
                           void (Receiver::*handler)()) {
  QObject::connect(button, &QAbstractButton::toggled, page, [page, handler](bool checked) {
    if (checked) RunHandler([page, handler] { (page->*handler)(); });
  });
}

}  // namespace kw
