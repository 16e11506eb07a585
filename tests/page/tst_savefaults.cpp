// Saves ended by a crash: a child process saving the page is killed at a chosen byte, in
// place and through the rename. Afterwards the old page is whole under every name it had
// (once the copy a crash left is restored), and the next save leaves no stray file. Saves
// held part way: a second save of the page leaves it alone, and the first one's copy is
// not offered back while it lives. A page that takes no safety copy anywhere.

#include "savefixture.h"
#include "scripteddialogs.h"

#include "formats/generatepage.h"
#include "platform/error.h"
#include "saving/restoreoffer.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quillet;
using namespace quillet::test;

namespace {

// An old page of a known size and a new page many times larger, so that a kill can fall in
// the copy of the old page or anywhere in the new one.
constexpr qint64 kOldSize = 3000;
const QByteArray kOldBytes = QByteArray(kOldSize - 2, 'o') + "\r\n";
const QStringList kNewPage(5000, QStringLiteral("<AREA SHAPE=\"RECT\" COORDS=\"1,2,3,4\">"));
const QByteArray kNewBytes = kNewPage.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
const QStringList kOtherPage{"<HTML>", "</HTML>"};
const QByteArray kOtherBytes = "<HTML>\r\n</HTML>\r\n";

QString restoreQuestion(const QString &page)
{
    return "A copy of " + page + " from an interrupted save was found. Restore it?";
}

// A page set up for the way of saving that a row names, under every name it has.
struct FaultCase : SaveFixture {
    QStringList names; // every name of the page, path first

    explicit FaultCase(const QString &way)
    {
        if (way == "in place, copy in the cache") // no room beside for any new name
            path = dir.filePath(QString(250, u'p'));
        names = {path};
        if (way == "in place, copy beside") // a second hard link keeps the page in place
            names << dir.filePath(QStringLiteral("index.html"));
        writeFile(path, kOldBytes);
        if (names.size() > 1)
            QCOMPARE(link(QFile::encodeName(path), QFile::encodeName(names[1])), 0);
    }

    QStringList fileNames() const
    {
        QStringList list;
        for (const QString &name : names)
            list << QFileInfo(name).fileName();
        list.sort();
        return list;
    }
};

} // namespace

class TestSaveFaults : public QObject {
    Q_OBJECT
private slots:
    void aKillLeavesTheOldPageWholeAndTheNextSaveNoStray_data();
    void aKillLeavesTheOldPageWholeAndTheNextSaveNoStray();
    void theCopyIsOfferedBackAtStart_data();
    void theCopyIsOfferedBackAtStart();
    void generateOffersTheCopyBeforeAskingToOverwrite();
    void aSaveIntoAFolderRemovesOnlyTemporaryFilesNoSaveHolds();
    void aSecondSaveLeavesAPageBeingSavedAlone_data();
    void aSecondSaveLeavesAPageBeingSavedAlone();
    void aPageThatTakesNoSafetyCopyIsWrittenInPlaceOnlyWhenTheUserSays_data();
    void aPageThatTakesNoSafetyCopyIsWrittenInPlaceOnlyWhenTheUserSays();
};

void TestSaveFaults::aKillLeavesTheOldPageWholeAndTheNextSaveNoStray_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<qint64>("limit");   // the byte at which the save is killed
    QTest::addColumn<bool>("offered"); // a copy is left and offered back

    for (const QString way : {"in place, copy beside", "in place, copy in the cache"}) {
        QTest::addRow("%s, killed at the copy's first byte", qPrintable(way))
            << way << qint64(0) << false;
        QTest::addRow("%s, killed inside the copy", qPrintable(way)) << way << qint64(1000) << false;
        QTest::addRow("%s, killed at the page's first byte past the old size", qPrintable(way))
            << way << kOldSize << true;
        QTest::addRow("%s, killed 64 KiB into the page", qPrintable(way))
            << way << qint64(65536) << true;
    }
    for (const qint64 limit : {0, 4096, 65536, 180000}) {
        QTest::addRow("through a rename, killed at byte %lld", limit)
            << "through a rename" << limit << false;
    }
}

void TestSaveFaults::aKillLeavesTheOldPageWholeAndTheNextSaveNoStray()
{
    QFETCH(QString, way);
    QFETCH(qint64, limit);
    QFETCH(bool, offered);
    QVERIFY(kNewBytes.size() > 180000);

    const FaultCase c(way);
    if (QTest::currentTestFailed())
        return;

    QVERIFY(killedWhileSaving(kNewPage, c.path, limit));

    ScriptedDialogs dialogs;
    if (offered)
        dialogs.yes();
    offerPageCopy(c.path, dialogs);
    QVERIFY(dialogs.scriptDone());
    QCOMPARE(dialogs.asked().size(), offered ? 1 : 0);
    for (const QString &name : c.names)
        QCOMPARE(readAll(name), kOldBytes);

    QCOMPARE(c.save(kNewPage), QString());
    for (const QString &name : c.names)
        QCOMPARE(readAll(name), kNewBytes);
    QCOMPARE(entriesOf(c.dir.path()), c.fileNames());
    QCOMPARE(c.cacheEntries(), QStringList());
}

