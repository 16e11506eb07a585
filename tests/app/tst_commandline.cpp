// The program started from a command line or a file manager: its help and version without a
// window, and the window opening the file it was given.

#include "app/commandline.h"
#include "app/mainfrm.h"
#include "app/startup.h"
#include "filepanel/filepanel.h"
#include "picture/picturecanvas.h"
#include "pagereader/pageload.h"
#include "picture/picturewindow.h"
#include "mainfrmcontrols.h"
#include "scripteddialogs.h"
#include "testfiles.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quillet;
using quillet::test::Question;
using quillet::test::ScriptedDialogs;
using quillet::test::ui;

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theProgramAnswersAndEnds_data();
    void theProgramAnswersAndEnds();
    void theWindowOpensTheFileItIsGiven_data();
    void theWindowOpensTheFileItIsGiven();
};

void TestCommandLine::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    nameApplication();
}

void TestCommandLine::theProgramAnswersAndEnds_data()
{
    QTest::addColumn<bool>("display"); // whether it has one: help and the version need none
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output"); // what standard output starts with
    QTest::addColumn<QString>("error");  // the line standard error ends with

    QTest::newRow("--help") << false << QStringList{"--help"} << 0 << u"Usage: quillet [options] [file]\n"_qs
                            << QString();
    QTest::newRow("-h") << false << QStringList{"-h"} << 0 << u"Usage: quillet "_qs << QString();
    QTest::newRow("--version") << false << QStringList{"--version"} << 0
                               << u"Quillet %1\n"_qs.arg(QCoreApplication::applicationVersion())
                               << QString();
    QTest::newRow("an option it does not know")
        << false << QStringList{"--colour"} << 2 << QString() << u"Unknown option 'colour'."_qs;
    QTest::newRow("two files") << true << QStringList{"a.png", "b.png"} << 2 << QString()
                               << u"Quillet opens one file at a time."_qs;
}

// Run as a user would. Without a display, had the program started its window, Qt would have
// ended it for want of one.
void TestCommandLine::theProgramAnswersAndEnds()
{
    QFETCH(bool, display);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, error);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_qs);
    environment.remove(u"WAYLAND_DISPLAY"_qs);
    environment.insert(u"QT_QPA_PLATFORM"_qs, display ? u"offscreen"_qs : u"xcb"_qs);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUILLET_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(30000));
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == status, qPrintable(err));
    QVERIFY2(out.startsWith(output) && (output.isEmpty() || !out.isEmpty()), qPrintable(out));
    QVERIFY2(error.isEmpty() ? err.isEmpty() : err.endsWith(error + u'\n'), qPrintable(err));
}

void TestCommandLine::theWindowOpensTheFileItIsGiven_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("picture");     // the file the panel selects then
    QTest::addColumn<QString>("directory");   // the directory the panel shows then
    QTest::addColumn<bool>("pictureWindow");  // whether the picture window shows it
    QTest::addColumn<QString>("information"); // what the window says, if anything
    QTest::addColumn<int>("areas");           // the areas of the map

    QTest::newRow("a picture is selected and shown")
        << u"pictures/harbour.png"_qs << u"pictures/harbour.png"_qs << u"pictures"_qs << true
        << QString() << 0;
    QTest::newRow("a page is loaded with its picture")
        << u"page.html"_qs << u"pictures/harbour.png"_qs << u"pictures"_qs << false << QString()
        << 1;
    QTest::newRow("a directory is entered")
        << u"pictures"_qs << QString() << u"pictures"_qs << false << QString() << 0;
    QTest::newRow("a missing file is said to be missing, the window going on")
        << u"gone.png"_qs << QString() << QString() << false
        << u"The file %1 does not exist."_qs << 0;
}

void TestCommandLine::theWindowOpensTheFileItIsGiven()
{
    QFETCH(QString, file);
    QFETCH(QString, picture);
    QFETCH(QString, directory);
    QFETCH(bool, pictureWindow);
    QFETCH(QString, information);
    QFETCH(int, areas);
    QTemporaryDir dir;
    const QString root = QDir(dir.path()).canonicalPath();
    QVERIFY(QDir(root).mkdir(u"pictures"_qs));
    QVERIFY(QImage(120, 80, QImage::Format_RGB32).save(root + u"/pictures/harbour.png"_qs));
    test::writeFile(root + u"/page.html"_qs,
                    "<html><body><img src=\"pictures/harbour.png\" usemap=\"#m\">"
                    "<map name=\"m\"><area shape=\"rect\" coords=\"1,2,30,40\" href=\"a.html\">"
                    "</map></body></html>");
    const QString start = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root)); // a name on the command line is the shell's folder's
    ScriptedDialogs dialogs;
    TMainFrm frm(&dialogs);
    frm.show();
    frm.openFile(file);
    QDir::setCurrent(start);
    QTRY_VERIFY(!frm.findChild<PageLoad *>()); // a page is read off the window's thread

    const QList<Question> said =
        information.isEmpty()
            ? QList<Question>()
            : QList<Question>{{Question::Kind::Information, {},
                               information.arg(QDir::toNativeSeparators(root + u'/' + file)), {}}};
    QCOMPARE(dialogs.asked(), said);
    QCOMPARE(ui(frm).FileBox->fileName(),
             picture.isEmpty() ? QString() : QDir::toNativeSeparators(root + u'/' + picture));
    if (!directory.isEmpty())
        QCOMPARE(ui(frm).DirectoryListBox1->directory(), root + u'/' + directory);
    auto *window = frm.findChild<PictureWindow *>();
    QCOMPARE(window && window->isVisible(), pictureWindow);
    if (pictureWindow)
        QCOMPARE(window->canvas().pictureSize(), QSize(120, 80));
    QCOMPARE(frm.document().count(), areas);
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
