#pragma once

#include <QByteArray>
#include <QString>

namespace quillet {

// The text of a page's bytes, decoded as a browser decodes a page that comes without a
// declared encoding from the server: in the encoding its byte order mark names, if it has
// one; else in the encoding a META element of its head declares (charset="..." or
// http-equiv Content-Type with content="...charset=..."), known by any of its labels;
// else as UTF-8 when the bytes are valid UTF-8; else as windows-1252. Bytes the encoding
// does not take become U+FFFD.
QString decodePage(const QByteArray &bytes);

// A page's text and the name of the encoding it was decoded from, as QStringEncoder takes
// it.
struct DecodedPage {
    QString text;
    QByteArray encoding;
};

// The page decoded as decodePage decodes it, with the encoding it took.
DecodedPage decodePageAndEncoding(const QByteArray &bytes);

} // namespace quillet
