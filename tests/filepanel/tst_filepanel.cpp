/*
 * Drives the file panel's linked controls with mouse and key events and checks that the lists, the
 * label, the edit line and the process's current directory stay in step. init() builds a fresh
 * temporary tree and makes it the current directory before a test creates its Panel, because the
 * panel starts from that directory; cleanup() goes back. Error messages land in the Panel's
 * ScriptedDialogs, whose record the tests compare. Where the lists should follow an outside change
 * by themselves, the test waits with the QTRY macros; elsewhere it checks straight after the
 * action.
 */
#include "filepanel/directoryaccess.h"
#include "filepanel/drives.h"
#include "filepanel/filepanel.h"
#include "saving/savepage.h"
#include "platform/paths.h"
#include "scripteddialogs.h"
#include "testfiles.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quillet;
using quillet::test::Question;
using quillet::test::ScriptedDialogs;
using quillet::test::writeFile;

namespace {

// The label, the messages and fileName() use native separators, while directory() and
// QDir::currentPath() use '/'. Expected values need this only for the first group.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Press, release, then the second press that the system reports as a double-click.
void doubleClick(QWidget *viewport, const QPoint &at)
{
    // The point is in the viewport's coordinates, as item views receive their mouse events there.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

// The panel's controls linked as the main window links them, with its two handlers that
// read the panel: the mask box feeds the file list, a double-click sets the caption.
struct Panel {
    // Declared before window so that it is destroyed after it: the directory list, which is handed
    // these dialogs, goes with the window.
    ScriptedDialogs dialogs;
    QWidget window;
    // The controls belong to their Qt parents and are deleted with window. Members are initialised
    // in the order they are declared, so file1 must stay above the controls that take it as
    // parent.
    QGroupBox *file1 = new QGroupBox(QStringLiteral("File"), &window);
    QLineEdit *fileEdit = new QLineEdit(file1);
    DriveComboBox *drives = new DriveComboBox(file1);
    DirectoryListBox *directories = new DirectoryListBox(dialogs, file1);
    FileListBox *files = new FileListBox(file1);
    MaskComboBox *masks = new MaskComboBox(file1);
    DirectoryLabel *label = new DirectoryLabel(file1);

    // Tests rely on these sizes. The label's 297 pixels are the limit in
    // theLabelShortensInItsOwnFont(), and the file list is high enough to leave room below five
    // files but too low for forty.
    Panel()
    {
        file1->setGeometry(0, 0, 313, 185);
        fileEdit->setGeometry(8, 16, 145, 20);
        drives->setGeometry(160, 16, 145, 19);
        directories->setGeometry(8, 40, 145, 121);
        files->setGeometry(160, 40, 145, 97);
        masks->setGeometry(160, 140, 145, 21);
        label->setGeometry(8, 168, 297, 13);
        // The signal comes for a picked item and for each key typed alike, so setMask() runs on
        // every change of the text. linkFilePanel() is not given the mask box, so this link is
        // made here.
        QObject::connect(masks, &QComboBox::currentTextChanged, files, &FileListBox::setMask);
        QObject::connect(files, &FileListBox::listDoubleClicked, file1,
                         [this] { file1->setTitle(fileCaption(files->fileName())); });
        // When this returns the panel shows the current directory; tests read it right after
        // construction.
        linkFilePanel(*drives, *directories, *files, *label, *fileEdit);
        window.resize(313, 185);
        // The tests click at positions the views report, so the views have to be laid out.
        window.show();
    }

    QStringList listed() const
    {
        // The cast is unchecked and holds only as long as the file list keeps its names in a
        // QStringListModel.
        return static_cast<QStringListModel *>(files->model())->stringList();
    }

    // Holds the whole directory list from top to bottom: the folders on the way down, the current
    // one at currentRow(), and its subdirectories after it.
    QStringList directoryLines() const
    {
        QStringList lines;
        for (int i = 0; i < directories->count(); ++i)
            lines << directories->item(i)->text();
        return lines;
    }

    // The name must be in the list: otherwise the row is -1 and the point is of no use. A row
    // scrolled out of sight gives a point outside the viewport, so scroll to it first.
    QPoint fileAt(const QString &name) const
    {
        const int row = int(listed().indexOf(name));
        return files->visualRect(files->model()->index(row, 0)).center();
    }

    void clickFile(const QString &name)
    {
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, fileAt(name));
    }

    // Exactly one line may bear the label, since a parent folder and a subdirectory can share a
    // name. A failed check here leaves only this helper; the calling test runs on, already marked
    // as failed.
    void doubleClickDirectory(const QString &label)
    {
        const auto found = directories->findItems(label, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(label));
        const QPoint at = directories->visualItemRect(found.first()).center();
        doubleClick(directories->viewport(), at);
    }

    // QComboBox emits activated() only for a choice by the user, not for setCurrentIndex(), so it
    // is emitted by hand.
    void chooseDrive(const QString &root)
    {
        const int index = drives->findData(root);
        QVERIFY2(index >= 0, qPrintable(root));
        drives->setCurrentIndex(index);
        emit drives->activated(index); // as a pick from the list
    }
};

} // namespace

