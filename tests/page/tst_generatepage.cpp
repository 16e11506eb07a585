/*
 * Runs generatePage on real files in a temporary directory, with ScriptedDialogs giving the user's
 * answers, and compares the questions asked and the page on disk. Fixture holds the input and the
 * directory. Its page method answers the dialogs, generates and returns the lines, so a test of
 * the page's text changes the input, calls page and looks at the lines it cares about. Tests of
 * the dialogs script them and call generate themselves. Answers are queued in the order the
 * questions come: overwriting, if the file exists, then the title, then centring.
 */
#include "formats/generatepage.h"
#include "page/pageassembly.h"
#include "page/statusbarscript.h"
#include "platform/command.h"
#include "platform/error.h"
#include "scripteddialogs.h"
#include "testfiles.h"
#include "typedentry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace quillet;
using quillet::test::Question;
using quillet::test::ScriptedDialogs;
using quillet::test::readAll;
using quillet::test::typedEntry;
using quillet::test::writeFile;

namespace {

const QString kPictureMissing =
    QStringLiteral("The picture does not exist...\rPlease specify a new picture");
const QString kNoFileName = QStringLiteral("You must specify a filename!");
// The last field is the title proposed in the prompt. Accepting the prompt takes it, and so does
// Cancel.
const Question kTitlePrompt = {Question::Kind::Prompt, "Title", "Page title:",
                               "Navigation page"};
const Question kCentring = {Question::Kind::Confirmation, kConfirmCaption,
                            "Do you wish to center the contents of the page?", {}};

Question information(const QString &text)
{
    return {Question::Kind::Information, {}, text, {}};
}

// The question names the file exactly as the input gives it, here with its full path.
Question overwriteQuestion(const QString &fileName)
{
    return {Question::Kind::Confirmation, kConfirmCaption,
            "The file " + fileName + " already exists!\rDo you want to overwrite it?", {}};
}

// An entry of no description and no frame, linking to the reference with that link text.
AreaEntry linkEntry(const QString &coordinates, const QString &reference,
                    const QString &linkText)
{
    return typedEntry(coordinates, {std::nullopt, reference, std::nullopt, linkText},
                      {false, false, true});
}

// A window state as at start, with a picture selected and an output name typed, inside a
// temporary directory of its own.
struct Fixture {
    // The directory is deleted with the Fixture, so every test and every data row starts with an
    // empty one.
    QTemporaryDir dir;
    PageInput input;

    // The picture has to exist on disk, or generating is refused. The output file is not created,
    // so the first generation asks nothing about overwriting.
    Fixture()
    {
        input.picturePath = dir.filePath("map.gif");
        writeFile(input.picturePath, "GIF89a");
        input.outputFileName = dir.filePath("page.html");
        input.mapName = "Navigate";
        input.showText = true;
    }

    // The caller queues the answers beforehand and can look at dialogs.asked() afterwards.
    GenerateResult generate(ScriptedDialogs &dialogs) { return generatePage(input, dialogs); }

    // Generates with the title and the centring answered (and the overwrite question, if
    // asked, answered Yes), and gives the lines on disk.
    QStringList page(const QString &title = "Navigation page", bool centre = false)
    {
        // A second call on the same Fixture finds the file of the first, and only then is an
        // overwrite answer queued; otherwise the Yes would stand in front of the title.
        ScriptedDialogs dialogs;
        if (QFile::exists(input.outputFileName))
            dialogs.yes();
        dialogs.type(title);
        centre ? dialogs.yes() : dialogs.no();
        if (!generate(dialogs).written)
            return {};
        // Text that ends with CR LF splits into its lines and one empty string. Taking that off
        // leaves as many items as there are line ends; if it is not empty, the message comes back
        // as the only line and shows up in the caller's comparison.
        QStringList lines = QString::fromUtf8(readAll(input.outputFileName)).split("\r\n");
        if (lines.takeLast() != QString())
            return {"the file does not end with CR LF"};
        return lines;
    }

    // Listed before and after a refused generation to show that nothing was created or removed.
    QStringList entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }
};

