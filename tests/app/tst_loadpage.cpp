// Load from file: a page read back into the window, and written again.

#include "app/coordinatesedit.h"
#include "app/mainfrm.h"
#include "app/pagechoice.h"
#include "colours/colorgrid.h"
#include "colours/colorgridgeometry.h"
#include "colours/rolelabel.h"
#include "colours/shape.h"
#include "controls/win95button.h"
#include "controls/win95speedbutton.h"
#include "filepanel/filepanel.h"
#include "page/classicarea.h"
#include "pagereader/pageload.h"
#include "picture/picturewindow.h"
#include "mainfrmcontrols.h"
#include "platform/translations.h"
#include "scripteddialogs.h"
#include "testfiles.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QThreadPool>
#include <QTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quillet;
using quillet::test::ui;
using quillet::test::Question;
using quillet::test::ScriptedDialogs;
using quillet::test::readAll;
using quillet::test::writeFile;

namespace {

// Pages are written by one window, read back by another or the same one, and compared as bytes,
// areas, colours, toggles and questions asked. Window joins the main window to scripted dialogs,
// whose answers have to be queued before the click or menu action that raises the questions, in
// the order they are asked. Reading goes on while the event loop runs: a PageLoad object is a
// child of the main window for as long as it lasts, so tests wait for that child to vanish before
// they check anything. The windows of one test share its temporary folder, while the remembered
// settings go to a folder shared by the whole run.
const QString kLoadTitle = QStringLiteral("Load from file");
const QString kLoadFilters = QStringLiteral("HTML pages (*.htm *.html);;All files (*)");

// One answer for each prompt an area can raise. Window::add queues only those whose toggle is
// down, so the others may hold anything.
struct Answers {
    QString description;
    QString reference;
    QString frame;
    QString linkText;
};

// What the Page menu chooses.
struct Choice {
    PageKind kind = PageKind::Classic;
    bool scale = false;

    // Lets QCOMPARE and the choice of a differing page in the round trip compare both members at
    // once.
    bool operator==(const Choice &) const = default;
};

// The default member values make this the classic, unscaled page.
const Choice kClassic;
const Choice kHtml5{PageKind::Html5, false};
const Choice kHtml5Scaled{PageKind::Html5, true};

// A window in a directory of its own, with a picture in it, writing the page chosen.
struct Window {
    // The folder belongs to the test, not to the window, so that a second window can read what the
    // first one wrote. It must outlive them all.
    QTemporaryDir &dir;
    // Declared before frm, which receives its address: members are built in this order and
    // destroyed in reverse, so the dialogs are there for the window's whole life.
    ScriptedDialogs dialogs;
    TMainFrm frm{&dialogs};

    explicit Window(QTemporaryDir &directory, Choice choice = kClassic) : dir(directory)
    {
        // The choice is set outright, so no test depends on the page kind a new window happens to
        // start with.
        frm.document().setPageKind(choice.kind, choice.scale);
        ui(frm).DirectoryListBox1->openDirectory(dir.path());
        frm.show();
    }

    Choice choice()
    {
        return {frm.document().settings().kind, frm.document().settings().scaleWithPicture};
    }

    // Bit i of bits says whether toggle i of the array is to be down. A click flips a toggle, so
    // only those that differ are clicked: 0b00010 leaves border down and the other four up,
    // whatever they were before.
    void setToggles(int bits)
    {
        TWin95SpeedButton *const toggles[] = {ui(frm).hint1, ui(frm).border, ui(frm).Frames, ui(frm).RetainPath,
                                              ui(frm).ShowText};
        for (int i = 0; i < 5; ++i) {
            if (toggles[i]->isDown() != bool(bits & (1 << i)))
                QTest::mouseClick(toggles[i], Qt::LeftButton);
        }
    }

