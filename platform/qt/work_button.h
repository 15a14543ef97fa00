#pragma once

#include <QAbstractButton>
#include <QPointer>

namespace kw {

// A button that is greyed while the piece of work it started runs. Greying a button that holds
// the focus would push the focus on to the next control, where a repeated key (Space, Return)
// would change it; instead the focus waits on a holder where keys change nothing, and comes
// back to the button when the work ends, unless the user has put it elsewhere meanwhile.
class WorkButton {
 public:
  // `holder`: a control shown while the work runs (a busy panel); it must be shown before
  // Disable and hidden after Enable.
  WorkButton(QAbstractButton* button, QWidget* holder);

  void Disable();
  void Enable();

 private:
  QPointer<QAbstractButton> button_;
  QPointer<QWidget> holder_;
  bool focusWaits_ = false;  // the button held the focus when it was greyed
};

}  // namespace kw