// The lines from the one equal to `from` up to, not including, the one equal to `to`.
QStringList linesBetween(const QStringList &page, const QString &from, const QString &to)
{
    const qsizetype start = page.indexOf(from);
    const qsizetype end = page.indexOf(to, start);
    return start < 0 || end < 0 ? QStringList() : page.mid(start + 1, end - start - 1);
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name and _data at the end. Each
// run builds its own Fixture, so the tests do not depend on their order.
class TestGeneratePage : public QObject {
    Q_OBJECT
private slots:
    void refusesBeforeAskingAnything_data();
    void refusesBeforeAskingAnything();
    void overwriteAnsweredNoLeavesTheOldFile();
    void overwriteAnsweredYesReplacesTheWholeFile();
    void generatingTwiceIntoOneFileHoldsOnePage();
    void titleComesFromThePrompt_data();
    void titleComesFromThePrompt();
    void textOutsideAsciiAnywhereNamesUtf8_data();
    void textOutsideAsciiAnywhereNamesUtf8();
    void centringWrapsTheBody();
    void pictureAndMapLines_data();
    void pictureAndMapLines();
    void pictureNamesBecomeUrlsThatReachTheFile_data();
    void pictureNamesBecomeUrlsThatReachTheFile();
    void areaLinesFollowTheMapLine_data();
    void areaLinesFollowTheMapLine();
    void textLinksUnderThePicture_data();
    void textLinksUnderThePicture();
    void everyLineEndsWithCrLfAlone();
    void matchesTheGoldenPage();
    void aFailedSaveReportsTheErrorAndGivesNoPage();
};

void TestGeneratePage::refusesBeforeAskingAnything_data()
{
    QTest::addColumn<QString>("picture");    // relative to the fixture's directory
    QTest::addColumn<bool>("outputNamed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("focusOnFileName");

    // Names for the two values of the last column, to make the rows readable.
    const bool keep = false;
    const bool focus = true;
    QTest::newRow("no picture selected") << "" << true << kPictureMissing << keep;
    // With both missing only the picture is reported, which fixes the order of the two checks, and
    // the focus stays where it is.
    QTest::newRow("no picture beats no file name") << "" << false << kPictureMissing << keep;
    QTest::newRow("the selected picture is gone") << "gone.gif" << true << kPictureMissing
                                                  << keep;
    // The test creates this directory, so the path exists but is no file.
    QTest::newRow("a directory is not a picture") << "pictures" << true << kPictureMissing
                                                  << keep;
    QTest::newRow("no file name sends the focus to it") << "map.gif" << false << kNoFileName
                                                        << focus;
}

void TestGeneratePage::refusesBeforeAskingAnything()
{
    QFETCH(QString, picture);
    QFETCH(bool, outputNamed);
    QFETCH(QString, message);
    QFETCH(bool, focusOnFileName);

    Fixture f;
    QVERIFY(QDir(f.dir.path()).mkdir("pictures"));
    // An empty name has to stay an empty path here, since filePath would turn it into the
    // directory itself, which is a different case.
    f.input.picturePath = picture.isEmpty() ? QString() : f.dir.filePath(picture);
    if (!outputNamed)
        f.input.outputFileName.clear();
    // Taken after mkdir, so that the directory made for the test is in both lists.
    const QStringList before = f.entries();

    ScriptedDialogs dialogs;
    const GenerateResult result = f.generate(dialogs);
    QVERIFY(!result.written);
    QCOMPARE(result.focusOnFileName, focusOnFileName);
    // The message is the whole dialogue: no question about overwriting, title or centring comes
    // before or after it.
    QCOMPARE(dialogs.asked(), QList<Question>{information(message)});
    QCOMPARE(f.entries(), before);
}

void TestGeneratePage::overwriteAnsweredNoLeavesTheOldFile()
{
    Fixture f;
    writeFile(f.input.outputFileName, "old page");

    ScriptedDialogs dialogs;
    dialogs.no();
    const GenerateResult result = f.generate(dialogs);
    QVERIFY(!result.written);
    // Answering No sends the user back to the file name, just as a missing name does.
    QVERIFY(result.focusOnFileName);
    QCOMPARE(dialogs.asked(), QList<Question>{overwriteQuestion(f.input.outputFileName)});
    QCOMPARE(readAll(f.input.outputFileName), QByteArray("old page"));
}

void TestGeneratePage::overwriteAnsweredYesReplacesTheWholeFile()
{
    Fixture f;
    // Far longer than the new page, so a save that did not cut the old file off would leave x
    // characters behind the new end.
    writeFile(f.input.outputFileName, QByteArray(100000, 'x'));

    ScriptedDialogs dialogs;
    // Yes to overwriting, the proposed title as it stands, and No to centring.
    dialogs.yes().accept().no();
    const GenerateResult result = f.generate(dialogs);
    QVERIFY(result.written);
    QVERIFY(!result.focusOnFileName);
    const QList<Question> expected = {overwriteQuestion(f.input.outputFileName), kTitlePrompt,
                                      kCentring};
    QCOMPARE(dialogs.asked(), expected);
    const QByteArray written = readAll(f.input.outputFileName);
    QVERIFY(written.startsWith("<HTML>\r\n"));
    // The expected page is built from the same input and the answers given above. On disk it is
    // those lines in UTF-8 with CR LF after each, the last one included.
    const QStringList page = assemblePage(f.input, {"Navigation page", false});
    QCOMPARE(written, (page.join("\r\n") + "\r\n").toUtf8());
}

void TestGeneratePage::generatingTwiceIntoOneFileHoldsOnePage()
{
    Fixture f;
    const QStringList first = f.page("First");

    ScriptedDialogs dialogs;
    dialogs.yes().type("Second").no();
    QVERIFY(f.generate(dialogs).written);

    const QString written = QString::fromUtf8(readAll(f.input.outputFileName));
    QCOMPARE(written.count("<HTML>"), 1);
    QCOMPARE(written.count("</HTML>"), 1);
    QVERIFY(written.contains("<TITLE>Second</TITLE>"));
    // The title changes no line count, so the second file must have as many line ends as the first
    // page had lines; appending would double them.
    QCOMPARE(written.count("\r\n"), first.size());
}

void TestGeneratePage::titleComesFromThePrompt_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("headLine");

    // The typed column is not used when cancel is true.
    QTest::newRow("Cancel keeps the proposed title whatever was typed")
        << true << "" << "<HEAD><TITLE>Navigation page</TITLE></HEAD>";
    QTest::newRow("OK on an empty answer gives an empty title")
        << false << "" << "<HEAD><TITLE></TITLE></HEAD>";
    QTest::newRow("the title goes in as typed, markup and quotes included")
        << false << R"(Ann's <b>"maps"</b> & more)"
        << R"(<HEAD><TITLE>Ann's <b>"maps"</b> & more</TITLE></HEAD>)";
    // CR LF counts as one break and gives one blank, while the two CRs in a row give two, hence
    // the double blank before "and".
    QTest::newRow("each CR LF, CR or LF of the title becomes one blank")
        << false << "Ann's\r\nmaps\r\rand\nmore"
        << "<HEAD><TITLE>Ann's maps  and more</TITLE></HEAD>";
    // The length of 3 is passed because fromUtf16 would otherwise stop at the NUL. The replacement
    // character is what brings the charset into this head, as both typed letters are ASCII.
    QTest::newRow("a NUL is written as U+FFFD, which is outside ASCII")
        << false << QString::fromUtf16(u"a\0b", 3)
        << QString::fromUtf8("<HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                             "charset=utf-8\"><TITLE>a\ufffdb</TITLE></HEAD>");
    const QString longTitle(400, u't');
    QTest::newRow("a long title is kept whole")
        << false << longTitle << "<HEAD><TITLE>" + longTitle + "</TITLE></HEAD>";
}

void TestGeneratePage::titleComesFromThePrompt()
{
    QFETCH(bool, cancel);
    QFETCH(QString, typed);
    QFETCH(QString, headLine);

    Fixture f;
    // Either answer returns the dialogs, so the No to centring is queued behind it in both cases.
    ScriptedDialogs dialogs;
    (cancel ? dialogs.cancel() : dialogs.type(typed)).no();
    QVERIFY(f.generate(dialogs).written);
    // Cancelling the title does not cancel the generation: centring is still asked and the page is
    // written.
    QCOMPARE(dialogs.asked(), (QList<Question>{kTitlePrompt, kCentring}));
    const QStringList page = QString::fromUtf8(readAll(f.input.outputFileName)).split("\r\n");
    QCOMPARE(page.value(1), headLine);
}

void TestGeneratePage::textOutsideAsciiAnywhereNamesUtf8_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("mapName");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<AreaEntry>("entry");
    QTest::addColumn<bool>("namesUtf8");

    // An area of ASCII text only, shared by the rows that put their one foreign character
    // somewhere else.
    const AreaEntry area = linkEntry("001,001,002,002", "a.html", "a");
    // U+007F here and U+0080 two rows on are the two sides of the limit: the first leaves the head
    // alone, the second adds the charset.
    QTest::newRow("ASCII alone, DEL the last of it: the head as it always was")
        << "Plan\x7f" << "Navigate" << "map.gif" << area << false;
    QTest::newRow("a title outside ASCII")
        << "Caf\u00e9" << "Navigate" << "map.gif" << area << true;
    QTest::newRow("the first character past ASCII, in the map name")
        << "Plan" << "Nav\u0080" << "map.gif" << area << true;
    QTest::newRow("a picture name outside ASCII")
        << "Plan" << "Navigate" << "Stra\u00dfe.gif" << area << true;
    QTest::newRow("an area's description outside ASCII")
        << "Plan" << "Navigate" << "map.gif"
        << typedEntry("001,001,002,002", {"São", "a.html", std::nullopt, "a"},
                      {true, false, true})
        << true;
    // This character lies beyond U+FFFF, so QString holds it as two surrogates.
    QTest::newRow("an emoji in a text link")
        << "Plan" << "Navigate" << "map.gif" << linkEntry("001,001,002,002", "a.html", "😀")
        << true;
}

