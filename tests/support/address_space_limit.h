#pragma once

// Limits the test process's address space for a while, as a limited session or container
// would, and lifts the limit again.

#include <sys/resource.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace kw::test {

// The address space the process uses now, in bytes.
inline std::uint64_t AddressSpaceInUse() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
  }
  return 0;
}

// Allows `room` bytes of address space beyond what is in use when made; the soft limit only,
// so that it can be lifted again without privileges.
class AddressSpaceLimit {
 public:
  explicit AddressSpaceLimit(std::uint64_t room) {
    getrlimit(RLIMIT_AS, &saved_);
    rlimit limited = saved_;
    limited.rlim_cur = AddressSpaceInUse() + room;
    setrlimit(RLIMIT_AS, &limited);
  }
  ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &saved_); }
  AddressSpaceLimit(const AddressSpaceLimit&) = delete;
  AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

 private:
  rlimit saved_{};
};

// Sanitizers reserve address space of their own as they go and do not run under a limit.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

}  // namespace kw::test
