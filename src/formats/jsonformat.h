#pragma once

#include "mapformat.h"

namespace quillet {

// The map as JSON for scripts and JavaScript libraries: every field of every area and the
// page's settings and colours, as docs/quillet-map.schema.json describes version 1 of it.
class JsonFormat : public MapFormat {
public:
    QString id() const override { return QStringLiteral("json"); }
    QString name() const override;
    QString suffix() const override { return QStringLiteral("json"); }
    bool canRead() const override { return true; }
    bool canWrite() const override { return true; }
    bool recognises(const QByteArray &bytes) const override;
    FormatMap read(const QByteArray &bytes, const QString &fileName) const override;
    QByteArray write(const PageInput &input, const PageAnswers &answers) const override;
};

} // namespace quillet