    // Queues an answer only for the prompts the toggles let through, in the order they come. With
    // all toggles up that is the reference alone; one answer too many would stay in the script and
    // be given to a later question.
    void add(const QString &coordinates, const Answers &answers)
    {
        ui(frm).coords->setCoordinatesText(coordinates);
        if (ui(frm).hint1->isDown())
            dialogs.type(answers.description);
        dialogs.type(answers.reference);
        if (ui(frm).Frames->isDown())
            dialogs.type(answers.frame);
        if (ui(frm).ShowText->isDown())
            dialogs.type(answers.linkText);
        QTest::mouseClick(ui(frm).Win95Button1, Qt::LeftButton);
    }

    // Clicking the label first makes it the role that the grid colours; the click on the cell then
    // sets the colour.
    void pick(QWidget *role, int cell)
    {
        QTest::mouseClick(role, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseClick(ui(frm).ColorGrid1, Qt::LeftButton, {}, gridCellRect(cell).center());
    }

    // Generate into name, the title prompt answered by typing title or, when it is empty,
    // by taking what it proposes.
    void generate(const QString &name, const QString &title, bool centred)
    {
        ui(frm).filename1->setText(dir.filePath(name));
        // The title is asked before the centring. An existing file would raise an overwrite
        // question ahead of both, which is not queued here, so name must be a file not yet
        // written.
        title.isEmpty() ? dialogs.accept() : dialogs.type(title);
        centred ? dialogs.yes() : dialogs.no();
        QTest::mouseClick(ui(frm).Go, Qt::LeftButton);
    }

    // Loads the page and waits until it has been read and taken.
    void load(const QString &name)
    {
        dialogs.chooseFile(dir.filePath(name));
        ui(frm).Loadfromfile2->trigger();
        // A timeout leaves only this helper, not the test that called it, which then goes on to
        // its own checks.
        QTRY_VERIFY_WITH_TIMEOUT(!frm.findChild<PageLoad *>(), 20000);
    }

    // Uses the classic form whatever page is chosen, as a plain text snapshot of the areas to
    // compare before and after.
    QStringList areaLines()
    {
        QStringList lines;
        for (const AreaEntry &entry : frm.document().entries())
            lines << classicAreaLine(entry);
        return lines;
    }
};

} // namespace

Q_DECLARE_METATYPE(Choice)

class TestLoadPage : public QObject {
    Q_OBJECT
private slots:
    // The settings this run remembers go to a folder of its own, so that another run of the
    // suite at the same time changes nothing under it.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        installTranslations();
        QVERIFY(m_settings.isValid());
        // The path holds for QSettings objects made afterwards, so it has to be set before the
        // first window is built.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    }
    void aWrittenPageComesBackByteForByte_data();
    void aWrittenPageComesBackByteForByte();
    void thePageMenuFollowsTheLoadedPage_data();
    void thePageMenuFollowsTheLoadedPage();
    void loadingIsOneUndoStepAndSetsTheWindow();
    void undoingALoadGivesBackThePageOfBefore();
    void unsavedAreasAreReplacedOnlyWhenTheUserSaysSo_data();
    void unsavedAreasAreReplacedOnlyWhenTheUserSaysSo();
    void aPageOfAnotherToolSaysWhatItLeftOut();
    void aMissingPictureIsNamed();
    void badInputLeavesTheMapAsItWas_data();
    void badInputLeavesTheMapAsItWas();
    void hostilePagesLeaveTheWindowAnswering_data();
    void hostilePagesLeaveTheWindowAnswering();
    void cancelLeavesTheMapAsItWas();

private:
    // A member, so that the folder lasts as long as the test object and one test's window cannot
    // find it already removed.
    QTemporaryDir m_settings;
};

// Crosses three kinds of page with six sets of answers and all 32 states of the five toggles, 576
// rows in all.
void TestLoadPage::aWrittenPageComesBackByteForByte_data()
{
    QTest::addColumn<Choice>("page");
    QTest::addColumn<int>("toggles"); // hint1, border, Frames, RetainPath, ShowText as bits
    QTest::addColumn<Answers>("hostile");
    QTest::addColumn<QString>("title");

    const QList<std::pair<const char *, Answers>> answerSets = {
        {"quotes and apostrophes",
         {R"(Say "hi" at Ann's)", R"(a"b's.html)", R"(f"1's)", R"(Ann's "page")"}},
        {"ampersands and references",
         {"Tom & Jerry &#39; &amp;", "page.php?a=1&b=2", "&quot;", "&lt;b&gt; & co"}},
        {"markup and backslashes", {R"(<b>C:\web\</b> \' a < b)", "<x>.html", "<f>",
                                    "<i>in</i> a < b"}},
        {"non-ASCII and 255 characters",
         {QString::fromUtf8("Café – 日本 😀 ") + QString(240, u'd'), QString(255, u'r'),
          QString::fromUtf8("Fenêtre"), QString(255, u'l')}},
        {"the none marker", {"#", "#", "#", "#"}},
        {"empty answers", {"", "", "", ""}},
    };
    const QList<std::pair<const char *, Choice>> pages = {
        {"classic", kClassic}, {"HTML5", kHtml5}, {"HTML5 scaled", kHtml5Scaled}};
    for (const auto &[pageName, page] : pages) {
        for (const auto &[name, answers] : answerSets) {
            for (int toggles = 0; toggles < 32; ++toggles) {
                // Where toggles is a multiple of 3 the title is left empty, so the proposed one is
                // accepted; otherwise the description is typed as the title, which puts its
                // awkward characters there too.
                QTest::addRow("%s, %s, toggles %02d", pageName, name, toggles)
                    << page << toggles << answers
                    << (toggles % 3 ? answers.description : QString());
            }
        }
    }
}

void TestLoadPage::aWrittenPageComesBackByteForByte()
{
    QFETCH(Choice, page);
    QFETCH(int, toggles);
    QFETCH(Answers, hostile);
    QFETCH(QString, title);

    QTemporaryDir dir;
    // A picture of a size the HTML5 page states.
    QVERIFY(QImage(320, 200, QImage::Format_RGB32).save(dir.filePath("MAP.PNG")));
    // Centring shares the lowest bit with hint1: odd rows have both, even rows neither.
    const bool centred = toggles % 2;
    {
        // The first window is gone before the second is built, so the file is all that passes
        // between them.
        Window w(dir, page);
        ui(w.frm).FileBox->selectFile("MAP.PNG");
        w.setToggles(toggles);
        w.add("010,010,100,050", hostile);
        w.add("120,010,200,050", {"Plain", "plain.html", "Side", "plain"});
        // The row number also varies the colours: cells 2 to 8 for the links and 15 down to 11 for
        // the background.
        w.pick(ui(w.frm).link, 2 + toggles % 7);
        w.pick(ui(w.frm).bgcolor, 15 - toggles % 5);
        // Rows with Frames down take a map name that starts with a number sign itself, the
        // character that also introduces the name in USEMAP.
        ui(w.frm).MapName->setText(toggles & 4 ? QStringLiteral("#top") : QStringLiteral("Plan"));
        w.generate("written.html", title, centred);
        // An empty script shows that each queued answer was asked for, so the toggles really
        // raised the prompts that add() expected.
        QVERIFY(w.dialogs.scriptDone());
    }
    // Another choice of page to begin with, which the page read replaces.
    Window again(dir, page == kClassic ? kHtml5Scaled : page == kHtml5 ? kClassic : kHtml5);
    again.load("written.html");
    QCOMPARE(ui(again.frm).FileBox->fileName(), QDir::toNativeSeparators(dir.filePath("MAP.PNG")));
    // Nothing is set by hand in this window. The empty title accepts what the loaded page
    // proposes; only the centring, which is asked each time, is answered as before.
    again.generate("again.html", QString(), centred);
    QVERIFY(again.dialogs.scriptDone());
    const QByteArray written = readAll(dir.filePath("written.html"));
    // Checks the kind by the file's first bytes as well, since two equal files could both be of
    // the wrong kind.
    QCOMPARE(written.startsWith("<!DOCTYPE html>"), page.kind == PageKind::Html5);
    QCOMPARE(readAll(dir.filePath("again.html")), written);
}

void TestLoadPage::thePageMenuFollowsTheLoadedPage_data()
{
    QTest::addColumn<Choice>("written");
    QTest::addColumn<Choice>("before");

    QTest::newRow("an HTML5 page over the classic choice") << kHtml5 << kClassic;
    QTest::newRow("a scaled HTML5 page over the unscaled choice") << kHtml5Scaled << kHtml5;
    QTest::newRow("an unscaled HTML5 page over the scaled choice") << kHtml5 << kHtml5Scaled;
    QTest::newRow("a classic page over the HTML5 choice") << kClassic << kHtml5Scaled;
}

void TestLoadPage::thePageMenuFollowsTheLoadedPage()
{
    QFETCH(Choice, written);
    QFETCH(Choice, before);
    QTemporaryDir dir;
    QVERIFY(QImage(32, 20, QImage::Format_RGB32).save(dir.filePath("pic.png")));
    {
        Window w(dir, written);
        ui(w.frm).FileBox->selectFile("pic.png");
        w.setToggles(0);
        w.add("010,010,100,050", {"", "one.html", "", ""});
        w.generate("page.html", "Page", false);
    }
    Window w(dir, before);
    // The Page menu is the last one in the picture window's menu bar, not in the main window's.
    // Its title is checked next, so a menu added after it is noticed here.
    QMenu *pageMenu = w.frm.pictureWindow().menuBar()->actions().constLast()->menu();
    QVERIFY(pageMenu);
    QCOMPARE(pageMenu->title(), QStringLiteral("&Page"));

    w.load("page.html");

    // Both the kind and the scaling have to come from the page, which is why the rows change each
    // of them in both directions.
    QCOMPARE(w.choice(), written);
    QCOMPARE(rememberedPageSettings().kind, written.kind); // remembered for the next run
    const QList<QAction *> items = pageMenu->actions(); // classic, HTML5, -, scale
    QCOMPARE(items.at(1)->isChecked(), written.kind == PageKind::Html5);
    QCOMPARE(items.at(4)->isChecked(), written.scale);
}

void TestLoadPage::loadingIsOneUndoStepAndSetsTheWindow()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("MAP.GIF"), "GIF89a");
    {
        Window w(dir);
        ui(w.frm).FileBox->selectFile("MAP.GIF");
        w.setToggles(0b11111);
        w.add("010,010,100,050", {"One", "one.html", "Main", "First"});
        w.pick(ui(w.frm).text, 4);
        w.generate("page.html", "Old title", false);
    }
    Window w(dir);
    // An area of the window's own, so that the load has something to replace and undo something to
    // bring back.
    w.add("300,300,400,400", {"Mine", "mine.html", "", ""});
    w.frm.document().undoStack().setClean(); // nothing unsaved: no question
    const QStringList before = w.areaLines();
    w.load("page.html");

    // One area, not two: the loaded map takes the place of the old one and is not added to it.
    QCOMPARE(w.frm.document().count(), 1);
    QVERIFY(w.areaLines().first().contains("one.html"));
    QCOMPARE(w.frm.document().colors().text, 0x00800000);
    for (auto *toggle : {ui(w.frm).hint1, ui(w.frm).border, ui(w.frm).Frames, ui(w.frm).RetainPath, ui(w.frm).ShowText})
        QVERIFY(toggle->isDown());
    QCOMPARE(ui(w.frm).MapName->text(), QStringLiteral("Navigate"));
    // The loaded file becomes the name the next Generate writes to.
    QCOMPARE(ui(w.frm).filename1->text(), dir.filePath("page.html"));

    // A single undo must take back areas and colours together. No colour was picked in this
    // window, so the text colour returns to the default of PageColors.
    w.frm.document().undoStack().undo();
    QCOMPARE(w.areaLines(), before);
    QCOMPARE(w.frm.document().colors().text, PageColors().text);
}

// Everything the page is made of comes back with one Ctrl+Z: the next Generate proposes the
// title of before and writes the page of before, byte for byte.
void TestLoadPage::undoingALoadGivesBackThePageOfBefore()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("MAP.GIF"), "GIF89a");
    {
        // This page differs from the second window's in kind, toggles, colours, map name and
        // title, so anything undo failed to restore would show.
        Window w(dir, kHtml5Scaled);
        ui(w.frm).FileBox->selectFile("MAP.GIF");
        w.setToggles(0b11111);
        w.add("010,010,100,050", {"One", "one.html", "Main", "First"});
        w.pick(ui(w.frm).text, 4);
        ui(w.frm).MapName->setText("Holiday");
        w.generate("holiday.html", "Holiday", false);
    }
    Window w(dir);
    ui(w.frm).FileBox->selectFile("MAP.GIF");
    w.setToggles(0b00010);
    w.add("300,300,400,400", {"", "mine.html", "", ""});
    w.pick(ui(w.frm).bgcolor, 14);
    ui(w.frm).MapName->setText("Mine");
    w.generate("mine.html", QString(), false);
    QVERIFY(w.dialogs.scriptDone());
    const QByteArray before = readAll(dir.filePath("mine.html"));
    // The document is held by reference and follows each change, while the settings, colours and
    // entries below are copies that keep the state before the load.
    const MapDocument &document = w.frm.document();
    const PageSettings settings = document.settings();
    const PageColors colors = document.colors();
    const QList<AreaEntry> entries = document.entries();

    w.load("holiday.html");
    // Makes sure that the load changed the settings and the controls; otherwise the checks after
    // the undo would pass without proving anything.
    QCOMPARE(document.settings().kind, PageKind::Html5);
    QCOMPARE(document.settings().titleProposal, QStringLiteral("Holiday"));
    QVERIFY(ui(w.frm).Frames->isDown());
    QCOMPARE(ui(w.frm).MapName->text(), QStringLiteral("Holiday"));

    // The key press stands for a user's Ctrl+Z, so the window has to be active and the list
    // focused before it is sent.
    w.frm.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.frm));
    ui(w.frm).Navig->setFocus();
    QTest::keyClick(ui(w.frm).Navig, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(document.settings(), settings);
    QCOMPARE(document.colors(), colors);
    QCOMPARE(document.entries(), entries);
    QCOMPARE(ui(w.frm).MapName->text(), QStringLiteral("Mine"));
    QCOMPARE(ui(w.frm).filename1->text(), dir.filePath("mine.html"));
    // The toggles as 0b00010 set them, lowest bit first: border alone is down. The buttons are
    // read here, not just the settings behind them.
    const bool down[] = {false, true, false, false, false};
    const TWin95SpeedButton *const toggles[] = {ui(w.frm).hint1, ui(w.frm).border,
                                                ui(w.frm).Frames, ui(w.frm).RetainPath,
                                                ui(w.frm).ShowText};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(toggles[i]->isDown(), down[i]);

    // The file exists by now, so the overwrite question comes first, at index asked, and the title
    // prompt follows at asked + 1.
    const qsizetype asked = w.dialogs.asked().size();
    w.dialogs.yes().accept().no(); // overwrite, the title proposed, not centred
    QTest::mouseClick(ui(w.frm).Go, Qt::LeftButton);
    QVERIFY(w.dialogs.scriptDone());
    // The proposal must be the one from before the load, not the Holiday of the page that was
    // undone.
    QCOMPARE(w.dialogs.asked().at(asked + 1).defaultText, QStringLiteral("Navigation page"));
    QCOMPARE(readAll(dir.filePath("mine.html")), before);
}

