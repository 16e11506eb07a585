/*
 * Finds the accelerator character of a caption and strips its ampersands for display.
 */
#include "accelerator.h"

namespace quillet {

QChar captionAccelerator(const QString &caption)
{
    const qsizetype amp = caption.indexOf(QLatin1Char('&'));
    if (amp < 0 || amp + 1 >= caption.size())
        return {};
    return caption.at(amp + 1);
}

bool isCaptionAccelerator(QChar typed, const QString &caption)
{
    const QChar accelerator = captionAccelerator(caption);
    return !accelerator.isNull() && accelerator.toUpper() == typed.toUpper();
}

QString shownCaption(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The increment steps past the ampersand, so the character after it is copied without
        // being tested: "A&&B" gives "A&B", and an ampersand at the end stops the loop.
        if (caption.at(i) == QLatin1Char('&') && ++i == caption.size())
            break;
        shown += caption.at(i);
    }
    return shown;
}

} // namespace quillet
