/*
 * Checks how an area of an image map is added through a series of prompts and written out as HTML.
 * addAreaEntry() gets a geometry, three toggles and a ScriptedDialogs object that answers in place
 * of a user and records what was asked. The tests compare those questions, the resulting entry and
 * the two lines of HTML made from it. Further tests read a rectangle out of the coordinates text
 * and show that a geometry made from numbers behaves like one made from text.
 */
#include "map/addareaentry.h"
#include "map/areaentry.h"
#include "page/classicarea.h"
#include "scripteddialogs.h"
#include "typedentry.h"

#include <QTest>

using namespace quillet;
using quillet::test::Question;
using quillet::test::ScriptedDialogs;
using quillet::test::typedEntry;

namespace {

const QString kCoords = QStringLiteral("010,010,100,050");
// Built from kCoords, so it must stay below it: objects at namespace scope in one source file are
// initialised in the order of their definitions. The same goes for the prompts further down.
const AreaGeometry kGeometry = AreaGeometry::fromCoordinatesText(kCoords);

Question promptQuestion(const char *caption, const char *text, const QString &defaultText)
{
    return {Question::Kind::Prompt, QString::fromLatin1(caption), QString::fromLatin1(text),
            defaultText};
}

const Question kDescriptionPrompt =
    promptQuestion("Statusbar", "Description to be shown in statusbar", kCoords);
const Question kReferencePrompt =
    promptQuestion("Reference", "The file linked to the map:", QStringLiteral("index.html"));
const Question kFramePrompt =
    promptQuestion("Frame", "The frame in which to show the file", QStringLiteral("Main"));

Question linkTextPrompt(const QString &defaultText)
{
    return promptQuestion("Text link", "The text for this link on the bottom of the page",
                          defaultText);
}

// In the row names a toggle that is "down" is true here and one that is "up" is false.
AreaToggles toggles(bool hint1, bool frames, bool showText)
{
    return {hint1, frames, showText};
}

} // namespace

namespace QTest {
// QCOMPARE calls this to print a mismatch and releases the text with delete[], hence qstrdup. The
// copy is made within the same expression because the buffer behind qPrintable ends with it.
template <>
char *toString(const std::optional<AreaRect> &rect)
{
    return qstrdup(rect ? qPrintable(QStringLiteral("%1,%2,%3,%4")
                                         .arg(rect->left)
                                         .arg(rect->top)
                                         .arg(rect->right)
                                         .arg(rect->bottom))
                        : "none");
}
} // namespace QTest

class TestAreaEntry : public QObject {
    Q_OBJECT
private slots:
    void asksInOrderAndCancelEqualsUntouchedOk_data();
    void asksInOrderAndCancelEqualsUntouchedOk();
    void addComposesTheEntry_data();
    void addComposesTheEntry();
    void answersKeepLeftOutApartFromEmpty();
    void rectangleOfTheCoordinates_data();
    void rectangleOfTheCoordinates();
    void aDrawnRectangleIsAddedAsATypedOne();
};

void TestAreaEntry::asksInOrderAndCancelEqualsUntouchedOk_data()
{
    QTest::addColumn<AreaToggles>("toggles");
    QTest::addColumn<QList<Question>>("questions");

    // With hint1 down and the description left untouched, the link text proposed is the
    // coordinates; with hint1 up there is no description and "#" is proposed.
    const Question coordsLink = linkTextPrompt(kCoords);
    const Question noneLink = linkTextPrompt(QStringLiteral("#"));
    QTest::newRow("all three toggles up asks for the reference only")
        << toggles(false, false, false) << QList<Question>{kReferencePrompt};
    QTest::newRow("hint1 alone adds the description first")
        << toggles(true, false, false) << QList<Question>{kDescriptionPrompt, kReferencePrompt};
    QTest::newRow("Frames alone asks the frame after the reference")
        << toggles(false, true, false) << QList<Question>{kReferencePrompt, kFramePrompt};
    QTest::newRow("ShowText alone proposes the none marker as link text")
        << toggles(false, false, true) << QList<Question>{kReferencePrompt, noneLink};
    QTest::newRow("toggles as at start propose the coordinates as link text")
        << toggles(true, false, true)
        << QList<Question>{kDescriptionPrompt, kReferencePrompt, coordsLink};
    QTest::newRow("hint1 and Frames")
        << toggles(true, true, false)
        << QList<Question>{kDescriptionPrompt, kReferencePrompt, kFramePrompt};
    QTest::newRow("Frames and ShowText")
        << toggles(false, true, true)
        << QList<Question>{kReferencePrompt, kFramePrompt, noneLink};
    QTest::newRow("all three toggles down ask all four")
        << toggles(true, true, true)
        << QList<Question>{kDescriptionPrompt, kReferencePrompt, kFramePrompt, coordsLink};
}

