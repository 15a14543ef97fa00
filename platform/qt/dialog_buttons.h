#pragma once

#include <QString>

class QDialog;
class QDialogButtonBox;

namespace kw {

// The OK and キャンセル buttons of one of our dialogs, OK captioned `okText`: OK runs the
// dialog's accept, キャンセル its reject.
QDialogButtonBox* OkCancelButtons(QDialog* dialog, const QString& okText);

}  // namespace kw
