#pragma once

#include <QString>
#include <string_view>

#include "platform/file_failure.h"

namespace kw {

// Writes `bytes` as the whole of the file at `path` and replaces the file only once every byte
// has reached it, so that a failed save leaves the file as it was; what is there must be a
// regular file (or nothing). None, or why the system did not save it.
FileFailure SaveWholeFile(const QString& path, std::string_view bytes);

}  // namespace kw
