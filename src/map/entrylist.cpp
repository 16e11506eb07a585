/*
 * Reads and deletes lines by index, treating a bad index differently: lineAt throws an Error,
 * while deleteLine leaves the list as it is.
 */
#include "entrylist.h"

#include "platform/error.h"

namespace quillet {

namespace {

bool holds(const QStringList &lines, int index)
{
    return index >= 0 && index < lines.size();
}

} // namespace

QString lineAt(const QStringList &lines, int index)
{
    if (!holds(lines, index))
        throw Error(QStringLiteral("List index out of bounds"));
    return lines.at(index);
}

void deleteLine(QStringList &lines, int index)
{
    if (holds(lines, index))
        lines.removeAt(index);
}

} // namespace quillet
