/*
 * Checks what a save leaves on disk, which names it refuses and which message each failure gives.
 * A test takes its directory and page path from a SaveFixture, saves through savePage, saveError
 * or the fixture's save, then reads the file and directory back. The failure tests compare against
 * what was there before, so a failed save must leave the old page as it was. Messages are also
 * checked alone, by handing checkSaved a result without any save.
 */
#include "platform/error.h"
#include "saving/savebytes.h"
#include "saving/savepage.h"
#include "savefixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <unistd.h>

using namespace quillet;
using namespace quillet::test;

class TestSavePage : public QObject {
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
    void eachFailureSaysWhy_data();
    void eachFailureSaysWhy();
};

void TestSavePage::writesEachLineWithCrLfAsUtf8_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("no lines give an empty file") << QStringList() << QByteArray();
    QTest::newRow("the last line ends like the others")
        << QStringList{"<HTML>", "</HTML>"} << QByteArray("<HTML>\r\n</HTML>\r\n");
    QTest::newRow("empty lines keep their line end")
        << QStringList{"", "a", ""} << QByteArray("\r\na\r\n\r\n");
    QTest::newRow("non-ASCII text is UTF-8 without a byte-order mark")
        << QStringList{QString::fromUtf8("Caf\u00e9 \u2013 \U0001F5FA")}
        << QByteArray("Caf\xc3\xa9 \xe2\x80\x93 \xf0\x9f\x97\xba\r\n");
    // The accented letter takes two bytes and the dash three, so 23 characters with their line
    // ends become 26 bytes. A buffer sized by the character count would be too short.
    QTest::newRow("non-ASCII after ASCII lines grows the page to its size")
        << QStringList{"<HTML>", "", QString::fromUtf8("\u00e9\u2013"), "</HTML>"}
        << QByteArray("<HTML>\r\n\r\n\xc3\xa9\xe2\x80\x93\r\n</HTML>\r\n");
    // The expected bytes are split around "a" because a hex escape takes in every hex digit after
    // it, and a is one: joined up, \xbd would be read as \xbda.
    QTest::newRow("a lone surrogate becomes the replacement character")
        << QStringList{QString(QChar(0xd83d)), QString(QChar(0xdc4d)) + "a" + QChar(0xd83d)}
        << QByteArray("\xef\xbf\xbd\r\n\xef\xbf\xbd" "a" "\xef\xbf\xbd\r\n");
    // The first 0xd83d has no partner and gives three bytes; the second pairs with 0xdc4d and
    // gives four.
    QTest::newRow("a surrogate pair after a lone one takes four bytes")
        << QStringList{QString(QChar(0xd83d)) + QChar(0xd83d) + QChar(0xdc4d)}
        << QByteArray("\xef\xbf\xbd\xf0\x9f\x91\x8d\r\n");
    // Two bytes for each letter make 2000, and the file with its line end 2002.
    const QString longLine(1000, u'\u00e9');
    QTest::newRow("a long line is kept whole")
        << QStringList{longLine} << longLine.toUtf8() + "\r\n";
}

void TestSavePage::writesEachLineWithCrLfAsUtf8()
{
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);

    const SaveFixture f;
    savePage(lines, f.path);
    QCOMPARE(readAll(f.path), bytes);
}

void TestSavePage::replacesAnExistingFileWhole()
{
    const SaveFixture f;
    // Far longer than the five bytes saved next, so writing over the start without cutting off the
    // rest would leave x characters behind.
    writeFile(f.path, QByteArray(10000, 'x'));

    savePage({"new"}, f.path);
    QCOMPARE(readAll(f.path), QByteArray("new\r\n"));
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{"page.html"});
}

void TestSavePage::resolvesABareNameAgainstTheCurrentDirectory()
{
    const SaveFixture f;
    // The current directory belongs to the whole process. It is put back before the checks,
    // because a failing QCOMPARE returns at once and would leave later tests in the wrong place.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(f.dir.path()));
    const QString error = saveError({"here"}, "page.html");
    QDir::setCurrent(previous);

    QCOMPARE(error, QString());
    QCOMPARE(readAll(f.path), QByteArray("here\r\n"));
}

// Each row names a setup for the test below to arrange. A name that matches no branch there ends
// up as the empty path, so a new row needs its own branch.
void TestSavePage::refusesToCreateAndKeepsTheOldFile_data()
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