void TestGeneratePage::textOutsideAsciiAnywhereNamesUtf8()
{
    QFETCH(QString, title);
    QFETCH(QString, mapName);
    QFETCH(QString, picture);
    QFETCH(AreaEntry, entry);
    QFETCH(bool, namesUtf8);

    Fixture f;
    // The row's picture replaces the one made by the Fixture, so it has to be written too, or
    // generating would be refused.
    f.input.picturePath = f.dir.filePath(picture);
    writeFile(f.input.picturePath, "GIF89a");
    f.input.mapName = mapName;
    f.input.entries = {entry};
    const QStringList page = f.page(title);

    const QString head = namesUtf8
        ? R"(<HEAD><META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=utf-8"><TITLE>)"
        : "<HEAD><TITLE>";
    // The title can be expected as given because no row has a NUL or a line break in it.
    QCOMPARE(page.value(1), head + title + "</TITLE></HEAD>");
}

void TestGeneratePage::centringWrapsTheBody()
{
    Fixture f;
    const QStringList plain = f.page("t", false);
    // This generation overwrites the first page; the lines of that one are already in memory.
    const QStringList centred = f.page("t", true);

    QVERIFY(!plain.contains("<CENTER>"));
    QVERIFY(!plain.contains("</CENTER>"));
    // Centring adds its opening and closing line and nothing else.
    QCOMPARE(centred.size(), plain.size() + 2);
    QVERIFY(centred.at(2).startsWith("<BODY "));
    QCOMPARE(centred.at(3), "<CENTER>");
    // The opening tag comes straight after BODY, ahead of the script, so the script lies inside
    // the centred part.
    QCOMPARE(centred.at(4), statusBarScript().first());
    QCOMPARE(centred.mid(centred.size() - 3), (QStringList{"</CENTER>", "</BODY>", "</HTML>"}));
}

