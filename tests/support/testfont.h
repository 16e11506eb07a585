#pragma once

#include <QFont>

namespace quillet::test {

// The caption font of the pixel tests: a fixed size without antialiasing, so the same text
// always covers the same pixels.
inline QFont aliasedFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace quillet::test