// The tests move the current directory, which belongs to the whole process, so they cannot run
// side by side in one process.
class TestFilePanel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startShowsTheCurrentDirectory();
    void choosingAMaskItemListsThatKind();
    void typingTwoPatternsListsBothKinds();
    void aClickShowsTheFileAndItsPicturePath();
    void relistingLeavesNoFileSelected_data();
    void relistingLeavesNoFileSelected();
    void theSameMaskAgainChangesNothing();
    void doubleClickCaption_data();
    void doubleClickCaption();
    void aDoubleClickedDirectoryBecomesCurrent();
    void aBareOutputNameLandsInTheShownDirectory();
    void aDirectoryThatCannotBeEnteredKeepsThePanel_data();
    void aDirectoryThatCannotBeEnteredKeepsThePanel();
    void aDirectoryWithoutPermissionKeepsThePanel();
    void aMaskFiltersWhatWasReadAndRefreshReadsAChangedDirectory();
    void refreshKeepsTheSelectedFileWhileItIsThere();
    void theListsFollowWhatOtherProgramsDoInTheFolder();
    void aBurstOfTenThousandFilesEndsInOneCorrectList();
    void enteringAFolderReadsItOnce();
    void theLabelShortensInItsOwnFont();
    void aDriveReturnsToItsLastDirectory();
    void aDriveThatCannotBeEnteredKeepsThePanel();
    void aListsItemsAreFocusedOnlyWithTheKeyboard_data();
    void aListsItemsAreFocusedOnlyWithTheKeyboard();

private:
    void makeDirectory(const QString &relative);

    QString m_startDirectory;
    std::unique_ptr<QTemporaryDir> m_tree;
    QString m_root; // the tree, as the panel names it
};

void TestFilePanel::init()
{
    // Saved before the directory is changed, so that cleanup() can go back to it.
    m_startDirectory = QDir::currentPath();
    m_tree = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tree->isValid());
    // The temporary path may lead through a symbolic link, while QDir::currentPath() gives the
    // resolved one. Without this the comparisons with m_root could fail on such systems.
    m_root = QDir(m_tree->path()).canonicalPath();
    // Names in mixed case, for the sorting and mask tests. The content is no picture at all: the
    // panel lists files by their names.
    for (const char *name : {"PICTURE.GIF", "Map01.Jpg", "photo.jpg", "notes.txt", "README"})
        writeFile(m_tree->filePath(name), "x");
    makeDirectory("pictures");
    makeDirectory("web site");
    writeFile(m_tree->filePath("pictures/harbour.gif"), "x");
    // Has to come before a test builds its Panel, which shows the directory that is current at
    // that moment.
    QVERIFY(QDir::setCurrent(m_root));
}

void TestFilePanel::cleanup()
{
    // Leaves the tree before deleting it, so the process is not left standing in a removed
    // directory.
    QDir::setCurrent(m_startDirectory);
    m_tree.reset();
}

