/*
 * Turns results of the page reader into text, so that a failed QCOMPARE prints both values. The
 * toString overloads share a namespace with their argument types, where QTest finds them by
 * argument-dependent lookup.
 */
#pragma once

// Readable failure messages for QCOMPARE of what the page reader returns.

#include "pagereader/pagemap.h"
#include "pagereader/pagereader.h"

#include <QTest>

namespace quillet {

inline QString describe(const std::optional<QString> &value)
{
    // The quotes keep an empty string ("") apart from an absent value (none).
    return value ? u'"' + *value + u'"' : QStringLiteral("none");
}

inline char *toString(const ReadArea &area)
{
    QStringList numbers;
    for (const double number : area.numbers)
        numbers << QString::number(number);
    const QString text
        = QStringLiteral("shape %1 coords \"%2\" numbers %3 href %4 target %5 status %6%7 "
                         "link %8 linkTarget %9")
              .arg(int(area.shape))
              .arg(area.coordinates, numbers.join(u','))
              .arg(describe(area.href), describe(area.target), describe(area.statusText),
                   area.statusFromScript ? QStringLiteral(" (script)") : QString(),
                   describe(area.linkText), describe(area.linkTarget));
    // QTest releases the text with delete[], so it must be a fresh copy from qstrdup.
    return qstrdup(text.toUtf8().constData());
}

inline char *toString(const LeftOut &leftOut)
{
    const QString text
        = QStringLiteral("without coordinates %1, out of range %2")
              .arg(leftOut.withoutCoordinates)
              .arg(leftOut.outOfRange);
    return qstrdup(text.toUtf8().constData());
}

} // namespace quillet
