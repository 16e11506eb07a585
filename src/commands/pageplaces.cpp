/*
 * Goes through a page's tags once, in order, carrying along the current line and whether a map is
 * open. A start tag can add link targets, open a map, or add its line to the map opened last.
 */
#include "pageplaces.h"

#include "pagereader/tagscanner.h"

#include <QByteArrayView>

namespace quillet {

namespace {

// A missing attribute and an empty one both give an empty string. The walk stops at the first
// match, so the first of two equal names counts.
QString attributeValue(QByteArrayView attributes, QByteArrayView name)
{
    QString value;
    forEachAttribute(attributes, [&](const ScannedAttribute &attribute) {
        if (attribute.name.compare(name, Qt::CaseInsensitive) != 0)
            return true;
        value = QString::fromUtf8(attribute.value);
        return false;
    });
    return value;
}

} // namespace

PagePlaces pagePlaces(const QByteArray &bytes)
{
    PagePlaces places;
    TagScanner scanner(bytes);
    ScannedPiece piece;
    int line = 1;
    qsizetype counted = 0; // the bytes whose line breaks are in line
    bool inMap = false;
    while (scanner.next(piece)) {
        if (piece.kind != ScannedPiece::StartTag && piece.kind != ScannedPiece::EndTag)
            continue;
        const qsizetype at = piece.written.data() - bytes.constData();
        // Counts only the line breaks since the previous tag, so no part of the page is counted
        // twice. With two breaks before a map and one more before its area, line goes 1, 3, 4.
        line += int(QByteArrayView(bytes).sliced(counted, at - counted).count('\n'));
        counted = at;
        if (piece.kind == ScannedPiece::EndTag) {
            inMap = inMap && piece.name != "map";
            continue;
        }
        if (const QString id = attributeValue(piece.attributes, "id"); !id.isEmpty())
            places.ids << id;
        if (piece.name == "a") {
            if (const QString name = attributeValue(piece.attributes, "name"); !name.isEmpty())
                places.ids << name;
        } else if (piece.name == "map") {
            QString name = attributeValue(piece.attributes, "name");
            places.maps.append({name.isEmpty() ? attributeValue(piece.attributes, "id") : name, line, {}});
            inMap = true;
        } else if (piece.name == "area" && inMap) {
            // inMap becomes true only after a map is appended, so last() has an element here.
            places.maps.last().areaLines << line;
        }
    }
    return places;
}

} // namespace quillet