// mkpath() makes the parents too, so "volume/maps" creates both folders.
void TestFilePanel::makeDirectory(const QString &relative)
{
    QVERIFY(QDir(m_root).mkpath(relative));
}

void TestFilePanel::startShowsTheCurrentDirectory()
{
    Panel panel;
    QCOMPARE(panel.directories->directory(), m_root);
    QCOMPARE(panel.label->text(), native(m_root));
    // Sorted without regard to case: "photo" comes before "PICTURE" because h precedes i. In byte
    // order the capitals would come first and README would stand before notes.txt.
    QCOMPARE(panel.listed(),
             (QStringList{"Map01.Jpg", "notes.txt", "photo.jpg", "PICTURE.GIF", "README"}));
    QCOMPARE(panel.fileEdit->text(), "*.*");
    QCOMPARE(panel.masks->currentText(), "*.*");
    // What stands below the current line is its subdirectories, in order.
    QCOMPARE(panel.directoryLines().mid(panel.directories->currentRow() + 1),
             (QStringList{"pictures", "web site"}));
    QCOMPARE(panel.directories->currentItem()->text(), fileNameOfPath(native(m_root)));
    QCOMPARE(panel.drives->currentData().toString(), driveOf(m_root, availableDrives()));
    QVERIFY(panel.dialogs.asked().isEmpty());
}

void TestFilePanel::choosingAMaskItemListsThatKind()
{
    Panel panel;
    // The item's pattern is in small letters and still has to find PICTURE.GIF.
    const int gif = panel.masks->findText("*.gif");
    panel.masks->setCurrentIndex(gif);
    emit panel.masks->activated(gif);
    QCOMPARE(panel.listed(), QStringList{"PICTURE.GIF"});
    QCOMPARE(panel.fileEdit->text(), "*.gif");
    QCOMPARE(panel.files->mask(), "*.gif");
}

void TestFilePanel::typingTwoPatternsListsBothKinds()
{
    Panel panel;
    QLineEdit *typed = panel.masks->lineEdit();
    panel.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&panel.window));
    panel.masks->setFocus(); // completion, were there any, needs the focus
    typed->selectAll();
    // Replaces the selected text with one asterisk, which is also how the item "*.*" begins;
    // completion would fill in the rest. As a mask of its own it lists all five files.
    QTest::keyClick(typed, Qt::Key_Asterisk);
    QCOMPARE(panel.masks->currentText(), "*"); // not completed to an item
    QCOMPARE(panel.listed().size(), 5);
    // Semicolons separate patterns, and a file matching any of them is listed: *.JPG brings
    // Map01.Jpg and photo.jpg, .gif brings PICTURE.GIF.
    QTest::keyClicks(typed, ".gif;*.JPG");
    QTest::keyClick(typed, Qt::Key_Return);
    QCOMPARE(panel.masks->currentText(), "*.gif;*.JPG");
    QCOMPARE(panel.listed(), (QStringList{"Map01.Jpg", "photo.jpg", "PICTURE.GIF"}));
    QCOMPARE(panel.fileEdit->text(), "*.gif;*.JPG");
    // An editable combo box adds the typed text as an item on Enter by default, which would make
    // five.
    QCOMPARE(panel.masks->count(), 4); // Enter adds no item
}

void TestFilePanel::aClickShowsTheFileAndItsPicturePath()
{
    Panel panel;
    QCOMPARE(panel.files->fileName(), QString());
    panel.clickFile("Map01.Jpg");
    QCOMPARE(panel.fileEdit->text(), "Map01.Jpg");
    // The edit line shows the bare name, fileName() the full path.
    QCOMPARE(panel.files->fileName(), native(m_root + "/Map01.Jpg"));
}

void TestFilePanel::relistingLeavesNoFileSelected_data()
{
    QTest::addColumn<QString>("mask");      // typed into the mask box; empty for none
    QTest::addColumn<QString>("directory"); // double-clicked; empty for none
    QTest::addColumn<QString>("edit");

    QTest::newRow("a new mask") << "*.jpg" << "" << "*.jpg";
    QTest::newRow("another directory") << "" << "pictures" << "*.*";
    // "*current*" is a marker, not a label: the temporary folder's name is unknown until the test
    // runs, so the test puts in the current line's text.
    QTest::newRow("the same directory entered again") << "" << "*current*" << "*.*";
}

