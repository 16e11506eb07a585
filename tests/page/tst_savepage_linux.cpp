// Saving on Linux, where the page is written like a careful editor writes: through a
// temporary file and a rename where that does no harm, in place where it would, and never
// into anything but a regular file.

#include "savefixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <optional>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace quillet::test;

namespace {

const QStringList kNewPage{"<HTML>", "</HTML>"};
const QByteArray kNewBytes = "<HTML>\r\n</HTML>\r\n";

// The status of path itself, a link not followed; all zero when there is nothing.
struct stat statusOf(const QString &path)
{
    struct stat status {};
    if (lstat(QFile::encodeName(path), &status) != 0)
        return {};
    return status;
}

// What shows that a save kept the file itself: the same inode, owner, group and mode.
struct Identity {
    dev_t device;
    ino_t inode;
    uid_t owner;
    gid_t group;
    mode_t mode;
    friend bool operator==(const Identity &, const Identity &) = default;
};

char *toString(const Identity &id)
{
    return QTest::toString(QStringLiteral("inode %1, owner %2:%3, mode %4")
                               .arg(id.inode)
                               .arg(id.owner)
                               .arg(id.group)
                               .arg(id.mode, 0, 8));
}

Identity identityOf(const QString &path)
{
    const struct stat status = statusOf(path);
    return {status.st_dev, status.st_ino, status.st_uid, status.st_gid, status.st_mode};
}

QByteArray linkTextOf(const QString &path)
{
    QByteArray text(4096, '\0');
    const ssize_t length = readlink(QFile::encodeName(path), text.data(), text.size());
    return length < 0 ? QByteArray() : text.left(length);
}

QByteArray attribute(const QString &path, const char *name)
{
    QByteArray value(256, '\0');
    const ssize_t length = getxattr(QFile::encodeName(path), name, value.data(), value.size());
    return length < 0 ? QByteArray() : value.left(length);
}

// Sets the process's umask for its lifetime.
class Umask {
public:
    explicit Umask(mode_t mask) : m_old(umask(mask)) {}
    ~Umask() { umask(m_old); }

private:
    mode_t m_old;
};

// Watches a directory for anything that writes into it: a file made, opened for writing,
// changed, renamed into it or removed.
class WriteWatch {
public:
    explicit WriteWatch(const QString &directory)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        m_watching = m_fd >= 0
                     && inotify_add_watch(m_fd, QFile::encodeName(directory),
                                          IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO
                                              | IN_MOVED_FROM | IN_DELETE | IN_ATTRIB)
                            >= 0;
    }
    ~WriteWatch()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    bool watching() const { return m_watching; }
    // True once something has written; the events come in as they happen, so reading
    // them needs no waiting.
    bool sawWrites() const
    {
        alignas(inotify_event) char buffer[4096];
        return read(m_fd, buffer, sizeof buffer) > 0;
    }

private:
    int m_fd;
    bool m_watching = false;
};

// A page set up for one of the saves that write in place, with what it was before. Setting
// up skips the running test where the case cannot be had here and fails it where it goes
// wrong; either way the case is not ready and the test has nothing more to do.
class InPlaceCase : public SaveFixture {
public:
    explicit InPlaceCase(const QString &setup);

    QString otherLink;    // a second name of the same file, when there is one
    bool existing = true; // a page is there before the save
    Identity before {};
    QStringList entriesBefore;
    bool ready = false;

private:
    void arrange(const QString &setup, QString *skipReason);
};

InPlaceCase::InPlaceCase(const QString &setup)
{
    if (QTest::currentTestFailed())
        return;
    QString skipReason;
    arrange(setup, &skipReason);
    if (QTest::currentTestFailed())
        return;
    if (!skipReason.isEmpty())
        QSKIP(qPrintable(skipReason));
    before = identityOf(path);
    entriesBefore = entriesOf(dir.path());
    ready = true;
}

