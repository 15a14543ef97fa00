#pragma once

#include <cstddef>

namespace kw {

// Memory for buffers of any size, where those of tens of megabytes and more (a big table's
// rows) are asked for as transparent huge pages if the system has them: filling such a buffer
// then takes one fault per 2 MiB instead of per 4 KiB, and giving it back, also when the
// process ends with it, takes a small part of the time, so a window holding gigabytes still
// closes at once. Raises std::bad_alloc when the memory is refused.
void* AllocateBuffer(std::size_t bytes);

// Gives back what AllocateBuffer gave for the same `bytes`.
void FreeBuffer(void* buffer, std::size_t bytes) noexcept;

}  // namespace kw
