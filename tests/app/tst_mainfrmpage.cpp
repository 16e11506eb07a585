// From the window to the page on disk: picking the picture in the file panel, Browse, the
// output name and Generate, each in a temporary directory of its own.

#include "app/coordinatesedit.h"
#include "app/entrylistview.h"
#include "app/mainfrm.h"
#include "colours/colorgrid.h"
#include "colours/colorgridgeometry.h"
#include "colours/rolelabel.h"
#include "colours/shape.h"
#include "controls/win95button.h"
#include "controls/win95speedbutton.h"
#include "filepanel/filepanel.h"
#include "fifoguard.h"
#include "mainfrmcontrols.h"
#include "scripteddialogs.h"
#include "testfiles.h"

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QSettings>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace quillet;
using quillet::test::ui;
using quillet::test::Question;
using quillet::test::ScriptedDialogs;
using quillet::test::readAll;
using quillet::test::writeFile;

namespace {

// Compared character for character with what the window reports, so the carriage return in the
// middle has to match as well.
const QString kPictureMissing =
    QStringLiteral("The picture does not exist...\rPlease specify a new picture");

// A window opened in a fresh directory holding two pictures and a subdirectory.
struct Window {
    // Declared first, so it is destroyed last: the directory is removed only after the window and
    // the dialogs are gone.
    QTemporaryDir dir;
    // This initialiser runs before the constructor body, so it catches the directory that was
    // current before setCurrent() changes it.
    QString previousDirectory = QDir::currentPath();
    // The window gets a pointer to these dialogs, so they stand before frm and outlive it.
    ScriptedDialogs dialogs;
    std::unique_ptr<TMainFrm> frm;

    Window()
    {
        // One name is upper case and the other lower case, which lets the mask and caption tests
        // see how case is treated.
        writeFile(dir.filePath("MAP.GIF"), "GIF89a");
        writeFile(dir.filePath("photo.jpg"), "JFIF");
        QDir(dir.path()).mkdir("pages");
        // This has to come before the window is built, because the window takes its first listing
        // from the current directory.
        QDir::setCurrent(dir.path());
        frm = std::make_unique<TMainFrm>(&dialogs);
        frm->show();
        frm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frm.get())); // its shortcuts work only then
    }

    ~Window()
    {
        // The window goes while its directory is still current and its dialogs still exist. The
        // process then leaves the directory, so that QTemporaryDir does not have to remove the one
        // it is standing in.
        frm.reset();
        QDir::setCurrent(previousDirectory);
    }

    QStringList listed() const
    {
        // The cast is unchecked: it holds only while the list box keeps its names in a
        // QStringListModel. The order of the strings is the order of the rows, which fileAt()
        // relies on.
        return static_cast<QStringListModel *>(ui(*frm).FileBox->model())->stringList();
    }

    // Gives the centre of the row in viewport coordinates, which is why the clicks go to the
    // viewport and not to the list box. The name must be listed exactly, case included; otherwise
    // indexOf() gives -1 and the point has nothing to do with the name.
    QPoint fileAt(const QString &name) const
    {
        const int row = int(listed().indexOf(name));
        return ui(*frm).FileBox->visualRect(ui(*frm).FileBox->model()->index(row, 0)).center();
    }

    void clickFile(const QString &name)
    {
        QTest::mouseClick(ui(*frm).FileBox->viewport(), Qt::LeftButton, {}, fileAt(name));
    }

    void doubleClickFile(const QString &name)
    {
        // An item view reports a double-click only on a row that was pressed before, so an
        // ordinary click comes first. The point is worked out once, so both events land on the
        // same spot.
        const QPoint at = fileAt(name);
        QTest::mouseClick(ui(*frm).FileBox->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(ui(*frm).FileBox->viewport(), Qt::LeftButton, {}, at);
    }

    // The click runs the whole Add before it returns, so the three answers are queued beforehand.
    // In the generated page, accepting gives HREF "index.html" and the coordinates themselves as
    // status text and link text.
    void addAccepted(const QString &coordinates)
    {
        ui(*frm).coords->setCoordinatesText(coordinates);
        dialogs.accept().accept().accept();
        QTest::mouseClick(ui(*frm).Win95Button1, Qt::LeftButton);
    }

    void select(int row)
    {
        // ClearAndSelect leaves this row as the only one selected, whatever was selected before.
        // Rows count from 0.
        ui(*frm).Navig->selectionModel()->select(ui(*frm).Navig->model()->index(row, 0),
                                             QItemSelectionModel::ClearAndSelect);
    }

    // The label is clicked first to say which role the next colour is for; the grid click then
    // supplies it. For example, bgcolor with cell 4 ends up as BGCOLOR="navy" in the page.
    void pickColour(QWidget *role, int cell)
    {
        QTest::mouseClick(role, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseClick(ui(*frm).ColorGrid1, Qt::LeftButton, {}, gridCellRect(cell).center());
    }

    // Generate with the title and the centring answered; the lines of the file written.
    QStringList generate(const QString &fileName)
    {
        // Queued before the click, in the order the window asks: first the title, then the
        // centring.
        dialogs.type("Plan").no();
        QTest::mouseClick(ui(*frm).Go, Qt::LeftButton);
        QStringList lines = QString::fromUtf8(readAll(fileName)).split("\r\n");
        // A file ending in CR LF splits into its lines plus one empty string: "a\r\nb\r\n" gives
        // "a", "b" and "". That last piece is taken off; if it holds text, the closing line end is
        // absent and a message is returned in place of the lines.
        if (lines.takeLast() != QString())
            return {"the file does not end with CR LF"};
        return lines;
    }
};

} // namespace

