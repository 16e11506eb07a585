#include "app/browsenames.h"
#include "platformui/qtdialogs.h"
#include "scripteddialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace quillet;
using quillet::test::Question;
using quillet::test::ScriptedDialogs;

namespace {

// The Browse handler as the main window runs it on its `filename1` and `Saveas`.
BrowseNames browse(Dialogs &dialogs, const BrowseNames &before)
{
    return afterBrowse(before,
                       dialogs.chooseFileName(kBrowseTitle, kBrowseFilter, before.dialogName));
}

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
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        act(*dialog);
        closed = !dialog->isVisible();
        if (!closed)
            dialog->reject();
    });
    const auto answer = dialogs.chooseFileName(kBrowseTitle, kBrowseFilter, fileName);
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
    QDir::setCurrent(m_startDirectory);
    m_dir.reset();
}

void TestBrowse::confirmedBrowsePutsThePathIntoTheOutputName()
{
    ScriptedDialogs dialogs;
    const QString first = QDir::toNativeSeparators(m_dir->filePath("new page.html"));
    const QString second = QDir::toNativeSeparators(m_dir->filePath("other.html"));
    dialogs.chooseFile(first).chooseFile(second);

    BrowseNames names{"typed.html", kBrowseFirstName};
    names = browse(dialogs, names);
    QCOMPARE(names, (BrowseNames{first, first}));
    names = browse(dialogs, names);
    QCOMPARE(names, (BrowseNames{second, second}));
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
        listsDotlessNames = model && QDir::match(model->nameFilters(), "README");
        dialog.selectFile("new page.html");
        static_cast<QDialog &>(dialog).accept(); // as the Open button does
    });
    QCOMPARE(title, "Choose Filename");
    QCOMPARE(opened.canonicalPath(), QDir::current().canonicalPath());
    QVERIFY(listsDotlessNames);
    QVERIFY(answer);
    QCOMPARE(*answer, QDir::toNativeSeparators(QDir::current().filePath("new page.html")));
}

void TestBrowse::qtDialogOpensOnTheLastConfirmedName()
{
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
        dialog.selectFile("page.html");
        dialog.reject();
    });
    QVERIFY(!answer);
}

QTEST_MAIN(TestBrowse)
#include "tst_browse.moc"
