#include "clipboardareas.h"

#include "formatregistry.h"
#include "pageformat.h"

#include <QCoreApplication>

namespace quillet {

PastedAreas clipboardAreas(const QString &text, const QString &pageFolder)
{
    const QByteArray bytes = text.toUtf8();
    const MapFormat *format = formatOfBytes(bytes);
    // Pages and bare maps are read as pasted HTML is, which takes loose areas too.
    if (!format || dynamic_cast<const PageFormat *>(format))
        return pastedAreas(text, pageFolder);
    return {format->read(bytes, QCoreApplication::translate("MapFormat", "the clipboard")).input.entries,
            std::nullopt};
}

} // namespace quillet
