/*
 * Tests the Browse step in two halves: how an answer changes the pair of output name and dialog
 * name, and how the real Qt file dialog behaves. The first half feeds scripted answers through
 * browse(), where the names left by one call open the next. The second half goes through
 * runQtDialog(), which works the open dialog from a timer while chooseFileName() blocks. Every
 * test runs inside its own temporary directory, made current beforehand, because the dialog and
 * relative names start from there.
 */
#include "app/browsenames.h"
#include "platformui/qtdialogs.h"
#include "scripteddialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>

using namespace quillet;
using quillet::test::Question;
using quillet::test::ScriptedDialogs;

namespace {

// The Browse handler as the main window runs it on its `filename1` and `Saveas`.
BrowseNames browse(Dialogs &dialogs, const BrowseNames &before)
{
    // The dialog opens on the last dialog name, not on the output name, so text typed into the
    // output field does not change where Browse starts.
    return afterBrowse(before,
                       dialogs.chooseFileName(kBrowseTitle, kBrowseFilter, before.dialogName));
}

// The title and filter are spelled out instead of using the constants browse() passes, so a change
// to those constants shows up as a failure.
Question browseQuestion(const QString &openingName)
{
    return {Question::Kind::FileDialog, "Choose Filename", "*.*", openingName};
}

// Runs the Qt Browse dialog, handing the open dialog to act, which must close it; one
// that stays open is cancelled and fails the test.
std::optional<QString> runQtDialog(const QString &fileName,
                                   const std::function<void(QFileDialog &)> &act)
{
    QtDialogs dialogs(nullptr);
    bool closed = false;
    // Set before chooseFileName(), which blocks until the dialog closes; the dialog's own event
    // loop fires it. The cast gives null when the modal widget is not Qt's file dialog, and the
    // run then counts as failed.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        act(*dialog);
        // Noted before the forced reject(), so closing the dialog here cannot hide that act left
        // it open. Without that reject(), chooseFileName() would never return and the test would
        // hang.
        closed = !dialog->isVisible();
        if (!closed)
            dialog->reject();
    });
    const auto answer = dialogs.chooseFileName(kBrowseTitle, kBrowseFilter, fileName);
    // QFAIL would return without a value, which this function cannot do, so the failure is
    // recorded directly and the answer still goes back.
    if (!closed)
        QTest::qFail("the dialog did not open or did not close", __FILE__, __LINE__);
    return answer;
}

} // namespace

class TestBrowse : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void confirmedBrowsePutsThePathIntoTheOutputName();
    void cancelledBrowseChangesNothing();
    void qtDialogTakesANewNameInTheCurrentDirectory();
    void qtDialogOpensOnTheLastConfirmedName();
    void qtDialogCancelGivesNoName();
    void qtDialogShowsTheNameItOpensWith_data();
    void qtDialogShowsTheNameItOpensWith();
    void qtDialogListsWhatATypedWildcardMatches();
    void qtDialogShowsNamesSizesAndTypesWhole();

