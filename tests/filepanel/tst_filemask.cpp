/*
 * Checks which names a mask accepts, without touching the disk: each row builds a FileMask from
 * its text and asks matches() about one name. The rows cover splitting at semicolons, case, the
 * wildcards, and characters that other pattern languages treat as special.
 */
#include "filepanel/filemask.h"

#include <QTest>

using namespace quillet;

class TestFileMask : public QObject {
    Q_OBJECT
private slots:
    void matches_data();
    void matches();
};

void TestFileMask::matches_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("listed");

    QTest::newRow("one pattern takes its own kind") << "*.gif" << "map.gif" << true;
    QTest::newRow("one pattern leaves another kind out") << "*.gif" << "map.jpg" << false;
    // A pattern has to cover the whole name, not just a part of it.
    QTest::newRow("the extension must end the name") << "*.gif" << "map.gif.txt" << false;
    QTest::newRow("two patterns take the first kind") << "*.gif;*.jpg" << "a.gif" << true;
    QTest::newRow("two patterns take the second kind") << "*.gif;*.jpg" << "b.jpg" << true;
    QTest::newRow("two patterns leave a third kind out") << "*.gif;*.jpg" << "c.bmp" << false;
    QTest::newRow("blanks around the patterns do not count")
        << " *.gif ; *.jpg " << "b.jpg" << true;
    QTest::newRow("an empty pattern between two is ignored") << "*.gif;;*.jpg" << "b.jpg" << true;
    QTest::newRow("capitals in the name match a small pattern") << "*.jpg" << "MAP01.JPG" << true;
    QTest::newRow("capitals in the pattern match a small name") << "*.JPG" << "map01.jpg" << true;
    QTest::newRow("letters beyond A to Z match regardless of case")
        << QString::fromUtf8("äpfel*") << QString::fromUtf8("ÄPFEL.gif") << true;
    QTest::newRow("star dot star takes a name with a dot") << "*.*" << "page.html" << true;
    QTest::newRow("star dot star takes a name without a dot") << "*.*" << "README" << true;
    // The leniency of *.* towards dotless names drops only the dot: "map" must still be found, and
    // README lacks it.
    QTest::newRow("a dotless name must still match what comes before the dot")
        << "map*.*" << "README" << false;
    QTest::newRow("a question mark stands for exactly one character")
        << "map?.gif" << "map1.gif" << true;
    QTest::newRow("a question mark needs a character") << "map?.gif" << "map.gif" << false;
    QTest::newRow("a star may stand for nothing") << "map*.gif" << "map.gif" << true;
    // The star first takes nothing, "aa" fits, then "b" meets the third "a"; the star has to take
    // one "a" and try again.
    QTest::newRow("a star backtracks past a false start") << "*aab" << "aaab" << true;
    // The first star takes "x", the second "y".
    QTest::newRow("two stars find their parts in order") << "*ab*ac" << "xabyac" << true;
    // "ac" is found only at the end of the name, which leaves nothing for "ab".
    QTest::newRow("two stars need their parts in order") << "*ac*ab" << "xabyac" << false;
    QTest::newRow("brackets stand for themselves") << "[a].gif" << "[a].gif" << true;
    QTest::newRow("brackets are no character class") << "[ab].gif" << "a.gif" << false;
    QTest::newRow("a brace stands for itself") << "{x*" << "{x}.gif" << true;
    // The mask splits into "a" and "b.gif", and neither covers the whole name.
    QTest::newRow("a semicolon cannot be part of a pattern") << "a;b.gif" << "a;b.gif" << false;
    QTest::newRow("an empty mask lists nothing") << "" << "map.gif" << false;
    QTest::newRow("blanks and semicolons only list nothing") << " ; " << "map.gif" << false;
}

void TestFileMask::matches()
{
    QFETCH(QString, mask);
    QFETCH(QString, name);
    QFETCH(bool, listed);
    QCOMPARE(FileMask(mask).matches(name), listed);
}

// Matching needs strings only, so no application object is created.
QTEST_APPLESS_MAIN(TestFileMask)
#include "tst_filemask.moc"
