#pragma once

#include "pageinput.h"

#include <QLocale>
#include <QStringList>

namespace quillet {

// The lines of a valid HTML5 page showing the picture with its map. Everything typed
// reaches the reader as typed: titles and link texts are escaped as text, attribute values
// for their attributes, references as URLs. The picture is named by its file name, or by a
// file URL of its full path while RetainPath is down; its alt text is the map's name. Each
// area is named (alt and title) by its description, or its reference when it has none.
// An entry whose coordinates are incomplete has no area, since no rectangle can be read
// from it; its text link stays. Colours, centring and the border are CSS; the only script
// is the one that scales the map with the picture, and only when options ask for that.
QStringList assembleHtml5Page(const PageInput &input, const PageAnswers &answers,
                              const Html5Options &options);

// The BCP 47 language of a locale, such as "de" or "pt-PT"; "en" for the C locale or one
// of no known language.
QString pageLanguage(const QLocale &locale);

} // namespace quillet
