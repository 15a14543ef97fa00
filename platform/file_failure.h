#pragma once

#include <string_view>

namespace kw {

// Why the system did not read or write a file, in the terms its box gives the user.
enum class FileFailure { None, NotRegular, NotFound, NoPermission, ReadOnlyDrive, DiskFull, Other };

// The failure that a C library error number (errno) stands for.
FileFailure FileFailureOf(int errorNumber);

// The failure of the system's last file call on this thread: errno, or on Windows the
// system's own last error where it has one.
FileFailure LastFileFailure();

// The reason as the box states it; empty for None and Other.
std::string_view FileFailureReason(FileFailure failure);

}  // namespace kw
