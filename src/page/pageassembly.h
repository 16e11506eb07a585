#pragma once

#include "classicareabytes.h"
#include "pageinput.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace quillet {

// The lines of the classic page, in order, each entry written as classicarea.h says; the
// title goes in as typed, but for its line breaks, which become blanks; the picture
// source is written as a URL that reaches the file, and it and the map names are escaped
// for their attributes. A page that holds any
// character outside ASCII names UTF-8 in its head.
QStringList assemblePage(const PageInput &input, const PageAnswers &answers);

// The same page as the file holds it: its lines in UTF-8, each ended by CR LF. areas are
// the entries' lines as classicAreaBytes gives them, one per entry of the input, in order.
QByteArray classicPageBytes(const PageInput &input, const PageAnswers &answers,
                            const QList<ClassicAreaBytes> &areas);

} // namespace quillet
