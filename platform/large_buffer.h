#pragma once

#include <cstddef>

namespace kw {

// Memory for buffers of any size, where those of tens of megabytes and more (a big table's
// rows) are mapped on their own, starting on a huge-page boundary, so that a system which gives
// huge pages unasked can use them. They are not asked for: where the system hands them out only
// on request, it first compacts memory to find them, which on a busy machine cost up to ten
// times what filling ordinary pages costs, and differed that much from one run to the next.
// Giving a gigabyte of ordinary pages back takes about a tenth of a second, so a window holding
// one still closes at once. Raises std::bad_alloc when the memory is refused.
void* AllocateBuffer(std::size_t bytes);

// Makes the pages of bytes at .. at + bytes - 1 of a buffer ready for writing in one call
// instead of a fault per page at its first write, where the system can; elsewhere, and for
// pages only partly in the stretch, the pages fault in as they are written.
void PrepareForWriting(void* at, std::size_t bytes) noexcept;

// Gives back what AllocateBuffer gave for the same `bytes`.
void FreeBuffer(void* buffer, std::size_t bytes) noexcept;

}  // namespace kw