class TestMainFrmPage : public QObject {
    Q_OBJECT
private slots:
    // The page kind this run remembers goes to a folder of its own, so every run starts
    // from the classic page.
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        // A new path applies only to QSettings objects created later. Qt Test calls initTestCase()
        // before the first test, so no window exists yet.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    }
    // Qt Test runs these slots in the order they are declared here, not in the order of the
    // definitions below.
    void startsInTheCurrentDirectory();
    void generatesThePageOfTheWindow();
    void aPageWithoutADirectoryLandsInTheShownDirectory();
    void withoutAPictureOnlyThePictureIsReported();
    void anEmptyOutputNameTakesTheFocusThere();
    void doubleClickNamesThePictureInTheCaption();
    void browseConfirmedAndCancelled();
    void masksRelistAndLeaveNoPictureSelected();
    // Not a test of its own: Qt Test pairs it by name with the next slot and runs that once for
    // each row.
    void undoneStepsLeaveNoTraceInThePage_data();
    void undoneStepsLeaveNoTraceInThePage();
    // Last: it leaves the HTML5 page remembered, in this run's own settings.
    void aPictureReplacedByAFifoIsRefusedWithoutWaiting();

private:
    QTemporaryDir m_settings;
};

void TestMainFrmPage::startsInTheCurrentDirectory()
{
    Window w;
    // The subdirectory "pages" is not among the files, and no file is selected at the start.
    QCOMPARE(w.listed(), (QStringList{"MAP.GIF", "photo.jpg"}));
    QCOMPARE(ui(*w.frm).FileBox->fileName(), QString());
    QCOMPARE(ui(*w.frm).Fileedit1->text(), QStringLiteral("*.*"));
    QCOMPARE(ui(*w.frm).Label1->text(), QDir::toNativeSeparators(w.dir.path()));
    QCOMPARE(ui(*w.frm).DirectoryListBox1->directory(), QDir::toNativeSeparators(w.dir.path()));
}