void TestGeneratePage::pictureAndMapLines_data()
{
    QTest::addColumn<QString>("mapName");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("retainPath");
    QTest::addColumn<bool>("border");
    QTest::addColumn<QString>("imageLine"); // %1 stands for the picture's directory
    QTest::addColumn<QString>("mapLine");

    QTest::newRow("as at start: file name alone, no border, #Navigate")
        << "Navigate" << "map.gif" << false << false
        << R"(<IMG USEMAP="#Navigate" SRC="map.gif" Border=0>)" << R"(<MAP NAME="Navigate">)";
    QTest::newRow("RetainPath down names the full path")
        << "Navigate" << "map.gif" << true << false
        << R"(<IMG USEMAP="#Navigate" SRC="%1/map.gif" Border=0>)" << R"(<MAP NAME="Navigate">)";
    QTest::newRow("border down gives the digit 1")
        << "Navigate" << "map.gif" << false << true
        << R"(<IMG USEMAP="#Navigate" SRC="map.gif" Border=1>)" << R"(<MAP NAME="Navigate">)";
    // A hash is put in front only where the name has none: "Navigate" gives "#Navigate", while
    // "#top" stays. The MAP element takes the name without the hash.
    QTest::newRow("a name beginning with a hash is the reference itself")
        << "#top" << "map.gif" << false << false
        << R"(<IMG USEMAP="#top" SRC="map.gif" Border=0>)" << R"(<MAP NAME="top">)";
    QTest::newRow("a hash alone leaves the element name empty")
        << "#" << "map.gif" << false << false
        << R"(<IMG USEMAP="#" SRC="map.gif" Border=0>)" << R"(<MAP NAME="">)";
    // The hash is added to nothing, which gives the same two lines as the row before.
    QTest::newRow("an empty map name is taken like a hash alone")
        << "" << "map.gif" << false << false
        << R"(<IMG USEMAP="#" SRC="map.gif" Border=0>)" << R"(<MAP NAME="">)";
    QTest::newRow("a NUL in the map name is written as U+FFFD")
        << QString::fromUtf16(u"a\0b", 3) << "map.gif" << false << false
        << QString::fromUtf8("<IMG USEMAP=\"#a\ufffdb\" SRC=\"map.gif\" Border=0>")
        << QString::fromUtf8("<MAP NAME=\"a\ufffdb\">");
    QTest::newRow("quotes in the map name and the picture are escaped")
        << R"(my "map")" << R"(a"b.gif)" << false << false
        << R"(<IMG USEMAP="#my &quot;map&quot;" SRC="a&quot;b.gif" Border=0>)"
        << R"(<MAP NAME="my &quot;map&quot;">)";
    // Each ampersand is escaped without looking at what follows, so the "&amp;" in the file name
    // becomes "&amp;amp;" and reads back as typed. The angle brackets stay as they are.
    QTest::newRow("an ampersand is written &amp;, also before an entity; other markup stays")
        << "a&b<c>" << "x&amp;y.gif" << false << false
        << R"(<IMG USEMAP="#a&amp;b<c>" SRC="x&amp;amp;y.gif" Border=0>)"
        << R"(<MAP NAME="a&amp;b<c>">)";
