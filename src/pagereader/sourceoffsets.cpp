#include "sourceoffsets.h"

#include <algorithm>

namespace quillet {

void toUtf16Offsets(QByteArrayView utf8, const QList<qsizetype *> &offsets)
{
    QList<qsizetype *> sorted = offsets;
    std::sort(sorted.begin(), sorted.end(), [](const qsizetype *a, const qsizetype *b) {
        return *a < *b;
    });
    qsizetype byte = 0;
    qsizetype unit = 0;
    for (qsizetype *offset : std::as_const(sorted)) {
        const qsizetype target = std::min(*offset, utf8.size());
        for (; byte < target; ++byte) {
            const auto c = uchar(utf8[byte]);
            // Each lead byte begins one unit; a four-byte sequence is a surrogate pair.
            if ((c & 0xC0) != 0x80)
                unit += c >= 0xF0 ? 2 : 1;
        }
        *offset = unit;
    }
}

} // namespace quillet
