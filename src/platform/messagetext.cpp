/*
 * Shortens file text for messages, cutting first and then blanking controls one for one, so the
 * length holds.
 */
#include "messagetext.h"

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

constexpr qsizetype kListedNames = 5;
constexpr QChar kEllipsis = u'\u2026';

QString blankControls(QStringView text)
{
    QString result = text.toString();
    for (QChar &c : result) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return result;
}

} // namespace

QString messageText(QStringView text)
{
    if (text.size() <= kMessageTextLength)
        return blankControls(text);
    // One place is left for the ellipsis: a text of 100 units keeps 79.
    qsizetype keep = kMessageTextLength - 1;
    // A high surrogate ending the kept part has lost its low half to the cut, so it goes too.
    if (text[keep - 1].isHighSurrogate())
        --keep;
    return blankControls(text.first(keep)) + kEllipsis;
}

QString messagePath(QStringView path)
{
    if (path.size() <= kMessageTextLength)
        return blankControls(path);
    qsizetype keep = kMessageTextLength - 1;
    // The tail is kept here, so the unit to check is its first: a low surrogate there has lost its
    // high half.
    if (path[path.size() - keep].isLowSurrogate())
        --keep;
    return kEllipsis + blankControls(path.last(keep));
}

QString messageList(const QStringList &names)
{
    QStringList shown;
    for (qsizetype i = 0; i < names.size() && i < kListedNames; ++i)
        shown << messageText(names[i]);
    QString list = shown.join(u", "_s);
    // The count is filled in before the names are joined on, so a "%1" inside a name stays as
    // typed.
    if (names.size() > kListedNames)
        list += u" and %1 more"_s.arg(names.size() - kListedNames);
    return list;
}

} // namespace quillet
