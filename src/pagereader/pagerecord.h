#pragma once

#include "pagedecoding.h"
#include "pagemap.h"
#include "pagereader.h"

#include "map/loadedpage.h"

#include <optional>

namespace quillet {

// The record of a page read whole that Generate updates in place: the places the reading
// found, turned into places in the bytes, with the entries each area became, the hash of
// the bytes, the encoding and the line ends. Its file's path and identity are the caller's
// to fill in. None for a page read tag by tag, in an encoding that does not keep
// ASCII as it is, or whose bytes the decoding did not take as they stand.
std::optional<LoadedPage> loadedPageOf(const QByteArray &bytes, const DecodedPage &decoded,
                                       const ReadPage &page, const std::optional<SourcePlaces> &places,
                                       const PageMap &map);

// Reads the page in the file at path as readPageFile and pageMap read it, with its record
// when it has one. Throws Error as readPageFile.
PageMap readLoadedPage(const QString &path, const PageColors &colors);

} // namespace quillet
