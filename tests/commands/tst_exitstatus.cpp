// Each command as the shell runs it, with neither DISPLAY nor QT_QPA_PLATFORM set: what it
// writes, the one line it says on a failure and the status it ends with.

#include "testfiles.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The checks lean on its details. The rect's "1,2,30,40" comes back as "1,2 30,40" in NCSA form
// and "(1,2) (30,40)" in CERN form, and the rect stands first because the expected exports end
// inside or after the first area.
const QByteArray kPage =
    "<html><head><title>Harbour</title></head><body><img src=\"harbour.png\" usemap=\"#m\">"
    "<map name=\"m\"><area shape=\"rect\" coords=\"1,2,30,40\" href=\"quay.html\" alt=\"Quay\">"
    "<area shape=\"circle\" coords=\"50,50,10\" href=\"boat.html\"></map></body></html>";

// The default status of -1 is what run() gives back when the program crashes or does not finish.
// No test expects it, so such a run fails on its status.
struct Run {
    int status = -1;
    QByteArray out;
    QString err;
};

} // namespace

class TestExitStatus : public QObject {
    Q_OBJECT
private slots:
    void init();
    void aCommandEndsWithItsStatus_data();
    void aCommandEndsWithItsStatus();
    void convertWritesTheFileItIsGiven();
    void aDashReadsStandardInput();

private:
    Run run(const QStringList &arguments, const QByteArray &input = {});

    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before each data row as well as each test function, so a file one row writes
// cannot reach the next. Replacing m_dir deletes the folder of the row before.
void TestExitStatus::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    quillet::test::writeFile(m_dir->filePath(u"page.html"_s), kPage);
    quillet::test::writeFile(m_dir->filePath(u"empty.html"_s), "<html><body>No map</body></html>");
    quillet::test::writeFile(m_dir->filePath(u"notes.txt"_s), "Just some words.\n");
    quillet::test::writeFile(m_dir->filePath(u"points.map"_s), "# points\nrect a.html 1,1 5,5\npoint b.html 9,9\n");
    // A folder with a page's name serves two rows: as input it is not a regular file, as output it
    // cannot be created.
    QVERIFY(QDir(m_dir->path()).mkdir(u"folder.html"_s));
    // The picture and both link targets are there because the check rows expect no finding for
    // page.html. Its pixels are left unset, as no test looks at them.
    QVERIFY(QImage(100, 80, QImage::Format_RGB32).save(m_dir->filePath(u"harbour.png"_s)));
    quillet::test::writeFile(m_dir->filePath(u"quay.html"_s), "<p>Quay</p>");
    quillet::test::writeFile(m_dir->filePath(u"boat.html"_s), "<p>Boat</p>");
    quillet::test::writeFile(m_dir->filePath(u"faults.html"_s),
                             "<html>\n<body>\n<img src=\"harbour.png\" usemap=\"#m\">\n"
                             "<map name=\"m\">\n<area shape=\"rect\" coords=\"1,2,30,40\" href=\"quay.html\">\n"
                             "<area shape=\"rect\" coords=\"5,5,20,20\" href=\"gone.html\">\n"
                             "</map>\n</body>\n</html>\n");
}