void TestLoadPage::unsavedAreasAreReplacedOnlyWhenTheUserSaysSo_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("areas");
    QTest::addColumn<QString>("question");
    QTest::newRow("Yes replaces them") << true << 2 << "Replace the 2 areas of the current map?";
    QTest::newRow("No keeps them") << false << 2 << "Replace the 2 areas of the current map?";
    QTest::newRow("one area is named so") << false << 1 << "Replace the 1 area of the current map?";
}

void TestLoadPage::unsavedAreasAreReplacedOnlyWhenTheUserSaysSo()
{
    QFETCH(bool, yes);
    QFETCH(int, areas);
    QFETCH(QString, question);
    QTemporaryDir dir;
    writeFile(dir.filePath("other.html"),
              R"(<img usemap="#m" src="x.gif"><map name="m"><area coords="1,2,3,4" href="a"></map>)");
    Window w(dir);
    w.setToggles(0);
    w.add("010,010,100,050", {"", "one.html", "", ""});
    if (areas > 1)
        w.add("020,020,100,050", {"", "two.html", "", ""});
    const QStringList before = w.areaLines();
    // The steps of load() are written out here because the answer about replacing has to be queued
    // between the choice of file and the trigger.
    w.dialogs.chooseFile(dir.filePath("other.html"));
    yes ? w.dialogs.yes() : w.dialogs.no();
    ui(w.frm).Loadfromfile2->trigger();
    const Question replace{Question::Kind::Confirmation, kConfirmCaption, question, {}};
    // The question comes only after the page has been read, so the test polls until it has been
    // asked.
    QTRY_VERIFY(w.dialogs.asked().contains(replace));
    // The areas must be unchanged exactly when the answer was No.
    QCOMPARE(w.areaLines() == before, !yes);
}

void TestLoadPage::aPageOfAnotherToolSaysWhatItLeftOut()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("pic.png"), "PNG");
    writeFile(dir.filePath("other.html"), R"(<body bgcolor=navy text="#ffff00">
<img src=pic.png usemap=#nav>
<map name=nav>
<area shape=circle coords="10,10,5" href=c.html>
<area shape=poly coords="1,1,2,2,3,1" href=p.html>
<area shape=circle coords="20,20,5" href=c2.html>
<area shape=rect coords="0,0,50,40" href="a b.html" title="The A">
<area shape=rect href=none.html>
</map>)");
    Window w(dir);
    w.load("other.html");
    QCOMPARE(w.dialogs.asked().last(),
             (Question{Question::Kind::Information, {},
                       "1 area without coordinates was left out.",
                       {}}));
    // Five areas are in the page and the one without coordinates is dropped. The rest keep their
    // order, so the rectangle with a title is at index 3.
    QCOMPARE(w.frm.document().count(), 4);
    QCOMPARE(w.frm.document().at(0).geometry.displayLine(), QStringLiteral("circle 010,010,005"));
    QCOMPARE(w.frm.document().at(1).geometry.displayLine(),
             QStringLiteral("polygon 001,001,002,002,003,001"));
    // Coordinates read from a page are padded to three digits like typed ones: 0,0,50,40 becomes
    // 000,000,050,040.
    QCOMPARE(w.frm.document().at(3).geometry.coordinatesText(), QStringLiteral("000,000,050,040"));
    // The page has no status-bar script for this area, so its title serves as the description.
    QCOMPARE(w.frm.document().at(3).answers.description, QStringLiteral("The A"));
    // Colours are held with blue in the high byte and red in the low one: navy, #000080, becomes
    // 0x00800000, and the yellow #ffff00 becomes 0x0000FFFF.
    QCOMPARE(w.frm.document().colors().background, 0x00800000);
    QCOMPARE(w.frm.document().colors().text, 0x0000FFFF);
    QCOMPARE(ui(w.frm).FileBox->fileName(), QDir::toNativeSeparators(dir.filePath("pic.png")));
    // The page has neither text links nor mouse-over scripts, so both toggles have to be up after
    // the load.
    QVERIFY(!ui(w.frm).ShowText->isDown());
    QVERIFY(!ui(w.frm).hint1->isDown());
}

