/*
 * Checks the path functions behind a file panel: joining a directory and a file name, listing
 * directories with their depth, shortening a path to a pixel width, finding the volume that holds
 * a directory, and making a caption from a picture's path. Qt Test runs each test slot once per
 * row of its table, and the rows are independent, since the functions get what they need as
 * arguments. The tables that depend on the form of a path have separate rows for Windows and for
 * other systems.
 */
#include "filepanel/directoryentries.h"
#include "filepanel/filepanel.h"
#include "filepanel/drives.h"
#include "filepanel/panelpaths.h"
#include "filepanel/pathshortener.h"

#include <QDir>
#include <QTest>

using namespace quillet;

namespace {

// Every character 6 pixels wide, so that widths in the tables can be counted.
int sixEach(const QString &text)
{
    return int(text.size()) * 6;
}

} // namespace

class TestPanelPaths : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds a table by the test slot's name plus _data, so the two are renamed together.
    // Each QFETCH must also match its column in name and type.
    void doubleClickCaption_data();
    void doubleClickCaption();
    void picturePath_data();
    void picturePath();
    void directoryLines_data();
    void directoryLines();
    void shortening_data();
    void shortening();
    void driveOfADirectory_data();
    void driveOfADirectory();
};

void TestPanelPaths::picturePath_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("path");

#ifdef Q_OS_WIN
    // The directory comes in with forward slashes, while the path is expected with the platform's
    // own separators.
    QTest::newRow("a separator goes between directory and name")
        << "C:/maps" << "PICTURE.GIF" << "C:\\maps\\PICTURE.GIF";
    QTest::newRow("a directory ending in a separator gets no second one")
        << "C:/" << "PICTURE.GIF" << "C:\\PICTURE.GIF";
#else
    QTest::newRow("a separator goes between directory and name")
        << "/home/ann/maps" << "PICTURE.GIF" << "/home/ann/maps/PICTURE.GIF";
    QTest::newRow("a directory ending in a separator gets no second one")
        << "/" << "PICTURE.GIF" << "/PICTURE.GIF";
    QTest::newRow("a trailing separator given with the directory is not doubled")
        << "/home/ann/maps/" << "map.gif" << "/home/ann/maps/map.gif";
    QTest::newRow("blanks, quotes, semicolons and accents stay as they are")
        << QString::fromUtf8("/srv/my \"maps\"; été") << QString::fromUtf8("plan ö;1.gif")
        << QString::fromUtf8("/srv/my \"maps\"; été/plan ö;1.gif");
#endif
}

void TestPanelPaths::picturePath()
{
    QFETCH(QString, directory);
    QFETCH(QString, fileName);
    QFETCH(QString, path);
    QCOMPARE(fullFileName(directory, fileName), path);
}

void TestPanelPaths::directoryLines_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QStringList>("subdirectories");
    // An entry holds the full path, the name to show, the depth below the root and whether it is
    // open.
    QTest::addColumn<QList<DirectoryEntry>>("entries");

#ifdef Q_OS_WIN
    QTest::newRow("a drive's root with one subdirectory")
        << "C:/" << QStringList{"maps"}
        << QList<DirectoryEntry>{{"C:/", "C:\\", 0, true}, {"C:/maps", "maps", 1, false}};
#else
    QTest::newRow("the path down to the directory is open, its subdirectories closed")
        << "/home/ann" << QStringList{"maps", "web site"}
        << QList<DirectoryEntry>{{"/", "/", 0, true},
                                 {"/home", "home", 1, true},
                                 {"/home/ann", "ann", 2, true},
                                 {"/home/ann/maps", "maps", 3, false},
                                 {"/home/ann/web site", "web site", 3, false}};
    QTest::newRow("the root alone has no parents")
        << "/" << QStringList{"home"}
        << QList<DirectoryEntry>{{"/", "/", 0, true}, {"/home", "home", 1, false}};
    // The directory itself is open even with nothing below it: the flag marks the entries on the
    // path, not those that have children.
    QTest::newRow("a directory without subdirectories ends the list")
        << "/srv" << QStringList()
        << QList<DirectoryEntry>{{"/", "/", 0, true}, {"/srv", "srv", 1, true}};
#endif
}

void TestPanelPaths::directoryLines()
{
    QFETCH(QString, directory);
    QFETCH(QStringList, subdirectories);
    QFETCH(QList<DirectoryEntry>, entries);
    QCOMPARE(directoryEntries(directory, subdirectories), entries);
}

// With six pixels a character, maxWidth / 6 characters fit.
void TestPanelPaths::shortening_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<QString>("shown");

