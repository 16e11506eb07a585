/*
 * Checks reading and entering directories against a real tree on disk. PictureTree builds a
 * temporary tree for a test and removes it when it goes out of scope, and read() runs
 * readDirectory with a mask and unwraps the result so that tests can compare plain lists. Qt feeds
 * the rows of a _data function one by one to the test of the same name. Failures are made on the
 * file system itself, by removing a directory, naming a file or withdrawing permissions.
 */
#include "filepanel/directoryaccess.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace quillet;
using quillet::test::writeFile;

namespace {

// A directory of pictures and other files with the names users give them.
const QStringList kFiles = {
    "map.gif",        "MAP01.JPG",       "photo.jpg",           "notes.txt",
    "README",         "[a].gif",         "{b}.jpg",             "say \"hi\".gif",
    "plan ö;1.gif",   "Été 2024.JPG",
};

class PictureTree {
public:
    PictureTree()
    {
        for (const QString &name : kFiles)
            writeFile(m_dir.filePath(name), "x");
        // Matches *.gif, so only its being hidden can keep it out of the lists; .git plays the
        // same part among the directories.
        writeFile(m_dir.filePath(".hidden.gif"), "x");
        QDir root(m_dir.path());
        root.mkdir("pictures");
        root.mkdir("web site");
        // A directory whose name fits *.gif shows up if directories slip in among the files.
        root.mkdir("folder.gif");
        root.mkdir(".git");
    }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

DirectoryContents read(const QString &directory, const QString &mask)
{
    const auto contents = readDirectory(directory, FileMask(mask));
    // A failed read yields a name no test expects, so it cannot pass for the empty list that the
    // *.png row asks for.
    return contents ? *contents : DirectoryContents{{"not read"}, {"not read"}};
}

} // namespace

class TestDirectoryAccess : public QObject {
    Q_OBJECT
private slots:
    void listsTheFilesThatMatchTheMask_data();
    void listsTheFilesThatMatchTheMask();
    void subdirectoriesAreListedWhateverTheMask();
    void namesDifferingOnlyInCaseKeepAFixedOrder();
    void aDirectoryThatCannotBeReadGivesNothing_data();
    void aDirectoryThatCannotBeReadGivesNothing();
    void aDirectoryWithoutPermissionGivesNothing();
};

void TestDirectoryAccess::listsTheFilesThatMatchTheMask_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("one pattern lists its kind, hidden files left out")
        << "*.gif" << QStringList{"[a].gif", "map.gif", "plan ö;1.gif", "say \"hi\".gif"};
    QTest::newRow("two patterns joined by a semicolon list both kinds")
        << "*.gif;*.jpg"
        << QStringList{"[a].gif", "map.gif", "MAP01.JPG", "photo.jpg", "plan ö;1.gif",
                       "say \"hi\".gif", "{b}.jpg", "Été 2024.JPG"};
    QTest::newRow("a small pattern lists capital names too")
        << "*.jpg" << QStringList{"MAP01.JPG", "photo.jpg", "{b}.jpg", "Été 2024.JPG"};
    QTest::newRow("a mask that matches nothing lists nothing") << "*.png" << QStringList();
    // The order compares small letters: "[" comes before them, "{" after them, and "É" after both.
    QTest::newRow("star dot star lists every visible file, sorted regardless of case")
        << "*.*"
        << QStringList{"[a].gif", "map.gif", "MAP01.JPG", "notes.txt", "photo.jpg",
                       "plan ö;1.gif", "README", "say \"hi\".gif", "{b}.jpg", "Été 2024.JPG"};
    // Read as a character class, [a]* would ask for names starting with "a", and the tree has
    // none.
    QTest::newRow("brackets in the mask find the name with brackets")
        << "[a]*" << QStringList{"[a].gif"};
}

void TestDirectoryAccess::listsTheFilesThatMatchTheMask()
{
    QFETCH(QString, mask);
    QFETCH(QStringList, files);
    PictureTree tree;
    QCOMPARE(read(tree.path(), mask).files, files);
}

void TestDirectoryAccess::subdirectoriesAreListedWhateverTheMask()
{
    PictureTree tree;
    const QStringList subdirectories{"folder.gif", "pictures", "web site"};
    QCOMPARE(read(tree.path(), "*.gif").subdirectories, subdirectories);
    QCOMPARE(read(tree.path(), "*.png").subdirectories, subdirectories);
}

void TestDirectoryAccess::namesDifferingOnlyInCaseKeepAFixedOrder()
{
    QStringList names{"b.gif", "a.gif", "C.gif", "A.gif", "B.gif"};
    sortByName(names);
    // Names equal but for case put the capital first, whatever order they came in. The inner
    // parentheses keep the commas of the list from splitting the macro's arguments.
    QCOMPARE(names, (QStringList{"A.gif", "a.gif", "B.gif", "b.gif", "C.gif"}));
}

void TestDirectoryAccess::aDirectoryThatCannotBeReadGivesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("remove");

    QTest::newRow("a directory removed after it was shown") << "pictures" << true;
    QTest::newRow("a directory that never was") << "no such directory" << false;
    QTest::newRow("a file is no directory") << "map.gif" << false;
}

void TestDirectoryAccess::aDirectoryThatCannotBeReadGivesNothing()
{
    QFETCH(QString, name);
    QFETCH(bool, remove);
    PictureTree tree;
    if (remove)
        QVERIFY(QDir(tree.filePath(name)).removeRecursively());
    QVERIFY(!readDirectory(tree.filePath(name), FileMask("*.*")));
    QVERIFY(!enterDirectory(tree.filePath(name)));
}

void TestDirectoryAccess::aDirectoryWithoutPermissionGivesNothing()
{
    if (geteuid() == 0)
        QSKIP("the superuser reads and enters every directory");
    PictureTree tree;
    const QString locked = tree.filePath("pictures");
    // Execute without read permission lets the directory be entered but not listed, so only the
    // reading is put to the test.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::ExeOwner));
    const bool read = readDirectory(locked, FileMask("*.*")).has_value();
    // Now the reverse: names may be read, but entering needs the execute permission.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner));
    const bool entered = enterDirectory(locked);
    // Permissions return before the results are judged, because a failing QVERIFY leaves the
    // function at once.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner);
    QVERIFY(!read);
    QVERIFY(!entered);
}

QTEST_GUILESS_MAIN(TestDirectoryAccess)
#include "tst_directoryaccess.moc"
