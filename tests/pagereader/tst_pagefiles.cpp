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

// A qint64, so that 17 * kMebibyte has the very type of the sparseSize column; Qt Test rejects a
// row whose value has another type.
constexpr qint64 kMebibyte = 1024 * 1024;

// A complete page with one area, so a file that begins with it can be refused for its size but not
// for its content.
const QByteArray kMapWithArea = "<map name=m><area coords=1,2,3,4 href=a.html></map>";

// The page read back from a file of exactly these bytes.
ReadPage readBytes(const QByteArray &bytes)
{
    // The folder and the file are deleted when this function returns, by which time the page has
    // been read into the result.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"page.html"_s);
    QFile file(path);
    // QVERIFY cannot be used here, since it leaves the function without a value; qFatal stops the
    // whole run instead. Comparing the size also catches a write that was cut short.
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the page file");
    // Closing writes out what is still buffered; reading before that could find a shorter file.
    file.close();
    return readPageFile(path);
}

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
    void encodingsByLabel_data();
    void encodingsByLabel();
};

void PageFiles::refusedWithMessage_data()
{
    QTest::addColumn<std::optional<QByteArray>>("bytes"); // none: no file at all
    QTest::addColumn<qint64>("sparseSize");               // grow the file to this size
    QTest::addColumn<QString>("message");                 // %1 stands for the file

    QTest::newRow("plain text is not a page")
        << std::optional<QByteArray>("Just a few words.\n") << qint64(0)
        << u"No image map with areas found in %1"_s;
    // QByteArrayLiteral takes its length from the literal and so keeps the NUL bytes. Made from a
    // plain string, the array would end at the first of them.
    QTest::newRow("a picture's bytes are not a page")
        << std::optional(QByteArrayLiteral("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe<")) << qint64(0)
        << u"No image map with areas found in %1"_s;
    QTest::newRow("an empty file")
        << std::optional(QByteArray()) << qint64(0) << u"No image map with areas found in %1"_s;
    // The area stands behind the closing tag and therefore belongs to no map.
    QTest::newRow("a page whose only map has no areas and no picture")
        << std::optional<QByteArray>("<map name=m></map><area coords=1,2,3,4>")
        << qint64(0) << u"No image map with areas found in %1"_s;
    // The file starts as a good page and is then grown, so its size is the sole reason for the
    // refusal.
    QTest::newRow("a page of 17 MiB is refused before it is read")
        << std::optional(kMapWithArea) << 17 * kMebibyte << u"%1 is too large to be a page"_s;
    // An absent value means that no file is created, unlike the empty array above, which creates
    // one of no bytes.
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
    // The file is closed at the end of this block, before the page is read. Growing it with resize
    // saves writing 17 MiB of bytes.
    if (bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(*bytes), bytes->size());
        if (sparseSize > 0)
            QVERIFY(file.resize(sparseSize));
    }

    try {
        readPageFile(path);
        // Reached when nothing was thrown. QFAIL records the failure and returns, without going
        // through the catch below.
        QFAIL("the page was read");
    } catch (const Error &error) {
        // The message shows the path with the separators of the platform, so the expected text has
        // to be converted in the same way.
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
    // A lone E9 is not valid UTF-8, which rules that encoding out for the whole page. In
    // windows-1252 the bytes 93, 80 and 94 are “, € and ”; 81 has no character there and comes
    // through as U+0081.
    QTest::newRow("other bytes without a declaration are windows-1252")
        << QByteArray() << QByteArray("Caf\xe9 \xa9 \x93\x80\x94 \x81") << u"Café © “€” \u0081"_s;
    QTest::newRow("meta charset windows-1252")
        << QByteArray("<meta charset=\"windows-1252\">")
        << QByteArray("\x93quoted\x94 \x80 caf\xe9") << u"“quoted” € café"_s;
    QTest::newRow("meta http-equiv with the charset in its content")
        << QByteArray(
               "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=Windows-1252\">")
        << QByteArray("\x85 \x99") << u"… ™"_s;
    // Browsers treat this label as windows-1252, so 80 is the euro sign and not the control
    // character of ISO 8859-1.
    QTest::newRow("iso-8859-1 declared is read as browsers read it")
        << QByteArray("<meta charset=iso-8859-1>") << QByteArray("\x80uro") << u"€uro"_s;
    // C3 A9 would be é in UTF-8; as declared, it is the two characters Ã and ©.
    QTest::newRow("the declaration wins over bytes that would be valid UTF-8")
        << QByteArray("<meta charset=windows-1252>") << QByteArray("Caf\xc3\xa9") << u"CafÃ©"_s;
    // The bad byte FF becomes one U+FFFD, and the é before it survives; the declaration is not
    // dropped because of it.
    QTest::newRow("UTF-8 declared over broken UTF-8 keeps the good characters")
        << QByteArray("<meta charset=utf-8>") << QByteArray("Caf\xc3\xa9 \xff")
        << u"Café \ufffd"_s;
    // The page is then read as if nothing had been declared: E9 is not valid UTF-8, so
    // windows-1252 gives é.
    QTest::newRow("an unknown character set is passed over")
        << QByteArray("<meta charset=x-no-such-set>") << QByteArray("\xe9") << u"é"_s;
}

