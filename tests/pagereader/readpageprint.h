#pragma once

// Readable failure messages for QCOMPARE of what the page reader returns.

#include "pagereader/pagereader.h"

#include <QTest>

namespace quillet {

inline QString describe(const std::optional<QString> &value)
{
    return value ? u'"' + *value + u'"' : QStringLiteral("none");
}

inline char *toString(const ReadArea &area)
{
    const QString text
        = QStringLiteral("coords \"%1\" rect %2,%3,%4,%5 href %6 target %7 status %8%9 "
                         "link %10 linkTarget %11")
              .arg(area.coordinates)
              .arg(area.rect[0])
              .arg(area.rect[1])
              .arg(area.rect[2])
              .arg(area.rect[3])
              .arg(describe(area.href), describe(area.target), describe(area.statusText),
                   area.statusFromScript ? QStringLiteral(" (script)") : QString(),
                   describe(area.linkText), describe(area.linkTarget));
    return qstrdup(text.toUtf8().constData());
}

inline char *toString(const LeftOut &leftOut)
{
    const QString text
        = QStringLiteral("other shapes %1 (%2), without coordinates %3, out of range %4")
              .arg(leftOut.otherShapes)
              .arg(leftOut.shapeNames.join(u", "))
              .arg(leftOut.withoutCoordinates)
              .arg(leftOut.outOfRange);
    return qstrdup(text.toUtf8().constData());
}

} // namespace quillet