void TestFilePanel::relistingLeavesNoFileSelected()
{
    QFETCH(QString, mask);
    QFETCH(QString, directory);
    QFETCH(QString, edit);

    Panel panel;
    panel.clickFile("photo.jpg");
    QCOMPARE(panel.files->fileName(), native(m_root + "/photo.jpg"));
    // photo.jpg matches *.jpg as well, so it loses its selection because the list is made anew,
    // not because the mask drops it.
    if (!mask.isEmpty())
        panel.masks->setEditText(mask);
    if (directory == "*current*")
        panel.doubleClickDirectory(panel.directories->currentItem()->text());
    else if (!directory.isEmpty())
        panel.doubleClickDirectory(directory);
    QVERIFY(panel.files->selectionModel()->selectedIndexes().isEmpty());
    QCOMPARE(panel.files->fileName(), QString());
    QCOMPARE(panel.fileEdit->text(), edit);
}

void TestFilePanel::theSameMaskAgainChangesNothing()
{
    Panel panel;
    panel.clickFile("photo.jpg");
    // Shows up in the list if setMask() reads the folder again. The test does not return to the
    // event loop before its checks, so a notice of the new file cannot bring it in either.
    writeFile(m_root + "/added.jpg", "x");
    panel.files->setMask("*.*");
    QCOMPARE(panel.files->fileName(), native(m_root + "/photo.jpg"));
    QCOMPARE(panel.fileEdit->text(), "photo.jpg");
    QVERIFY(!panel.listed().contains("added.jpg"));
}

void TestFilePanel::doubleClickCaption_data()
{
    QTest::addColumn<QString>("file"); // empty: a double-click below the last file
    QTest::addColumn<QString>("caption");

    QTest::newRow("PICTURE.GIF is named in small letters") << "PICTURE.GIF" << "File picture.gif";
    QTest::newRow("Map01.Jpg is named in small letters") << "Map01.Jpg" << "File map01.jpg";
    // With nothing selected the caption is made from an empty name, which leaves "File" and its
    // blank.
    QTest::newRow("no file selected leaves the trailing blank") << "" << "File ";
}

void TestFilePanel::doubleClickCaption()
{
    QFETCH(QString, file);
    QFETCH(QString, caption);

    Panel panel;
    // Two pixels above the lower edge, where the five rows do not reach. The check below makes
    // sure that the point hits a file, or none, as the row intends.
    const QPoint at = file.isEmpty() ? QPoint(10, panel.files->viewport()->height() - 2)
                                     : panel.fileAt(file);
    QCOMPARE(panel.files->indexAt(at).isValid(), !file.isEmpty());
    doubleClick(panel.files->viewport(), at);
    QCOMPARE(panel.file1->title(), caption);
}

// Goes down into a folder and back up through the parent's line, and expects the process's current
// directory to follow both times.
void TestFilePanel::aDoubleClickedDirectoryBecomesCurrent()
{
    Panel panel;
    panel.doubleClickDirectory("pictures");
    const QString pictures = m_root + "/pictures";
    QCOMPARE(panel.directories->directory(), pictures);
    QCOMPARE(QDir::currentPath(), pictures);
    QCOMPARE(panel.label->text(), native(pictures));
    QCOMPARE(panel.listed(), QStringList{"harbour.gif"});
    QCOMPARE(panel.directories->currentItem()->text(), "pictures");
    QCOMPARE(panel.directories->currentRow(), panel.directories->count() - 1); // no subdirectories

    panel.doubleClickDirectory(fileNameOfPath(native(m_root)));
    QCOMPARE(QDir::currentPath(), m_root);
    QCOMPARE(panel.listed().size(), 5);
    QVERIFY(panel.dialogs.asked().isEmpty());
}

