/*
 * Draws the buttons in each look into one image by driving real widgets in a shown window.
 * renderGallery builds one toggle and one push button and reuses them for all tiles: renderIn sets
 * a look, renders it and undoes it, so each tile starts from a button at rest.
 */
#include "gallery.h"

#include "controls/win95button.h"
#include "testglyphs.h"

#include <QLineEdit>
#include <QTest>

#include <iterator>

namespace quillet::test {

namespace {

constexpr QRgb kBackground = qRgb(0xE0, 0xE0, 0xE0);
constexpr TButtonFace kLooks[] = {bfUp, bfPressed, bfLatched, bfDisabled};
constexpr int kGap = 8;
constexpr int kColumn = 153 + kGap;
constexpr int kRow = 27 + kGap;

// Puts the button into the look, renders it into the gallery and brings it back to rest.
void renderIn(TWin95SpeedButton *button, TButtonFace look, QWidget *focus, QImage &gallery,
              QPoint at)
{
    if (look == bfLatched)
        button->setDown(true);
    if (look == bfDisabled)
        button->setEnabled(false);
    if (look == bfPressed)
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    // The focused tile leaves the focus on the push button, so the tiles after it must send it
    // back to the edit.
    focus->setFocus();

    button->render(&gallery, at);

    // Releasing outside the button ends the press without a click, so the latched state does not
    // change.
    if (look == bfPressed)
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-1, -1));
    button->setEnabled(true);
    button->setDown(false);
}

} // namespace

QPoint galleryTile(int column, int row)
{
    // With steps of 161 and 35 pixels, tile (1, 2) starts at 8 + 161 = 169 and 8 + 70 = 78.
    return {kGap + column * kColumn, kGap + row * kRow};
}

QImage renderGallery()
{
    QWidget window;
    window.resize(200, 100);
    auto *elsewhere = new QLineEdit(&window);
    elsewhere->setGeometry(0, 60, 100, 24);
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
    // Without an active window the focus could not be shown, so the caller gets a null image and
    // must check for it.
    if (!QTest::qWaitForWindowActive(&window))
        return {};

    // One tile past the last column and row gives the size, 8 + 4 * 161 = 652 by 8 + 3 * 35 = 113,
    // including the closing gap.
    const QPoint end = galleryTile(4, 3);
    QImage gallery(end.x(), end.y(), QImage::Format_RGB32);
    gallery.fill(kBackground);
    for (int column = 0; column < int(std::size(kLooks)); ++column) {
        const TButtonFace look = kLooks[column];
        renderIn(toggle, look, elsewhere, gallery, galleryTile(column, 0));
        renderIn(push, look, elsewhere, gallery, galleryTile(column, 1));
        if (look != bfDisabled) // a disabled button cannot hold the focus
            renderIn(push, look, push, gallery, galleryTile(column, 2));
    }
    return gallery;
}

} // namespace quillet::test
