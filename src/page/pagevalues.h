#pragma once

#include <QString>

namespace quillet {

// How the picture refers to its map: USEMAP carries the reference, which always begins
// with "#", and the MAP element's NAME carries the reference less that "#".
struct MapReference {
    QString reference;
    QString elementName;

    bool operator==(const MapReference &) const = default;
};

// A map name that begins with "#" is the reference as it stands; any other, the empty
// name included, gets "#" put in front. An empty name thus gives the reference "#" and an
// empty element name.
MapReference mapReferenceOf(const QString &mapName);

// What the picture tag names: the full path while RetainPath is down, else the file name
// alone.
QString pictureSourceOf(const QString &picturePath, bool retainPath);

// The picture source as the classic page writes it: a URL reference that reaches the file
// whatever its name (see encodeFilePath), "/" between folders. A full path that does not
// begin at the root, as one from a drive letter, gets "/" put in front, so that it is
// not read as relative to the page, nor its drive as a scheme.
QString classicPictureUrl(const QString &picturePath, bool retainPath);

} // namespace quillet
