/*
 * Puts files of many kinds in a fixture's folder, has the picture window show each, and compares
 * the size or message that appears. The table gives a name, a kind, the bytes and the expected
 * outcome; makeFile creates the file, showAndWait drives the window and reads the result, and a
 * FifoGuard stands by in case the read blocks. A separate test covers a file without read
 * permission, which needs a change of user when run as root.
 */
#include "fifoguard.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace quillet;

namespace {

// Only Bytes uses the table's bytes. Device is a symbolic link to /dev/null, since making a device
// node takes root's rights, and Missing creates nothing, so that just the path is handed over.
enum class Kind { Bytes, Fifo, Socket, Device, Folder, Missing };

// Makes the file of that kind; returns its path.
QString makeFile(const QString &dir, const QString &name, Kind kind, const QByteArray &bytes)
{
    const QString path = QDir(dir).filePath(name);
    const QByteArray native = QFile::encodeName(path);
    switch (kind) {
    case Kind::Bytes: return writeFile(dir, name, bytes);
    case Kind::Fifo:
        // Opening a FIFO for reading normally waits until a writer opens it, which is what makes
        // this kind able to hang a reader. A failure here ends the run, as the row would otherwise
        // test a missing file.
        if (::mkfifo(native.constData(), 0644) != 0)
            qFatal("mkfifo failed");
        return path;
    case Kind::Socket: {
        // The socket stays bound for the test's life: its descriptor is closed at exit.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, native.constData(), sizeof address.sun_path);
        // Binding is what creates the socket's entry in the folder; nothing has to listen on it.
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            qFatal("cannot bind a socket at %s", native.constData());
        return path;
    }
    case Kind::Device:
        if (!QFile::link(QStringLiteral("/dev/null"), path))
            qFatal("cannot link to /dev/null");
        return path;
    case Kind::Folder: QDir(dir).mkdir(name); return path;
    case Kind::Missing: return path;
    }
    // Each Kind has returned by now; this gives the function a value on the path the compiler
    // still sees after the switch.
    return path;
}

// What the window shows once the picture has been read: the picture's size, or the message.
struct Shown {
    // Stays invalid when a message is shown, which equals the default QSize the table uses for
    // files that are refused.
    QSize size;
    QString message;
};

// Turns the window's state into one of the two outcomes, judged by whether the message label is
// visible. When the wait fails, the text in brackets matches no expected message and the size is
// invalid, so the row fails whichever outcome it expected.
Shown showAndWait(WindowFixture &f, const QString &path)
{
    if (!f.showPictureAndWait(path))
        return {{}, u"(nothing was shown)"_qs};
    const auto *message = f.window.findChild<QLabel *>(u"pictureMessage"_qs);
    if (message->isVisible())
        return {{}, message->text()};
    return {f.canvas().pictureSize(), {}};
}

} // namespace

// Every kind of file the picture window may be given, read as the window reads it: each is
// shown or says what it is, none holds the window up, and the size shown is the picture's.
class TestPictureFiles : public QObject {
    Q_OBJECT
private slots:
    void eachFileIsShownOrSaysWhatItIs_data();
    void eachFileIsShownOrSaysWhatItIs();
    void aFileTheUserMayNotReadSaysSo();
};

