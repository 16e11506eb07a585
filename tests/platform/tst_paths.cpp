/*
 * Checks three string helpers for paths: taking the last part of a path, lowering A to Z, and
 * writing a file's path relative to a folder. Qt Test runs each test slot once per row that its
 * partner ending in _data adds, so a new case needs only a new row. Rows that depend on the
 * platform's separators sit under Q_OS_WIN.
 */
#include "platform/paths.h"

#include <QTest>

using namespace quillet;

class TestPaths : public QObject {
    Q_OBJECT
private slots:
    void fileNameOfPath_data();
    void fileNameOfPath();
    void asciiLower_data();
    void asciiLower();
    void linkFrom_data();
    void linkFrom();
};

void TestPaths::fileNameOfPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("a bare name stays whole") << "PICTURE.GIF" << "PICTURE.GIF";
    QTest::newRow("empty path gives empty name") << "" << "";
    QTest::newRow("a trailing separator leaves nothing") << "/maps/" << "";
#ifdef Q_OS_WIN
    QTest::newRow("after the last backslash") << "C:\\maps\\site\\map.gif" << "map.gif";
    QTest::newRow("after a drive colon") << "C:map.gif" << "map.gif";
    QTest::newRow("after a forward slash") << "C:/maps/map.gif" << "map.gif";
#else
    QTest::newRow("after the last slash") << "/home/ann/maps/map.gif" << "map.gif";
    QTest::newRow("a colon is part of the name") << "/maps/a:b.gif" << "a:b.gif";
    QTest::newRow("a backslash is part of the name") << "/maps/a\\b.gif" << "a\\b.gif";
#endif
}

void TestPaths::fileNameOfPath()
{
    QFETCH(QString, path);
    QFETCH(QString, fileName);
    // The qualifier is needed: inside the class the slot of the same name hides the free function.
    QCOMPARE(quillet::fileNameOfPath(path), fileName);
}

void TestPaths::asciiLower_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lowered");

    QTest::newRow("capitals become small") << "PICTURE.GIF" << "picture.gif";
    QTest::newRow("mixed case") << "Map01.Jpg" << "map01.jpg";
    QTest::newRow("role caption") << "Background Color" << "background color";
    // Lowering by Unicode rules would change Ä and É too; here only COLE turns into cole.
    QTest::newRow("letters beyond A to Z stay") << QString::fromUtf8("ÄÖÜ-ÉCOLE")
                                                << QString::fromUtf8("ÄÖÜ-École");
    // These four are the direct neighbours of A, Z, a and z in ASCII, so a range check that is off
    // by one fails here, as does setting bit 0x20 blindly, which turns [ into {.
    QTest::newRow("brackets next to the letters stay") << "@[`{" << "@[`{";
}

void TestPaths::asciiLower()
{
    QFETCH(QString, text);
    QFETCH(QString, lowered);
    QCOMPARE(quillet::asciiLower(text), lowered);
}


void TestPaths::linkFrom_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("link");

    QTest::newRow("a file beside the page is its name") << "/site" << "/site/a.html" << "a.html";
    QTest::newRow("a file further in goes down its folders")
        << "/site" << "/site/pages/b.html" << "pages/b.html";
    // Seen from /site/maps, one step up leaves maps and the name follows.
    QTest::newRow("a file elsewhere goes up first") << "/site/maps" << "/site/c.html" << "../c.html";
    QTest::newRow("a folder ending in a separator is the same folder")
        << "/site/" << "/site/a.html" << "a.html";
#ifdef Q_OS_WIN
    QTest::newRow("native separators become a URL's")
        << "C:\\site" << "C:\\site\\pages\\b.html" << "pages/b.html";
    // No relative path leads from one drive to another, so the whole path stays, with its
    // backslash turned.
    QTest::newRow("another drive keeps the whole path") << "C:\\site" << "D:\\x.html" << "D:/x.html";
#endif
}

void TestPaths::linkFrom()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, link);
    QCOMPARE(quillet::linkFrom(folder, file), link);
}

QTEST_APPLESS_MAIN(TestPaths)
#include "tst_paths.moc"