// Runs the program to its end in the test's folder, with input as its whole standard input.
Run TestExitStatus::run(const QStringList &arguments, const QByteArray &input)
{
    QProcess program;
    // Starts from the caller's environment and takes out only the display variables, so search
    // paths the program may need stay. It has to be set before start().
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    program.setProcessEnvironment(environment);
    // Lets the rows pass bare file names. The messages then quote those names, and no expected
    // text has to hold the temporary path.
    program.setWorkingDirectory(m_dir->path());
    program.start(QStringLiteral(QUILLET_PROGRAM), arguments);
    program.write(input);
    // Gives the program its end of input. Without it a command reading "-" would wait for more
    // until the time limit below.
    program.closeWriteChannel();
    // A crash, a failed start and a run of over 30 seconds all end in the default Run.
    if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    return {program.exitCode(), program.readAllStandardOutput(),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

void TestExitStatus::aCommandEndsWithItsStatus_data()
{
    // Each row must stream its values in this order and with these exact types, and the names must
    // match those in QFETCH.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("output"); // what standard output starts with
    QTest::addColumn<QString>("error");     // the one line of standard error, if any

    // The rows share one scheme of statuses: 0 for success and help, 1 for findings of check, 2
    // for wrong arguments, 3 for a file that cannot be read, converted or written.
    QTest::newRow("convert to HTML5") << QStringList{u"convert"_s, u"page.html"_s, u"--to"_s, u"html5"_s}
                                      << 0 << QByteArray("<!DOCTYPE html>") << QString();
    QTest::newRow("convert to the SVG page")
        << QStringList{u"convert"_s, u"page.html"_s, u"--to"_s, u"svg"_s} << 0
        << QByteArray("<!DOCTYPE html>") << QString();
    // The only row that joins option and value with an equals sign; both spellings must work.
    QTest::newRow("convert to the classic page")
        << QStringList{u"convert"_s, u"page.html"_s, u"--to=classic"_s} << 0
        << QByteArray("<HTML>") << QString();
    QTest::newRow("export as JSON")
        << QStringList{u"export"_s, u"page.html"_s, u"--format"_s, u"json"_s} << 0
        << QByteArray("{\n") << QString();
    // Only the start is compared, so the text ends with the first area and leaves the circle's
    // line open.
    QTest::newRow("export as NCSA")
        << QStringList{u"export"_s, u"page.html"_s, u"--format"_s, u"ncsa"_s} << 0
        << QByteArray("# Image map \"m\", written by Quillet\nbase referer\nrect quay.html \"Quay\" 1,2 30,40\n")
        << QString();
    QTest::newRow("export as CERN")
        << QStringList{u"export"_s, u"page.html"_s, u"--format"_s, u"cern"_s} << 0
        << QByteArray("# Image map \"m\", written by Quillet\nrect (1,2) (30,40) quay.html\n")
        << QString();
    QTest::newRow("export the map element")
        << QStringList{u"export"_s, u"page.html"_s, u"--format"_s, u"map"_s} << 0
        << QByteArray("<map name=\"m\">\r\n<area shape=\"rect\"") << QString();
    QTest::newRow("a point in a map file")
        << QStringList{u"convert"_s, u"points.map"_s, u"--to"_s, u"html5"_s} << 3 << QByteArray()
        << u"quillet: points.map: Line 3: A point takes the clicks nearest to it, which a page's map cannot do."_s;
    QTest::newRow("check of a page that works")
        << QStringList{u"check"_s, u"page.html"_s} << 0 << QByteArray() << QString();
    // page.html adds no line of its own, and one page with findings is enough for status 1. The
    // missing link must come before the covered area, since the output is compared as one run of
    // bytes.
    QTest::newRow("check of a page with findings")
        << QStringList{u"check"_s, u"page.html"_s, u"faults.html"_s} << 1
        << QByteArray("faults.html:6: area 2: Area 2 links to gone.html, which is not in the page's folder.\n"
                      "faults.html:6: area 2: Area 2 can never be clicked, since area 1 covers it: "
                      "move it before area 1 or out from under it.\n")
        << QString();
    QTest::newRow("check's findings as JSON")
        << QStringList{u"check"_s, u"--json"_s, u"faults.html"_s} << 1
        << QByteArray("[\n  {\"file\": \"faults.html\", \"line\": 6, \"area\": 2, "
                      "\"code\": \"missing-link\", ")
        << QString();
    // The missing page decides the status even though the other page can be read and has no
    // findings.
    QTest::newRow("check of a page that cannot be read, beside one that can")
        << QStringList{u"check"_s, u"gone.html"_s, u"page.html"_s} << 3 << QByteArray()
        << u"quillet: gone.html: No such file."_s;
    QTest::newRow("check of no page") << QStringList{u"check"_s} << 2 << QByteArray()
                                      << u"quillet: check takes one page or more."_s;
    QTest::newRow("convert's help") << QStringList{u"convert"_s, u"--help"_s} << 0
                                    << QByteArray("Usage: quillet convert [options] file\n") << QString();
    QTest::newRow("export's help") << QStringList{u"export"_s, u"-h"_s} << 0
                                   << QByteArray("Usage: quillet export [options] file\n") << QString();
    QTest::newRow("check's help") << QStringList{u"check"_s, u"--help"_s} << 0
                                  << QByteArray("Usage: quillet check [options] PAGE...\n") << QString();
    // The one expected message without the "quillet: " prefix; the same mistake after a command,
    // in the next row, has it.
    QTest::newRow("an option the program does not know")
        << QStringList{u"--bogus"_s} << 2 << QByteArray() << u"Unknown option 'bogus'."_s;
    QTest::newRow("an option the command does not know")
        << QStringList{u"convert"_s, u"page.html"_s, u"--bogus"_s} << 2 << QByteArray()
        << u"quillet: Unknown option 'bogus'."_s;
    QTest::newRow("a kind no format writes")
        << QStringList{u"convert"_s, u"page.html"_s, u"--to"_s, u"gif"_s} << 2 << QByteArray()
        << u"quillet: --to takes one of classic, html5, svg, json, ncsa, cern, map, not 'gif'."_s;
    // html5 is a kind convert takes, yet export refuses it, so the two options keep separate
    // lists.
    QTest::newRow("a page kind to export")
        << QStringList{u"export"_s, u"page.html"_s, u"--format"_s, u"html5"_s} << 2 << QByteArray()
        << u"quillet: --format takes one of json, ncsa, cern, map, not 'html5'."_s;
    QTest::newRow("no kind") << QStringList{u"convert"_s, u"page.html"_s} << 2 << QByteArray()
                             << u"quillet: convert needs --to."_s;
    // The same name given twice still counts as two files.
    QTest::newRow("two files")
        << QStringList{u"export"_s, u"page.html"_s, u"page.html"_s, u"--format"_s, u"json"_s} << 2
        << QByteArray() << u"quillet: export takes one file."_s;
    QTest::newRow("a missing file")
        << QStringList{u"convert"_s, u"gone.html"_s, u"--to"_s, u"html5"_s} << 3 << QByteArray()
        << u"quillet: gone.html: No such file."_s;
    QTest::newRow("a folder")
        << QStringList{u"convert"_s, u"folder.html"_s, u"--to"_s, u"html5"_s} << 3 << QByteArray()
        << u"quillet: folder.html: It is not a regular file."_s;
    // The name comes twice: once as the prefix and once inside the message itself.
    QTest::newRow("a page without a map")
        << QStringList{u"convert"_s, u"empty.html"_s, u"--to"_s, u"html5"_s} << 3 << QByteArray()
        << u"quillet: empty.html: No image map with areas found in empty.html"_s;
    QTest::newRow("a file of no format")
        << QStringList{u"convert"_s, u"notes.txt"_s, u"--to"_s, u"html5"_s} << 3 << QByteArray()
        << u"quillet: notes.txt: It is neither a page nor a map file Quillet reads."_s;
    // The error must name the output, not the page that was read.
    QTest::newRow("an output that cannot be created")
        << QStringList{u"convert"_s, u"page.html"_s, u"--to"_s, u"html5"_s, u"-o"_s,
                       u"folder.html"_s}
        << 3 << QByteArray() << u"quillet: folder.html: It cannot be created."_s;
}

void TestExitStatus::aCommandEndsWithItsStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, output);
    QFETCH(QString, error);
    const Run done = run(arguments);
    QVERIFY2(done.status == status, qPrintable(done.err));
    // An empty expected output matches anything, so the rows that fail make no demand on standard
    // output here.
    QVERIFY2(done.out.startsWith(output), done.out.constData());
    // Standard error is compared whole: a stray warning fails a row that expects none, and a
    // second line fails one that expects an error.
    QCOMPARE(done.err, error.isEmpty() ? QString() : error + u'\n');
}