#ifdef Q_OS_WIN
    // The last name is kept although the 11 characters left take 66 pixels and only 60 are there.
    QTest::newRow("leading names give way after the drive")
        << "C:/web/maps/site" << 60 << "C:\\...\\site";
#else
    QTest::newRow("a directory that fits is shown whole")
        << "/home/ann/maps" << 297 << "/home/ann/maps";
    // 14 characters at 6 pixels make 84, so a width equal to the limit has to count as fitting.
    QTest::newRow("exactly as wide as the label still fits")
        << "/home/ann/maps" << 84 << "/home/ann/maps";
    // 84 pixels exceed 83, so "/home" gives way to "/..."; the 13 characters left take 78.
    QTest::newRow("one pixel short loses the first name")
        << "/home/ann/maps" << 83 << "/.../ann/maps";
    // The whole path takes 138 pixels; dropping names from the front gives 132, then 108, then 84,
    // the first width within 90.
    QTest::newRow("names go one at a time until it fits")
        << "/home/ann/web/maps/site" << 90 << "/.../maps/site";
    QTest::newRow("the last name stays even when it does not fit")
        << "/home/ann/a-very-long-directory-name" << 60 << "/.../a-very-long-directory-name";
    // Nothing stands between the root and this name, so "/..." could only make the text longer.
    QTest::newRow("a single name below the root is never cut")
        << "/a-very-long-directory-name" << 60 << "/a-very-long-directory-name";
    QTest::newRow("the root always fits") << "/" << 0 << "/";
#endif
}

void TestPanelPaths::shortening()
{
    QFETCH(QString, directory);
    QFETCH(int, maxWidth);
    QFETCH(QString, shown);
    // The text is measured by the function passed in, so the result depends on no font.
    QCOMPARE(shortenPath(directory, maxWidth, sixEach), shown);
}

void TestPanelPaths::driveOfADirectory_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QStringList>("roots");
    QTest::addColumn<QString>("drive");

#ifdef Q_OS_WIN
    QTest::newRow("the drive letter holds its directories")
        << "C:/maps" << QStringList{"C:/", "D:/"} << "C:/";
    // The result is the root as the list spells it, not as the directory does.
    QTest::newRow("drive letters match regardless of case")
        << "d:/maps" << QStringList{"C:/", "D:/"} << "D:/";
#else
    const QStringList roots{"/", "/media/usb", "/srv"};
    QTest::newRow("a volume's root is on that volume") << "/media/usb" << roots << "/media/usb";
    // Both "/" and "/media/usb" hold this directory; the longer root is the answer.
    QTest::newRow("the deepest volume holds the directory")
        << "/media/usb/maps" << roots << "/media/usb";
    // A root has to end at a separator: after "/media/usb" comes a "2" here, which leaves only
    // "/".
    QTest::newRow("a name that only begins like a volume is not on it")
        << "/media/usb2/maps" << roots << "/";
    QTest::newRow("a directory under no volume has no drive")
        << "/home" << QStringList{"/srv"} << "";
#endif
}

void TestPanelPaths::driveOfADirectory()
{
    QFETCH(QString, directory);
    QFETCH(QStringList, roots);
    QFETCH(QString, drive);
    QCOMPARE(driveOf(directory, roots), drive);
}

void TestPanelPaths::doubleClickCaption_data()
{
    QTest::addColumn<QString>("picturePath");
    QTest::addColumn<QString>("caption");

    // With native separators the caption is also tested on paths with backslashes when run on
    // Windows.
    const QString dir = QDir::toNativeSeparators("/home/ann/MAPS/");
    QTest::newRow("capitals become small") << dir + "PICTURE.GIF" << "File picture.gif";
    QTest::newRow("mixed case becomes small") << dir + "Map01.Jpg" << "File map01.jpg";
    QTest::newRow("the directory is left out") << dir + "map.gif" << "File map.gif";
    // Only T and GIF change. QString::toLower() would turn É into é as well, so it cannot stand in
    // for the conversion of A to Z.
    QTest::newRow("letters beyond A to Z keep their case")
        << dir + QString::fromUtf8("ÉTÉ.GIF") << QString::fromUtf8("File ÉtÉ.gif");
    QTest::newRow("no file selected keeps the trailing blank") << "" << "File ";
}

void TestPanelPaths::doubleClickCaption()
{
    QFETCH(QString, picturePath);
    QFETCH(QString, caption);
    QCOMPARE(fileCaption(picturePath), caption);
}

QTEST_APPLESS_MAIN(TestPanelPaths)
#include "tst_panelpaths.moc"