private:
    QString m_startDirectory;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestBrowse::init()
{
    m_startDirectory = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestBrowse::cleanup()
{
    // Steps out of the temporary directory before deleting it, since some systems refuse to remove
    // a process's current directory.
    QDir::setCurrent(m_startDirectory);
    m_dir.reset();
}

void TestBrowse::confirmedBrowsePutsThePathIntoTheOutputName()
{
    ScriptedDialogs dialogs;
    const QString first = QDir::toNativeSeparators(m_dir->filePath("new page.html"));
    const QString second = QDir::toNativeSeparators(m_dir->filePath("other.html"));
    dialogs.chooseFile(first).chooseFile(second);

    // The two names start out different, so the test can tell that a confirmed file replaces both
    // of them.
    BrowseNames names{"typed.html", kBrowseFirstName};
    names = browse(dialogs, names);
    QCOMPARE(names, (BrowseNames{first, first}));
    names = browse(dialogs, names);
    QCOMPARE(names, (BrowseNames{second, second}));
    // The first dialog opens on the wildcard, the second on the file confirmed just before.
    QCOMPARE(dialogs.asked(), (QList<Question>{browseQuestion("*.*"), browseQuestion(first)}));
}

void TestBrowse::cancelledBrowseChangesNothing()
{
    ScriptedDialogs dialogs;
    const QString confirmed = QDir::toNativeSeparators(m_dir->filePath("page.html"));
    dialogs.cancelFile().chooseFile(confirmed).cancelFile();

    BrowseNames names{"typed.html", kBrowseFirstName};
    names = browse(dialogs, names);
    QCOMPARE(names, (BrowseNames{"typed.html", "*.*"}));
    names = browse(dialogs, names);
    // Only the output name is edited between two dialogs. The cancel that follows must keep that
    // edit and still leave the confirmed path as the name to open on next.
    names.outputName = "typed again.html";
    names = browse(dialogs, names);
    QCOMPARE(names, (BrowseNames{"typed again.html", confirmed}));
    QVERIFY(dialogs.scriptDone());
}

void TestBrowse::qtDialogTakesANewNameInTheCurrentDirectory()
{
    QString title;
    QDir opened;
    bool listsDotlessNames = false;
    const auto answer = runQtDialog(kBrowseFirstName, [&](QFileDialog &dialog) {
        title = dialog.windowTitle();
        opened = dialog.directory();
        const auto *model = dialog.findChild<QFileSystemModel *>();
        // README has no dot, so a literal "*.*" pattern would not match it. The dialog must
        // therefore list with filters wide enough for such names.
        listsDotlessNames = model && QDir::match(model->nameFilters(), "README");
        dialog.selectFile("new page.html");
        // QFileDialog declares accept() protected, so it is called through the base class; being
        // virtual, it still runs the file dialog's version.
        static_cast<QDialog &>(dialog).accept(); // as the Open button does
    });
    QCOMPARE(title, "Choose Filename");
    // Canonical paths are compared because the temporary directory may be reached through a
    // symbolic link.
    QCOMPARE(opened.canonicalPath(), QDir::current().canonicalPath());
    QVERIFY(listsDotlessNames);
    QVERIFY(answer);
    QCOMPARE(*answer, QDir::toNativeSeparators(QDir::current().filePath("new page.html")));
}

void TestBrowse::qtDialogOpensOnTheLastConfirmedName()
{
    // The folder has to exist for the dialog to open in it, while index.html is deliberately never
    // created.
    QVERIFY(QDir().mkdir("site"));
    const QString last = QDir::toNativeSeparators(m_dir->filePath("site/index.html"));
    QDir opened;
    const auto answer = runQtDialog(last, [&](QFileDialog &dialog) {
        opened = dialog.directory();
        // On the name it opened with, though no such file exists.
        static_cast<QDialog &>(dialog).accept();
    });
    QCOMPARE(opened.canonicalPath(), QDir(m_dir->filePath("site")).canonicalPath());
    QVERIFY(answer);
    QCOMPARE(*answer, last);
}

void TestBrowse::qtDialogCancelGivesNoName()
{
    const auto answer = runQtDialog(kBrowseFirstName, [](QFileDialog &dialog) {
        // A name is already chosen when the dialog is cancelled, so the test shows that it does
        // not slip into the answer.
        dialog.selectFile("page.html");
        dialog.reject();
    });
    QVERIFY(!answer);
}

void TestBrowse::qtDialogShowsTheNameItOpensWith_data()
{
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("shown");

    QTest::newRow("the first Browse") << kBrowseFirstName << "*.*";
    // Only the last part of the path belongs in the field, as the folder is shown by the dialog
    // itself.
    QTest::newRow("after a confirmed name") << "site/index.html" << "index.html";
}

void TestBrowse::qtDialogShowsTheNameItOpensWith()
{
    QFETCH(QString, opening);
    QFETCH(QString, shown);

    QDir().mkdir("site");
    QString field;
    runQtDialog(QDir::toNativeSeparators(m_dir->filePath(opening)), [&](QFileDialog &dialog) {
        // The object name belongs to Qt's own dialog. If the field is not found, the text stays
        // empty and matches neither row.
        const auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        field = edit ? edit->text() : QString();
        dialog.reject();
    });
    QCOMPARE(field, shown);
}

// Confirming "*.gif" lists the GIF files and keeps the dialog open for a name.
void TestBrowse::qtDialogListsWhatATypedWildcardMatches()
{
    QStringList filters;
    bool stayedOpen = false;
    const auto answer = runQtDialog(kBrowseFirstName, [&](QFileDialog &dialog) {
        auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // A failed check here leaves only the lambda. The dialog is then still open, and
        // runQtDialog() cancels it.
        QVERIFY(edit);
        edit->setText(QStringLiteral("*.gif"));
        static_cast<QDialog &>(dialog).accept();
        // Both values are read between the two confirmations: the first turns the wildcard into a
        // filter, the second closes the dialog with a real name.
        stayedOpen = dialog.isVisible();
        filters = dialog.findChild<QFileSystemModel *>()->nameFilters();
        dialog.selectFile("page.html");
        static_cast<QDialog &>(dialog).accept();
    });
    QVERIFY(stayedOpen);
    QCOMPARE(filters, QStringList{"*.gif"});
    QVERIFY(answer);
    QCOMPARE(*answer, QDir::toNativeSeparators(QDir::current().filePath("page.html")));
}

void TestBrowse::qtDialogShowsNamesSizesAndTypesWhole()
{
    const QString longName = QStringLiteral("the navigation page of the whole site.html");
    QFile file(longName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // The measurements outlive the dialog, which is closed inside the lambda, so the comparisons
    // can wait until it has returned.
    int nameColumn = 0;
    int nameText = 0;
    int typeColumn = 0;
    int typeText = 0;
    int columnsEnd = 0;
    int room = 0;
    runQtDialog(kBrowseFirstName, [&](QFileDialog &dialog) {
        auto *model = dialog.findChild<QFileSystemModel *>();
        // The spy is in place before the rows are counted, so a load that finishes in between is
        // not missed. Waiting only when there are no rows avoids sitting out the timeout for a
        // signal that came earlier.
        QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
        if (model->rowCount(model->index(QDir::currentPath())) == 0)
            loaded.wait();
        const auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(view);
        const QHeaderView *header = view->header();
        nameColumn = header->sectionSize(0);
        // The first column draws an icon before the name, so its width is added to that of the
        // text.
        nameText = view->fontMetrics().horizontalAdvance(longName) + view->iconSize().width();
        typeColumn = header->sectionSize(2);
        typeText = view->fontMetrics().horizontalAdvance(model->type(model->index(longName)));
        // The right edge of the type column, section 2, in viewport coordinates. It must lie
        // within the viewport's width, or the user would have to scroll to read the type.
        columnsEnd = header->sectionViewportPosition(2) + header->sectionSize(2);
        room = view->viewport()->width();
        dialog.reject();
    });
    QVERIFY2(nameColumn >= nameText, "a long name is cut off");
    QVERIFY2(typeColumn >= typeText, "the type is cut off");
    QVERIFY2(columnsEnd <= room, "the type column runs past the dialog's edge");
}

QTEST_MAIN(TestBrowse)
#include "tst_browse.moc"
