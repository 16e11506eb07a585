/*
 * Runs the application at a scale factor of two and draws a button in several looks, once at one
 * pixel per design pixel and once at the screen's density. The first picture, enlarged to 2 x 2
 * blocks, must equal the second. For each data row a new window is built with a button and a line
 * edit, the line edit being there to hold the focus when the button should not.
 */
#include "controls/win95button.h"
#include "pixels.h"
#include "testglyphs.h"
#include "testpalette.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace quillet;
using namespace quillet::test;

namespace {

// Each pixel of the image as a 2 x 2 block.
QImage doubled(const QImage &image)
{
    QImage big(image.size() * 2, QImage::Format_RGB32);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            big.setPixel(x, y, image.pixel(x / 2, y / 2));
    return big;
}

} // namespace

// On a screen of twice the density, as with QT_SCALE_FACTOR=2, a button is drawn in whole
// design pixels: each becomes a clean 2 x 2 block, with neither blur nor gaps.
class TestHiDpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eachDesignPixelIsATwoByTwoBlock_data();
    void eachDesignPixelIsATwoByTwoBlock();

private:
    std::unique_ptr<QWidget> m_window;
    QLineEdit *m_elsewhere = nullptr;
    TWin95Button *m_button = nullptr;
};

void TestHiDpi::initTestCase()
{
    QApplication::setPalette(buttonPalette());
}

void TestHiDpi::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(200, 100);
    m_elsewhere = new QLineEdit(m_window.get());
    m_elsewhere->setGeometry(0, 60, 100, 24);
    m_button = new TWin95Button(m_window.get());
    m_button->resize(40, 27);
    m_button->setGlyph(arrowPair());
    m_button->setDogEar(true);
    m_window->show();
    // Focus needs an active window; if this fails, the test function is not run for that row.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestHiDpi::cleanup()
{
    m_window.reset();
}

// No caption: text is drawn at the screen's own density, not as blocks.
void TestHiDpi::eachDesignPixelIsATwoByTwoBlock_data()
{
    QTest::addColumn<int>("look");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("dogEarSize");

    QTest::newRow("up with the focus frame") << int(bfUp) << true << 1;
    QTest::newRow("pressed with the focus frame") << int(bfPressed) << true << 1;
    QTest::newRow("latched with its pattern and the focus frame") << int(bfLatched) << true << 1;
    QTest::newRow("disabled") << int(bfDisabled) << false << 1;
    // A dog-ear of 40 is taller than the 27-pixel button, so the edges must clip it on whole
    // design pixels too.
    QTest::newRow("up with a dog-ear cut off by the button's edges") << int(bfUp) << false << 40;
}

void TestHiDpi::eachDesignPixelIsATwoByTwoBlock()
{
    QFETCH(int, look);
    QFETCH(bool, focused);
    QFETCH(int, dogEarSize);

    QCOMPARE(m_button->devicePixelRatio(), 2.0);
    m_button->setDogEarSize(quint8(dogEarSize));
    m_button->setGroupIndex(1);
    m_button->setAllowAllUp(true);
    m_button->setDown(look == bfLatched);
    m_button->setEnabled(look != bfDisabled);
    // The press comes before the focus is set, because a left press moves the focus by itself.
    if (look == bfPressed)
        QTest::mousePress(m_button, Qt::LeftButton, {}, QPoint(5, 5));
    if (focused)
        m_button->setFocus();
    else
        m_elsewhere->setFocus();

    // Both pictures are taken with no change of state between them; for the 40 x 27 button the
    // sharp one measures 80 x 54 pixels.
    const QImage designPixels = renderWidget(m_button, 1);
    const QImage sharp = m_button->grab().toImage();
    // Confirms that the settings above really led to the look named by the row.
    QCOMPARE(int(m_button->faceState()), look);
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QUILLET_COMPARE_IMAGE(sharp, doubled(designPixels),
                          QStringLiteral("tst_hidpi %1").arg(QTest::currentDataTag()));
}

int main(int argc, char **argv)
{
    // Qt reads the variable while the application object is built, so it must be set first. That
    // is why main is written out instead of using QTEST_MAIN.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
