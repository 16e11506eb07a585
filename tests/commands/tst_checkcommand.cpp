// quillet check in the program's own process: each finding on the line of its area, the
// JSON form of them, and the note on links that are not looked for.

#include "commands/commands.h"
#include "platform/translations.h"
#include "testfiles.h"

#include <QBuffer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace quillet;

namespace {

// A page whose second area is under its first, whose third links to a file that is not
// there, whose fourth has no coordinates the map can take, and whose fifth links to
// another site.
const QByteArray kPage = "<!DOCTYPE html>\n<html><head><title>Bay</title></head><body>\n"
                         "<img src=\"bay.png\" usemap=\"#bay\" alt=\"Bay\">\n"
                         "<map name=\"bay\">\n"
                         "<area shape=\"rect\" coords=\"0,0,100,100\" href=\"bay.html\" alt=\"Bay\">\n"
                         "<area shape=\"circle\" coords=\"50,50,20\" href=\"bay.html\" alt=\"Boat\">\n"
                         "\n"
                         "<area shape=\"rect\" coords=\"200,0,300,100\" href=\"pier%202.html#end\" alt=\"Pier\">\n"
                         "<area shape=\"rect\" coords=\"1,2\" href=\"bay.html\" alt=\"Half\">\n"
                         "<area shape=\"rect\" coords=\"400,0,500,100\" href=\"https://example.org/\" alt=\"Sea\">\n"
                         "</map></body></html>\n";

// What one run left behind: its exit status and the bytes of both output streams, with the page's
// path shortened by check().
struct Run {
    ExitStatus status;
    QByteArray out;
    QByteArray err;
};

} // namespace

// Runs the command on a page written afresh for each test, and checks its findings once as text
// and once as JSON.
class TestCheckCommand : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installTranslations(); }
    void init();
    void eachFindingStandsOnItsAreasLine();
    void jsonHoldsTheSameFindings();

private:
    Run check(const QStringList &options);

    // Replaced by init() before each test; dropping the old QTemporaryDir removes its folder with
    // the files in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCheckCommand::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    test::writeFile(m_dir->filePath(u"bay.html"_s), kPage);
    // The file exists but holds no picture, so the findings expected cannot rest on decoding one.
    test::writeFile(m_dir->filePath(u"bay.png"_s), "not read for its size");
}

Run TestCheckCommand::check(const QStringList &options)
{
    // Buffers stand in for the three standard streams, the input being empty. They are declared
    // before the streams that use them, and so outlive them.
    QBuffer in, out, err;
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    CommandStreams streams{in, out, err};
    const QString page = m_dir->filePath(u"bay.html"_s);
    const ExitStatus status = runCommand(QStringList{u"quillet"_s, u"check"_s} << options << page, streams);
    // The temporary folder has another name on each run, so the full path is cut to the file name
    // before texts are compared.
    return {status, QByteArray(out.data()).replace(page.toUtf8(), "bay.html"),
            QByteArray(err.data()).replace(page.toUtf8(), "bay.html")};
}

void TestCheckCommand::eachFindingStandsOnItsAreasLine()
{
    const Run done = check({});
    QCOMPARE(done.status, ExitStatus::Findings);
    QCOMPARE(done.out,
             "bay.html:6: area 2: Area 2 can never be clicked, since area 1 covers it: move it "
             "before area 1 or out from under it.\n"
             "bay.html:8: area 3: Area 3 links to pier%202.html#end, which is not in the page's "
             "folder.\n");
    // The one link counted is area 5's, with its https scheme. It goes to the error stream, which
    // keeps the findings clean for a reader of the output.
    QCOMPARE(done.err, "quillet: bay.html: 1 link that names a scheme, a server or the site's "
                       "root was not looked for.\n");
}

void TestCheckCommand::jsonHoldsTheSameFindings()
{
    const Run done = check({u"--json"_s});
    QCOMPARE(done.status, ExitStatus::Findings);
    QJsonParseError error;
    const QJsonArray findings = QJsonDocument::fromJson(done.out, &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // Checked before at(0) and at(1), which need both entries to exist.
    QCOMPARE(findings.size(), 2);
    const QJsonObject hidden = findings.at(0).toObject();
    // QJsonObject gives its keys sorted, so this list is alphabetical whatever order they were
    // written in.
    QCOMPARE(hidden.keys(), (QStringList{u"area"_s, u"code"_s, u"file"_s, u"line"_s, u"message"_s}));
    QCOMPARE(hidden[u"file"_s].toString(), u"bay.html"_s);
    QCOMPARE(hidden[u"line"_s].toInt(), 6);
    QCOMPARE(hidden[u"area"_s].toInt(), 2);
    QCOMPARE(hidden[u"code"_s].toString(), u"hidden-area"_s);
    QCOMPARE(findings.at(1).toObject()[u"code"_s].toString(), u"missing-link"_s);
    QCOMPARE(findings.at(1).toObject()[u"line"_s].toInt(), 8);
}

// Creates a QCoreApplication alone, so the test needs no display.
QTEST_GUILESS_MAIN(TestCheckCommand)
#include "tst_checkcommand.moc"