#ifndef Q_OS_WIN
    // In the map name CR and LF become &#13; and &#10;, one reference each. The picture's name is
    // a URL, so its LF becomes %0A instead.
    QTest::newRow("a line break in the map name becomes a character reference, in the "
                  "picture's name an escape")
        << "Plan\r\nB" << "my\nmap.gif" << false << false
        << R"(<IMG USEMAP="#Plan&#13;&#10;B" SRC="my%0Amap.gif" Border=0>)"
        << R"(<MAP NAME="Plan&#13;&#10;B">)";
#endif
}

void TestGeneratePage::pictureNamesBecomeUrlsThatReachTheFile_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("retainPath");
    QTest::addColumn<QString>("source"); // %1 stands for the picture's directory

    QTest::newRow("a plain name stays") << "map.gif" << false << "map.gif";
    // Only characters that would change how the URL is read are escaped; a blank inside the name
    // and the sharp s do not.
    QTest::newRow("blanks and non-ASCII letters stay")
        << QString::fromUtf8("Luftbild Stra\u00dfe.gif") << false
        << QString::fromUtf8("Luftbild Stra\u00dfe.gif");
    QTest::newRow("a hash would begin a fragment") << "Plan #2.gif" << false << "Plan %232.gif";
    QTest::newRow("a question mark would begin a query") << "what?.gif" << false
                                                         << "what%3F.gif";
    // Only the percent sign is escaped, to %25, and the digits 25 follow unchanged. Decoding once
    // gives "100%25.gif" again; left alone, the name would decode to "100%.gif".
    QTest::newRow("a percent sign is a percent sign, also before hex digits")
        << "100%25.gif" << false << "100%2525.gif";
    QTest::newRow("an escaped slash stays part of the name") << "a%2Fb.gif" << false
                                                             << "a%252Fb.gif";
    // Without the escape the part before the colon would be taken for a scheme and the rest would
    // not be looked up as a file.
    QTest::newRow("a name that reads as a scheme") << "a:b.gif" << false << "a%3Ab.gif";
    QTest::newRow("a drive letter's colon") << "C:x.gif" << false << "C%3Ax.gif";
    // A scheme begins with a letter and holds no blank, so "1 a" cannot be one and the colon does
    // no harm.
    QTest::newRow("a colon after a character no scheme holds stays")
        << "1 a:b.gif" << false << "1 a:b.gif";
    // Once the first colon is escaped, nothing before the second can be read as a scheme, as a
    // percent sign is not allowed in one.
    QTest::newRow("only the scheme's colon is escaped") << "mailto:a:b.gif" << false
                                                        << "mailto%3Aa:b.gif";
    QTest::newRow("a backslash would be a slash") << "a\\b.gif" << false << "a%5Cb.gif";
    // Controls are escaped byte by byte in UTF-8: U+0085 is the two bytes C2 85 and gives two
    // escapes, the tab and DEL one each.
    QTest::newRow("a tab and other controls") << "a\tb\x7f\u0085.gif" << false
                                              << "a%09b%7F%C2%85.gif";
    // Two blanks in front and one behind are escaped one by one, and the blank between a and b
    // stays.
    QTest::newRow("blanks at either end would be stripped, those inside stay")
        << "  a b.gif " << false << "%20%20a b.gif%20";
    QTest::newRow("a blank ending the full path") << "map.gif " << true << "%1/map.gif%20";
    QTest::newRow("the full path, plain") << "map.gif" << true << "%1/map.gif";
    // The hash in the folder and the question mark in the name are escaped, but the colon comes
    // after a slash and can no longer end a scheme. The slashes stay as separators.
    QTest::newRow("the full path through a folder with a hash")
        << "Plan #2/a:b?.gif" << true << "%1/Plan %232/a:b%3F.gif";
}

