#pragma once

#include "pageformat.h"

namespace quillet {

// The classic page, byte for byte as Generate has always written it.
class ClassicPageFormat : public PageFormat {
public:
    QString id() const override { return QStringLiteral("classic"); }
    QString name() const override;
    std::optional<PageKind> pageKind() const override { return PageKind::Classic; }
    QByteArray write(const PageInput &input, const PageAnswers &answers) const override;
};

} // namespace quillet
