#include "platform/qt/whole_file_save.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace kw {

namespace {

// The system's reason, taken at once after the failing step; a missing folder names itself
// whatever the system said.
FileFailure Failure(const QFileInfo& target) {
  const FileFailure failure = LastFileFailure();
  return target.absoluteDir().exists() ? failure : FileFailure::NotFound;
}

}  // namespace

// Qt 6.4's commit() reports success when the flush it makes itself fails (a full disk): the
// write is flushed and checked here first, so that commit() has nothing left but the
// replacing.
FileFailure SaveWholeFile(const QString& path, std::string_view bytes) {
  const QFileInfo target(path);
  if (target.exists() && !target.isFile()) return FileFailure::NotRegular;
  QSaveFile file(path);
  errno = 0;
  const auto size = static_cast<qint64>(bytes.size());
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), size) != size || !file.flush()) {
    return Failure(target);
  }
  if (!file.commit()) return Failure(target);
  return FileFailure::None;
}

}  // namespace kw