void TestSavePage::refusesToCreateAndKeepsTheOldFile()
{
    QFETCH(QString, setup);

    SaveFixture f;
    QString survivor; // a file that must come through unchanged
    if (setup == "missing directory") {
        f.path = f.dir.filePath("nowhere/page.html");
    } else if (setup == "directory") {
        QVERIFY(QDir(f.dir.path()).mkdir("page.html"));
        survivor = f.dir.filePath("page.html/inside.html");
        writeFile(survivor, kOldPage);
    } else if (setup == "read-only file") {
        // The directory takes new files, so a rename could still replace the page; the file's own
        // missing write permission has to be enough for a refusal.
        survivor = f.path;
        writeFile(survivor, kOldPage);
        QVERIFY(QFile::setPermissions(survivor, QFile::ReadOwner | QFile::ReadGroup));
    } else if (setup == "read-only directory") {
        // Directory permissions do not stop root, so an unprivileged user saves.
        f.saver = unprivilegedAccount();
        if (!f.saver)
            QSKIP("running as root, and there is no user \"nobody\" to save as");
        // Owning the directory makes the owner bits set next the ones that count for the saving
        // account: 0500 lets it list and enter, but not add a file.
        QCOMPARE(chown(QFile::encodeName(f.dir.path()), f.saver->uid, f.saver->gid), 0);
        QVERIFY(QFile::setPermissions(f.dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    } else if (setup == "long name") {
        f.path = f.dir.filePath(QString(256, u'p'));
    } else if (setup == "NUL") {
        // System calls end a path at the first NUL, so a name passed on unchecked would make a
        // file called "page". The entry count at the end would show it.
        f.path = f.dir.filePath(QStringLiteral("page") + QChar(0) + QStringLiteral(".html"));
    } else {
        f.path.clear();
    }
    const qsizetype entriesBefore = entriesOf(f.dir.path()).size();

    const QString error = f.save({"<HTML>", "</HTML>"});

    QCOMPARE(error, "Cannot create file " + f.path);
    if (!survivor.isEmpty())
        QCOMPARE(readAll(survivor), kOldPage);
    QCOMPARE(entriesOf(f.dir.path()).size(), entriesBefore);
}

void TestSavePage::aWriteFailingPartWayKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("existing");

    QTest::newRow("an existing file keeps its old page") << true;
    QTest::newRow("no file appears where there was none") << false;
}

void TestSavePage::aWriteFailingPartWayKeepsTheOldFile()
{
    QFETCH(bool, existing);

    const SaveFixture f;
    if (existing)
        writeFile(f.path, kOldPage);

    QString error;
    {
        // The block holds the limit and the save alone, so the checks run after the limit has gone
        // out of scope.
        FileSizeLimit limit(4096);
        QVERIFY(limit.active());
        error = f.save(bigPage());
    }

    QCOMPARE(error, QStringLiteral("Stream write error"));
    QCOMPARE(readAll(f.path), existing ? kOldPage : QByteArray());
    // An empty file left behind would pass the comparison above, so the listing has to show that
    // no file is there.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files),
             existing ? QStringList{"page.html"} : QStringList());
}

Q_DECLARE_METATYPE(quillet::SaveResult)

void TestSavePage::eachFailureSaysWhy_data()
{
    QTest::addColumn<quillet::SaveResult>("result");
    QTest::addColumn<QString>("message");

    using quillet::SaveResult;
    QTest::newRow("no file under the name") << SaveResult::CannotCreate
                                            << "Cannot create file page.html";
    QTest::newRow("a write failing part way") << SaveResult::WriteFailed << "Stream write error";
    QTest::newRow("another save of the page")
        << SaveResult::Busy << "page.html is being saved by another program";
    QTest::newRow("no safety copy in a full folder")
        << SaveResult::NoSafetyCopyFolderFull
        << "Cannot make a safety copy of page.html: the folder is full and the cache folder "
           "cannot be written";
    QTest::newRow("no safety copy in a folder that takes no new file")
        << SaveResult::NoSafetyCopy
        << "Cannot make a safety copy of page.html: its folder takes no new file and the "
           "cache folder cannot be written";
}

void TestSavePage::eachFailureSaysWhy()
{
    QFETCH(quillet::SaveResult, result);
    QFETCH(QString, message);
    try {
        quillet::checkSaved(result, QStringLiteral("page.html"));
        // Reached only when checkSaved returns normally, so a failure taken for a success fails
        // the row.
        QFAIL("no message");
    } catch (const quillet::Error &e) {
        QCOMPARE(e.message(), message);
    }
}

QTEST_GUILESS_MAIN(TestSavePage)
#include "tst_savepage.moc"
