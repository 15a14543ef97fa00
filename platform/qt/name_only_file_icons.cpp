/*
 * Sorts entries into drive, folder or file icons, and takes type names from the MIME database by
 * extension.
 */
#include "platform/qt/name_only_file_icons.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace kw {

QIcon NameOnlyFileIcons::icon(const QFileInfo& info) const {
  // The root is a directory too, so it is tested first.
  if (info.isRoot()) return icon(Drive);
  return icon(info.isDir() ? Folder : File);
}

QString NameOnlyFileIcons::type(const QFileInfo& info) const {
  if (info.isRoot() || info.isDir()) return QFileIconProvider::type(info);
  const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
  return mime.comment().isEmpty() ? mime.name() : mime.comment();
}

NameOnlyFileIcons* FileDialogIcons() {
  static NameOnlyFileIcons icons;
  return &icons;
}

}  // namespace kw