void TestLoadPage::aMissingPictureIsNamed()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("page.html"),
              R"(<img src="gone.gif" usemap="#m"><map name="m"><area coords="1,2,3,4"></map>)");
    Window w(dir);
    w.load("page.html");
    // The name in the page is relative, and the message gives it as a full path in the page's own
    // folder.
    QCOMPARE(w.dialogs.asked().last(),
             (Question{Question::Kind::Information, {},
                       "The picture " + QDir::toNativeSeparators(dir.filePath("gone.gif"))
                           + " was not found.\rPlease choose it in the file panel.",
                       {}}));
    // A missing picture does not stop the load: the area is taken all the same, even though it has
    // no link.
    QCOMPARE(w.frm.document().count(), 1);
}

void TestLoadPage::badInputLeavesTheMapAsItWas_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<QString>("message");    // %1: the file's path

    // The length is given because the bytes include zeros, at which a plain C string would end: 8
    // bytes of signature and 3 zeros make 11.
    QTest::newRow("a file that is not HTML")
        << "picture.html" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11)
        << "No image map with areas found in %1";
    QTest::newRow("a page without a map") << "plain.html" << QByteArray("<p>Hello</p>")
                                          << "No image map with areas found in %1";
    QTest::newRow("a map without areas that no picture shows")
        << "empty.html" << QByteArray("<map name=m></map><img usemap=#other>")
                                         << "No image map with areas found in %1";
    QTest::newRow("a file that is gone") << "gone.html" << QByteArray()
                                         << "Cannot open file %1";
}

