#include "page/pagefile.h"
#include "platform/error.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace quillet;
using quillet::test::readAll;
using quillet::test::writeFile;

namespace {

const QByteArray kOldPage = "old page that must survive\r\n";

// The message of the Error that saving throws; empty when it succeeds.
QString saveError(const QStringList &lines, const QString &fileName)
{
    try {
        savePage(lines, fileName);
    } catch (const Error &e) {
        return e.message();
    }
    return {};
}

// Caps the size of files this process writes, with SIGXFSZ ignored so that a write past
// the cap fails with EFBIG instead of ending the process. Restored on destruction.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool active() const { return m_active; }

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
    bool m_active = false;
};

} // namespace

class TestPageFile : public QObject {
    Q_OBJECT
private slots:
    void writesEachLineWithCrLfAsUtf8_data();
    void writesEachLineWithCrLfAsUtf8();
    void replacesAnExistingFileWhole();
    void resolvesABareNameAgainstTheCurrentDirectory();
    void refusesToCreateAndKeepsTheOldFile_data();
    void refusesToCreateAndKeepsTheOldFile();
    void aWriteFailingPartWayKeepsTheOldFile();
};

void TestPageFile::writesEachLineWithCrLfAsUtf8_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("no lines give an empty file") << QStringList() << QByteArray();
    QTest::newRow("the last line ends like the others")
        << QStringList{"<HTML>", "</HTML>"} << QByteArray("<HTML>\r\n</HTML>\r\n");
    QTest::newRow("empty lines keep their line end")
        << QStringList{"", "a", ""} << QByteArray("\r\na\r\n\r\n");
    QTest::newRow("non-ASCII text is UTF-8 without a byte-order mark")
        << QStringList{QString::fromUtf8("Caf\u00e9 \u2013 \U0001F5FA")}
        << QByteArray("Caf\xc3\xa9 \xe2\x80\x93 \xf0\x9f\x97\xba\r\n");
    const QString longLine(1000, u'\u00e9');
    QTest::newRow("a long line is kept whole")
        << QStringList{longLine} << longLine.toUtf8() + "\r\n";
}

void TestPageFile::writesEachLineWithCrLfAsUtf8()
{
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("page.html");
    savePage(lines, path);
    QCOMPARE(readAll(path), bytes);
}

void TestPageFile::replacesAnExistingFileWhole()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("page.html");
    writeFile(path, QByteArray(10000, 'x'));

    savePage({"new"}, path);
    QCOMPARE(readAll(path), QByteArray("new\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"page.html"});
}

void TestPageFile::resolvesABareNameAgainstTheCurrentDirectory()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const QString error = saveError({"here"}, "page.html");
    QDir::setCurrent(previous);

    QCOMPARE(error, QString());
    QCOMPARE(readAll(dir.filePath("page.html")), QByteArray("here\r\n"));
}

void TestPageFile::refusesToCreateAndKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("setup");

    QTest::newRow("a directory on the path is missing") << "missing directory";
    QTest::newRow("the name is that of a directory") << "directory";
    QTest::newRow("the existing file is read-only") << "read-only file";
    QTest::newRow("the directory refuses new files") << "read-only directory";
}

void TestPageFile::refusesToCreateAndKeepsTheOldFile()
{
    QFETCH(QString, setup);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString target = dir.filePath("page.html");
    QString survivor; // a file that must come through unchanged
    if (setup == "missing directory") {
        target = dir.filePath("nowhere/page.html");
    } else if (setup == "directory") {
        QVERIFY(QDir(dir.path()).mkdir("page.html"));
        survivor = dir.filePath("page.html/inside.html");
        writeFile(survivor, kOldPage);
    } else if (setup == "read-only file") {
        survivor = target;
        writeFile(survivor, kOldPage);
        QVERIFY(QFile::setPermissions(survivor, QFile::ReadOwner | QFile::ReadGroup));
    } else {
        if (geteuid() == 0)
            QSKIP("running as root: directory permissions do not stop root's writes");
        survivor = target;
        writeFile(survivor, kOldPage);
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    }

    const QString error = saveError({"<HTML>", "</HTML>"}, target);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(error, "Cannot create file " + target);
    if (!survivor.isEmpty())
        QCOMPARE(readAll(survivor), kOldPage);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
             setup == "missing directory" ? 0 : 1);
}

void TestPageFile::aWriteFailingPartWayKeepsTheOldFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("page.html");
    writeFile(path, kOldPage);
    const QStringList bigPage(2000, QStringLiteral("<AREA SHAPE=\"RECT\" COORDS=\"010,010,100,050\">"));

    QString error;
    {
        FileSizeLimit limit(4096);
        QVERIFY(limit.active());
        error = saveError(bigPage, path);
    }

    QCOMPARE(error, QStringLiteral("Stream write error"));
    QCOMPARE(readAll(path), kOldPage);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"page.html"});
}

QTEST_GUILESS_MAIN(TestPageFile)
#include "tst_pagefile.moc"
