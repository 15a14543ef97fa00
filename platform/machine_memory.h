#pragma once

#include <cstdint>

namespace kw {

// The bytes this process can still be given: the least of the memory the system reports
// available, the room left under the memory limit of the process's control group (and of the
// groups above it), and the room left under its address-space limit. A container or a limited
// session sees its own limit, not the machine's memory.
std::uint64_t AvailableMemoryBytes();

// Whether `bytes` fit into what the machine can give beside the memory reserved (also where
// it cannot tell).
bool FitsInMemory(long double bytes);

// Raises std::bad_alloc, as the run-time refuses memory it does not have, when `bytes` exceed
// what the machine can give beside the memory reserved, so that a large piece of work is
// refused before it starts instead of the process being killed half-way.
void RequireMemory(long double bytes);

// Memory that a piece of work has been granted for as long as it runs. Memory only reserved
// (or not yet given back by a stopped piece of work) does not show as used, so it counts
// against every later check until the reservation ends: two pieces of work never both count
// on the same free memory.
class MemoryReservation {
 public:
  // Raises std::bad_alloc as RequireMemory does; otherwise `bytes` stay reserved until the
  // reservation ends.
  explicit MemoryReservation(long double bytes);
  ~MemoryReservation();
  MemoryReservation(const MemoryReservation&) = delete;
  MemoryReservation& operator=(const MemoryReservation&) = delete;

 private:
  long double bytes_;
};

}  // namespace kw
