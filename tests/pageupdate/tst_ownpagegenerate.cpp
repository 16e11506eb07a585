// Generate over the page the map was loaded from, and over one that another editor saved
// after the load.

#include "formats/generatepage.h"
#include "pagereader/pagerecord.h"
#include "scripteddialogs.h"
#include "testfiles.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace quillet;
using quillet::test::Question;
using quillet::test::ScriptedDialogs;
using quillet::test::readAll;
using quillet::test::writeFile;

namespace {

// One area with one link: a.html occurs once, so replacing it changes a single place.
const QByteArray kPage = "<html><body>\n<h1>Town</h1>\n<img src=\"town.png\" usemap=\"#m\">\n"
                         "<map name=\"m\">\n<area shape=\"rect\" coords=\"1,2,3,4\" href=\"a.html\">\n"
                         "</map>\n</body></html>\n";
// The same page with a paragraph added outside the map, so the bytes written show which version
// they were built from: only this one has the opening hours.
const QByteArray kSavedElsewhere = "<html><body>\n<h1>Town</h1>\n<p>Opening hours</p>\n"
                                   "<img src=\"town.png\" usemap=\"#m\">\n<map name=\"m\">\n"
                                   "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"a.html\">\n"
                                   "</map>\n</body></html>\n";

// A temporary folder with the page and its picture, and the input for writing that page again. The
// order of members matters: page is initialised from dir, so dir must be declared first.
struct Fixture {
    QTemporaryDir dir;
    QString page = dir.filePath("page.html");
    PageInput input;
    ScriptedDialogs dialogs;

    // The page loaded and its one link changed.
    Fixture()
    {
        // The page has to be on disk before readLoadedPage reads it. The input then takes its map
        // name, entries and loaded page from that read.
        writeFile(page, kPage);
        QImage(10, 10, QImage::Format_RGB32).save(dir.filePath("town.png"));
        const PageMap map = readLoadedPage(page, PageColors{});
        input = {.picturePath = QDir::toNativeSeparators(dir.filePath("town.png")),
                 .pictureSource = map.pictureSource,
                 .outputFileName = page,
                 .outputFolder = {},
                 .mapName = map.mapName,
                 .colors = {},
                 .entries = map.entries,
                 .loadedPage = map.loadedPage};
        // entries[0] is the page's only area. The edit is made in the input alone; the file still
        // says a.html until a page is generated.
        input.entries[0].answers.reference = QStringLiteral("b.html");
    }

    // Generate with the overwrite, the title and the centring answered.
    GenerateResult generate()
    {
        // The answers are queued before the call that asks for them. Each call of generate() adds
        // three more, so a second call on the same fixture works too.
        dialogs.yes().accept().no();
        return generatePage(input, dialogs);
    }
};

// The page is taken by value, so replace() works on a copy and the constants stay as they are.
QByteArray withLinkChanged(QByteArray page)
{
    return page.replace("href=\"a.html\"", "href=\"b.html\"");
}

// Compared in full with the question asked, including the carriage return between its sentences;
// %1 is the path with native separators.
const QString kChanged = QStringLiteral("The page %1 was changed on disk after it was loaded.\r"
                                        "Write the map into the version on disk?");
const QString kOverwrite = QStringLiteral("Overwrite %1 with the page as it was loaded, with the map?");

} // namespace

// Each test builds its own Fixture, so no file and no queued answer passes from one to the next.
class TestOwnPageGenerate : public QObject {
    Q_OBJECT
private slots:
    void theLoadedPageIsUpdatedInPlace();
    void aPageSavedElsewhereSinceIsSaidSo_data();
    void aPageSavedElsewhereSinceIsSaidSo();
    void anotherNameGetsTheUpdatedCopy();
    void whatGenerateWroteItselfIsNoChangeOnDisk();
};

void TestOwnPageGenerate::theLoadedPageIsUpdatedInPlace()
{
    Fixture f;
    QVERIFY(f.generate().written);
    QVERIFY(f.dialogs.scriptDone());
    // The whole file is compared, so a change to any byte outside the link would show.
    QCOMPARE(readAll(f.page), withLinkChanged(kPage));
}

void TestOwnPageGenerate::aPageSavedElsewhereSinceIsSaidSo_data()
{
    // The two flags are the answers to the fourth and fifth questions. With updateOnDisk true the
    // fifth is not asked, so overwrite is false in that row.
    QTest::addColumn<bool>("updateOnDisk");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("the version on disk updated") << true << false << withLinkChanged(kSavedElsewhere);
    QTest::newRow("overwritten with the page as loaded") << false << true << withLinkChanged(kPage);
    // Both answers are no: nothing is written, and the other editor's version must stay on disk
    // untouched.
    QTest::newRow("cancelled") << false << false << kSavedElsewhere;
}

void TestOwnPageGenerate::aPageSavedElsewhereSinceIsSaidSo()
{
    QFETCH(bool, updateOnDisk);
    QFETCH(bool, overwrite);
    QFETCH(QByteArray, written);

    Fixture f;
    // Saved after the fixture loaded the page, so the file now differs from the loaded page held
    // in the input.
    writeFile(f.page, kSavedElsewhere);
    // The same three answers as in generate(), which is not used here because the answers that
    // follow must also be queued before the call.
    f.dialogs.yes().accept().no();
    updateOnDisk ? f.dialogs.yes() : f.dialogs.no();
    if (!updateOnDisk)
        overwrite ? f.dialogs.yes() : f.dialogs.no();
    QCOMPARE(generatePage(f.input, f.dialogs).written, updateOnDisk || overwrite);
    QVERIFY(f.dialogs.scriptDone());
    const QString name = QDir::toNativeSeparators(f.page);
    // Index 3 is the fourth question, after the three usual ones. value() gives an empty question
    // if fewer were asked, so the comparison fails instead of reading past the end.
    QCOMPARE(f.dialogs.asked().value(3).text, kChanged.arg(name));
    if (!updateOnDisk)
        QCOMPARE(f.dialogs.asked().value(4).text, kOverwrite.arg(name));
    QCOMPARE(readAll(f.page), written);
}

void TestOwnPageGenerate::anotherNameGetsTheUpdatedCopy()
{
    Fixture f;
    f.input.outputFileName = f.dir.filePath("copy.html");
    // Two answers only: copy.html does not exist yet, so there is no overwrite to confirm.
    f.dialogs.accept().no();
    QVERIFY(generatePage(f.input, f.dialogs).written);
    QCOMPARE(readAll(f.dir.filePath("copy.html")), withLinkChanged(kPage));
    QCOMPARE(readAll(f.page), kPage);
}

void TestOwnPageGenerate::whatGenerateWroteItselfIsNoChangeOnDisk()
{
    Fixture f;
    // The identity of the first write goes back into the input. It is what lets the second call
    // tell its own output from a page that somebody else changed.
    f.input.written = f.generate().identity;
    f.input.entries[0].answers.reference = QStringLiteral("c.html");
    QVERIFY(f.generate().written);
    QVERIFY(f.dialogs.scriptDone());
    // Three questions for each of two calls. A question about a change on disk would come on top
    // of these.
    QCOMPARE(f.dialogs.asked().size(), 6);
    // The result is kPage with c.html in place of a.html; the b.html of the first write leaves no
    // trace.
    QCOMPARE(readAll(f.page), QByteArray(kPage).replace("a.html", "c.html"));
}

QTEST_MAIN(TestOwnPageGenerate)
#include "tst_ownpagegenerate.moc"
