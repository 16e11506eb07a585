#include "formatregistry.h"

#include "classicpageformat.h"
#include "html5pageformat.h"

namespace quillet {

const QList<const MapFormat *> &mapFormats()
{
    // Made once and kept for the life of the program.
    static const QList<const MapFormat *> formats{
        new ClassicPageFormat,
        new Html5PageFormat,
    };
    return formats;
}

const MapFormat *formatNamed(QStringView id)
{
    for (const MapFormat *format : mapFormats()) {
        if (format->id() == id)
            return format;
    }
    return nullptr;
}

const MapFormat &pageFormat(PageKind kind)
{
    for (const MapFormat *format : mapFormats()) {
        if (format->pageKind() == kind)
            return *format;
    }
    return *mapFormats().constFirst();
}

const MapFormat *formatOfBytes(const QByteArray &bytes)
{
    for (const MapFormat *format : mapFormats()) {
        if (format->canRead() && format->recognises(bytes))
            return format;
    }
    return nullptr;
}

} // namespace quillet