void TestGeneratePage::pictureNamesBecomeUrlsThatReachTheFile()
{
    QFETCH(QString, picture);
    QFETCH(bool, retainPath);
    QFETCH(QString, source);

    Fixture f;
    f.input.picturePath = f.dir.filePath(picture);
    // One row puts the picture into a folder of its own, which has to exist before the file is
    // written.
    QVERIFY(QDir().mkpath(QFileInfo(f.input.picturePath).path()));
    writeFile(f.input.picturePath, "GIF89a");
    f.input.retainPath = retainPath;
    const QStringList page = f.page();

    // The image line comes right after the script. If the script's last line were missing, indexOf
    // would give -1 and image 0, the HTML line, which fails the comparison.
    const qsizetype image = page.indexOf(statusBarScript().last()) + 1;
    // The directory's path is put in as it is, so this relies on the temporary path having no
    // character that the page would escape.
    QCOMPARE(page.value(image), R"(<IMG USEMAP="#Navigate" SRC=")"
                                    + source.replace("%1", f.dir.path()) + R"(" Border=0>)");
}

void TestGeneratePage::pictureAndMapLines()
{
    QFETCH(QString, mapName);
    QFETCH(QString, picture);
    QFETCH(bool, retainPath);
    QFETCH(bool, border);
    QFETCH(QString, imageLine);
    QFETCH(QString, mapLine);

    Fixture f;
    f.input.picturePath = f.dir.filePath(picture);
    writeFile(f.input.picturePath, "GIF89a");
    f.input.mapName = mapName;
    f.input.retainPath = retainPath;
    f.input.border = border;
    const QStringList page = f.page();

    const qsizetype image = page.indexOf(statusBarScript().last()) + 1;
    // The replacement changes the local copy that QFETCH made, not the data row. Rows without %1
    // are compared as they stand.
    QCOMPARE(page.value(image), imageLine.replace("%1", f.dir.path()));
    QCOMPARE(page.value(image + 1), mapLine);
}