void TestSaveFaults::theCopyIsOfferedBackAtStart_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("restore");

    QTest::newRow("a copy beside the page, restored") << "in place, copy beside" << true;
    QTest::newRow("a copy beside the page, declined") << "in place, copy beside" << false;
    QTest::newRow("a copy in the cache, restored") << "in place, copy in the cache" << true;
}

void TestSaveFaults::theCopyIsOfferedBackAtStart()
{
    QFETCH(QString, way);
    QFETCH(bool, restore);

    const FaultCase c(way);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(killedWhileSaving(kNewPage, c.path, 65536));
    const QByteArray torn = readAll(c.path);
    QCOMPARE(torn, kNewBytes.left(65536));

    ScriptedDialogs dialogs;
    restore ? dialogs.yes() : dialogs.no();
    offerPageCopies(dialogs);

    QCOMPARE(dialogs.asked(),
             QList<Question>({{Question::Kind::Confirmation, kConfirmCaption,
                               restoreQuestion(c.path), {}}}));
    for (const QString &name : c.names)
        QCOMPARE(readAll(name), restore ? kOldBytes : torn);
    // Asked once: the answer, either way, leaves no copy to ask about again.
    QCOMPARE(entriesOf(c.dir.path()), c.fileNames());
    QCOMPARE(c.cacheEntries(), QStringList());
    ScriptedDialogs again;
    offerPageCopies(again);
    QCOMPARE(again.asked().size(), 0);
}

void TestSaveFaults::generateOffersTheCopyBeforeAskingToOverwrite()
{
    const FaultCase c("in place, copy beside");
    if (QTest::currentTestFailed())
        return;
    QVERIFY(killedWhileSaving(kNewPage, c.path, 65536));
    const QString picture = c.dir.filePath(QStringLiteral("map.gif"));
    writeFile(picture, "GIF89a");

    ScriptedDialogs dialogs;
    dialogs.yes().no(); // restore the copy, then keep the restored page
    PageInput input;
    input.picturePath = picture;
    input.outputFileName = c.path;
    const GenerateResult result = generatePage(input, dialogs);

    QVERIFY(!result.written);
    QCOMPARE(dialogs.asked().size(), 2);
    QCOMPARE(dialogs.asked()[0].text, restoreQuestion(c.path));
    QVERIFY(dialogs.asked()[1].text.contains("already exists"));
    for (const QString &name : c.names)
        QCOMPARE(readAll(name), kOldBytes);
    QCOMPARE(entriesOf(c.dir.path()), QStringList({"index.html", "map.gif", "page.html"}));
}

void TestSaveFaults::aSaveIntoAFolderRemovesOnlyTemporaryFilesNoSaveHolds()
{
    const FaultCase c("through a rename");
    if (QTest::currentTestFailed())
        return;
    // Left by crashed saves of this page and of another in the folder.
    writeFile(c.dir.filePath(".page.html.quillet-Ab3xZ9"), "torn");
    writeFile(c.dir.filePath(".other.html.quillet-000000"), "torn");
    // The user's own files, named nearly so.
    const QStringList own{".page.html.quillet-abc", "page.html.quillet-Ab3xZ9",
                          ".quillet-Ab3xZ9", ".page.html.quillet-Ab3_Z9"};
    for (const QString &name : own)
        writeFile(c.dir.filePath(name), "mine");
    // One that a running save holds.
    const QString held = c.dir.filePath(".held.html.quillet-q1w2e3");
    writeFile(held, "in the making");
    QFile holder(held);
    QVERIFY(holder.open(QIODevice::ReadOnly));
    QCOMPARE(flock(holder.handle(), LOCK_EX | LOCK_NB), 0);

    QCOMPARE(c.save(kNewPage), QString());

    QStringList expected = own;
    expected << ".held.html.quillet-q1w2e3" << "page.html";
    expected.sort();
    QCOMPARE(entriesOf(c.dir.path()), expected);
}

void TestSaveFaults::aSecondSaveLeavesAPageBeingSavedAlone_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("offered"); // the first save, ended, leaves a copy to offer back

    QTest::newRow("in place, copy beside") << "in place, copy beside" << true;
    QTest::newRow("in place, copy in the cache") << "in place, copy in the cache" << true;
    QTest::newRow("through a rename") << "through a rename" << false;
}

