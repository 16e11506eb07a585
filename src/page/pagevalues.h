#pragma once

#include "map/areageometry.h"

#include <QString>

namespace quillet {

// How the picture refers to its map: USEMAP carries the reference, which always begins
// with "#", and the MAP element's NAME carries the reference less that "#".
struct MapReference {
    QString reference;
    QString elementName;

    bool operator==(const MapReference &) const = default;
};

// The reference is "#" and the map name without the "#"s it begins with, which a browser
// would take for part of the name and so apply no map: "#top" and "##top" both give "#top"
// and the element name "top". An empty name, or "#" alone, gives the reference "#" and an
// empty element name.
MapReference mapReferenceOf(const QString &mapName);

// What the HTML5 page names an area by when it has neither description nor reference: its
// coordinates, or the rest of the picture by the word the entry list shows for it.
QString placeName(const AreaGeometry &geometry);

// What the picture tag names: the full path while RetainPath is down, else the file name
// alone.
QString pictureSourceOf(const QString &picturePath, bool retainPath);

// The picture source as the classic page writes it: a URL reference that reaches the file
// whatever its name (see encodeFilePath), "/" between folders. A full path that does not
// begin at the root, as one from a drive letter, gets "/" put in front, so that it is
// not read as relative to the page, nor its drive as a scheme.
QString classicPictureUrl(const QString &picturePath, bool retainPath);

} // namespace quillet
