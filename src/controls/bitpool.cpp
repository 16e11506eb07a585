/*
 * Stores numbered bits in 16-bit words, so that index 18 is bit 2 of word 1, and finds the lowest
 * clear one.
 */
#include "bitpool.h"

namespace quillet {

namespace {

constexpr int kWordBits = 16;

quint16 maskOf(int index) { return quint16(1u << (index % kWordBits)); }

} // namespace

void TBitPool::setSize(int size)
{
    Q_ASSERT(size >= 0);
    // Rounds up to whole words: 17 bits take two words, 16 take one and 0 take none.
    m_words.resize(size_t((size + kWordBits - 1) / kWordBits), 0);
    // Bits beyond the size in the last word must read as clear when the pool grows again.
    if (size % kWordBits != 0)
        m_words.back() &= quint16((1u << (size % kWordBits)) - 1);
    m_size = size;
}

bool TBitPool::testBit(int index) const
{
    if (index < 0 || index >= m_size)
        return false;
    return m_words[size_t(index / kWordBits)] & maskOf(index);
}

void TBitPool::setBit(int index)
{
    Q_ASSERT(index >= 0 && index < m_size);
    m_words[size_t(index / kWordBits)] |= maskOf(index);
}

void TBitPool::clearBit(int index)
{
    Q_ASSERT(index >= 0 && index < m_size);
    m_words[size_t(index / kWordBits)] &= quint16(~maskOf(index));
}

int TBitPool::firstClear() const
{
    for (size_t word = 0; word < m_words.size(); ++word) {
        // A full word is passed over with one comparison.
        if (m_words[word] == 0xFFFF)
            continue;
        for (int bit = 0; bit < kWordBits; ++bit) {
            const int index = int(word) * kWordBits + bit;
            // The last word may be used only in part: with a size of 20, bits 4 to 15 of word 1
            // are clear but are no valid index, so the search ends at 20.
            if (index >= m_size)
                return -1;
            if (!testBit(index))
                return index;
        }
    }
    return -1;
}

} // namespace quillet
