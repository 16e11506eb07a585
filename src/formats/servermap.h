#pragma once

#include "map/areaentry.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace quillet {

// What the two server-side map formats share: the files web servers' image-map modules
// read, a line for each area, "#" beginning a comment.

// The kinds of line both know. A point has no meaning in a page's map.
enum class ServerKeyword { Base, Default, Rect, Circle, Poly, Point };

// One line that is neither blank nor a comment: its number (from 1), its keyword and what
// follows it, trimmed.
struct ServerMapLine {
    int number = 0;
    ServerKeyword keyword = ServerKeyword::Default;
    QString rest;
};

// The lines of a map file in UTF-8. Throws Error naming the line that does not begin with
// a keyword, or that is a point, which no page can hold, and "No image map with areas
// found in <fileName>" when there is no line.
QList<ServerMapLine> serverMapLines(const QByteArray &bytes, const QString &fileName);

// Whether the first line that is neither blank nor a comment begins with a keyword, and
// whether any line gives its points in parentheses, as the CERN form does.
struct ServerMapForm {
    bool isServerMap = false;
    bool parenthesised = false;
};
ServerMapForm serverMapFormOf(const QByteArray &bytes);

// The geometry of a rectangle (two corners), a circle (its centre and its radius) or a
// polygon (three or more points). Throws Error naming the line when the numbers do not
// make one, or one lies outside 0 to 32767.
AreaGeometry serverMapGeometry(const ServerMapLine &line, const QList<double> &numbers);

// The numbers of a list of points written as "x,y", "(x,y)" or with blanks between.
QList<double> serverMapNumbers(QStringView text);

// A reference as a word of the line: its white space and quotes percent-encoded.
QString serverMapUrl(const QString &reference);

// The comment that begins a map file Quillet writes, naming the map.
QString serverMapHeading(const QString &mapName);

// The map's name as serverMapHeading gives it on the first line; empty without one.
QString serverMapNameOf(const QByteArray &bytes);

// The entries a server-side map can hold: those with a place on the picture and a link
// that is a word.
bool isServerMapEntry(const AreaEntry &entry);

} // namespace quillet