void TestExitStatus::convertWritesTheFileItIsGiven()
{
    const Run done = run({u"convert"_s, u"page.html"_s, u"--to"_s, u"html5"_s, u"-o"_s, u"out.html"_s});
    QCOMPARE(done.status, 0);
    // With -o the page goes to the file alone.
    QVERIFY(done.out.isEmpty());
    const QByteArray written = quillet::test::readAll(m_dir->filePath(u"out.html"_s));
    QVERIFY(written.startsWith("<!DOCTYPE html>"));
    // The text stops before the end of the tag, so convert may add further attributes after alt.
    QVERIFY(written.contains(R"(<area shape="rect" coords="1,2,30,40" href="quay.html" alt="Quay")"));
    QVERIFY(written.contains("<title>Harbour</title>"));
}

void TestExitStatus::aDashReadsStandardInput()
{
    const Run done = run({u"convert"_s, u"-"_s, u"--to"_s, u"html5"_s}, kPage);
    QCOMPARE(done.status, 0);
    // The circle is the last area of the page, so finding it shows that the input was read that
    // far.
    QVERIFY(done.out.contains(R"(<area shape="circle" coords="50,50,10" href="boat.html")"));
    // With no file name to quote, the messages say "standard input" in both places.
    const Run empty = run({u"convert"_s, u"-"_s, u"--to"_s, u"html5"_s}, "<p>nothing</p>");
    QCOMPARE(empty.status, 3);
    QCOMPARE(empty.err,
             u"quillet: standard input: No image map with areas found in standard input\n"_s);
}

// The test itself needs no display either: it starts a QCoreApplication, and QImage works without
// a GUI application.
QTEST_GUILESS_MAIN(TestExitStatus)
#include "tst_exitstatus.moc"
