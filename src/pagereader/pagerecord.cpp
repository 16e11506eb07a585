/*
 * Reads a page file and, where possible, attaches a record that ties the places found in the
 * decoded text to offsets in the file's bytes. readLoadedPage reads the bytes once, decodes and
 * parses them and builds the map. loadedPageOf then copies the places as text offsets, and
 * toByteOffsets rewrites them in place through pointers. A mismatch between text and bytes costs
 * only the record: the map is still returned.
 */
#include "pagerecord.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>

#include <algorithm>

namespace quillet {

namespace {

constexpr QByteArrayView kUtf8Mark = "\xEF\xBB\xBF";

// Whether the encoding writes the characters of markup as ASCII, so that the page's bytes
// can be cut at tags.
bool keepsAscii(const QByteArray &encoding)
{
    // Encodes a sample with both letter cases, quotes and line ends. UTF-16, for one, writes two
    // bytes for each of these characters and so fails the comparison.
    QStringEncoder encoder(encoding.constData());
    const QString markup = QStringLiteral("<AREA href=\"a\" alt='b'>\r\n/");
    return encoder.isValid() && QByteArray(encoder.encode(markup)) == markup.toLatin1();
}

// Turns offsets into the text into offsets into its bytes, in place, each piece of text
// encoded and checked against the bytes it stands for; false when they differ.
bool toByteOffsets(const QString &text, const QByteArray &bytes, const QByteArray &encoding,
                   qsizetype start, const QList<qsizetype *> &offsets)
{
    // Sorting pointers lets the text be encoded once from front to back, whatever order the caller
    // listed them in. Equal offsets are fine: the second encodes an empty piece and gets the same
    // byte.
    QList<qsizetype *> sorted = offsets;
    std::sort(sorted.begin(), sorted.end(),
              [](const qsizetype *a, const qsizetype *b) { return *a < *b; });
    QStringEncoder encoder(encoding.constData());
    qsizetype unit = 0;
    qsizetype byte = start;
    const auto advance = [&](qsizetype to) {
        const QByteArray piece = encoder.encode(QStringView(text).sliced(unit, to - unit));
        // The min keeps the view inside the bytes that are left, so a piece longer than the rest
        // compares unequal instead of reading past the end.
        if (encoder.hasError() || QByteArrayView(bytes).sliced(byte).first(std::min(piece.size(), bytes.size() - byte)) != piece)
            return false;
        byte += piece.size();
        unit = to;
        return true;
    };
    for (qsizetype *offset : std::as_const(sorted)) {
        if (*offset < unit || *offset > text.size() || !advance(*offset))
            return false;
        *offset = byte;
    }
    // The text after the last offset is checked too, and no byte may be left over, so success
    // means the whole text encodes back to the file's bytes.
    return advance(text.size()) && byte == bytes.size();
}

ByteSpan spanOf(const SourceSpan &span)
{
    return {span.begin, span.end};
}

} // namespace

std::optional<LoadedPage> loadedPageOf(const QByteArray &bytes, const DecodedPage &decoded,
                                       const ReadPage &page, const std::optional<SourcePlaces> &places,
                                       const PageMap &map)
{
    if (!places || !keepsAscii(decoded.encoding))
        return std::nullopt;
    LoadedPage loaded;
    loaded.bytes = bytes;
    loaded.hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    loaded.encoding = decoded.encoding;
    const qsizetype crlf = bytes.indexOf("\r\n");
    const qsizetype lf = bytes.indexOf('\n');
    // The first line break decides: "a\r\nb\n" has crlf 1 and lf 2 and gives "\r\n", while
    // "a\nb\r\n" has crlf 3 and lf 1 and gives "\n".
    loaded.lineEnd = crlf >= 0 && crlf + 1 == lf ? "\r\n" : "\n";
    loaded.map = spanOf(places->map);
    loaded.mapTag = spanOf(places->mapTag);
    loaded.picture = spanOf(places->picture);
    loaded.body = spanOf(places->body);
    loaded.colors = map.colors;
    for (const SourceSpan &tag : places->usemapTags)
        loaded.usemapTags << spanOf(tag);
    for (qsizetype i = 0; i < map.entries.size(); ++i)
        loaded.areas << LoadedArea{spanOf(places->areas[map.areaIndices[i]].tag), map.entries[i]};
    loaded.mapName = map.mapName;
    loaded.pictureSource = page.imageSource.value_or(QString());

    // These pointers aim into loaded, so its lists must be complete by now: a later append could
    // move their elements.
    QList<qsizetype *> offsets{&loaded.map.begin, &loaded.map.end, &loaded.mapTag.begin,
                               &loaded.mapTag.end, &loaded.picture.begin, &loaded.picture.end,
                               &loaded.body.begin, &loaded.body.end};
    for (ByteSpan &tag : loaded.usemapTags)
        offsets << &tag.begin << &tag.end;
    for (LoadedArea &area : loaded.areas)
        offsets << &area.tag.begin << &area.tag.end;
    const qsizetype start =
        decoded.encoding == "UTF-8" && bytes.startsWith(kUtf8Mark) ? kUtf8Mark.size() : 0;
    if (!toByteOffsets(decoded.text, bytes, decoded.encoding, start, offsets))
        return std::nullopt;
    return loaded;
}

PageMap readLoadedPage(const QString &path, const PageColors &colors)
{
    const QFileInfo file(path);
    // Taken before the bytes, so a write in between leaves an older identity with newer bytes,
    // never the reverse.
    const FileIdentity identity = identityOf(path);
    const QByteArray bytes = readPageBytes(path);
    const DecodedPage decoded = decodePageAndEncoding(bytes);
    std::optional<SourcePlaces> places;
    const ReadPage page = readPage(decoded.text, QDir::toNativeSeparators(path), &places);
    PageMap map = pageMap(page, colors, file.absolutePath(), places ? &*places : nullptr);
    if (auto loaded = loadedPageOf(bytes, decoded, page, places, map)) {
        loaded->path = file.absoluteFilePath();
        loaded->identity = identity;
        map.loadedPage = std::make_shared<const LoadedPage>(std::move(*loaded));
    }
    return map;
}

} // namespace quillet
