#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace quillet {

// One map element of a page and the lines its tags stand on.
struct PlacedMap {
    QString name; // NAME, else ID
    int line = 0;
    QList<int> areaLines; // one for each AREA inside it, in order
};

// Where things stand in a page's bytes, for messages that name lines, and what a link
// within the page can reach.
struct PagePlaces {
    QList<PlacedMap> maps;
    QStringList ids; // every id, and every name of an A
};

// The places in a page written in UTF-8 or another encoding that keeps ASCII as it is;
// lines are counted from 1.
PagePlaces pagePlaces(const QByteArray &bytes);

} // namespace quillet
