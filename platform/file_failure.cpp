/*
 * Sorts errno values and Windows error codes into the few failures a box can name, and gives the
 * Japanese wording for them. On Windows the system's last error is tried first, and errno decides
 * only when that code has no case here.
 */
#include "platform/file_failure.h"

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#endif

namespace kw {

FileFailure FileFailureOf(int errorNumber) {
  switch (errorNumber) {
    // Zero means no error was recorded; it still gives Other, which has no wording.
    case 0:
      return FileFailure::Other;
    case ENOENT:
    case ENOTDIR:
      return FileFailure::NotFound;
    case EACCES:
    case EPERM:
      return FileFailure::NoPermission;
    case EROFS:
      return FileFailure::ReadOnlyDrive;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return FileFailure::DiskFull;
    case EISDIR:
      return FileFailure::NotRegular;
    default:
      return FileFailure::Other;
  }
}

FileFailure LastFileFailure() {
#ifdef _WIN32
  // Later system calls may overwrite this code, so ask right after the failed call.
  switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
      return FileFailure::NotFound;
    case ERROR_ACCESS_DENIED:
    // A file that another process holds open without sharing counts as refused access.
    case ERROR_SHARING_VIOLATION:
      return FileFailure::NoPermission;
    case ERROR_WRITE_PROTECT:
      return FileFailure::ReadOnlyDrive;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return FileFailure::DiskFull;
    default:
      break;
  }
#endif
  return FileFailureOf(errno);
}

std::string_view FileFailureReason(FileFailure failure) {
  switch (failure) {
    case FileFailure::NotRegular:
      return "通常のファイルではありません";
    case FileFailure::NotFound:
      return "ファイルまたはフォルダが見つかりません";
    case FileFailure::NoPermission:
      return "アクセスが許可されていません";
    case FileFailure::ReadOnlyDrive:
      return "読み取り専用のドライブです";
    case FileFailure::DiskFull:
      return "ディスクの空き容量が足りません";
    case FileFailure::None:
    case FileFailure::Other:
      break;
  }
  return {};
}

}  // namespace kw
