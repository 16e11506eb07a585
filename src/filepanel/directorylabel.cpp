/*
 * Keeps the full path and derives the shown text from it at each directory, size or font change,
 * so a widened label regains what an earlier shortening left out.
 */
#include "directorylabel.h"

#include "pathshortener.h"

#include <QEvent>

namespace quillet {

DirectoryLabel::DirectoryLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText); // a directory named "<b>" is no markup
}

void DirectoryLabel::setDirectory(const QString &directory)
{
    m_directory = directory;
    showDirectory();
}

void DirectoryLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    showDirectory();
}

void DirectoryLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        showDirectory();
}

void DirectoryLabel::showDirectory()
{
    // Measured against contentsRect, because frame and margins take width from the text.
    const QFontMetrics metrics = fontMetrics();
    setText(shortenPath(m_directory, contentsRect().width(),
                        [&](const QString &text) { return metrics.horizontalAdvance(text); }));
}

} // namespace quillet