void TestGeneratePage::areaLinesFollowTheMapLine_data()
{
    QTest::addColumn<QList<AreaEntry>>("entries");
    QTest::addColumn<QStringList>("areaLines");

    QTest::newRow("no area entries: the map closes at once")
        << QList<AreaEntry>() << QStringList();
    // The order is that of the list, not of the coordinates. The second entry has only its first
    // coordinate, and the blank fields are written out at their full width of three.
    QTest::newRow("entries in list order, complete or not")
        << QList<AreaEntry>{linkEntry("002,002,020,020", "b", "B"),
                            linkEntry("001,   ,   ,   ", "a\"", "A")}
        << QStringList{R"(<AREA SHAPE="RECT" COORDS="002,002,020,020" HREF="b" >)",
                       R"(<AREA SHAPE="RECT" COORDS="001,   ,   ,   " HREF="a&quot;" >)"};
}

void TestGeneratePage::areaLinesFollowTheMapLine()
{
    QFETCH(QList<AreaEntry>, entries);
    QFETCH(QStringList, areaLines);

    Fixture f;
    f.input.entries = entries;
    // The text links for the same entries come after the closing MAP line and so stay out of the
    // comparison.
    QCOMPARE(linesBetween(f.page(), R"(<MAP NAME="Navigate">)", "</MAP>"), areaLines);
}

void TestGeneratePage::textLinksUnderThePicture_data()
{
    QTest::addColumn<bool>("showText");
    QTest::addColumn<QList<AreaEntry>>("entries");
    QTest::addColumn<QStringList>("block");

    const AreaEntry a = linkEntry("001,001,010,010", "a.html", "A");
    const AreaEntry b = linkEntry("002,002,020,020", "b.html", "B");
    const AreaEntry c = linkEntry("003,003,030,030", "c.html", "C");
    // A copy of b that keeps its reference and link text, so only the noLink answer can be what
    // leaves it out.
    AreaEntry nowhere = b;
    nowhere.answers.noLink = true;
    const QString linkA = R"(<A HREF="a.html">[A]</A>)";
    const QString linkB = R"(<A HREF="b.html">[B]</A>)";
    const QString linkC = R"(<A HREF="c.html">[C]</A>)";
    QTest::newRow("ShowText up leaves them out")
        << false << QList<AreaEntry>{a, b} << QStringList();
    // The break belongs to ShowText and not to the links, so it is written even when no link
    // follows.
    QTest::newRow("ShowText down with no links gives the break alone")
        << true << QList<AreaEntry>() << QStringList{"<br><p>"};
    QTest::newRow("one link stands alone")
        << true << QList<AreaEntry>{a} << QStringList{"<br><p>", linkA};
    QTest::newRow("further links each begin with a dash")
        << true << QList<AreaEntry>{a, b, c}
        << QStringList{"<br><p>", linkA, " - " + linkB, " - " + linkC};
    // The dash depends on the links already written, not on the place in the list: a is second in
    // the list but the first link, so it gets none.
    QTest::newRow("an area that links nowhere has no text link")
        << true << QList<AreaEntry>{nowhere, a, nowhere, c}
        << QStringList{"<br><p>", linkA, " - " + linkC};
}

void TestGeneratePage::textLinksUnderThePicture()
{
    QFETCH(bool, showText);
    QFETCH(QList<AreaEntry>, entries);
    QFETCH(QStringList, block);

    Fixture f;
    f.input.showText = showText;
    f.input.entries = entries;
    // The page is not centred here; a closing CENTER line would otherwise stand before the closing
    // BODY and be part of the block.
    QCOMPARE(linesBetween(f.page(), "</MAP>", "</BODY>"), block);
}

