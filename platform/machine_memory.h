#pragma once

#include <cstdint>

namespace kw {

// The bytes this process can still be given: the least of the memory the system reports
// available, the room left under the memory limit of the process's control group (and of the
// groups above it), and the room left under its address-space limit. A container or a limited
// session sees its own limit, not the machine's memory.
std::uint64_t AvailableMemoryBytes();

// Whether `bytes` fit into what the machine can give (also where it cannot tell).
bool FitsInMemory(long double bytes);

// Raises std::bad_alloc, as the run-time refuses memory it does not have, when `bytes` exceed
// what the machine can give, so that a large piece of work is refused before it starts instead
// of the process being killed half-way.
void RequireMemory(long double bytes);

}  // namespace kw
