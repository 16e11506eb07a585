/*
 * Saves pages with savePage and saveError into temporary directories and reads the disk back, to
 * pin down the exact bytes of a finished page and what a failed save leaves behind. A test fetches
 * its row, arranges a fresh QTemporaryDir, saves, and then compares bytes and, where a failure is
 * at stake, the error text and the directory's entries. The tests share nothing but constants, so
 * one can run alone. Settings of the whole process, such as the current directory, are put back
 * before the comparisons, because a failed comparison returns from the test at once.
 */
#include "page/pagefile.h"
#include "saveerror.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <unistd.h>

using namespace quillet;
using namespace quillet::test;

namespace {

const QByteArray kOldPage = "old page that must survive\r\n";

// Counts what a directory holds, so that a refused save can be shown to add or remove nothing.
// QDir::System brings in broken links and special files, which AllEntries alone passes over.
int entryCount(const QString &directory)
{
    return QDir(directory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size();
}

} // namespace

class TestPageFile : public QObject {
    Q_OBJECT
private slots:
    void writesEachLineWithCrLfAsUtf8_data();
    void writesEachLineWithCrLfAsUtf8();
    void replacesAnExistingFileWhole();
    void resolvesABareNameAgainstTheCurrentDirectory();
    void refusesToCreateAndKeepsTheOldFile_data();
    void refusesToCreateAndKeepsTheOldFile();
    void aWriteFailingPartWayKeepsTheOldFile_data();
    void aWriteFailingPartWayKeepsTheOldFile();
};

void TestPageFile::writesEachLineWithCrLfAsUtf8_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("no lines give an empty file") << QStringList() << QByteArray();
    QTest::newRow("the last line ends like the others")
        << QStringList{"<HTML>", "</HTML>"} << QByteArray("<HTML>\r\n</HTML>\r\n");
    QTest::newRow("empty lines keep their line end")
        << QStringList{"", "a", ""} << QByteArray("\r\na\r\n\r\n");
    // Covers UTF-8 sequences of two, three and four bytes: U+00E9 gives c3 a9, U+2013 gives e2 80
    // 93 and U+1F5FA gives f0 9f 97 ba. With the ASCII and the line end, the row expects 16 bytes.
    QTest::newRow("non-ASCII text is UTF-8 without a byte-order mark")
        << QStringList{QString::fromUtf8("Caf\u00e9 \u2013 \U0001F5FA")}
        << QByteArray("Caf\xc3\xa9 \xe2\x80\x93 \xf0\x9f\x97\xba\r\n");
    // Each character takes two bytes in UTF-8, so 1000 characters become 2000 bytes, and 2002 with
    // the line end.
    const QString longLine(1000, u'\u00e9');
    QTest::newRow("a long line is kept whole")
        << QStringList{longLine} << longLine.toUtf8() + "\r\n";
}

void TestPageFile::writesEachLineWithCrLfAsUtf8()
{
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("page.html");
    savePage(lines, path);
    QCOMPARE(readAll(path), bytes);
}

void TestPageFile::replacesAnExistingFileWhole()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("page.html");
    // The old content is far longer than the new 5 bytes, so a save that overwrote the start
    // without cutting the rest would leave a tail of x.
    writeFile(path, QByteArray(10000, 'x'));

    savePage({"new"}, path);
    QCOMPARE(readAll(path), QByteArray("new\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"page.html"});
}

void TestPageFile::resolvesABareNameAgainstTheCurrentDirectory()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The current directory belongs to the whole process. It is put back before any comparison can
    // return early; otherwise later tests would run in a directory that QTemporaryDir has already
    // removed.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const QString error = saveError({"here"}, "page.html");
    QDir::setCurrent(previous);

    QCOMPARE(error, QString());
    QCOMPARE(readAll(dir.filePath("page.html")), QByteArray("here\r\n"));
}