void TestLoadPage::badInputLeavesTheMapAsItWas()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // For the row with empty content no file is written, which is how the missing file comes
    // about.
    if (!content.isEmpty())
        writeFile(dir.filePath(name), content);
    Window w(dir);
    w.setToggles(0);
    w.add("010,010,100,050", {"", "one.html", "", ""});
    const QStringList before = w.areaLines();
    const int steps = w.frm.document().undoStack().count();
    w.load(name);
    QCOMPARE(w.dialogs.asked().last(),
             (Question{Question::Kind::Error, {},
                       message.arg(QDir::toNativeSeparators(dir.filePath(name))), {}}));
    QCOMPARE(w.areaLines(), before);
    // A load that fails may not leave a step behind either, or the next undo would appear to do
    // nothing.
    QCOMPARE(w.frm.document().undoStack().count(), steps);
}

namespace {

// Appended to the pages that are hard to read, to show that the map behind them is still found. It
// adds exactly one area.
const QByteArray kSmallMap = R"(<img src="gone.gif" usemap="#m"><map name="m">)"
                             R"(<area coords="1,2,3,4" href="a.html"></map>)";

// Each attribute gets a name of its own, since an HTML parser drops repeated names. A count of 2
// gives a span with a0=1 and a1=1.
QByteArray manyAttributes(int count)
{
    QByteArray tag = "<span";
    for (int i = 0; i < count; ++i)
        tag += " a" + QByteArray::number(i) + "=1";
    return tag + '>';
}

// Repeats a 37-byte area as often as it fits into size, rounding down; the map tags add 18 bytes
// on top.
QByteArray areasOfSize(qsizetype size)
{
    const QByteArray area = R"(<area coords="1,2,3,4" href="a.html">)";
    return "<map name=m>" + area.repeated(size / area.size()) + "</map>";
}

} // namespace

