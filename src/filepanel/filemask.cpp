#include "filemask.h"

namespace quillet {

namespace {

// Most names are ASCII, whose folding is plain lower case; asking Qt for each character
// was a sixth of listing a large directory.
QChar folded(QChar c)
{
    const char16_t unit = c.unicode();
    if (unit < 0x80)
        return QChar(unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit);
    return c.toCaseFolded();
}

// Wildcard match of a case-folded pattern against a name, folding the name as it goes.
// The last "*" seen is the only backtracking point, so a match costs at most
// pattern length times name length steps and usually about the name's length.
bool wildcardMatch(QStringView pattern, QStringView name)
{
    qsizetype p = 0;
    qsizetype n = 0;
    qsizetype starP = -1;
    qsizetype starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size()
                   && (pattern[p] == u'?' || pattern[p] == folded(name[n]))) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

bool matchesPattern(QStringView pattern, QStringView name)
{
    if (wildcardMatch(pattern, name))
        return true;
    return pattern.endsWith(u".*") && !name.contains(u'.')
           && wildcardMatch(pattern.chopped(2), name);
}

} // namespace

QString foldCase(QString text)
{
    for (QChar &c : text)
        c = folded(c); // as wildcardMatch folds the names it reads
    return text;
}

FileMask::FileMask(const QString &mask)
{
    for (const QString &part : mask.split(u';')) {
        const QString pattern = foldCase(part.trimmed());
        if (!pattern.isEmpty())
            m_patterns.append(pattern);
    }
}

bool FileMask::matches(QStringView fileName) const
{
    for (const QString &pattern : m_patterns) {
        if (matchesPattern(pattern, fileName))
            return true;
    }
    return false;
}

QStringList FileMask::filter(const QStringList &names) const
{
    QStringList matching;
    for (const QString &name : names) {
        if (matches(name))
            matching.append(name);
    }
    return matching;
}

} // namespace quillet