void TestPageFile::refusesToCreateAndKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("setup");

    QTest::newRow("a directory on the path is missing") << "missing directory";
    QTest::newRow("the name is that of a directory") << "directory";
    QTest::newRow("the existing file is read-only") << "read-only file";
    QTest::newRow("a new file in a directory that refuses new files") << "read-only directory";
    QTest::newRow("the name is longer than the system allows") << "long name";
    QTest::newRow("the name holds a NUL character") << "NUL";
    QTest::newRow("the name is empty") << "empty";
}

void TestPageFile::refusesToCreateAndKeepsTheOldFile()
{
    QFETCH(QString, setup);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString target = dir.filePath("page.html");
    QString survivor; // a file that must come through unchanged
    std::optional<Account> saver; // who saves, when not this process
    if (setup == "missing directory") {
        target = dir.filePath("nowhere/page.html");
    } else if (setup == "directory") {
        QVERIFY(QDir(dir.path()).mkdir("page.html"));
        survivor = dir.filePath("page.html/inside.html");
        writeFile(survivor, kOldPage);
    } else if (setup == "read-only file") {
        survivor = target;
        writeFile(survivor, kOldPage);
        QVERIFY(QFile::setPermissions(survivor, QFile::ReadOwner | QFile::ReadGroup));
    } else if (setup == "read-only directory") {
        // Directory permissions do not stop root, so an unprivileged user saves.
        saver = unprivilegedAccount();
        if (!saver)
            QSKIP("running as root, and there is no user \"nobody\" to save as");
        // The saver becomes the directory's owner, so the owner bits set next apply to that user:
        // read and search are allowed, making a new file is not.
        QCOMPARE(chown(QFile::encodeName(dir.path()), saver->uid, saver->gid), 0);
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    } else if (setup == "long name") {
        // One-byte characters make a name of 256 bytes, one more than the 255 that common Linux
        // filesystems allow.
        target = dir.filePath(QString(256, u'p'));
    } else if (setup == "NUL") {
        // A QString can hold a NUL, but a C string ends there, so a system call given this name
        // would see only the part up to "page".
        target = dir.filePath(QStringLiteral("page") + QChar(0) + QStringLiteral(".html"));
    } else {
        target.clear();
    }
    // Counted after the setup, so what the setup made is included: the "directory" row starts at 1
    // and must still be at 1 after the save.
    const int entriesBefore = entryCount(dir.path());

    const auto save = [&] { return saveError({"<HTML>", "</HTML>"}, target); };
    const QString error = saver ? runAs(*saver, save) : save();
    // Gives the owner write permission again so that QTemporaryDir can delete the directory's
    // contents. It comes before the comparisons, since a failing one would skip it.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(error, "Cannot create file " + target);
    if (!survivor.isEmpty())
        QCOMPARE(readAll(survivor), kOldPage);
    QCOMPARE(entryCount(dir.path()), entriesBefore);
}

void TestPageFile::aWriteFailingPartWayKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("existing");

    QTest::newRow("an existing file keeps its old page") << true;
    QTest::newRow("no file appears where there was none") << false;
}

void TestPageFile::aWriteFailingPartWayKeepsTheOldFile()
{
    QFETCH(bool, existing);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("page.html");
    if (existing)
        writeFile(path, kOldPage);
    // A line is 44 characters plus the line end, so the page comes to 2000 * 46 = 92000 bytes,
    // well past the limit of 4096 and sure to break off part way.
    const QStringList bigPage(2000, QStringLiteral("<AREA SHAPE=\"RECT\" COORDS=\"010,010,100,050\">"));

    QString error;
    {
        // The inner block ends the limit's life before the results are read and compared; error is
        // declared outside so that it outlives the block.
        FileSizeLimit limit(4096);
        QVERIFY(limit.active());
        error = saveError(bigPage, path);
    }

    QCOMPARE(error, QStringLiteral("Stream write error"));
    // An empty result fits both a missing file and an empty one. The listing below tells them
    // apart: without an old page, no file may be there at all.
    QCOMPARE(readAll(path), existing ? kOldPage : QByteArray());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             existing ? QStringList{"page.html"} : QStringList());
}

QTEST_GUILESS_MAIN(TestPageFile)
#include "tst_pagefile.moc"
