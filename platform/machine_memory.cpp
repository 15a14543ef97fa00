#include "platform/machine_memory.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <new>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>

#include <fstream>
#include <sstream>
#include <string>
#endif

namespace kw {

namespace {

constexpr std::uint64_t kUnknown = UINT64_MAX;

#ifdef _WIN32

std::uint64_t SystemAvailable() {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  if (!GlobalMemoryStatusEx(&status)) return kUnknown;
  // A 32-bit process cannot use more than its own address space either.
  return std::min<std::uint64_t>(status.ullAvailPhys, status.ullAvailVirtual);
}

#else

std::string FileText(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A decimal count at the start of the text; kUnknown for "max" or anything else.
std::uint64_t Count(const std::string& text) {
  std::uint64_t value = 0;
  std::size_t i = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const auto digit = static_cast<std::uint64_t>(text[i] - '0');
    if (value > (kUnknown - digit) / 10) return kUnknown;
    value = value * 10 + digit;
  }
  return i == 0 ? kUnknown : value;
}

std::uint64_t MemInfoAvailable() {
  std::ifstream meminfo("/proc/meminfo");
  std::string name;
  std::uint64_t kilobytes = 0;
  std::string unit;
  while (meminfo >> name >> kilobytes >> unit) {
    if (name == "MemAvailable:") return kilobytes * 1024;
  }
  return kUnknown;
}

// The room under one group's limit: limit − usage, or kUnknown without a limit.
std::uint64_t GroupRoom(const std::string& dir, const char* limitFile, const char* usageFile) {
  const std::uint64_t limit = Count(FileText(dir + "/" + limitFile));
  if (limit == kUnknown) return kUnknown;
  const std::uint64_t usage = Count(FileText(dir + "/" + usageFile));
  if (usage == kUnknown) return limit;
  return limit > usage ? limit - usage : 0;
}

// The least room of the process's group and every group above it, up to the mount point
// (which is the group's own root inside a container with a group namespace).
std::uint64_t GroupTreeRoom(const std::string& mount, std::string path, const char* limitFile,
                            const char* usageFile) {
  std::uint64_t room = kUnknown;
  while (true) {
    room = std::min(room, GroupRoom(mount + path, limitFile, usageFile));
    const std::size_t slash = path.find_last_of('/');
    if (path.empty() || slash == std::string::npos) return room;
    path.erase(slash);
  }
}

// Version 2 ("0::/path") limits memory.max; version 1 ("N:memory:/path") limit_in_bytes,
// where an unlimited group reads as a huge number that is no limit in practice.
std::uint64_t ControlGroupRoom() {
  std::ifstream groups("/proc/self/cgroup");
  std::uint64_t room = kUnknown;
  for (std::string line; std::getline(groups, line);) {
    if (line.rfind("0::", 0) == 0) {
      room = std::min(
          room, GroupTreeRoom("/sys/fs/cgroup", line.substr(3), "memory.max", "memory.current"));
    } else if (const std::size_t at = line.find(":memory:"); at != std::string::npos) {
      room = std::min(room, GroupTreeRoom("/sys/fs/cgroup/memory", line.substr(at + 8),
                                          "memory.limit_in_bytes", "memory.usage_in_bytes"));
    }
  }
  return room;
}

// The address space not yet used under RLIMIT_AS.
std::uint64_t AddressSpaceRoom() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kUnknown;
  std::ifstream status("/proc/self/status");
  std::uint64_t used = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmSize:", 0) == 0) used = Count(line.substr(line.find_first_of("0123456789")));
  }
  used *= 1024;
  return limit.rlim_cur > used ? limit.rlim_cur - used : 0;
}

std::uint64_t SystemAvailable() {
  return std::min({MemInfoAvailable(), ControlGroupRoom(), AddressSpaceRoom()});
}

#endif

// KIRIWAME_MEMORY_ESTIMATES=off makes every estimate fit, so that work starts whatever it takes
// and tests run it into the memory limit itself, reaching every allocation that can fail; the
// program itself never sets it. Read once.
bool EstimatesChecked() {
  static const bool checked = [] {
    const char* text = std::getenv("KIRIWAME_MEMORY_ESTIMATES");
    return !(text && std::string_view(text) == "off");
  }();
  return checked;
}

// What the reservations under way hold, guarded by its mutex so that a check and the
// reservation it grants are one step.
struct Reserved {
  std::mutex mutex;
  long double bytes = 0;
};

Reserved& ReservedMemory() {
  static Reserved reserved;
  return reserved;
}

bool FitsBeside(long double bytes, long double reserved) {
  if (!EstimatesChecked()) return true;
  const std::uint64_t available = AvailableMemoryBytes();
  return available == kUnknown || bytes + reserved <= static_cast<long double>(available);
}

}  // namespace

std::uint64_t AvailableMemoryBytes() {
  return SystemAvailable();
}

bool FitsInMemory(long double bytes) {
  Reserved& reserved = ReservedMemory();
  const std::lock_guard lock(reserved.mutex);
  return FitsBeside(bytes, reserved.bytes);
}

void RequireMemory(long double bytes) {
  if (!FitsInMemory(bytes)) throw std::bad_alloc();
}

MemoryReservation::MemoryReservation(long double bytes) : bytes_(bytes) {
  Reserved& reserved = ReservedMemory();
  const std::lock_guard lock(reserved.mutex);
  if (!FitsBeside(bytes, reserved.bytes)) throw std::bad_alloc();
  reserved.bytes += bytes;
}

MemoryReservation::~MemoryReservation() {
  Reserved& reserved = ReservedMemory();
  const std::lock_guard lock(reserved.mutex);
  reserved.bytes -= bytes_;
}

}  // namespace kw