void TestFilePanel::aBareOutputNameLandsInTheShownDirectory()
{
    Panel panel;
    panel.doubleClickDirectory("web site");
    // The name has no path, so it is resolved against the current directory, which the
    // double-click has moved.
    savePage({"<HTML>", "</HTML>"}, "page.html");
    QVERIFY(QFile::exists(m_root + "/web site/page.html"));
    QVERIFY(!QFile::exists(m_root + "/page.html"));
}

void TestFilePanel::aDirectoryThatCannotBeEnteredKeepsThePanel_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("a subdirectory removed while shown") << "pictures";
    QTest::newRow("a path that is no directory") << "notes.txt";
    QTest::newRow("a directory that was never there") << "nowhere";
}

void TestFilePanel::aDirectoryThatCannotBeEnteredKeepsThePanel()
{
    QFETCH(QString, path);

    Panel panel;
    panel.clickFile("photo.jpg");
    const QStringList lines = panel.directoryLines();
    // The removed folder is still a line in the list and can be double-clicked. The other two
    // paths are no lines there, so they go through openDirectory(), which must return false.
    if (path == "pictures") {
        QVERIFY(QDir(m_root + "/pictures").removeRecursively());
        panel.doubleClickDirectory(path);
    } else {
        QVERIFY(!panel.directories->openDirectory(m_root + '/' + path));
    }

    // The whole record is compared, so a second message for the same failure would fail the test
    // too.
    const QList<Question> expected = {
        {Question::Kind::Error, {}, "Cannot enter directory " + native(m_root + '/' + path), {}}};
    QCOMPARE(panel.dialogs.asked(), expected);
    // A failed attempt must leave everything as it was: directory, current directory, lines, label
    // and the selected file.
    QCOMPARE(panel.directories->directory(), m_root);
    QCOMPARE(QDir::currentPath(), m_root);
    QCOMPARE(panel.directoryLines(), lines);
    QCOMPARE(panel.label->text(), native(m_root));
    QCOMPARE(panel.files->fileName(), native(m_root + "/photo.jpg"));

    panel.doubleClickDirectory("web site"); // and the panel goes on working
    QCOMPARE(QDir::currentPath(), m_root + "/web site");
}

void TestFilePanel::aDirectoryWithoutPermissionKeepsThePanel()
{
    // Permissions do not stop the superuser, so the test could not produce the failure.
    if (geteuid() == 0)
        QSKIP("the superuser enters every directory");
    Panel panel;
    const QString locked = m_root + "/pictures";
    // Read permission alone lets a folder be listed but not entered; entering takes the execute
    // permission.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner));
    panel.doubleClickDirectory("pictures");
    // Given back before the checks, because a failed check returns at once and the locked folder
    // could then hinder the removal of the tree.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner);
    const QList<Question> expected = {
        {Question::Kind::Error, {}, "Cannot enter directory " + native(locked), {}}};
    QCOMPARE(panel.dialogs.asked(), expected);
    QCOMPARE(QDir::currentPath(), m_root);
}

// The mask box reports each key typed, so a directory gone from under the panel must not
// raise a box for each; it simply has no files any more.
void TestFilePanel::aMaskFiltersWhatWasReadAndRefreshReadsAChangedDirectory()
{
    Panel panel;
    panel.doubleClickDirectory("pictures");
    // Keeps the filtered list as it was while the folder still existed, to compare with after it
    // is gone.
    const QStringList gifs = [&] {
        panel.masks->setEditText("*.gif");
        return panel.listed();
    }();
    QVERIFY(QDir(m_root + "/pictures").removeRecursively());
    panel.masks->setEditText("*.*");
    panel.masks->setEditText("*.gif");
    QCOMPARE(panel.listed(), gifs); // a mask filters the names read when the folder was entered
    // Only this looks at the disk again. A missing folder then gives an empty list, with the mask
    // kept and no message.
    panel.files->refresh();
    QCOMPARE(panel.listed(), QStringList());
    QCOMPARE(panel.fileEdit->text(), "*.gif");
    QVERIFY(panel.dialogs.asked().isEmpty());
}