void PageFiles::bytesBecomeText()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, title);
    QFETCH(QString, expected);
    // The same bytes go into the title and into an attribute, which shows that text inside the
    // body is decoded like the title.
    const QByteArray page = "<html><head>" + head + "<title>" + title + "</title></head><body>"
                            + "<map name=m><area coords=1,2,3,4 alt=\"" + title
                            + "\"></map></body></html>";

    const ReadPage read = readBytes(page);

    QCOMPARE(read.title, expected);
    // value(0) gives an empty area if none was read, so a failure shows as a mismatch and not as a
    // crash.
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
    // The flag makes the encoder put the mark first. The page declares no character set, so in
    // UTF-16, where each letter of a tag is two bytes, the mark is what makes the tags readable.
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    const QByteArray page
        = encoder(u"<title>Café 日本</title><map name=m><area coords=1,2,3,4></map>"_s);

    QCOMPARE(readBytes(page).title, u"Café 日本"_s);
}

void PageFiles::aPageOfExactly16MiBIsRead()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"large.html"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The comment is never closed, so all that follows belongs to it and adds neither areas nor
    // text.
    const QByteArray comment = "<!--";
    QCOMPARE(file.write(kMapWithArea + comment), kMapWithArea.size() + comment.size());
    QVERIFY(file.resize(16 * kMebibyte)); // the rest: NUL bytes inside the comment
    file.close();

    // 16 MiB is still allowed; the refusal begins above it.
    QCOMPARE(readPageFile(path).areas.size(), 1);
}

void PageFiles::encodingsByLabel_data()
{
    QTest::addColumn<QByteArray>("head");  // what stands before the title
    QTest::addColumn<QByteArray>("title"); // its bytes
    QTest::addColumn<QString>("expected");

    const QByteArray bom = "\xef\xbb\xbf";
    // Several encodings appear under more than one label, which must lead to the same characters.
    // utf-16 stands out: a META tag that could be read byte by byte cannot be in UTF-16, so the
    // label is taken as UTF-8 and C3 A9 gives é.
    const struct {
        const char *label;
        QByteArray bytes;
        QString text;
    } labelled[] = {
        {"windows-1251", "\xcf\xf0\xe8\xe2\xe5\xf2", u"Привет"_s},
        {"cp1251", "\xcf\xf0\xe8", u"При"_s},
        {"Shift_JIS", "\x93\xfa\x96\x7b", u"日本"_s},
        {"x-sjis", "\x93\xfa\x96\x7b", u"日本"_s},
        {"EUC-KR", "\xc7\xd1\xb1\xb9", u"한국"_s},
        {"ks_c_5601-1987", "\xc7\xd1", u"한"_s},
        {"GB2312", "\xd6\xd0\xce\xc4", u"中文"_s},
        {"gbk", "\xd6\xd0", u"中"_s},
        {"ISO-8859-2", "\xb1\xe6\xea", u"ąćę"_s},
        {"latin2", "\xb1", u"ą"_s},
        {"latin1", "\x80 \xe9", u"€ é"_s},
        {"koi8-r", "\xf0\xd2\xc9", u"При"_s},
        {"utf-16", "Caf\xc3\xa9", u"Café"_s},
    };
    // Each of the thirteen entries makes two rows, one for either way of declaring the character
    // set.
    for (const auto &[label, bytes, text] : labelled) {
        QTest::addRow("%s in a meta charset", label)
            << "<meta charset=\"" + QByteArray(label) + "\">" << bytes << text;
        QTest::addRow("%s in an http-equiv", label)
            << "<meta http-equiv=Content-Type content='text/html; charset=" + QByteArray(label)
                   + "'>"
            << bytes << text;
    }
    // D0 9F is П in UTF-8 but would be two characters in windows-1251, so the result shows which
    // of the two was obeyed.
    QTest::newRow("the byte order mark wins over the declaration")
        << bom + "<meta charset=windows-1251>" << QByteArray("\xd0\x9f") << u"П"_s;
    QTest::newRow("the byte order mark without a declaration")
        << bom << QByteArray("\xd0\x9f\xe2\x82\xac") << u"П€"_s;
    QTest::newRow("no declaration: valid UTF-8")
        << QByteArray() << QByteArray("\xd0\x9f\xe2\x82\xac") << u"П€"_s;
    // The literal is split after \x93 because C, a and f are hex digits and would be read as part
    // of the escape.
    QTest::newRow("no declaration: windows-1252, not Latin-1")
        << QByteArray() << QByteArray("\x93" "Caf\xe9\x94 \x96 \x80") << u"“Café” – €"_s;
    // CF is Ï in windows-1252 and П in windows-1251. Ï therefore proves that the declaration in
    // the body was not followed.
    QTest::newRow("a declaration after the head is not read")
        << QByteArray("</head><body><meta charset=windows-1251>") << QByteArray("\xcf")
        << u"Ï"_s;
    QTest::newRow("a declaration in a comment is not read")
        << QByteArray("<!-- <meta charset=windows-1251> -->") << QByteArray("\xcf") << u"Ï"_s;
}

void PageFiles::encodingsByLabel()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, title);
    QFETCH(QString, expected);
    // There is no HEAD tag here, so a declaration must also be found in a page that leaves it to
    // be understood.
    const QByteArray page = head + "<title>" + title + "</title><map name=m><area coords=1,2,3,4 alt=\""
                            + title + "\"></map>";

    const ReadPage read = readBytes(page);

    QCOMPARE(read.title, expected);
    QCOMPARE(read.areas.value(0).statusText, expected);
}

QTEST_GUILESS_MAIN(PageFiles)
#include "tst_pagefiles.moc"
