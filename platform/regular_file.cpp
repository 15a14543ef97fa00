/*
 * Reads the start of a file into memory through a descriptor, with one set of small helpers for
 * Windows and one for POSIX. ReadRegularFile opens, checks the type on the open descriptor, reads
 * piece by piece up to the limit and closes; the helpers report errors through errno, which it
 * turns into a FileFailure.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace kw {

namespace {

#ifdef _WIN32

std::wstring WidePath(const std::string& path) {
  // The first call only measures; the length excludes a terminator because the size is passed
  // explicitly.
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), wide.data(), length);
  return wide;
}

// A folder does not open here at all; it is no regular file either.
int OpenForReading(const std::string& path) {
  const std::wstring wide = WidePath(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    errno = EISDIR;
    return -1;
  }
  // Text mode would turn CR LF into LF and end at Ctrl+Z.
  return _wopen(wide.c_str(), _O_RDONLY | _O_BINARY);
}

bool IsRegular(int file) {
  struct _stat64 status {};
  return _fstat64(file, &status) == 0 && (status.st_mode & _S_IFMT) == _S_IFREG;
}

long long ReadSome(int file, char* into, std::size_t most) {
  // _read takes an unsigned count but returns an int, so the request must stay within INT_MAX.
  return _read(file, into, static_cast<unsigned>(std::min<std::size_t>(most, 1u << 30)));
}

void Close(int file) {
  _close(file);
}

#else

// Without O_NONBLOCK, opening a FIFO waits for a writer.
int OpenForReading(const std::string& path) {
  return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

bool IsRegular(int file) {
  struct stat status {};
  return fstat(file, &status) == 0 && S_ISREG(status.st_mode);
}

long long ReadSome(int file, char* into, std::size_t most) {
  return read(file, into, most);
}

void Close(int file) {
  close(file);
}

#endif

}  // namespace

FileBytes ReadRegularFile(const std::string& path, std::size_t most) {
  FileBytes read;
  const int file = OpenForReading(path);
  if (file < 0) {
    read.failure = FileFailureOf(errno);
    return read;
  }
  if (!IsRegular(file)) {
    Close(file);
    read.failure = FileFailure::NotRegular;
    return read;
  }
  constexpr std::size_t kPiece = std::size_t{64} << 10;
  while (read.bytes.size() < most) {
    const std::size_t had = read.bytes.size();
    // With most = 100000, full reads ask for 65536 and then 34464 bytes.
    read.bytes.resize(had + std::min(kPiece, most - had));
    const long long got = ReadSome(file, read.bytes.data() + had, read.bytes.size() - had);
    if (got < 0 && errno == EINTR) {
      // Drops the unfilled piece before the retry, or its zeros would count as data.
      read.bytes.resize(had);
      continue;
    }
    if (got < 0 && errno != EAGAIN) {
      // Taken before Close, which may change errno.
      read.failure = FileFailureOf(errno);
      read.bytes.clear();
      break;
    }
    if (got <= 0) {  // the end, or nothing more without waiting
      read.bytes.resize(had);
      break;
    }
    read.bytes.resize(had + static_cast<std::size_t>(got));
  }
  Close(file);
  return read;
}

}  // namespace kw
