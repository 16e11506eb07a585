#pragma once

#include "pagecolors.h"
#include "pagevalues.h"

#include <QString>
#include <QStringList>

namespace quillet {

// Everything a page is made of, once the questions have been answered.
struct PageContent {
    QString title;
    bool centred = false;
    PageColors colors;
    QStringList scriptLines;
    QString pictureSource;
    MapReference map;
    bool border = false;
    QStringList areaLines;
    bool showText = false;
    QStringList textLinks;
};

// The lines of the page, in order. Area lines, script lines and text links go in as they
// are; the title too, but for its line breaks, which become blanks; the picture source and
// the map names are escaped for their attributes.
QStringList assemblePage(const PageContent &content);

} // namespace quillet
