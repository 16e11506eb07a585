#pragma once

#include "testfiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

#include <sys/types.h>

namespace quillet::test {

// A file that a refused or failed save must leave as it was.
inline const QByteArray kOldPage = "old page that must survive\r\n";

// Far more than the file-size limit the failure tests set.
QStringList bigPage();

// The message of the Error that saving throws; empty when it succeeds.
QString saveError(const QStringList &lines, const QString &fileName);

// Every entry of a directory, hidden ones included, so a stray temporary file shows.
QStringList entriesOf(const QString &directory);

// Saves lines under fileName in a child process that may write files up to limit bytes and
// no further: the write that would pass the limit ends the child by SIGXFSZ, as a crash
// would end the save at that byte. True when the child ended so.
bool killedWhileSaving(const QStringList &lines, const QString &fileName, qint64 limit);

// Saves lines under fileName in a child process that stops, as a debugger or a shell's
// Ctrl+Z would stop it, at the write that would pass limit bytes: the save is held part way,
// its locks taken. The stopped child, ended by SIGKILL when this goes.
class HeldSave {
public:
    HeldSave(const QStringList &lines, const QString &fileName, qint64 limit);
    ~HeldSave();
    HeldSave(const HeldSave &) = delete;
    HeldSave &operator=(const HeldSave &) = delete;

    // Whether the child stopped at the limit.
    bool held() const { return m_held; }
    // Ends the child as a crash would.
    void kill();

private:
    pid_t m_child = -1;
    bool m_held = false;
};

// A fresh temporary directory for one save, the name the page is saved under, who saves,
// and a user's cache folder of its own, in use while the fixture lives. Fails the running
// test when a directory cannot be had.
struct SaveFixture {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("page.html"));
    std::optional<Account> saver; // who saves, when not this process
    QTemporaryDir cache;

    SaveFixture();
    ~SaveFixture();
    SaveFixture(const SaveFixture &) = delete;
    SaveFixture &operator=(const SaveFixture &) = delete;

    // Every entry that saving left in the cache folder, in its own folder of it.
    QStringList cacheEntries() const;

    // saveError for path, as the saver when there is one. A case that has a saver may have
    // locked the directory against it; the directory is then opened to its owner again, so
    // that it can be removed.
    QString save(const QStringList &lines) const;

private:
    QByteArray m_oldCache;
};

} // namespace quillet::test
