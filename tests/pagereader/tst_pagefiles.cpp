// Reading a page from its file: what is refused, with which message, and how the bytes
// become text.

#include "pagereader/pagereader.h"
#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace quillet;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 kMebibyte = 1024 * 1024;

const QByteArray kMapWithArea = "<map name=m><area coords=1,2,3,4 href=a.html></map>";

} // namespace

class PageFiles : public QObject {
    Q_OBJECT

private slots:
    void refusedWithMessage_data();
    void refusedWithMessage();
    void bytesBecomeText_data();
    void bytesBecomeText();
    void byteOrderMarkNamesTheEncoding_data();
    void byteOrderMarkNamesTheEncoding();
    void aPageOfExactly16MiBIsRead();
};

void PageFiles::refusedWithMessage_data()
{
    QTest::addColumn<std::optional<QByteArray>>("bytes"); // none: no file at all
    QTest::addColumn<qint64>("sparseSize");               // grow the file to this size
    QTest::addColumn<QString>("message");                 // %1 stands for the file

    QTest::newRow("plain text is not a page")
        << std::optional<QByteArray>("Just a few words.\n") << qint64(0)
        << u"No image map with areas found in %1"_s;
    QTest::newRow("a picture's bytes are not a page")
        << std::optional(QByteArrayLiteral("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe<")) << qint64(0)
        << u"No image map with areas found in %1"_s;
    QTest::newRow("an empty file")
        << std::optional(QByteArray()) << qint64(0) << u"No image map with areas found in %1"_s;
    QTest::newRow("a page whose only map has no areas")
        << std::optional<QByteArray>(
               "<img src=a.gif usemap=#m><map name=m></map><area coords=1,2,3,4>")
        << qint64(0) << u"No image map with areas found in %1"_s;
    QTest::newRow("a page of 17 MiB is refused before it is read")
        << std::optional(kMapWithArea) << 17 * kMebibyte << u"%1 is too large to be a page"_s;
    QTest::newRow("a file that is not there")
        << std::optional<QByteArray>() << qint64(0) << u"Cannot open file %1"_s;
}

void PageFiles::refusedWithMessage()
{
    QFETCH(std::optional<QByteArray>, bytes);
    QFETCH(qint64, sparseSize);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"page.html"_s);
    if (bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(*bytes), bytes->size());
        if (sparseSize > 0)
            QVERIFY(file.resize(sparseSize));
    }

    try {
        readPageFile(path);
        QFAIL("the page was read");
    } catch (const Error &error) {
        QCOMPARE(error.message(), message.arg(QDir::toNativeSeparators(path)));
    }
}

void PageFiles::bytesBecomeText_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QString>("expected");

    QTest::newRow("valid UTF-8 is UTF-8")
        << QByteArray() << QByteArray("Caf\xc3\xa9 \xe2\x82\xac") << u"Café €"_s;
    QTest::newRow("other bytes without a declaration are windows-1252")
        << QByteArray() << QByteArray("Caf\xe9 \xa9 \x93\x80\x94 \x81") << u"Café © “€” \u0081"_s;
    QTest::newRow("meta charset windows-1252")
        << QByteArray("<meta charset=\"windows-1252\">")
        << QByteArray("\x93quoted\x94 \x80 caf\xe9") << u"“quoted” € café"_s;
    QTest::newRow("meta http-equiv with the charset in its content")
        << QByteArray(
               "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=Windows-1252\">")
        << QByteArray("\x85 \x99") << u"… ™"_s;
    QTest::newRow("iso-8859-1 declared is read as browsers read it")
        << QByteArray("<meta charset=iso-8859-1>") << QByteArray("\x80uro") << u"€uro"_s;
    QTest::newRow("the declaration wins over bytes that would be valid UTF-8")
        << QByteArray("<meta charset=windows-1252>") << QByteArray("Caf\xc3\xa9") << u"CafÃ©"_s;
    QTest::newRow("UTF-8 declared over broken UTF-8 keeps the good characters")
        << QByteArray("<meta charset=utf-8>") << QByteArray("Caf\xc3\xa9 \xff")
        << u"Café \ufffd"_s;
    QTest::newRow("an unknown character set is passed over")
        << QByteArray("<meta charset=x-no-such-set>") << QByteArray("\xe9") << u"é"_s;
}

void PageFiles::bytesBecomeText()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, title);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"page.html"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray page = "<html><head>" + head + "<title>" + title + "</title></head><body>"
                            + "<map name=m><area coords=1,2,3,4 alt=\"" + title
                            + "\"></map></body></html>";
    QCOMPARE(file.write(page), page.size());
    file.close();

    const ReadPage read = readPageFile(path);

    QCOMPARE(read.title, expected);
    QCOMPARE(read.areas.value(0).statusText, expected);
}

void PageFiles::byteOrderMarkNamesTheEncoding_data()
{
    QTest::addColumn<QStringConverter::Encoding>("encoding");

    QTest::newRow("UTF-8") << QStringConverter::Utf8;
    QTest::newRow("UTF-16, little end first") << QStringConverter::Utf16LE;
    QTest::newRow("UTF-16, big end first") << QStringConverter::Utf16BE;
}

void PageFiles::byteOrderMarkNamesTheEncoding()
{
    QFETCH(QStringConverter::Encoding, encoding);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"page.html"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    const QByteArray page
        = encoder(u"<title>Café 日本</title><map name=m><area coords=1,2,3,4></map>"_s);
    QCOMPARE(file.write(page), page.size());
    file.close();

    QCOMPARE(readPageFile(path).title, u"Café 日本"_s);
}

void PageFiles::aPageOfExactly16MiBIsRead()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"large.html"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray comment = "<!--";
    QCOMPARE(file.write(kMapWithArea + comment), kMapWithArea.size() + comment.size());
    QVERIFY(file.resize(16 * kMebibyte)); // the rest: NUL bytes inside the comment
    file.close();

    QCOMPARE(readPageFile(path).areas.size(), 1);
}

QTEST_GUILESS_MAIN(PageFiles)
#include "tst_pagefiles.moc"
