#pragma once

#include "mapformat.h"

namespace quillet {

// What every format written as markup shares: it is read as Load from file reads a page,
// of whatever kind (see readPage and pageMap), into its areas, colours, toggles, names,
// title and centring, the picture named against the folder of the file.
class PageFormat : public MapFormat {
public:
    QString suffix() const override { return QStringLiteral("html"); }
    bool canRead() const override { return true; }
    bool canWrite() const override { return true; }
    // Markup: the first character but white space and a byte order mark is "<".
    bool recognises(const QByteArray &bytes) const override;
    FormatMap read(const QByteArray &bytes, const QString &fileName) const override;
};

} // namespace quillet
