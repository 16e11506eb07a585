#pragma once

#include <QChar>
#include <QString>

namespace quillet {

// The character after the first "&" of a caption, or a null QChar when the caption has no
// "&" or ends with it. Unlike Qt's mnemonics, "&&" does not escape here: "A&&B" answers to "&".
QChar captionAccelerator(const QString &caption);

// Whether a typed character is the caption's accelerator, regardless of case.
bool isCaptionAccelerator(QChar typed, const QString &caption);

// The caption as the button shows it: each single "&" is left out, "&&" shows one "&".
QString shownCaption(const QString &caption);

} // namespace quillet
