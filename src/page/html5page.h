#pragma once

#include "pageinput.h"

#include <QByteArray>
#include <QLocale>
#include <QStringList>

namespace quillet {


// The lines of a valid HTML5 page showing the picture with its map, whatever the answers.
// Everything typed reaches the reader as typed: titles and link texts are escaped as text,
// attribute values for their attributes, references as URLs. The picture is named by its
// file name, or by a file URL of its full path while RetainPath is down. Whatever names
// something names it with text a screen reader reads; a text of white space alone counts
// as none: the page's title, or the picture's file name; the picture's alt text, the map's
// name as typed or the picture's file name; each area (alt and title), its description,
// its reference or its coordinates; each text link, its link text or the area's name. The
// map's name in usemap and name has each ASCII white space made "-", and an empty one is
// "map". Rectangles are written with their corners in order, left of right and top above
// bottom, one of no width or height a pixel wider or higher. An entry whose coordinates
// are incomplete has no area, since no rectangle can be read from it; its text link stays.
// An entry that links nowhere has an area without href, named by its title alone, and no
// text link. Colours, centring and the border are CSS; the only script is the one that
// scales the map with the picture, and only when options ask for it.
QStringList assembleHtml5Page(const PageInput &input, const PageAnswers &answers,
                              const Html5Options &options);

// The same page as the file holds it: its lines in UTF-8, each ended by CR LF, composed
// into one buffer sized first. areas are the entries' parts as html5AreaBytes gives them,
// one per entry of the input, in order.
QByteArray html5PageBytes(const PageInput &input, const PageAnswers &answers,
                          const Html5Options &options, const QList<Html5AreaBytes> &areas);

Html5AreaBytes html5AreaBytes(const AreaEntry &entry);
// Those of each entry, in order.
QList<Html5AreaBytes> html5AreasOf(const QList<AreaEntry> &entries);

// The page's map element alone, as the HTML5 page holds it, a line for each tag.
QStringList html5MapLines(const PageInput &input);

// The map's name as an HTML5 page writes it in usemap and name, HTML taking no other: each
// white space, ASCII or not (a no-break space, a line or paragraph separator), made "-",
// and an empty one "map".
QString html5MapName(const QString &typed);

// What an HTML5 page gives the area as its alt text (a linked area only) and as its title:
// the area's own, where it says something, else its description, its reference or its
// coordinates; empty only where none of them says anything.
QString html5AreaAlt(const AreaEntry &entry);
QString html5AreaTitle(const AreaEntry &entry);

// The BCP 47 language of a locale, such as "de" or "pt-PT"; "en" for the C locale or one
// of no known language.
QString pageLanguage(const QLocale &locale);

} // namespace quillet
