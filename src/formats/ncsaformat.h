#pragma once

#include "mapformat.h"

namespace quillet {

// The NCSA map file, as web servers' image-map modules read it: "rect URL x,y x,y",
// "circle URL x,y x,y" (the centre and a point on the edge), "poly URL x,y x,y x,y ...",
// "default URL" and "base URL"; an area may give a "menu text" in quotes after its URL.
class NcsaFormat : public MapFormat {
public:
    QString id() const override { return QStringLiteral("ncsa"); }
    QString name() const override;
    QString suffix() const override { return QStringLiteral("map"); }
    bool canRead() const override { return true; }
    bool canWrite() const override { return true; }
    bool recognises(const QByteArray &bytes) const override;
    FormatMap read(const QByteArray &bytes, const QString &fileName) const override;
    QByteArray write(const PageInput &input, const PageAnswers &answers) const override;
};

} // namespace quillet