void TestMainFrmPage::generatesThePageOfTheWindow()
{
    Window w;
    w.clickFile("MAP.GIF");
    w.addAccepted("010,010,100,050");
    w.addAccepted("120,010,200,050");
    w.addAccepted("300,300,400,400");
    // Row 1 is the second rectangle, 120,010,200,050. Deleting it leaves the first and third, in
    // that order, in both the map and the text links.
    w.select(1);
    ui(*w.frm).Delete1->trigger();
    QTest::mouseClick(ui(*w.frm).border, Qt::LeftButton);
    w.pickColour(ui(*w.frm).text, 2);    // green
    w.pickColour(ui(*w.frm).link, 14);   // aqua
    w.pickColour(ui(*w.frm).vlink, 7);   // silver
    w.pickColour(ui(*w.frm).alink, 11);  // yellow
    w.pickColour(ui(*w.frm).bgcolor, 4); // navy
    ui(*w.frm).MapName->setText("Plan");
    ui(*w.frm).filename1->setText("page.html");

    // Tag case, blank lines and leading zeros in the coordinates all count. Neighbouring literals
    // without a comma between them join into one line, as in the AREA entries.
    const QStringList expected = {
        "<HTML>",
        "<HEAD><TITLE>Plan</TITLE></HEAD>",
        "<BODY BGCOLOR=\"navy\" TEXT=\"green\" ALINK=\"yellow\" VLINK=\"silver\" LINK=\"aqua\">",
        "<script Language=\"JavaScript\">",
        "<!--",
        "timeid=null;",
        "",
        "function writeit(txt){",
        "window.status=txt;",
        "clearTimeout(timeid);",
        "}",
        "function Clear(){",
        "timeid = setTimeout('Now()', 500);",
        "}",
        "",
        "function Now(){",
        "window.status=\"\";",
        "}",
        "//-->",
        "</SCRIPT>",
        "<IMG USEMAP=\"#Plan\" SRC=\"MAP.GIF\" Border=1>",
        "<MAP NAME=\"Plan\">",
        "<AREA SHAPE=\"RECT\" COORDS=\"010,010,100,050\" HREF=\"index.html\" "
        "OnMouseOver=\"writeit('010,010,100,050');return true\" OnMouseOut=\"Clear();\">",
        "<AREA SHAPE=\"RECT\" COORDS=\"300,300,400,400\" HREF=\"index.html\" "
        "OnMouseOver=\"writeit('300,300,400,400');return true\" OnMouseOut=\"Clear();\">",
        "</MAP>",
        "<br><p>",
        "<A HREF=\"index.html\">[010,010,100,050]</A>",
        " - <A HREF=\"index.html\">[300,300,400,400]</A>",
        "</BODY>",
        "</HTML>",
    };
    const QStringList page = w.generate(w.dir.filePath("page.html"));
    QCOMPARE(page, expected);
}

void TestMainFrmPage::aPageWithoutADirectoryLandsInTheShownDirectory()
{
    Window w;
    w.clickFile("photo.jpg");
    QVERIFY(ui(*w.frm).DirectoryListBox1->openDirectory(w.dir.filePath("pages")));
    QCOMPARE(QDir::currentPath(), w.dir.filePath("pages"));
    ui(*w.frm).filename1->setText("page.html");
    // Both answers are ready, yet asked() holds only the picture message, so the picture is
    // checked before the title is asked for.
    w.dialogs.type("Plan").no();
    QTest::mouseClick(ui(*w.frm).Go, Qt::LeftButton);
    // The move relisted the files, so no picture is selected any more.
    QCOMPARE(w.dialogs.asked(),
             (QList<Question>{{Question::Kind::Information, {}, kPictureMissing, {}}}));

    writeFile(w.dir.filePath("pages/map.gif"), "GIF89a");
    // The picture was written after the directory was first opened; opening it again relists the
    // files so that map.gif can be clicked.
    QVERIFY(ui(*w.frm).DirectoryListBox1->openDirectory(w.dir.filePath("pages")));
    w.clickFile("map.gif");
    QVERIFY(!w.generate(w.dir.filePath("pages/page.html")).isEmpty());
    QVERIFY(!QFile::exists(w.dir.filePath("page.html")));
}

void TestMainFrmPage::withoutAPictureOnlyThePictureIsReported()
{
    Window w;
    // The output name is empty here too, but only the picture is reported: that check comes first.
    QTest::mouseClick(ui(*w.frm).Go, Qt::LeftButton);
    QCOMPARE(w.dialogs.asked(),
             (QList<Question>{{Question::Kind::Information, {}, kPictureMissing, {}}}));
}

