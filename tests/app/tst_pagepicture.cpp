// The page's picture is the map document's: choosing it is a step, Load's step brings its
// own, and the file panel, its caption and the picture window follow the document, so that
// undo takes all of them back and Generate reads only the document. A page made elsewhere
// comes through Load, an edit and Generate with all of its own content.

#include "app/coordinatesedit.h"
#include "app/entrylistview.h"
#include "app/mainfrm.h"
#include "controls/win95button.h"
#include "filepanel/filepanel.h"
#include "mainfrmcontrols.h"
#include "pagereader/pageload.h"
#include "picture/picturewindow.h"
#include "scripteddialogs.h"
#include "testfiles.h"

#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QSettings>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>

using namespace quillet;
using quillet::test::ui;
using quillet::test::ScriptedDialogs;
using quillet::test::readAll;
using quillet::test::writeFile;

namespace {

// A window in a folder holding two pictures, beside a folder "site" that holds a page
// with its own picture.
struct Window {
    // Members are destroyed in reverse order, so the folder, declared first, is removed last,
    // after the window and its dialogs are gone.
    QTemporaryDir dir;
    // Read while the members initialise, before the constructor's body moves the process into
    // "work"; the destructor goes back to it.
    QString previousDirectory = QDir::currentPath();
    ScriptedDialogs dialogs;
    // Held by pointer because the window may only be built once the current directory is set, and
    // has to be gone before that directory is left again.
    std::unique_ptr<TMainFrm> frm;

    Window()
    {
        QDir(dir.path()).mkdir("work");
        QDir(dir.path()).mkdir("site");
        QImage(40, 30, QImage::Format_RGB32).save(work("first.png"));
        QImage(40, 30, QImage::Format_RGB32).save(work("second.png"));
        // Neither picture in "work" has this name, so a title or a path with town.png can only
        // have come from the loaded page.
        QImage(60, 50, QImage::Format_RGB32).save(dir.filePath("site/town.png"));
        // The picture is named relative to the page, so it has to resolve to site/town.png and not
        // to a file in the current directory, which is "work".
        writeFile(dir.filePath("site/page.html"),
                  "<html><body><img src=\"town.png\" usemap=\"#m\"><map name=\"m\">"
                  "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"a.html\"></map></body></html>");
        // Has to come before the window is built: the tests click files by name without opening a
        // folder first, so the file list must start out in "work".
        QDir::setCurrent(work({}));
        frm = std::make_unique<TMainFrm>(&dialogs);
        frm->show();
        frm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frm.get()));
    }

    ~Window()
    {
        // The window goes while its folder and dialogs still exist; then the process steps out of
        // "work", which some systems refuse to remove while it is the current directory.
        frm.reset();
        QDir::setCurrent(previousDirectory);
    }

    // An empty name gives the folder itself with a slash at the end, which is why a comparison
    // with a directory goes through cleanPath.
    QString work(const QString &name) const { return dir.filePath("work/" + name); }
    QString native(const QString &path) const { return QDir::toNativeSeparators(path); }
    MapDocument &document() { return frm->document(); }

    // Sends a real mouse click to the middle of the name's row, so the choice takes the same way
    // as a user's. The name has to be in the list already: indexOf gives -1 for one that is not,
    // and there is then no row to click.
    void clickFile(const QString &name)
    {
        const auto *model = static_cast<QStringListModel *>(ui(*frm).FileBox->model());
        const QModelIndex index = model->index(int(model->stringList().indexOf(name)));
        QTest::mouseClick(ui(*frm).FileBox->viewport(), Qt::LeftButton, {},
                          ui(*frm).FileBox->visualRect(index).center());
    }

    // Loads the page; over a map with areas, the replacement is confirmed.
    void load(const QString &path)
    {
        // The answers are queued before the action is triggered, in the order the dialogs will ask
        // for them: the file first, then the confirmation.
        dialogs.chooseFile(path);
        if (document().count() > 0)
            dialogs.yes();
        ui(*frm).Loadfromfile2->trigger();
        // Loading goes on after trigger returns. The PageLoad object is a child of the window as
        // long as it runs, so its absence marks the end.
        QTRY_VERIFY(!frm->findChild<PageLoad *>());
    }

    void undo()
    {
        // Takes the focus out of the text fields first, since a line edit answers Ctrl+Z with an
        // undo of its own.
        ui(*frm).Navig->setFocus();
        QTest::keyClick(ui(*frm).Navig, Qt::Key_Z, Qt::ControlModifier);
    }
};

} // namespace

class TestPagePicture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        // Set before the first window is built, because setPath does not reach QSettings objects
        // that already exist.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    }
    void picksInARowAreOneStep();
    void undoingALoadBringsBackThePictureAndTheFolderOfBefore();
    void thePictureWindowFollowsTheDocument();
    void aHandMadePageKeepsEverythingButTheChangedLink();

private:
    QTemporaryDir m_settings;
};

// The second pick is merged into the first: the stack holds one step, named after the last file,
// and a single undo goes back to no picture at all, not to first.png.
void TestPagePicture::picksInARowAreOneStep()
{
    Window w;
    w.clickFile("first.png");
    w.clickFile("second.png");
    QCOMPARE(w.document().settings().picturePath, w.native(w.work("second.png")));
    QCOMPARE(w.document().undoStack().count(), 1);
    QCOMPARE(w.document().undoStack().undoText(), QStringLiteral("Picture second.png"));
    w.undo();
    QCOMPARE(w.document().settings().picturePath, QString());
    QCOMPARE(ui(*w.frm).FileBox->fileName(), QString());
    // Picking back the picture of before leaves no step.
    w.clickFile("first.png");
    w.undo();
    w.clickFile("second.png");
    w.clickFile("first.png");
    QCOMPARE(w.document().undoStack().index(), 1);
}

