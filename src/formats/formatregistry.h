#pragma once

#include "mapformat.h"

#include <QByteArray>
#include <QList>
#include <QStringView>

namespace quillet {

// Every format, page kinds first, in the order menus list them.
const QList<const MapFormat *> &mapFormats();

// The format the command line names id, or none.
const MapFormat *formatNamed(QStringView id);

// The format that writes pages of the kind.
const MapFormat &pageFormat(PageKind kind);

// The first format that can read bytes and recognises them, or none.
const MapFormat *formatOfBytes(const QByteArray &bytes);

} // namespace quillet