void TestMainFrmPage::aPictureReplacedByAFifoIsRefusedWithoutWaiting()
{
    Window w;
    w.frm->document().setPageKind(PageKind::Html5, false);
    w.clickFile("photo.jpg");
    const QString picture = w.dir.filePath("photo.jpg");
    // The picture is selected while it is still an ordinary file and swapped afterwards, so the
    // list keeps its selection. The old file has to go first, since mkfifo() fails on an existing
    // path.
    QVERIFY(QFile::remove(picture));
    QCOMPARE(::mkfifo(QFile::encodeName(picture).constData(), 0644), 0);
    // Opening a FIFO for reading normally blocks until a writer appears, so the guard is in place
    // before Generate is clicked. A true result from release() counts below as having waited.
    FifoGuard guard(picture);
    ui(*w.frm).filename1->setText(w.dir.filePath("page.html"));

    QTest::mouseClick(ui(*w.frm).Go, Qt::LeftButton);
    QCOMPARE(w.dialogs.asked(),
             (QList<Question>{{Question::Kind::Information, {}, kPictureMissing, {}}}));
    QVERIFY2(!guard.release(), "Generate waited for something to write to the picture");
}

void TestMainFrmPage::anEmptyOutputNameTakesTheFocusThere()
{
    Window w;
    w.clickFile("MAP.GIF");
    // Focus starts on another field, so finding it on the output name afterwards is the work of
    // Generate.
    ui(*w.frm).MapName->setFocus();
    QTest::mouseClick(ui(*w.frm).Go, Qt::LeftButton);
    QCOMPARE(w.dialogs.asked(),
             (QList<Question>{
                 {Question::Kind::Information, {}, "You must specify a filename!", {}}}));
    QCOMPARE(w.frm->focusWidget(), ui(*w.frm).filename1);
}

void TestMainFrmPage::doubleClickNamesThePictureInTheCaption()
{
    Window w;
    w.doubleClickFile("MAP.GIF");
    // The caption shows the name in lower case, while the edit field keeps it as it is on disk.
    QCOMPARE(ui(*w.frm).file1->title(), QStringLiteral("File map.gif"));
    QCOMPARE(ui(*w.frm).Fileedit1->text(), QStringLiteral("MAP.GIF"));
}

void TestMainFrmPage::browseConfirmedAndCancelled()
{
    Window w;
    const QString chosen = QDir::toNativeSeparators(w.dir.filePath("pages/new.html"));
    w.dialogs.chooseFile(chosen);
    QTest::mouseClick(ui(*w.frm).Win95Button2, Qt::LeftButton);
    QCOMPARE(ui(*w.frm).filename1->text(), chosen);

    ui(*w.frm).filename1->setText("typed.html");
    w.dialogs.cancelFile();
    QTest::mouseClick(ui(*w.frm).Win95Button2, Qt::LeftButton);
    QCOMPARE(ui(*w.frm).filename1->text(), QStringLiteral("typed.html"));

    const QList<Question> asked = w.dialogs.asked();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked[0], (Question{Question::Kind::FileDialog, "Choose Filename", "*.*", "*.*"}));
    // The field held "typed.html" when this dialog opened, yet it is offered the name confirmed
    // last time.
    QCOMPARE(asked[1], (Question{Question::Kind::FileDialog, "Choose Filename", "*.*", chosen}));
}

void TestMainFrmPage::masksRelistAndLeaveNoPictureSelected()
{
    Window w;
    w.clickFile("photo.jpg");
    QVERIFY(!ui(*w.frm).FileBox->fileName().isEmpty());
    ui(*w.frm).Masks->setCurrentIndex(1); // "*.gif"
    QCOMPARE(w.listed(), QStringList{"MAP.GIF"});
    QCOMPARE(ui(*w.frm).Fileedit1->text(), QStringLiteral("*.gif"));
    QCOMPARE(ui(*w.frm).FileBox->fileName(), QString());
    // Several masks are separated by semicolons and match without regard to case: "*.JPG" brings
    // back photo.jpg.
    ui(*w.frm).Masks->setEditText("*.gif;*.JPG");
    QCOMPARE(w.listed(), (QStringList{"MAP.GIF", "photo.jpg"}));
}

