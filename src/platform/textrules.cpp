#include "textrules.h"

#include "htmlescape.h"

#include <algorithm>

namespace quillet {

namespace {

bool isPairAt(QStringView text, qsizetype i)
{
    return i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
}

qsizetype characterCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); i += isPairAt(text, i) ? 2 : 1)
        ++count;
    return count;
}

// The UTF-16 length of the first n characters of text.
qsizetype lengthOfFirst(QStringView text, qsizetype n)
{
    qsizetype i = 0;
    for (; n > 0 && i < text.size(); --n)
        i += isPairAt(text, i) ? 2 : 1;
    return i;
}

QString oneLine(QStringView text)
{
    QString line = blankLineBreaks(text);
    line.removeIf([](QChar c) { return c != u'\t' && c.category() == QChar::Other_Control; });
    return line;
}

} // namespace

void fitOneLine(QString &text, int &cursor, int maxLength)
{
    // A cursor between the CR and the LF of one line break moves past the LF, so that the
    // break stays whole on one side and becomes one blank, not two.
    if (cursor > 0 && cursor < text.size() && text[cursor - 1] == u'\r' && text[cursor] == u'\n')
        ++cursor;
    QString before = oneLine(QStringView(text).left(cursor));
    QString after = oneLine(QStringView(text).mid(cursor));
    const qsizetype room = std::max<qsizetype>(0, maxLength - characterCount(after));
    before.truncate(lengthOfFirst(before, room));
    after.truncate(lengthOfFirst(after, maxLength - characterCount(before)));
    cursor = int(before.size());
    text = before + after;
}

} // namespace quillet