void TestLoadPage::hostilePagesLeaveTheWindowAnswering_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("entries"); // -1: refused
    QTest::addColumn<QString>("answer"); // the last question, %1 standing for the page

    const QString tagByTag = "The picture %2 was not found.\rPlease choose it in the file panel.";
    QTest::newRow("100,000 nested DIVs")
        << QByteArray("<div>").repeated(100000) + kSmallMap << 1
        << "The page nests its elements too deeply to be read whole, so its map, picture, "
           "title, colours and links were read tag by tag.";
    QTest::newRow("1,500,000 attributes on one element")
        << manyAttributes(1500000) + kSmallMap << 1
        << "The page nests its elements too deeply to be read whole, so its map, picture, "
           "title, colours and links were read tag by tag.";
    // 33,333 repeats of three tags give 99,999 open elements.
    QTest::newRow("100,000 unclosed formatting tags")
        << QByteArray("<b><i><font>").repeated(100000 / 3) + kSmallMap << 1
        << "The page nests its elements too deeply to be read whole, so its map, picture, "
           "title, colours and links were read tag by tag.";
    // The 32 bytes taken off leave room for the map tags, so the page stays just under 16 MiB. It
    // holds 453,437 areas, far above the limit in the message.
    QTest::newRow("16 MiB of areas")
        << areasOfSize(16 * 1024 * 1024 - 32) << -1
        << "%1 has more areas than the 100,000 a map can hold";
}

