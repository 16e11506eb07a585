#pragma once

#include "mapformat.h"

namespace quillet {

// The CERN map file, as web servers' image-map modules read it: "rect (x,y) (x,y) URL",
// "circle (x,y) r URL" (the centre and the radius), "poly (x,y) (x,y) (x,y) ... URL" and
// "default URL".
class CernFormat : public MapFormat {
public:
    QString id() const override { return QStringLiteral("cern"); }
    QString name() const override;
    QString suffix() const override { return QStringLiteral("map"); }
    bool canRead() const override { return true; }
    bool canWrite() const override { return true; }
    bool recognises(const QByteArray &bytes) const override;
    FormatMap read(const QByteArray &bytes, const QString &fileName) const override;
    QByteArray write(const PageInput &input, const PageAnswers &answers) const override;
};

} // namespace quillet