void TestAreaEntry::asksInOrderAndCancelEqualsUntouchedOk()
{
    QFETCH(AreaToggles, toggles);
    QFETCH(QList<Question>, questions);

    ScriptedDialogs accepting;
    ScriptedDialogs cancelling;
    // Both scripts get one answer for each expected question, so they differ only in how the
    // prompts are closed.
    for (qsizetype i = 0; i < questions.size(); ++i) {
        accepting.accept();
        cancelling.cancel();
    }
    const AreaEntry accepted = addAreaEntry(kGeometry, toggles, accepting);
    const AreaEntry cancelled = addAreaEntry(kGeometry, toggles, cancelling);

    // The questions are compared before the entries, so a wrong order or default text is reported
    // as such and not as a differing entry.
    QCOMPARE(accepting.asked(), questions);
    QCOMPARE(cancelling.asked(), questions);
    QCOMPARE(cancelled, accepted);
}

void TestAreaEntry::addComposesTheEntry_data()
{
    QTest::addColumn<AreaToggles>("toggles");
    // A list that is not empty needs exactly one answer for each prompt the toggles bring up,
    // because the test reads it by the prompt's number.
    QTest::addColumn<QStringList>("typed"); // answers typed in order; none: all accepted
    QTest::addColumn<QString>("areaLine");
    QTest::addColumn<QString>("textLink");

    QTest::newRow("toggles as at start, every prompt accepted")
        << toggles(true, false, true) << QStringList()
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="index.html" OnMouseOver="writeit('010,010,100,050');return true" OnMouseOut="Clear();">)"
        << R"(<A HREF="index.html">[010,010,100,050]</A>)";
    // No blank stands between the closing quote and Target, in either line; the expected text
    // fixes this exactly.
    QTest::newRow("Frames down with typed answers puts Target right after the quotes")
        << toggles(true, true, true)
        << QStringList{"Home", "home.html", "Main", "Home page"}
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="home.html" OnMouseOver="writeit('Home');return true" OnMouseOut="Clear();"Target="Main">)"
        << R"(<A HREF="home.html"Target="Main">[Home page]</A>)";
    // Without the mouse attributes the blank after HREF's value remains, and "#" becomes the link
    // text although no prompt asked for one.
    QTest::newRow("hint1, Frames and ShowText up leave a blank before the bracket")
        << toggles(false, false, false) << QStringList()
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="index.html" >)"
        << R"(<A HREF="index.html">[#]</A>)";
    QTest::newRow("ShowText up takes the description as link text")
        << toggles(true, false, false) << QStringList{"Shop", "shop.html"}
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="shop.html" OnMouseOver="writeit('Shop');return true" OnMouseOut="Clear();">)"
        << R"(<A HREF="shop.html">[Shop]</A>)";
    // The typed answer holds a real line break. The expected line is a raw string, so its \n is a
    // backslash and an n, as the script in the page needs it; in the text link the break has
    // become a blank.
    QTest::newRow("a line break in the description: escaped for the script, a blank as link text")
        << toggles(true, false, false) << QStringList{"Home\nPage", "home.html"}
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="home.html" OnMouseOver="writeit('Home\nPage');return true" OnMouseOut="Clear();">)"
        << R"(<A HREF="home.html">[Home Page]</A>)";
}

