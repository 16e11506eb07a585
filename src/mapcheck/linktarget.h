#pragma once

#include <QString>

namespace quillet {

// Where an area's reference leads, as a browser resolves it from a page in pageFolder.
struct LinkTarget {
    enum class Kind {
        Elsewhere, // it names a scheme (http:, mailto: …), a server, or the site's root
        File,      // a file reached from the page's folder
        ThisPage,  // the page itself: an empty path, or the page's own file
    };
    Kind kind = Kind::Elsewhere;
    QString path;     // of a File: the whole path, its escapes decoded
    QString fragment; // after "#", its escapes decoded; empty without one
};

// The target of the reference: blanks at its ends and tabs and line breaks in it dropped
// as a browser drops them, the query and fragment taken off the path, percent-escapes
// decoded and "\" read as "/". pageFile is the page's whole path, or empty while it has
// none.
LinkTarget linkTarget(const QString &reference, const QString &pageFolder,
                      const QString &pageFile);

} // namespace quillet