// Leaves a reason in skipReason where the case cannot be had here.
void InPlaceCase::arrange(const QString &setup, QString *skipReason)
{
    const QString longName = dir.filePath(QString(250, u'p'));

    if (setup == "hard link") {
        writeFile(path, kOldPage);
        otherLink = dir.filePath("index.html");
        QCOMPARE(link(QFile::encodeName(path), QFile::encodeName(otherLink)), 0);
        return;
    }
    if (setup == "long name") {
        path = longName;
        writeFile(path, kOldPage);
        return;
    }
    if (setup == "new long name") {
        path = longName;
        existing = false;
        return;
    }

    // The other cases stop an unprivileged user only, so one saves.
    saver = unprivilegedAccount();
    if (!saver) {
        *skipReason = "running as root, and there is no user \"nobody\" to save as";
        return;
    }
    const QByteArray nativeDir = QFile::encodeName(dir.path());
    const QByteArray nativePath = QFile::encodeName(path);
    writeFile(path, kOldPage);
    if (setup == "read-only directory") {
        QCOMPARE(chown(nativeDir, saver->uid, saver->gid), 0);
        QCOMPARE(chown(nativePath, saver->uid, saver->gid), 0);
        QCOMPARE(chmod(nativeDir, 0500), 0);
        return;
    }
    // The page belongs to root and its group may write it; the directory is the saver's.
    if (geteuid() != 0) {
        *skipReason = "not running as root: cannot give the page to another owner";
        return;
    }
    QCOMPARE(chown(nativeDir, saver->uid, saver->gid), 0);
    QCOMPARE(chown(nativePath, 0, saver->gid), 0);
    QCOMPARE(chmod(nativePath, 0664), 0);
}

} // namespace

class TestSavePageLinux : public QObject {
    Q_OBJECT
private slots:
    void replacesThroughARenameKeepingTheMode_data();
    void replacesThroughARenameKeepingTheMode();
    void aFileOfAnotherOwnerKeepsOwnerGroupAndAttributes();
    void writesInPlaceWhereARenameWouldHarm_data();
    void writesInPlaceWhereARenameWouldHarm();
    void aFailedWriteInPlacePutsTheOldPageBack_data();
    void aFailedWriteInPlacePutsTheOldPageBack();
    void refusesWhatIsNoRegularFileWithoutWritingToIt_data();
    void refusesWhatIsNoRegularFileWithoutWritingToIt();
    void savesThroughSymbolicLinks_data();
    void savesThroughSymbolicLinks();
};

void TestSavePageLinux::replacesThroughARenameKeepingTheMode_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("mode");

    // The umask is 027 throughout, and neither mode is one a temporary file starts with.
    QTest::newRow("a new file gets the mode the umask leaves") << false << 0640;
    QTest::newRow("an existing file keeps its mode") << true << 0604;
}

void TestSavePageLinux::replacesThroughARenameKeepingTheMode()
{
    QFETCH(bool, existing);
    QFETCH(int, mode);

    const SaveFixture f;
    if (existing) {
        writeFile(f.path, kOldPage);
        QCOMPARE(chmod(QFile::encodeName(f.path), mode), 0);
    }
    const struct stat before = statusOf(f.path);

    QString error;
    {
        Umask mask(027);
        error = f.save(kNewPage);
    }

    QCOMPARE(error, QString());
    QCOMPARE(readAll(f.path), kNewBytes);
    const struct stat after = statusOf(f.path);
    QCOMPARE(after.st_mode & 07777, mode_t(mode));
    if (existing) // the old file stayed whole until the new one took its name
        QVERIFY(after.st_ino != before.st_ino);
    QCOMPARE(entriesOf(f.dir.path()), QStringList{"page.html"});
}