void TestFilePanel::refreshKeepsTheSelectedFileWhileItIsThere()
{
    Panel panel;
    panel.doubleClickDirectory("pictures");
    const QString picture = panel.listed().first();
    panel.clickFile(picture);
    const QString path = panel.files->fileName();

    panel.files->refresh(); // nothing changed: nothing read, nothing lost
    QCOMPARE(panel.files->fileName(), path);
    writeFile(m_root + "/pictures/zz-new.gif", "GIF89a");
    // Set apart from the time it was read, whatever the clock's resolution.
    const timespec later[2] = {{0, UTIME_OMIT}, {::time(nullptr) + 5, 0}};
    // UTIME_OMIT leaves the access time alone; the modification time moves five seconds ahead.
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(m_root + "/pictures").constData(), later, 0),
             0);
    panel.files->refresh();
    // The folder was read anew, yet the selection stays, unlike after a new mask or on entering a
    // directory.
    QVERIFY(panel.listed().contains("zz-new.gif"));
    QCOMPARE(panel.files->fileName(), path);
    QCOMPARE(panel.fileEdit->text(), picture);
}

// With no action of the user, files and folders that other programs make, rename and
// remove come and go, the selection and the scroll position staying; the selected picture
// that disappears is deselected and, when it comes back, selected again.
void TestFilePanel::theListsFollowWhatOtherProgramsDoInTheFolder()
{
    const QString folder = m_root + "/pictures";
    // With harbour.gif this makes 41 files, more than the list can show, so there is a scroll
    // position to keep.
    for (int i = 0; i < 40; ++i)
        writeFile(folder + QStringLiteral("/view%1.gif").arg(i, 2, 10, QLatin1Char('0')), "x");
    Panel panel;
    QSignalSpy gone(panel.files, &FileListBox::selectedFileGone);
    panel.doubleClickDirectory("pictures");
    // view38.gif is the last but one and must be in sight before it can be clicked.
    panel.files->scrollToBottom();
    panel.clickFile("view38.gif");
    const QString selected = panel.files->fileName();
    const int scrolled = panel.files->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);

    // made.gif sorts before the view files: view38.gif moves from row 39 to row 40. A selection
    // kept by row instead of by name would now be on view37.gif.
    writeFile(folder + "/made.gif", "x");
    QTRY_VERIFY(panel.listed().contains("made.gif"));
    QVERIFY(QFile::rename(folder + "/made.gif", folder + "/renamed.gif"));
    QTRY_VERIFY(panel.listed().contains("renamed.gif"));
    QVERIFY(!panel.listed().contains("made.gif"));
    QVERIFY(QDir(folder).mkdir("new folder"));
    QTRY_VERIFY(panel.directoryLines().contains("new folder"));
    QVERIFY(QFile::remove(folder + "/renamed.gif"));
    QTRY_VERIFY(!panel.listed().contains("renamed.gif"));
    // After four changes the list is back to its 41 files, and neither selection nor scroll
    // position may have moved. No loss of the file may have been reported on the way.
    QCOMPARE(panel.files->fileName(), selected);
    QCOMPARE(panel.fileEdit->text(), "view38.gif");
    QCOMPARE(panel.files->verticalScrollBar()->value(), scrolled);
    QVERIFY(gone.isEmpty());

    QVERIFY(QFile::remove(folder + "/view38.gif"));
    QTRY_VERIFY(!panel.listed().contains("view38.gif"));
    QCOMPARE(panel.files->fileName(), QString());
    // With no file selected the edit line falls back to the mask.
    QCOMPARE(panel.fileEdit->text(), "*.*");
    // The loss is reported once, with the full path the file had.
    QCOMPARE(gone.count(), 1);
    QCOMPARE(gone.first().first().toString(), selected);
    writeFile(folder + "/view38.gif", "x"); // saved again by the paint program
    QTRY_VERIFY(panel.listed().contains("view38.gif"));
    QCOMPARE(panel.files->fileName(), selected);
    QCOMPARE(panel.fileEdit->text(), "view38.gif");
    QVERIFY(panel.dialogs.asked().isEmpty());
}

