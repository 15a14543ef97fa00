/*
 * Runs handler bodies so that a RuntimeFault or standard exception ends in an error box, and
 * processes pending events on request.
 */
#include "platform/qt/guard.h"

#include <QCoreApplication>
#include <exception>

#include "platform/qt/message_box.h"
#include "platform/runtime_fault.h"

namespace kw {

void RunHandler(const std::function<void()>& body) {
  try {
    body();
  } catch (const RuntimeFault& fault) {
    ShowGenericErrorBox(fault.Message());
  } catch (const std::bad_alloc&) {
    // Caught ahead of its base std::exception, which would show the library's own wording.
    ShowGenericErrorBox(std::string(kOutOfMemoryMessage));
  } catch (const std::exception& error) {
    ShowGenericErrorBox(error.what());
  }
}

void ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace kw
