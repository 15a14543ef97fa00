#pragma once

#include <cstddef>
#include <string>

#include "platform/file_failure.h"

namespace kw {

struct FileBytes {
  FileFailure failure = FileFailure::None;
  std::string bytes;
};

// At most `most` bytes from the start of the file at `path` (UTF-8). Only a regular file is
// read: anything else (a folder, a FIFO, a device) is NotRegular, found without waiting for
// a writer or a device, and a read that would wait for more (as of /proc/kmsg) ends there.
FileBytes ReadRegularFile(const std::string& path, std::size_t most);

}  // namespace kw
