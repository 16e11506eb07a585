#pragma once

#include "areaentry.h"
#include "pagecolors.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace quillet {

// A stretch of a page's bytes.
struct ByteSpan {
    qsizetype begin = 0;
    qsizetype end = 0;

    bool isEmpty() const { return end <= begin; }
    bool operator==(const ByteSpan &) const = default;
};

// What tells a file's bytes apart without reading them: their size and the time they
// were last written; a size of -1 when there is no such file.
struct FileIdentity {
    qint64 size = -1;
    QDateTime modified;

    bool operator==(const FileIdentity &) const = default;
};

FileIdentity identityOf(const QString &path);

// One area of a loaded page that became an entry: its start tag, and the entry Load made
// of it, against which Generate sees what the user changed.
struct LoadedArea {
    ByteSpan tag;
    AreaEntry entry;

    bool operator==(const LoadedArea &) const = default;
};

// The page a map was loaded from, as Generate updates it in place: its file and the
// identity of its bytes, its encoding and line ends, and where its map, the areas the map
// took, the picture and the tags that name the map stand in those bytes.
struct LoadedPage {
    QString path;
    FileIdentity identity; // as it was read
    QByteArray hash;     // SHA-256 of the bytes
    QByteArray bytes;    // as they were read
    QByteArray encoding; // as QStringEncoder takes it; one that keeps ASCII as it is
    QByteArray lineEnd;  // the page's own: "\r\n" or "\n"
    ByteSpan map;        // the MAP element; empty for a page whose picture has no map
    ByteSpan mapTag;     // its start tag
    ByteSpan picture;    // the picture's start tag
    ByteSpan body;       // the BODY's start tag; empty when the page has none written
    QList<ByteSpan> usemapTags;
    QList<LoadedArea> areas; // in the order of the page, which is the entries' at Load
    QString mapName;         // as the map name field took it
    QString pictureSource;   // the picture's SRC as written
    PageColors colors;       // as Load took them

    bool operator==(const LoadedPage &) const = default;
};

} // namespace quillet
