#include "controls/win95button.h"
#include "testglyphs.h"
#include "testpalette.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QTest>

using namespace quillet;
using namespace quillet::test;

namespace {

const QRgb kBackground = qRgb(0xE0, 0xE0, 0xE0);

const QList<TButtonFace> kLooks{bfUp, bfPressed, bfLatched, bfDisabled};
const int kGap = 8;
const int kColumn = 153 + kGap;
const int kRow = 27 + kGap;

QPoint tile(int column, int row)
{
    return {kGap + column * kColumn, kGap + row * kRow};
}

} // namespace

// Every look of a toggle and of a push button, focused and not, in one picture saved as
// gallery.png in the working directory, with a few pixels checked.
class TestGallery : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyLookInOnePicture();

private:
    void renderIn(TWin95SpeedButton *button, TButtonFace look, bool focused, QImage &gallery,
                  QPoint at);
    QLineEdit *m_elsewhere = nullptr;
};

void TestGallery::initTestCase()
{
    QApplication::setPalette(buttonPalette());
}

void TestGallery::renderIn(TWin95SpeedButton *button, TButtonFace look, bool focused,
                           QImage &gallery, QPoint at)
{
    if (look == bfLatched)
        button->setDown(true);
    if (look == bfDisabled)
        button->setEnabled(false);
    if (look == bfPressed)
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    if (focused)
        button->setFocus();
    else
        m_elsewhere->setFocus();

    button->render(&gallery, at);
    QCOMPARE(button->faceState(), look); // the disabled look is taken on at the paint

    if (look == bfPressed)
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 40));
    button->setEnabled(true);
    button->setDown(false);
}

void TestGallery::everyLookInOnePicture()
{
    QWidget window;
    window.resize(200, 100);
    m_elsewhere = new QLineEdit(&window);
    m_elsewhere->setGeometry(0, 60, 100, 24);
    auto *toggle = new TWin95SpeedButton(&window);
    toggle->setGlyph(arrowPair());
    toggle->setGroupIndex(1);
    toggle->setAllowAllUp(true);
    toggle->setDogEar(true);
    auto *push = new TWin95Button(&window);
    push->move(30, 0);
    push->resize(153, 27);
    push->setGlyph(arrowPair());
    push->setCaption(QStringLiteral("&Generate HTML-file"));
    push->setDogEar(true);
    push->setGroupIndex(2);
    push->setAllowAllUp(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QImage gallery(kGap + 4 * kColumn, kGap + 3 * kRow, QImage::Format_RGB32);
    gallery.fill(kBackground);
    for (int column = 0; column < kLooks.size(); ++column) {
        const TButtonFace look = kLooks.at(column);
        renderIn(toggle, look, false, gallery, tile(column, 0));
        renderIn(push, look, false, gallery, tile(column, 1));
        if (look != bfDisabled) // a disabled button cannot hold the focus
            renderIn(push, look, true, gallery, tile(column, 2));
        if (QTest::currentTestFailed())
            return;
    }
    const QString path = QDir::current().filePath(QStringLiteral("gallery.png"));
    QVERIFY(gallery.save(path));

    const auto pixel = [&gallery](int column, int row, int x, int y) {
        return gallery.pixel(tile(column, row) + QPoint(x, y)) & 0xFFFFFF;
    };
    const auto rgb = [](QRgb colour) { return colour & 0xFFFFFF; };
    const QByteArray where = ("see " + path).toLocal8Bit();
    for (int row = 0; row < 3; ++row) {
        const int r = row == 0 ? 26 : 152;
        QVERIFY2(pixel(0, row, 0, 0) == rgb(kHighlight), where);   // raised at rest
        QVERIFY2(pixel(0, row, r, 26) == rgb(kFrame), where);
        QVERIFY2(pixel(1, row, 0, 0) == rgb(kFrame), where);       // sunken when pressed
        QVERIFY2(pixel(1, row, 1, 1) == rgb(kShadow), where);
        QVERIFY2(pixel(1, row, r, 26) == rgb(kHighlight), where);
        QVERIFY2(pixel(2, row, 0, 0) == rgb(kFrame), where);       // latched
        QVERIFY2(pixel(2, row, r, 0) == rgb(kHighlight), where);
    }
    QVERIFY2(pixel(3, 0, 0, 0) == rgb(kHighlight), where);         // disabled is raised
    QVERIFY2(pixel(3, 0, 26, 26) == rgb(kFrame), where);
    // The red stroke of the glyph at (5, 5), one pixel lower right when pressed.
    QVERIFY2(pixel(0, 0, 12, 8) == rgb(kArrowRed), where);
    QVERIFY2(pixel(1, 0, 13, 9) == rgb(kArrowRed), where);
    QVERIFY2(pixel(3, 0, 12, 8) != rgb(kArrowRed), where);
    // Both buttons carry the dog-ear: its corner sits at (W - 4, H - 4) at rest.
    QVERIFY2(pixel(0, 0, 23, 23) == rgb(kShadow), where);
    QVERIFY2(pixel(0, 1, 149, 23) == rgb(kShadow), where);
    // The focus frame's corner dot inverts the face, only on the focused row.
    QVERIFY2(pixel(0, 1, 2, 2) == rgb(kFace), where);
    QVERIFY2(pixel(0, 2, 2, 2) == (rgb(kFace) ^ 0xFFFFFF), where);
    QVERIFY2(pixel(1, 2, 3, 3) == (rgb(kFace) ^ 0xFFFFFF), where);
}

QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"
