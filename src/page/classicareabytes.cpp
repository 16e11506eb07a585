#include "classicareabytes.h"

#include "classicarea.h"

#include <QStringEncoder>

namespace quillet {

ClassicAreaBytes classicAreaBytes(const AreaEntry &entry)
{
    // A lone surrogate becomes U+FFFD, as the rest of the page has it.
    QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    const QString areaLine = classicAreaLine(entry);
    const std::optional<QString> textLink = classicTextLink(entry);
    // UTF-8 takes more bytes than units exactly when a unit is not ASCII.
    ClassicAreaBytes bytes;
    bytes.areaLine = utf8(areaLine);
    bytes.areaLineAscii = bytes.areaLine.size() == areaLine.size();
    bytes.areaLine.append("\r\n", 2);
    if (textLink) {
        bytes.textLink = utf8(*textLink);
        bytes.textLinkAscii = bytes.textLink->size() == textLink->size();
        bytes.textLink->append("\r\n", 2);
    }
    return bytes;
}

QList<ClassicAreaBytes> classicAreasOf(const QList<AreaEntry> &entries)
{
    QList<ClassicAreaBytes> areas;
    areas.reserve(entries.size());
    for (const AreaEntry &entry : entries)
        areas << classicAreaBytes(entry);
    return areas;
}

} // namespace quillet