void TestPagePicture::undoingALoadBringsBackThePictureAndTheFolderOfBefore()
{
    Window w;
    w.clickFile("first.png");
    ui(*w.frm).coords->setCoordinatesText("10,10,20,20");
    // Answers for the three prompts that the Add button below brings up. The area it leaves in the
    // map is why load() also queues a yes.
    w.dialogs.type("Home").type("home.html").type("Home");
    QTest::mouseClick(ui(*w.frm).Win95Button1, Qt::LeftButton);
    ui(*w.frm).filename1->setText("out.html");
    ui(*w.frm).filename1->setFocus();
    ui(*w.frm).coords->setFocus(); // the typed name becomes a step

    w.load(w.dir.filePath("site/page.html"));
    QCOMPARE(ui(*w.frm).FileBox->fileName(), w.native(w.dir.filePath("site/town.png")));
    QCOMPARE(w.document().undoStack().undoText(), QStringLiteral("Load page.html"));

    // One undo takes back the whole load. The picture, the file panel, its caption, the folder
    // and, as the written page shows further down, the area with home.html all return together.
    w.undo();
    QCOMPARE(w.document().settings().picturePath, w.native(w.work("first.png")));
    QCOMPARE(ui(*w.frm).FileBox->fileName(), w.native(w.work("first.png")));
    QCOMPARE(ui(*w.frm).file1->title(), QStringLiteral("File first.png"));
    QCOMPARE(ui(*w.frm).DirectoryListBox1->directory(), w.native(QDir::cleanPath(w.work({}))));

    // Wherever the process stands, the bare name is written in the page's folder.
    QDir::setCurrent(w.dir.filePath("site"));
    // Generate asks for one text and then one question, answered no; scriptDone checks that the
    // script was used up before the files are looked at.
    w.dialogs.type("Plan").no();
    QTest::mouseClick(ui(*w.frm).Go, Qt::LeftButton);
    QVERIFY(w.dialogs.scriptDone());
    QVERIFY(!QFileInfo::exists(w.dir.filePath("site/out.html")));
    const QByteArray page = readAll(w.work("out.html"));
    // The picture lies in the same folder as the page, so its source is the bare file name without
    // a path.
    QVERIFY2(page.contains("SRC=\"first.png\""), page.constData());
    QVERIFY(page.contains("home.html"));
}

void TestPagePicture::thePictureWindowFollowsTheDocument()
{
    Window w;
    w.clickFile("first.png");
    PictureWindow &picture = w.frm->pictureWindow();
    w.frm->togglePictureWindow();
    QVERIFY(picture.windowTitle().startsWith("Picture - first.png"));
    w.load(w.dir.filePath("site/page.html"));
    QVERIFY(picture.windowTitle().startsWith("Picture - town.png"));
    w.undo();
    QVERIFY(picture.windowTitle().startsWith("Picture - first.png"));
    // The second undo takes back the click on first.png. No picture is left, so the name is empty
    // and only "[*]" follows, Qt's placeholder for the modified mark, which windowTitle returns as
    // it was set.
    w.undo();
    QVERIFY(picture.windowTitle().startsWith("Picture - [*]"));
}

void TestPagePicture::aHandMadePageKeepsEverythingButTheChangedLink()
{
    Window w;
    QDir(w.dir.filePath("site")).mkdir("img");
    // A second town.png, one folder deeper than the one the constructor saved; only the full path
    // compared below tells the two apart.
    QImage(60, 50, QImage::Format_RGB32).save(w.dir.filePath("site/img/town.png"));
    QByteArray page =
        "<html>\n<head><title>Our town</title>\n<style>body { color: #102030; background: "
        "#fffff0 } a:link { color: #a01010 }</style></head>\n<body>\n<h1>Our town</h1>\n"
        "<p>Click a building.</p>\n"
        "<img src=\"img/town.png\" alt=\"The town\" usemap=\"#town\">\n<map name=\"town\">\n";
    // Each area gets its own numbers: i = 3 gives coords 30,0,39,9 and href b30.html, and stands
    // in row 2 of the document.
    for (int i = 1; i <= 5; ++i)
        page += QStringLiteral("  <area shape=\"rect\" coords=\"%1,0,%2,9\" href=\"b%1.html\" "
                               "alt=\"Building %1\" title=\"Go to building %1\" class=\"b\">\n")
                    .arg(i * 10).arg(i * 10 + 9).toUtf8();
    page += "</map>\n<p><a href=\"contact.html\">Contact us</a></p>\n</body>\n</html>\n";
    const QString path = w.dir.filePath("site/town.html");
    writeFile(path, page);

    w.load(path);
    QCOMPARE(w.document().count(), 5);
    QCOMPARE(ui(*w.frm).FileBox->fileName(), w.native(w.dir.filePath("site/img/town.png")));
    // A copy is changed and handed back through changeEntry, so the edit reaches the document as a
    // change of its own.
    AreaEntry entry = w.document().at(2);
    entry.answers.reference = QStringLiteral("town-hall.html");
    w.document().changeEntry(2, entry);
    w.dialogs.yes().accept().no();
    QTest::mouseClick(ui(*w.frm).Go, Qt::LeftButton);
    QVERIFY(w.dialogs.scriptDone());
    // Compared byte for byte, so the style, the spacing, the extra attributes and the link outside
    // the map all count. b30.html occurs once as an href, so replace alters exactly one place.
    QCOMPARE(readAll(path), page.replace("href=\"b30.html\"", "href=\"town-hall.html\""));
}

QTEST_MAIN(TestPagePicture)
#include "tst_pagepicture.moc"
