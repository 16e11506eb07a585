#pragma once

#include <QtGlobal>

#include <vector>

namespace quillet {

// A growable set of bits kept in 16-bit words, one word for every started 16 bits.
class TBitPool {
public:
    int size() const { return m_size; }
    // Growing clears the new bits; shrinking drops the bits beyond the new size.
    void setSize(int size);

    bool testBit(int index) const;
    void setBit(int index);
    void clearBit(int index);

    // The lowest clear bit below the size, or -1 when every bit is set.
    int firstClear() const;

private:
    std::vector<quint16> m_words;
    int m_size = 0;
};

} // namespace quillet
