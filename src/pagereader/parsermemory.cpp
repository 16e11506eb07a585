/*
 * Serves small blocks from chunks carved front to back and large ones from malloc, linked in a
 * ring. The size rounded up to units decides the route in allocate, and give repeats the same test
 * on the header, so a block returns to where it came from.
 */
#include "parsermemory.h"

#include "readcancel.h"

#include <cstdlib>
#include <new>

namespace quillet {

ParserMemory::~ParserMemory()
{
    // m_large is the ring's own fixed node, so the ring is empty when it points to itself.
    while (m_large.next != &m_large) {
        LargeLinks *links = m_large.next;
        m_large.next = links->next;
        std::free(links);
    }
}

void *ParserMemory::allocate(void *memory, std::size_t size)
{
    auto &self = *static_cast<ParserMemory *>(memory);
    // Asks once in 256 allocations, and before any memory is taken, so the jump leaves no block
    // half made.
    if (self.cancelled && (++self.m_allocations & 255) == 0 && readCancelRequested())
        std::longjmp(*self.cancelled, 1);
    const std::size_t units = (size + kUnit - 1) / kUnit;
    return units * kUnit <= kLargestSmall ? self.takeSmall(units) : self.takeLarge(units);
}

void ParserMemory::deallocate(void *memory, void *block)
{
    if (block)
        static_cast<ParserMemory *>(memory)->give(static_cast<Header *>(block) - 1);
}

void *ParserMemory::takeSmall(std::size_t units)
{
    Header *header = m_freeBySize[units];
    if (header) {
        m_freeBySize[units] = header->next;
        return header + 1;
    }
    const std::size_t bytes = sizeof(Header) + units * kUnit;
    // The first call lands here too, as both pointers start null. The rest of the old chunk is
    // given up.
    if (std::size_t(m_end - m_free) < bytes) {
        m_chunks.push_back(std::make_unique_for_overwrite<std::byte[]>(kChunk));
        m_free = m_chunks.back().get();
        m_end = m_free + kChunk;
    }
    header = new (m_free) Header{units, nullptr};
    m_free += bytes;
    return header + 1;
}

void *ParserMemory::takeLarge(std::size_t units)
{
    void *raw = std::malloc(sizeof(LargeLinks) + sizeof(Header) + units * kUnit);
    if (!raw)
        return nullptr;
    auto *links = new (raw) LargeLinks{&m_large, m_large.next};
    m_large.next->previous = links;
    m_large.next = links;
    auto *header = new (links + 1) Header{units, nullptr};
    return header + 1;
}

void ParserMemory::give(Header *header)
{
    if (header->units * kUnit <= kLargestSmall) {
        header->next = m_freeBySize[header->units];
        m_freeBySize[header->units] = header;
        return;
    }
    auto *links = reinterpret_cast<LargeLinks *>(header) - 1;
    links->previous->next = links->next;
    links->next->previous = links->previous;
    std::free(links);
}

} // namespace quillet
