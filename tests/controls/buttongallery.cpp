// Writes the picture of the buttons' looks that the README shows: buttongallery <file.png>.
// `make docs` runs it to make docs/buttons.png.

#include "gallery.h"

#include <QApplication>
#include <QPalette>

#include <cstdio>

namespace {

// The classic system colours, so the picture comes out the same on every desktop.
QPalette classicPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Light, QColor(0xFF, 0xFF, 0xFF));
    palette.setColor(QPalette::Shadow, QColor(0x00, 0x00, 0x00));
    palette.setColor(QPalette::ButtonText, QColor(0x00, 0x00, 0x00));
    return palette;
}

} // namespace

int main(int argc, char **argv)
{
    // Drawn off screen: no display is needed, and no screen scale changes the picture.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <picture.png>\n", argv[0]);
        return 2;
    }
    QApplication::setPalette(classicPalette());
    const QImage gallery = quillet::test::renderGallery();
    if (gallery.isNull() || !gallery.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