// The window's event loop goes on while a page that takes the reader long is read.
void TestLoadPage::hostilePagesLeaveTheWindowAnswering()
{
    QFETCH(QByteArray, page);
    QFETCH(int, entries);
    QFETCH(QString, answer);
    QTemporaryDir dir;
    writeFile(dir.filePath("hostile.html"), page);
    Window w(dir);
    int ticks = 0;
    QTimer probe;
    connect(&probe, &QTimer::timeout, [&ticks] { ++ticks; });
    // A timer with interval 0 fires on each turn of the event loop, so ticks grows only while the
    // window is able to handle events.
    probe.start(0);

    w.dialogs.chooseFile(dir.filePath("hostile.html"));
    // load() would return only after the reading is over; here the PageLoad object is needed while
    // it still exists.
    ui(w.frm).Loadfromfile2->trigger();
    const auto *load = w.frm.findChild<PageLoad *>();
    QVERIFY(load);
    // Stays -1 if the signal never comes, which fails the check below just as zero ticks would.
    int ticksWhenRead = -1;
    // Takes the count at the moment reading ends, because the timer goes on ticking while the test
    // waits for the object to vanish.
    connect(load, &PageLoad::finished, [&] { ticksWhenRead = ticks; });
    QTRY_VERIFY_WITH_TIMEOUT(!w.frm.findChild<PageLoad *>(), 60000);

    QVERIFY2(ticksWhenRead > 0, "the window answered nothing while the page was read");
    const Question::Kind kind = entries < 0 ? Question::Kind::Error : Question::Kind::Information;
    QCOMPARE(w.dialogs.asked().last(),
             (Question{kind, {}, answer.arg(QDir::toNativeSeparators(dir.filePath("hostile.html"))), {}}));
    // A refused page is marked -1 and has to leave the new window's map empty, hence the maximum
    // with 0.
    QCOMPARE(w.frm.document().count(), std::max(entries, 0));
}

