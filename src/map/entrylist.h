#pragma once

#include <QStringList>

namespace quillet {

// The line at index of an entry list; outside its lines the read fails with Error
// "List index out of bounds", as Edit with no entry selected reports.
QString lineAt(const QStringList &lines, int index);

// Deletes the line at index; an index outside the list (no entry selected) changes nothing.
void deleteLine(QStringList &lines, int index);

} // namespace quillet
