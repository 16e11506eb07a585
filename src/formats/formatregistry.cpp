/*
 * Keeps one object of each format for the whole run and finds formats by id, page kind or content.
 * The searches walk the same list and return the first match, so its order also decides which
 * format gets bytes that several recognise. Callers must not delete the pointers they get.
 */
#include "formatregistry.h"

#include "baremapformat.h"
#include "cernformat.h"
#include "classicpageformat.h"
#include "html5pageformat.h"
#include "jsonformat.h"
#include "ncsaformat.h"
#include "svgpageformat.h"

#include <memory>

namespace quillet {

const QList<const MapFormat *> &mapFormats()
{
    // Made once and owned here for the life of the program; the list only points at them.
    static const std::unique_ptr<const MapFormat> owned[] = {
        std::make_unique<ClassicPageFormat>(),
        std::make_unique<Html5PageFormat>(),
        std::make_unique<SvgPageFormat>(),
        std::make_unique<JsonFormat>(),
        std::make_unique<NcsaFormat>(),
        std::make_unique<CernFormat>(),
        std::make_unique<BareMapFormat>(),
    };
    static const QList<const MapFormat *> formats = [] {
        QList<const MapFormat *> list;
        for (const auto &format : owned)
            list.append(format.get());
        return list;
    }();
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
        // A format without a page kind returns nullopt, which equals no kind, so map file formats
        // are passed over.
        if (format->pageKind() == kind)
            return *format;
    }
    // A reference must come back even for a kind no format claims; the first entry, the classic
    // page, then serves.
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