namespace {

// Runs window steps: "add A" (the rectangle of A typed and added), "readd" (Add with what
// the field holds), "edit 1", "delete 0", "pick link 9" (role label, then grid cell), "undo"
// and "redo" (their keys, pressed in the entry list).
void runSteps(Window &w, const QStringList &steps)
{
    const QMap<QString, QString> rectangles = {
        {"A", "010,010,100,050"}, {"B", "120,010,200,050"}, {"C", "300,300,400,400"}};
    // Built anew on each call, because the labels belong to the window passed in.
    const QMap<QString, QWidget *> roles = {{"text", ui(*w.frm).text},
                                            {"link", ui(*w.frm).link},
                                            {"vlink", ui(*w.frm).vlink},
                                            {"alink", ui(*w.frm).alink},
                                            {"bgcolor", ui(*w.frm).bgcolor}};
    for (const QString &step : steps) {
        const QStringList words = step.split(u' ');
        if (words[0] == "add") {
            w.addAccepted(rectangles[words[1]]);
        } else if (words[0] == "readd") {
            // The coordinates field is left alone, so Add takes what an earlier step such as "edit
            // 0" put there.
            w.dialogs.accept().accept().accept();
            QTest::mouseClick(ui(*w.frm).Win95Button1, Qt::LeftButton);
        } else if (words[0] == "edit" || words[0] == "delete") {
            w.select(words[1].toInt());
            (words[0] == "edit" ? ui(*w.frm).Edit1 : ui(*w.frm).Delete1)->trigger();
        } else if (words[0] == "picture") {
            w.clickFile("MAP.GIF");
        } else if (words[0] == "pick") {
            w.pickColour(roles[words[1]], words[2].toInt());
        } else {
            // Words not matched above end up here: "undo" presses Ctrl+Z and anything else Ctrl+Y.
            ui(*w.frm).Navig->setFocus();
            QTest::keyClick(ui(*w.frm).Navig, words[0] == "undo" ? Qt::Key_Z : Qt::Key_Y,
                            Qt::ControlModifier);
        }
    }
}

} // namespace

void TestMainFrmPage::undoneStepsLeaveNoTraceInThePage_data()
{
    // Survivors are the steps that should still count once the undos and redos in steps have been
    // played out.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("survivors");

    QTest::newRow("an add undone")
        << QStringList{"add A", "add B", "undo"} << QStringList{"add A"};
    QTest::newRow("an add undone and redone")
        << QStringList{"add A", "add B", "undo", "redo"} << QStringList{"add A", "add B"};
    // Edit and add again are separate steps, so the four undos take back the delete, the second
    // add, the edit and "add B", in that order.
    QTest::newRow("edit, add again and delete, all undone but the first add")
        << QStringList{"add A", "add B", "edit 0", "readd", "delete 1", "undo", "undo", "undo",
                       "undo"}
        << QStringList{"add A"};
    QTest::newRow("an edit undone puts the entry back at its place")
        << QStringList{"add A", "add B", "add C", "edit 0", "undo"}
        << QStringList{"add A", "add B", "add C"};
    QTest::newRow("colour picks undone one by one")
        << QStringList{"add A", "pick text 2", "pick bgcolor 4", "pick link 9", "undo", "undo"}
        << QStringList{"add A", "pick text 2"};
    // Four undos against two steps: the surplus ones must do no harm. "add B" then discards what
    // could be redone, so the closing redo changes nothing.
    QTest::newRow("undo past the first step, then a new step drops the redo")
        << QStringList{"add A", "pick vlink 3", "undo", "undo", "undo", "undo", "picture",
                       "add B", "redo"}
        << QStringList{"add B"};
}

void TestMainFrmPage::undoneStepsLeaveNoTraceInThePage()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, survivors);

    // Run 0 plays the full steps and run 1 only the survivors, each in a fresh window. The
    // temporary directory differs between the runs, so the pages can match only if its path stays
    // out of them.
    QByteArray pages[2];
    for (int run = 0; run < 2; ++run) {
        Window w;
        w.clickFile("MAP.GIF");
        runSteps(w, run == 0 ? steps : survivors);
        ui(*w.frm).filename1->setText(w.dir.filePath("page.html"));
        QVERIFY(!w.generate(w.dir.filePath("page.html")).isEmpty());
        // Checked after Generate, when the answers queued by the steps and by generate() should
        // all have been used.
        QVERIFY(w.dialogs.scriptDone());
        // Read inside the loop, because the directory disappears with the window at the end of
        // each pass.
        pages[run] = readAll(w.dir.filePath("page.html"));
    }
    QCOMPARE(pages[0], pages[1]);
}

// The moc file is included after this because the Q_OBJECT class is defined in a source file, not
// in a header.
QTEST_MAIN(TestMainFrmPage)
#include "tst_mainfrmpage.moc"
