// Build tool: writes the program's icon at one size as the PNG file that desktops look up in
// their icon themes. The source is the pixel design (XPM), read at its own size, or the
// vector drawing (SVG), rendered at the size asked for.
// Usage: quillet_iconpng <icon.xpm|icon.svg> <size> <icon.png>

#include <QImageReader>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    const int size = argc == 4 ? std::atoi(argv[2]) : 0;
    if (size <= 0) {
        std::fprintf(stderr, "usage: %s <icon.xpm|icon.svg> <size> <icon.png>\n", argv[0]);
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    // A pixel design scaled would come out blurred: it is taken at its own size only.
    if (reader.canRead() && !reader.supportsOption(QImageIOHandler::ScaledSize)
        && reader.size() != QSize(size, size)) {
        std::fprintf(stderr, "%s: %s is not drawn at %d pixels\n", argv[0], argv[1], size);
        return 1;
    }
    reader.setScaledSize(QSize(size, size));
    const QImage icon = reader.read();
    if (icon.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s: %s\n", argv[0], argv[1],
                     qPrintable(reader.errorString()));
        return 1;
    }
    if (!icon.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}