void TestSaveFaults::aSecondSaveLeavesAPageBeingSavedAlone()
{
    QFETCH(QString, way);
    QFETCH(bool, offered);

    const FaultCase c(way);
    if (QTest::currentTestFailed())
        return;
    HeldSave first(kNewPage, c.path, 65536);
    QVERIFY(first.held());
    const QByteArray during = readAll(c.path);
    const QStringList entriesDuring = entriesOf(c.dir.path());
    const QStringList cacheDuring = c.cacheEntries();

    // Its copy is no crash's while the first save lives: neither offered nor tidied away.
    ScriptedDialogs dialogs;
    offerPageCopy(c.path, dialogs);
    offerPageCopies(dialogs);
    QCOMPARE(dialogs.asked().size(), 0);
    QCOMPARE(c.save(kOtherPage), c.path + " is being saved by another program");
    for (const QString &name : c.names)
        QCOMPARE(readAll(name), during);
    QCOMPARE(entriesOf(c.dir.path()), entriesDuring);
    QCOMPARE(c.cacheEntries(), cacheDuring);

    // Ended as by a crash, it leaves what any crash leaves, and the page saves again.
    first.kill();
    ScriptedDialogs after;
    if (offered)
        after.yes();
    offerPageCopy(c.path, after);
    QCOMPARE(after.asked().size(), offered ? 1 : 0);
    for (const QString &name : c.names)
        QCOMPARE(readAll(name), kOldBytes);
    QCOMPARE(c.save(kOtherPage), QString());
    for (const QString &name : c.names)
        QCOMPARE(readAll(name), kOtherBytes);
    QCOMPARE(entriesOf(c.dir.path()), c.fileNames());
}

void TestSaveFaults::aPageThatTakesNoSafetyCopyIsWrittenInPlaceOnlyWhenTheUserSays_data()
{
    QTest::addColumn<QString>("answer"); // to the question, or none asked
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("written");

    const QString question = "No safety copy of %1 can be made: its folder takes no new file "
                             "and the cache folder cannot be written. Write it in place anyway?";
    QTest::newRow("Generate asks, Yes writes in place") << "yes" << question << true;
    QTest::newRow("Generate asks, No leaves the page") << "no" << question << false;
    QTest::newRow("a save with no one to ask says why")
        << "" << "Cannot make a safety copy of %1: its folder takes no new file and the cache "
                 "folder cannot be written"
        << false;
}

// The page is writable, but its folder takes no new file and the saver has no cache folder
// it can write.
void TestSaveFaults::aPageThatTakesNoSafetyCopyIsWrittenInPlaceOnlyWhenTheUserSays()
{
    QFETCH(QString, answer);
    QFETCH(QString, outcome);
    QFETCH(bool, written);

    SaveFixture f;
    f.saver = unprivilegedAccount();
    if (!f.saver)
        QSKIP("running as root, and there is no user \"nobody\" to save as");
    const QString picture = f.dir.filePath(QStringLiteral("map.gif"));
    writeFile(picture, "GIF89a");
    writeFile(f.path, kOldBytes);
    const QByteArray folder = QFile::encodeName(f.dir.path());
    QCOMPARE(chown(folder, f.saver->uid, f.saver->gid), 0);
    QCOMPARE(chown(QFile::encodeName(f.path), f.saver->uid, f.saver->gid), 0);
    QCOMPARE(chmod(folder, 0500), 0);
    qputenv("XDG_CACHE_HOME", QFile::encodeName(f.dir.filePath(QStringLiteral("cache"))));

    const QString said = runAs(*f.saver, [&] {
        if (answer.isEmpty())
            return saveError(kOtherPage, f.path);
        ScriptedDialogs dialogs;
        dialogs.yes().accept().no(); // overwrite, the title, not centred
        answer == "yes" ? dialogs.yes() : dialogs.no();
        PageInput input;
        input.picturePath = picture;
        input.outputFileName = f.path;
        try {
            generatePage(input, dialogs);
        } catch (const Error &e) {
            return e.message();
        }
        return dialogs.asked().last().text;
    });
    QFile::setPermissions(f.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(said, outcome.arg(f.path));
    const QByteArray page = readAll(f.path);
    QVERIFY2(written ? page.startsWith("<HTML>") : page == kOldBytes, page.left(40).constData());
    QCOMPARE(entriesOf(f.dir.path()), QStringList({"map.gif", "page.html"}));
}

QTEST_GUILESS_MAIN(TestSaveFaults)
#include "tst_savefaults.moc"