void TestSavePageLinux::aFileOfAnotherOwnerKeepsOwnerGroupAndAttributes()
{
    if (geteuid() != 0)
        QSKIP("not running as root: only root can save over another owner's file by rename");
    const std::optional<Account> other = unprivilegedAccount();
    if (!other)
        QSKIP("there is no user \"nobody\" to own the file");

    const SaveFixture f;
    writeFile(f.path, kOldPage);
    const QByteArray native = QFile::encodeName(f.path);
    QCOMPARE(chown(native, other->uid, other->gid), 0);
    QCOMPARE(chmod(native, 0640), 0);
    if (setxattr(native, "user.origin", "scanner", 7, 0) != 0)
        QSKIP("the temporary directory's filesystem keeps no extended attributes");
    const Identity before = identityOf(f.path);

    QCOMPARE(f.save(kNewPage), QString());

    QCOMPARE(readAll(f.path), kNewBytes);
    const Identity after = identityOf(f.path);
    QVERIFY(after.inode != before.inode);
    QCOMPARE(after.owner, before.owner);
    QCOMPARE(after.group, before.group);
    QCOMPARE(after.mode, before.mode);
    QCOMPARE(attribute(f.path, "user.origin"), QByteArray("scanner"));
    QCOMPARE(entriesOf(f.dir.path()), QStringList{"page.html"});
}

void TestSavePageLinux::writesInPlaceWhereARenameWouldHarm_data()
{
    QTest::addColumn<QString>("setup");

    QTest::newRow("a file with a second hard link") << "hard link";
    QTest::newRow("a writable file in a directory that refuses new files")
        << "read-only directory";
    QTest::newRow("a file whose name leaves no room for the temporary name") << "long name";
    QTest::newRow("a new file whose name leaves no room for the temporary name")
        << "new long name";
    QTest::newRow("another owner's file saved by a user of its group") << "group-writable";
}

void TestSavePageLinux::writesInPlaceWhereARenameWouldHarm()
{
    QFETCH(QString, setup);

    const InPlaceCase c(setup);
    if (!c.ready)
        return;

    const QString error = c.save(kNewPage);

    QCOMPARE(error, QString());
    QCOMPARE(readAll(c.path), kNewBytes);
    if (!c.otherLink.isEmpty())
        QCOMPARE(readAll(c.otherLink), kNewBytes);
    if (c.existing)
        QCOMPARE(identityOf(c.path), c.before);
    QCOMPARE(entriesOf(c.dir.path()).size(), c.entriesBefore.size() + (c.existing ? 0 : 1));
}

void TestSavePageLinux::aFailedWriteInPlacePutsTheOldPageBack_data()
{
    writesInPlaceWhereARenameWouldHarm_data();
}

void TestSavePageLinux::aFailedWriteInPlacePutsTheOldPageBack()
{
    QFETCH(QString, setup);

    const InPlaceCase c(setup);
    if (!c.ready)
        return;

    QString error;
    {
        FileSizeLimit limit(4096);
        QVERIFY(limit.active());
        error = c.save(bigPage());
    }

    QCOMPARE(error, QStringLiteral("Stream write error"));
    QCOMPARE(readAll(c.path), c.existing ? kOldPage : QByteArray());
    if (!c.otherLink.isEmpty())
        QCOMPARE(readAll(c.otherLink), kOldPage);
    if (c.existing)
        QCOMPARE(identityOf(c.path), c.before);
    QCOMPARE(entriesOf(c.dir.path()), c.entriesBefore);
}

void TestSavePageLinux::refusesWhatIsNoRegularFileWithoutWritingToIt_data()
{
    QTest::addColumn<QString>("setup");

    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a link to a FIFO") << "link to fifo";
    QTest::newRow("a socket") << "socket";
    QTest::newRow("a character device") << "device";
    QTest::newRow("a loop of symbolic links") << "loop";
}

