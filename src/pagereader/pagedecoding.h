#pragma once

#include <QByteArray>
#include <QString>

namespace quillet {

// The text of a page's bytes: in the encoding its byte order mark names, if it has one;
// valid UTF-8 as UTF-8; otherwise in the character set that a
// META element of the page names (charset="..." or http-equiv with content="...charset=...");
// otherwise Latin-1. Of the names, the UTF-8 ones and those that browsers read as
// windows-1252 (latin1, iso-8859-1, us-ascii and the like) are known; any other is read
// as Latin-1.
QString decodePage(const QByteArray &bytes);

} // namespace quillet
