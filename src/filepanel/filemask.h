#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace quillet {

// The text with each character case-folded on its own, so that it keeps its length; what
// the mask and the panel's sorting compare when case does not count.
QString foldCase(QString text);

// The file list's mask: one or more wildcard patterns separated by ";", each trimmed of
// blanks, empty ones ignored. "*" stands for any run of characters, "?" for exactly one;
// every other character, brackets and braces included, stands for itself. Letters match
// regardless of case. A pattern ending in ".*" also matches a name without any dot, so
// "*.*" lists every file.
class FileMask {
public:
    explicit FileMask(const QString &mask);

    bool matches(QStringView fileName) const;
    // The names that match, in the order given.
    QStringList filter(const QStringList &names) const;

private:
    QStringList m_patterns; // case-folded
};

} // namespace quillet