void TestLoadPage::cancelLeavesTheMapAsItWas()
{
    QTemporaryDir dir;
    // A page that takes long to read, so that the reading is still under way when Cancel is
    // clicked.
    writeFile(dir.filePath("deep.html"), QByteArray("<div>").repeated(100000) + kSmallMap);
    Window w(dir);
    w.setToggles(0);
    w.add("010,010,100,050", {"", "one.html", "", ""});
    const QStringList before = w.areaLines();
    const qsizetype questions = w.dialogs.asked().size();

    w.dialogs.chooseFile(dir.filePath("deep.html"));
    ui(w.frm).Loadfromfile2->trigger();
    // Searched for directly after the trigger, so the progress box has to exist as soon as the
    // reading starts.
    auto *progress = w.frm.findChild<QProgressDialog *>();
    QVERIFY(progress);
    QCOMPARE(progress->labelText(), "Reading " + QDir::toNativeSeparators(dir.filePath("deep.html")) + "…");
    auto *cancel = progress->findChild<QPushButton *>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    cancel->click();
    QTRY_VERIFY(!w.frm.findChild<PageLoad *>());
    // Whatever the reading still does when it ends reaches nothing.
    QThreadPool::globalInstance()->waitForDone();
    // Delivers what the worker thread may have queued. It has to follow waitForDone(), or a late
    // result could still arrive after the checks.
    QCoreApplication::processEvents();

    QCOMPARE(w.areaLines(), before);
    // The window has an unsaved area, so a reading that got through despite the cancel would have
    // asked about replacing it and raised this count.
    QCOMPARE(w.dialogs.asked().size(), questions + 1); // the file's name only
    QTRY_VERIFY(!w.frm.findChild<QProgressDialog *>());
}

QTEST_MAIN(TestLoadPage)
#include "tst_loadpage.moc"
