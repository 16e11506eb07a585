#pragma once

#include <QByteArray>
#include <QString>

namespace quillet::test {

// The whole content of a file; empty when it cannot be read.
QByteArray readAll(const QString &path);

// Creates or replaces a file with these bytes; fails the running test when it cannot.
void writeFile(const QString &path, const QByteArray &bytes);

} // namespace quillet::test
