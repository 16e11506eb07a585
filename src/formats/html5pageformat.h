/*
 * Offers the HTML5 page as a format with the id "html5" and ties it to PageKind::Html5, by which
 * pageFormat finds it.
 */
#pragma once

#include "pageformat.h"

namespace quillet {

// The HTML5 page (see assembleHtml5Page).
class Html5PageFormat : public PageFormat {
public:
    QString id() const override { return QStringLiteral("html5"); }
    QString name() const override;
    std::optional<PageKind> pageKind() const override { return PageKind::Html5; }
    QByteArray write(const PageInput &input, const PageAnswers &answers) const override;
};

} // namespace quillet