void TestFilePanel::aBurstOfTenThousandFilesEndsInOneCorrectList()
{
    Panel panel;
    panel.doubleClickDirectory("pictures");
    // Created after the folder was entered, so it counts only the readings the new files cause.
    QSignalSpy readings(panel.directories, &DirectoryListBox::filesChanged);
    QStringList expected = panel.listed();
    for (int i = 0; i < 10000; ++i) {
        // Five digits with leading zeros keep the names of equal length.
        const QString name = QStringLiteral("copy%1.gif").arg(i, 5, 10, QLatin1Char('0'));
        writeFile(m_root + "/pictures/" + name, "x");
        expected << name;
    }
    // The panel's own sorting function is used, so the expected order follows the same rule as the
    // list.
    sortByName(expected);
    // Waits up to 20 seconds for the full number, 10001 with harbour.gif, and only then compares
    // the names.
    QTRY_COMPARE_WITH_TIMEOUT(panel.listed().size(), expected.size(), 20000);
    QCOMPARE(panel.listed(), expected);
    // Gathered into a few readings a second, not one a file.
    QVERIFY2(readings.count() < 100, qPrintable(QString::number(readings.count())));
}

void TestFilePanel::enteringAFolderReadsItOnce()
{
    Panel panel;
    // Set up after the Panel is built, so its first listing is not counted.
    QSignalSpy listed(panel.directories, &DirectoryListBox::filesListed);
    panel.doubleClickDirectory("pictures");
    QCOMPARE(listed.count(), 1);
    QCOMPARE(listed.first().at(1).toStringList(), QStringList{"harbour.gif"});
    QCOMPARE(panel.listed(), QStringList{"harbour.gif"});
}

void TestFilePanel::theLabelShortensInItsOwnFont()
{
    // Six long names make a path far too wide for the label, so several must give way to "/.../".
    QString deep = m_root;
    for (int i = 1; i <= 6; ++i)
        deep += QStringLiteral("/a rather long directory name %1").arg(i);
    QVERIFY(QDir().mkpath(deep));

    Panel panel;
    // The font changes before the folder is opened, so the shortening must measure with the
    // label's own font.
    QFont large = panel.label->font();
    large.setPixelSize(11);
    panel.label->setFont(large);
    QVERIFY(panel.directories->openDirectory(deep));

    const QString shown = panel.label->text();
    const QString prefix = native("/.../");
    QVERIFY2(shown.startsWith(prefix), qPrintable(shown));
    const QString kept = shown.mid(prefix.size());
    QVERIFY(native(deep).endsWith(native("/") + kept));
    const QFontMetrics metrics(large);
    QVERIFY(metrics.horizontalAdvance(shown) <= 297);
    // One name fewer replaced would not have fitted.
    const QString longer = native(deep).chopped(kept.size() + 1);
    const QString withOneMore = prefix + fileNameOfPath(longer) + native("/") + kept;
    QVERIFY2(metrics.horizontalAdvance(withOneMore) > 297, qPrintable(withOneMore));

    QFont tiny = large;
    // At one pixel the full path fits. Setting the font must be enough to bring it back, so the
    // label has to keep the whole path and not just the shortened text.
    tiny.setPixelSize(1);
    panel.label->setFont(tiny);
    QCOMPARE(panel.label->text(), native(deep));
}

void TestFilePanel::aDriveReturnsToItsLastDirectory()
{
    makeDirectory("volume/maps");
    Panel panel;
    // The drive that holds the test's tree; going back to it must lead to m_root, where it was
    // left, and not to its root.
    const QString start = panel.drives->currentData().toString();
    const QString volume = m_root + "/volume";
    panel.drives->addItem("volume", volume); // stands for a volume mounted there

    panel.chooseDrive(volume);
    QCOMPARE(QDir::currentPath(), volume); // its root the first time
    QCOMPARE(panel.drives->currentData().toString(), volume);
    panel.doubleClickDirectory("maps");

    panel.chooseDrive(start);
    QCOMPARE(QDir::currentPath(), m_root);
    panel.chooseDrive(volume);
    QCOMPARE(QDir::currentPath(), volume + "/maps");
    QVERIFY(panel.dialogs.asked().isEmpty());
}

