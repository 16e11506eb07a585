#pragma once

#include "testfiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace quillet::test {

// A file that a refused or failed save must leave as it was.
inline const QByteArray kOldPage = "old page that must survive\r\n";

// Far more than the file-size limit the failure tests set.
QStringList bigPage();

// The message of the Error that saving throws; empty when it succeeds.
QString saveError(const QStringList &lines, const QString &fileName);

// Every entry of a directory, hidden ones included, so a stray temporary file shows.
QStringList entriesOf(const QString &directory);

// A fresh temporary directory for one save, the name the page is saved under, and who
// saves. Fails the running test when the directory cannot be had.
struct SaveFixture {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("page.html"));
    std::optional<Account> saver; // who saves, when not this process

    SaveFixture();

    // saveError for path, as the saver when there is one. A case that has a saver may have
    // locked the directory against it; the directory is then opened to its owner again, so
    // that it can be removed.
    QString save(const QStringList &lines) const;
};

} // namespace quillet::test
