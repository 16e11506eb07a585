#pragma once

#include "mapformat.h"

namespace quillet {

// The SVG page (see assembleSvgPage). It is written only: no reader takes its map back.
class SvgPageFormat : public MapFormat {
public:
    QString id() const override { return QStringLiteral("svg"); }
    QString name() const override;
    QString suffix() const override { return QStringLiteral("html"); }
    std::optional<PageKind> pageKind() const override { return PageKind::Svg; }
    bool canRead() const override { return false; }
    bool canWrite() const override { return true; }
    bool recognises(const QByteArray &) const override { return false; }
    FormatMap read(const QByteArray &bytes, const QString &fileName) const override;
    QByteArray write(const PageInput &input, const PageAnswers &answers) const override;
};

} // namespace quillet