void TestSavePageLinux::refusesWhatIsNoRegularFileWithoutWritingToIt()
{
    QFETCH(QString, setup);

    const SaveFixture f;
    const QByteArray native = QFile::encodeName(f.path);
    const QByteArray fifo = QFile::encodeName(f.dir.filePath("pipe"));
    int reader = -1; // keeps a wrongly opened writer of the FIFO from waiting for one
    int socketFd = -1;
    if (setup == "fifo" || setup == "link to fifo") {
        const QByteArray node = setup == "fifo" ? native : fifo;
        QCOMPARE(mkfifo(node, 0644), 0);
        reader = open(node, O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        if (setup == "link to fifo")
            QCOMPARE(symlink("pipe", native), 0);
    } else if (setup == "socket") {
        socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(native.size()) < sizeof address.sun_path);
        qstrcpy(address.sun_path, native);
        QCOMPARE(bind(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    } else if (setup == "device") {
        // The null device's numbers: harmless whatever a faulty save did to it.
        if (mknod(native, S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("cannot make a device node here (needs root and a filesystem that allows it)");
    } else {
        QCOMPARE(symlink("loop.html", native), 0);
        QCOMPARE(symlink("page.html", QFile::encodeName(f.dir.filePath("loop.html"))), 0);
    }
    const mode_t typeBefore = statusOf(f.path).st_mode & S_IFMT;
    const QStringList entriesBefore = entriesOf(f.dir.path());

    WriteWatch watch(f.dir.path());
    QVERIFY(watch.watching());
    const QString error = f.save(kNewPage);
    const bool written = watch.sawWrites();
    if (reader >= 0)
        close(reader);
    if (socketFd >= 0)
        close(socketFd);

    QCOMPARE(error, "Cannot create file " + f.path);
    QVERIFY2(!written, "something was written into the directory");
    QCOMPARE(statusOf(f.path).st_mode & S_IFMT, typeBefore);
    QCOMPARE(entriesOf(f.dir.path()), entriesBefore);
}

void TestSavePageLinux::savesThroughSymbolicLinks_data()
{
    QTest::addColumn<QString>("linkName");   // the name saved under, a link
    QTest::addColumn<QString>("linkText");   // what it points to
    QTest::addColumn<QString>("targetName"); // the file that gets the page
    QTest::addColumn<bool>("existing");

    QTest::newRow("a link to an existing file")
        << "page.html" << "real.html" << "real.html" << true;
    QTest::newRow("a link to a file yet to be made")
        << "page.html" << "real.html" << "real.html" << false;
    QTest::newRow("a relative link read from the link's own directory")
        << "sub/page.html" << "../real.html" << "real.html" << true;
    QTest::newRow("a link to a link") << "page.html" << "middle.html" << "real.html" << true;
}

void TestSavePageLinux::savesThroughSymbolicLinks()
{
    QFETCH(QString, linkName);
    QFETCH(QString, linkText);
    QFETCH(QString, targetName);
    QFETCH(bool, existing);

    const SaveFixture f;
    QVERIFY(QDir(f.dir.path()).mkdir("sub"));
    const QString linkPath = f.dir.filePath(linkName);
    const QString target = f.dir.filePath(targetName);
    QCOMPARE(symlink(QFile::encodeName(linkText), QFile::encodeName(linkPath)), 0);
    if (linkText == "middle.html")
        QCOMPARE(symlink("real.html", QFile::encodeName(f.dir.filePath("middle.html"))), 0);
    if (existing)
        writeFile(target, kOldPage);
    QStringList entriesAfter = entriesOf(f.dir.path());
    if (!existing)
        entriesAfter << targetName;
    entriesAfter.sort();

    QCOMPARE(saveError(kNewPage, linkPath), QString());

    QCOMPARE(linkTextOf(linkPath), QFile::encodeName(linkText));
    QCOMPARE(readAll(target), kNewBytes);
    QCOMPARE(entriesOf(f.dir.path()), entriesAfter);
}

QTEST_GUILESS_MAIN(TestSavePageLinux)
#include "tst_savepage_linux.moc"
