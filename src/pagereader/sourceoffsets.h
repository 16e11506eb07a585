#pragma once

#include <QByteArrayView>
#include <QList>

namespace quillet {

// Turns offsets into UTF-8 text, each given by where it is kept, into offsets into the same
// text as UTF-16, in place, in one pass over the text whatever their number or order.
void toUtf16Offsets(QByteArrayView utf8, const QList<qsizetype *> &offsets);

} // namespace quillet
