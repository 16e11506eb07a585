// quillet update after quillet export: pages of every kind the reader takes come back byte
// for byte, and a map of another format changes the map and nothing else.

#include "testfiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs the program in folder and returns its exit status, or -1 when it crashed, did not start or
// ran over 30 seconds. In that case *out is left as it was.
int run(const QString &folder, const QStringList &arguments, QByteArray *out = nullptr)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(QUILLET_PROGRAM), arguments);
    if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit)
        return -1;
    if (out)
        *out = program.readAllStandardOutput();
    return program.exitCode();
}

// One area of each shape, with a target, a nohref and a default area that has no coords: details
// the JSON map has to carry for the page to come back unchanged.
const QByteArray kQuilletPage =
    "<html><head><title>Harbour</title></head><body><img src=\"harbour.png\" usemap=\"#m\">"
    "<map name=\"m\"><area shape=\"rect\" coords=\"1,2,30,40\" href=\"quay.html\" alt=\"Quay\">"
    "<area shape=\"circle\" coords=\"50,50,10\" href=\"boat.html\" target=\"main\">"
    "<area shape=\"poly\" coords=\"60,60,90,60,75,80\" nohref>"
    "<area shape=\"default\" href=\"sea.html\"></map></body></html>";

} // namespace

class TestUpdate : public QObject {
    Q_OBJECT
private slots:
    void updateAfterExportLeavesThePageAsItWas_data();
    void updateAfterExportLeavesThePageAsItWas();
    void aMapOfAnotherFormatChangesTheMapAlone();
};

void TestUpdate::updateAfterExportLeavesThePageAsItWas_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("kind"); // when set, the page is first written by convert
    QTest::newRow("the classic page") << kQuilletPage << u"classic"_s;
    QTest::newRow("the HTML5 page") << kQuilletPage << u"html5"_s;
    QTest::newRow("an author's page of every shape") << kQuilletPage << QString();
    // Each oddity here is lost if the update writes a tag anew instead of keeping it: blanks
    // inside coords, an unquoted SHAPE=CIRC, the &amp; in a link, a script attribute, the closing
    // slashes and the CRLF line ends.
    QTest::newRow("upper case, single quotes, self-closing tags and CRLF")
        << QByteArray("<!-- made by hand -->\r\n<HTML>\r\n<BODY BGCOLOR='#FFFFCC'>\r\n"
                      "<IMG SRC='pictures/plan.gif' USEMAP='#Plan' BORDER='0' />\r\n"
                      "<MAP NAME='Plan' ID='Plan'>\r\n"
                      "  <AREA SHAPE='RECT' COORDS='0, 0, 50, 50' HREF='a.html?x=1&amp;y=2' TITLE='A &amp; B' />\r\n"
                      "  <AREA SHAPE=CIRC COORDS=\"80,80,20\" HREF=\"#top\" onmouseover=\"window.status='Top';return true\">\r\n"
                      "</MAP>\r\n</BODY>\r\n</HTML>\r\n")
        << QString();
    // \xE9 and \xFC are single bytes for é and ü. Written back as UTF-8 each would take two bytes
    // and the comparison would fail. The characters after the escapes must not be hex digits, or
    // the compiler would read them as part of the escape.
    QTest::newRow("windows-1252 with a declared character set")
        << QByteArray("<html><head><meta charset=\"windows-1252\"><title>Caf\xE9</title></head><body>"
                      "<img src=\"caf\xE9.png\" usemap=\"#c\"><map name=\"c\">\n"
                      "<area shape=\"rect\" coords=\"1,1,9,9\" href=\"menu.html\" alt=\"Men\xFC\">\n"
                      "</map></body></html>\n")
        << QString();
    // The picture's "#mine" is matched by an id, and the map before it belongs to no picture.
    // Taking simply the first map would export or change the wrong one.
    QTest::newRow("two maps, the picture's second")
        << QByteArray("<html><body><map name=\"other\"><area shape=\"rect\" coords=\"0,0,1,1\" href=\"x\">"
                      "</map><img src=\"p.png\" usemap=\"#mine\"><map id=\"mine\">"
                      "<area shape=\"rect\" coords=\"5,5,6,6\" href=\"y\"></map></body></html>")
        << QString();
}

// Exports the map as JSON, feeds it straight back with update, and expects not one byte of the
// page to differ.
void TestUpdate::updateAfterExportLeavesThePageAsItWas()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, kind);
    QTemporaryDir dir;
    // convert reads source.html and writes page.html, so the two stay apart. When kind is empty,
    // page.html is the author's page itself.
    quillet::test::writeFile(dir.filePath(u"source.html"_s), page);
    if (kind.isEmpty())
        quillet::test::writeFile(dir.filePath(u"page.html"_s), page);
    else
        QCOMPARE(run(dir.path(), {u"convert"_s, u"source.html"_s, u"--to"_s, kind, u"-o"_s, u"page.html"_s}), 0);
    // Read after convert has run: for the converted rows the measure is convert's output, not the
    // source page.
    const QByteArray before = quillet::test::readAll(dir.filePath(u"page.html"_s));
    QCOMPARE(run(dir.path(), {u"export"_s, u"page.html"_s, u"--format"_s, u"json"_s, u"-o"_s, u"m.json"_s}), 0);
    // update has no -o here and writes into page.html itself.
    QCOMPARE(run(dir.path(), {u"update"_s, u"page.html"_s, u"--map"_s, u"m.json"_s}), 0);
    QCOMPARE(quillet::test::readAll(dir.filePath(u"page.html"_s)), before);
}

// Replaces four areas with the single one of an NCSA map file, whose corners 5,5 50,50 must arrive
// as coords="5,5,50,50".
void TestUpdate::aMapOfAnotherFormatChangesTheMapAlone()
{
    QTemporaryDir dir;
    quillet::test::writeFile(dir.filePath(u"page.html"_s), kQuilletPage);
    quillet::test::writeFile(dir.filePath(u"new.map"_s), "# new\nrect new.html 5,5 50,50\n");
    QCOMPARE(run(dir.path(), {u"update"_s, u"page.html"_s, u"--map"_s, u"new.map"_s}), 0);
    const QByteArray after = quillet::test::readAll(dir.filePath(u"page.html"_s));
    // Marks the stretch that may change: from the map's opening tag up to its closing tag. The
    // search for "<map" passes over usemap in the img tag because of the bracket.
    const qsizetype map = kQuilletPage.indexOf("<map");
    const qsizetype end = kQuilletPage.indexOf("</map>");
    QVERIFY2(after.startsWith(kQuilletPage.first(map)), after.constData());
    // The closing tag and all that follows must be there unchanged, just as everything before the
    // opening tag must.
    QVERIFY2(after.endsWith(kQuilletPage.sliced(end)), after.constData());
    QVERIFY2(after.contains(R"(<area shape="rect" coords="5,5,50,50" href="new.html")"), after.constData());
    // The old areas are replaced, not joined by the new one.
    QCOMPARE(after.count("<area"), 1);
}

QTEST_GUILESS_MAIN(TestUpdate)
#include "tst_update.moc"