// Line breaks typed into the title and the map name stay out of the page's line ends.
void TestGeneratePage::everyLineEndsWithCrLfAlone()
{
    Fixture f;
    // CR LF, CR alone and LF alone are spread over the map name, the title and the areas' texts.
    f.input.mapName = "Plan\r\nB\n";
    f.input.entries = {
        typedEntry("001,001,010,010", {"a\r\nb", "x\ny.html", "F\r", "p\rq\n"},
                   {true, true, true}),
        linkEntry("   ,   ,   ,   ", "", "\n")};
    ScriptedDialogs dialogs;
    dialogs.type("Home\r\nPage\r").yes();
    QVERIFY(f.generate(dialogs).written);
    // Composed again with the same answers, just to know how many lines the file should have.
    const QStringList page = assemblePage(f.input, {"Home\r\nPage\r", true});

    const QByteArray bytes = readAll(f.input.outputFileName);
    QVERIFY(bytes.endsWith("</HTML>\r\n"));
    // Works on a copy, as the pairs are still counted in bytes below. With every CR LF taken out,
    // any CR or LF that remains came from the typed text.
    QByteArray rest = bytes;
    rest.replace("\r\n", "");
    QVERIFY(!rest.contains('\r'));
    QVERIFY(!rest.contains('\n'));
    // One line end for each composed line shows that no typed CR LF got through as a pair either,
    // which the checks on the rest could not tell.
    QCOMPARE(bytes.count("\r\n"), page.size());
}

void TestGeneratePage::matchesTheGoldenPage()
{
    // Gives an empty string when the file is not found, so that case is reported here and not as a
    // difference in the page.
    const QString golden = QFINDTESTDATA("data/golden.html");
    QVERIFY(!golden.isEmpty());

    Fixture f;
    f.input.mapName = "Plan";
    f.input.colors = {0x00008000, 0x00FFFF00, 0x00C0C0C0, 0x0000FFFF, 0x00800000};
    f.input.border = true;
    // The first area has no frame and uses its coordinates as description and link text. The
    // second fills in every text, with quotes of both kinds and accented letters.
    f.input.entries = {
        typedEntry("010,010,100,050",
                   {"010,010,100,050", "index.html", std::nullopt, "010,010,100,050"},
                   {true, false, true}),
        typedEntry("120,010,200,050", {"Café 'Ann'", "caf\"e.html", "Main", "Café \"Ann\""},
                   {true, true, true})};
    // An empty list means that no page was written, and there would be nothing to compare.
    QVERIFY(!f.page(QString::fromUtf8("Plan \u2013 Caf\u00e9"), true).isEmpty());

    const QByteArray actual = readAll(f.input.outputFileName);
    const QByteArray expected = readAll(golden);
    // The pages are compared as bytes, so line ends and encoding count too.
    if (actual != expected) {
        // Saved outside the Fixture's directory, which is deleted when the test ends, so that the
        // page can be set beside the golden one. The next failure overwrites it.
        const QString saved = QDir::temp().filePath("golden-actual.html");
        writeFile(saved, actual);
        QFAIL(qPrintable("page differs from the golden page; actual saved as " + saved));
    }
}

void TestGeneratePage::aFailedSaveReportsTheErrorAndGivesNoPage()
{
    Fixture f;
    // A directory with the output file's name makes the save fail. It does not count as an
    // existing file, since the questions below begin with the title and not with overwriting.
    QVERIFY(QDir(f.dir.path()).mkdir("page.html"));

    ScriptedDialogs dialogs;
    dialogs.accept().no();
    // Stays empty if generate throws, because the assignment in the lambda is then never reached.
    std::optional<GenerateResult> result;
    runCommand(dialogs, [&] { result = f.generate(dialogs); });

    // Both questions come before the save is tried, and the error is shown last, through the same
    // dialogs.
    const QList<Question> expected = {
        kTitlePrompt, kCentring,
        {Question::Kind::Error, {}, "Cannot create file " + f.input.outputFileName, {}}};
    QCOMPARE(dialogs.asked(), expected);
    QVERIFY(!result);
}

QTEST_GUILESS_MAIN(TestGeneratePage)
#include "tst_generatepage.moc"
