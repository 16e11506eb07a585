#pragma once

#include <array>
#include <csetjmp>
#include <cstddef>
#include <memory>
#include <vector>

namespace quillet {

// The memory of one HTML parse, handed to the parser as its allocator. The parser makes
// millions of small blocks for a large page and frees its tree recursively, one stack
// frame per level, which a deep page overflows; here small blocks come from large chunks
// and are reused by size, and everything goes at once when the parse's memory is dropped.
class ParserMemory {
public:
    ParserMemory() = default;
    ParserMemory(const ParserMemory &) = delete;
    ParserMemory &operator=(const ParserMemory &) = delete;
    ~ParserMemory();

    // Where the parse goes back to when its read is cancelled (see readcancel.h): the
    // allocator, which the parser calls all along, jumps there out of the parser, whose
    // frames hold nothing but this memory.
    std::jmp_buf *cancelled = nullptr;

    // In the form of the parser's allocator and deallocator; memory is the ParserMemory.
    static void *allocate(void *memory, std::size_t size);
    static void deallocate(void *memory, void *block);

private:
    static constexpr std::size_t kUnit = alignof(std::max_align_t);
    static constexpr std::size_t kLargestSmall = 4096;
    static constexpr std::size_t kChunk = 256 * 1024;

    // In front of every block; sized to the strictest alignment so that the block is
    // aligned as malloc's.
    struct alignas(std::max_align_t) Header {
        std::size_t units; // the block's size in units of kUnit
        Header *next;      // the next free block of the same size, while this one is free
    };
    // In front of the Header of a block too large for the chunks.
    struct alignas(std::max_align_t) LargeLinks {
        LargeLinks *previous;
        LargeLinks *next;
    };

    void *takeSmall(std::size_t units);
    void *takeLarge(std::size_t units);
    void give(Header *header);

    std::vector<std::unique_ptr<std::byte[]>> m_chunks;
    std::byte *m_free = nullptr; // the unused rest of the newest chunk
    std::byte *m_end = nullptr;
    std::array<Header *, kLargestSmall / kUnit + 1> m_freeBySize{};
    LargeLinks m_large{&m_large, &m_large};
    unsigned m_allocations = 0;
};

} // namespace quillet