void TestAreaEntry::addComposesTheEntry()
{
    QFETCH(AreaToggles, toggles);
    QFETCH(QStringList, typed);
    QFETCH(QString, areaLine);
    QFETCH(QString, textLink);

    ScriptedDialogs dialogs;
    // The 1 is the reference, which is asked whatever the toggles are. With hint1 and ShowText
    // down and Frames up this gives 1 + 1 + 0 + 1 = 3.
    const int prompts = int(toggles.hint1) + 1 + int(toggles.frames) + int(toggles.showText);
    for (int i = 0; i < prompts; ++i)
        typed.isEmpty() ? dialogs.accept() : dialogs.type(typed.at(i));

    const AreaEntry entry = addAreaEntry(kGeometry, toggles, dialogs);
    // Shows that no prepared answer was left over, so not fewer prompts came up than were counted.
    QVERIFY(dialogs.scriptDone());
    QCOMPARE(entry.geometry.coordinatesText(), kCoords);
    QCOMPARE(entry.geometry.rect(), (AreaRect{10, 10, 100, 50}));
    QCOMPARE(entry.toggles, toggles);
    QCOMPARE(classicAreaLine(entry), areaLine);
    QCOMPARE(classicTextLink(entry), textLink);
}

void TestAreaEntry::answersKeepLeftOutApartFromEmpty()
{
    ScriptedDialogs dialogs;
    // Only the reference and the link text are asked with these toggles, and both are answered
    // with an empty text.
    dialogs.type(QString()).type(QString());
    const AreaEntry entry = addAreaEntry(kGeometry, toggles(false, false, true), dialogs);
    // The description and the frame were not asked and hold no value, while the two empty answers
    // are values. The HTML therefore has an empty HREF and empty brackets, not the proposed texts.
    QCOMPARE(entry.answers, (AreaAnswers{std::nullopt, QString(), std::nullopt, QString()}));
    QCOMPARE(classicTextLink(entry), QStringLiteral(R"(<A HREF="">[]</A>)"));
}

void TestAreaEntry::rectangleOfTheCoordinates_data()
{
    QTest::addColumn<QString>("coordinates");
    QTest::addColumn<std::optional<AreaRect>>("rect");

    QTest::newRow("twelve digits give the four corners")
        << kCoords << std::optional(AreaRect{10, 10, 100, 50});
    QTest::newRow("zeros and nines are the field's limits")
        << "000,000,999,999" << std::optional(AreaRect{0, 0, 999, 999});
    // The corners are not sorted on reading: left stays 100 and right 10.
    QTest::newRow("a corner put in reverse stays as typed")
        << "100,050,010,010" << std::optional(AreaRect{100, 50, 10, 10});
    QTest::newRow("one blank position gives no rectangle")
        << "010,010,100,05 " << std::optional<AreaRect>();
    QTest::newRow("the untouched field gives no rectangle")
        << "   ,   ,   ,   " << std::optional<AreaRect>();
    // The last character is a digit to QChar::isDigit(), but only 0 to 9 may count here.
    QTest::newRow("a digit of another script is no digit")
        << QString::fromUtf16(u"010,010,100,05٣") << std::optional<AreaRect>();
    // Each number needs its three digits, so "10" is not read as 010.
    QTest::newRow("another text than the field's form gives no rectangle")
        << "10,10,100,50" << std::optional<AreaRect>();
}

void TestAreaEntry::rectangleOfTheCoordinates()
{
    QFETCH(QString, coordinates);
    QFETCH(std::optional<AreaRect>, rect);
    QCOMPARE(rectOf(coordinates), rect);
    // Writing the rectangle must give back the text it came from. The row with reversed corners,
    // left 100 and right 10, is only read.
    if (rect && rect->left <= rect->right)
        QCOMPARE(coordinatesText(*rect), coordinates);
}

void TestAreaEntry::aDrawnRectangleIsAddedAsATypedOne()
{
    ScriptedDialogs typed;
    ScriptedDialogs drawn;
    // These toggles bring up three prompts: description, reference and link text.
    for (int i = 0; i < 3; ++i) {
        typed.accept();
        drawn.accept();
    }
    const AreaEntry fromField = addAreaEntry(kGeometry, toggles(true, false, true), typed);
    const AreaEntry fromPicture =
        addAreaEntry(AreaGeometry(AreaRect{10, 10, 100, 50}), toggles(true, false, true), drawn);
    // The coordinates are proposed in two of the prompts, so equal questions also show that the
    // numbers 10, 10, 100, 50 were written as 010,010,100,050.
    QCOMPARE(drawn.asked(), typed.asked());
    QCOMPARE(fromPicture, fromField);
}

QTEST_GUILESS_MAIN(TestAreaEntry)
#include "tst_areaentry.moc"
