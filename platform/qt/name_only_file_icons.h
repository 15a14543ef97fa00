#pragma once

#include <QFileIconProvider>

namespace kw {

// The icons and type names of a file dialog, found from the files' names alone. The toolkit's
// own provider reads a file whose name does not tell its type, and some files never answer a
// read (/proc/kmsg, a FIFO without a writer): the dialog would hang on showing them.
class NameOnlyFileIcons : public QFileIconProvider {
 public:
  using QFileIconProvider::icon;
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;
};

// The one provider that every file dialog of the program uses.
NameOnlyFileIcons* FileDialogIcons();

}  // namespace kw