// An empty message means the picture must be shown. Texts ending in a colon leave the reason after
// it open, since the test compares only the start. The two oversized PNGs are refused for the size
// they declare: 20000 x 20000 pixels at 4 bytes each is 1.6 GB, far above 256 MB, and 100000 x
// 100000 gives a byte count beyond 32 bits.
void TestPictureFiles::eachFileIsShownOrSaysWhatItIs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("message"); // what the message starts with

    const QByteArray none;
    const QSize noSize;
    QTest::newRow("a FIFO says at once that it is no picture, and never blocks")
        << u"fifo.png"_qs << Kind::Fifo << none << noSize << u"fifo.png is not a picture file."_qs;
    QTest::newRow("a socket") << u"socket.png"_qs << Kind::Socket << none << noSize
                              << u"socket.png is not a picture file."_qs;
    QTest::newRow("a device") << u"device.png"_qs << Kind::Device << none << noSize
                              << u"device.png is not a picture file."_qs;
    QTest::newRow("a folder") << u"folder.png"_qs << Kind::Folder << none << noSize
                              << u"folder.png is a folder, not a picture file."_qs;
    QTest::newRow("a missing file") << u"gone.png"_qs << Kind::Missing << none << noSize
                                    << u"gone.png does not exist."_qs;
    QTest::newRow("a text file named as a PNG")
        << u"notes.png"_qs << Kind::Bytes << QByteArray("not a picture at all\n") << noSize
        << u"notes.png is not in a picture format Quillet can read."_qs;
    QTest::newRow("an empty file") << u"empty.jpg"_qs << Kind::Bytes << none << noSize
                                   << u"empty.jpg is not in a picture format Quillet can read."_qs;

    const QByteArray png = pictureBytes({64, 64}, Qt::red, "PNG");
    QTest::newRow("a PNG cut off in its pixel data")
        << u"cut.png"_qs << Kind::Bytes << png.left(png.size() / 2) << noSize
        << u"Cannot show the picture cut.png: "_qs;
    // A JPEG's decoder fills what is missing with grey.
    const QByteArray jpeg = pictureBytes({64, 48}, Qt::red, "JPEG");
    // Losing 16 bytes at the end still leaves a picture of full size, unlike the cut PNG and GIF,
    // which must be reported.
    QTest::newRow("a JPEG cut off in its data")
        << u"cut.jpg"_qs << Kind::Bytes << jpeg.left(jpeg.size() - 16) << QSize(64, 48)
        << QString();
    const QByteArray gif = gifWithOnePixelFrame({100, 80});
    QTest::newRow("a GIF cut off in its frame")
        << u"cut.gif"_qs << Kind::Bytes << gif.left(gif.size() - 4) << noSize
        << u"Cannot show the picture cut.gif: "_qs;
    // The canvas must take its size from the GIF's screen of 100 x 80, not from the one-pixel
    // frame inside it.
    QTest::newRow("a GIF whose first frame is smaller than its screen has its screen's size")
        << u"frame.gif"_qs << Kind::Bytes << gif << QSize(100, 80) << QString();
    QTest::newRow("a decompression bomb is refused before it inflates")
        << u"bomb.png"_qs << Kind::Bytes << pngBomb({20000, 20000}) << noSize
        << u"Cannot show the picture bomb.png: it is 20000 x 20000 pixels, more than 256 MB to hold"_qs;
    QTest::newRow("a PNG declaring 100000 x 100000 pixels")
        << u"declared.png"_qs << Kind::Bytes << pngClaiming({100000, 100000}) << noSize
        << u"Cannot show the picture declared.png: it is 100000 x 100000 pixels, more than 256 MB to hold"_qs;
}

void TestPictureFiles::eachFileIsShownOrSaysWhatItIs()
{
    QFETCH(QString, name);
    QFETCH(Kind, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(QString, message);
    WindowFixture f;
    const QString path = makeFile(f.dir.path(), name, kind, bytes);
    // Has to be set up before the window starts to read, or a blocked read could not be noticed.
    // It is released before the comparisons, so a row that blocked fails with that reason first.
    FifoGuard guard(path);
    const Shown shown = showAndWait(f, path);
    QVERIFY2(!guard.release(), "reading the file blocked until something wrote to it");
    QCOMPARE(shown.size, size);
    // For a picture shown, the label must give no message and the status text must state the same
    // size as the canvas.
    if (message.isEmpty()) {
        QCOMPARE(shown.message, QString());
        QVERIFY2(f.statusText().contains(u"%1 x %2 pixels"_qs.arg(size.width()).arg(size.height())),
                 qPrintable(f.statusText()));
    } else {
        QVERIFY2(shown.message.startsWith(message), qPrintable(shown.message));
    }
    // The title carries the file's name whether the picture was shown or refused. windowTitle
    // returns the raw text, in which [*] is Qt's placeholder for the modified mark.
    QCOMPARE(f.window.windowTitle(), u"Picture - %1[*]"_qs.arg(name));
}

// Checked as another user where the suite runs as root, whom no file mode stops.
void TestPictureFiles::aFileTheUserMayNotReadSaysSo()
{
    WindowFixture f;
    const QString path = writePicture(f.dir.path(), u"secret.png"_qs, {8, 8}, Qt::red);
    QFile::setPermissions(path, {});
    const bool root = ::geteuid() == 0;
    // The folder is opened to others first, while the thread still has the right to change it.
    // Otherwise the other user might be stopped at the folder and never reach the file whose mode
    // is under test.
    if (root) {
        // The file system's checks follow this one thread's file system user, which loses
        // root's rights while it is another.
        QFile::setPermissions(f.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                | QFile::ReadOther | QFile::ExeOther);
        ::setfsuid(65534);
        // setfsuid reports no error; it returns the previous id. A call with -1 changes nothing
        // and so reads back whether the switch took place.
        QCOMPARE(::setfsuid(-1), 65534);
    }
    const Shown shown = showAndWait(f, path);
    // Done before the comparison, because a failing QCOMPARE returns at once and would leave the
    // thread without root's rights for the clean-up and later tests.
    if (root)
        ::setfsuid(0);
    QCOMPARE(shown.message, u"You have no permission to read secret.png."_qs);
}

QTEST_MAIN(TestPictureFiles)
#include "tst_picturefiles.moc"
