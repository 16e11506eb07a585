#pragma once

#include "pageformat.h"

namespace quillet {

// The map element alone, as the HTML5 page writes it, to paste into a page made otherwise.
class BareMapFormat : public PageFormat {
public:
    QString id() const override { return QStringLiteral("map"); }
    QString name() const override;
    QByteArray write(const PageInput &input, const PageAnswers &answers) const override;
};

} // namespace quillet