void TestFilePanel::aDriveThatCannotBeEnteredKeepsThePanel()
{
    makeDirectory("volume/maps");
    Panel panel;
    const QString start = panel.drives->currentData().toString();
    const QString volume = m_root + "/volume";
    panel.drives->addItem("volume", volume);
    panel.chooseDrive(volume);
    panel.doubleClickDirectory("maps");
    panel.chooseDrive(start);
    // Removed while the other drive is shown, so the panel still remembers a folder that is gone.
    QVERIFY(QDir(volume + "/maps").removeRecursively());

    panel.chooseDrive(volume);
    const QList<Question> expected = {
        {Question::Kind::Error, {}, "Cannot enter directory " + native(volume + "/maps"), {}}};
    QCOMPARE(panel.dialogs.asked(), expected);
    QCOMPARE(QDir::currentPath(), m_root);
    // The box had already moved to the volume when the attempt failed, and has to go back to the
    // drive still shown.
    QCOMPARE(panel.drives->currentData().toString(), start);

    panel.chooseDrive(volume); // the lost directory is forgotten: the root this time
    QCOMPARE(QDir::currentPath(), volume);
}

void TestFilePanel::aListsItemsAreFocusedOnlyWithTheKeyboard_data()
{
    QTest::addColumn<bool>("files"); // the file list, else the directory list
    QTest::newRow("files") << true;
    QTest::newRow("directories") << false;
}

// A tool reads the current item of the list with the keyboard as focused, and no other; the
// view's notice of a new current item reaches that item; a tool selects a row as a click.
void TestFilePanel::aListsItemsAreFocusedOnlyWithTheKeyboard()
{
    QFETCH(bool, files);
    Panel panel;
    panel.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&panel.window));
    // Gives the file list a current item; the directory list has one from the start.
    panel.clickFile("notes.txt");
    QAbstractItemView *list = files ? static_cast<QAbstractItemView *>(panel.files)
                                    : panel.directories;
    QAbstractItemView *other = files ? static_cast<QAbstractItemView *>(panel.directories)
                                     : panel.files;
    // With the focus elsewhere the list still has a current item, but it must not read as focused.
    other->setFocus();
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(list);
    QAccessibleTableInterface *table = read->tableInterface();
    QVERIFY(table);
    const int current = list->currentIndex().row();
    QVERIFY(current >= 0);
    // Children are asked for by row number, which works as long as the lists expose one child for
    // each row in order.
    QVERIFY(!read->child(current)->state().focused);
    QCOMPARE(read->focusChild(), nullptr);

    list->setFocus();
    QVERIFY(read->child(current)->state().focused);
    QCOMPARE(read->focusChild(), read->child(current));
    // Both lists have a row below the current one: photo.jpg after notes.txt, and "pictures" after
    // the current directory.
    QTest::keyClick(list, Qt::Key_Down);
    const int next = list->currentIndex().row();
    QCOMPARE(next, current + 1);
    QVERIFY(!read->child(current)->state().focused);
    QAccessibleEvent notice(list, QAccessible::Focus); // as the view sends it, by row
    notice.setChild(next);
    // Resolves the event as an accessibility tool would, from the child number to the item, whose
    // name must be the text of the new current row.
    QAccessibleInterface *noticed = notice.accessibleInterface();
    QVERIFY(noticed);
    QCOMPARE(noticed->text(QAccessible::Name), list->currentIndex().data().toString());
    QVERIFY(noticed->state().focused);

    // Selecting through the accessibility interface must move the current item too, and leave just
    // that one row selected.
    QVERIFY(table->selectRow(current));
    QCOMPARE(list->currentIndex().row(), current);
    QCOMPARE(table->selectedRows(), QList<int>{current});
}

// Widgets need a QApplication, which this macro creates, unlike the guiless one.
QTEST_MAIN(TestFilePanel)
#include "tst_filepanel.moc"
