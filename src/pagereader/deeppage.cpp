#include "deeppage.h"

#include "readcancel.h"
#include "tagscanner.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

namespace quillet {

namespace {

constexpr int kDeepest = 512;
constexpr int kMostAttributes = 512;
// Kept elements nested in more of their own kind than this are passed over too, and so is
// markup nested deeper inside a link text: no map needs them.
constexpr int kDeepestKept = 16;
// Other elements are written while fewer than this are open around them, so the page the
// parser is given nests no deeper than it takes in good time.
constexpr int kDeepestWritten = 256;
// The html and body start tags written whole.
constexpr int kMostRootTags = 64;

bool isVoid(const QByteArray &name)
{
    static const QSet<QByteArray> names = {
        "area", "base", "basefont", "bgsound", "br", "col", "embed", "frame", "hr", "img",
        "input", "keygen", "link", "meta", "param", "source", "track", "wbr"};
    return names.contains(name);
}

// The elements that a start tag of their own kind or of their parent's closes, so that
// unclosed ones stand side by side, not inside each other.
bool closesItself(const QByteArray &name)
{
    static const QSet<QByteArray> names = {
        "html", "head", "body", "p", "li", "dt", "dd", "option", "optgroup", "tr", "td", "th",
        "tbody", "thead", "tfoot", "colgroup", "caption", "rb", "rp", "rt", "rtc", "a", "nobr",
        "h1", "h2", "h3", "h4", "h5", "h6", "form", "button"};
    return names.contains(name);
}

// Whether the element, once opened, stays open around what follows (its tag's closing
// slash aside).
bool nests(const ScannedPiece &piece)
{
    return !isVoid(piece.name) && !closesItself(piece.name);
}

// The elements the parser reopens where others close them, until their own end tag.
bool isFormatting(const QByteArray &name)
{
    static const QSet<QByteArray> names = {"a", "b", "big", "code", "em", "font", "i", "nobr",
                                           "s", "small", "strike", "strong", "tt", "u"};
    return names.contains(name);
}

bool isKept(const QByteArray &name)
{
    static const QSet<QByteArray> names = {"body", "title", "style", "script", "center", "img",
                                           "map", "area", "p", "br", "nav", "a"};
    return names.contains(name);
}

bool isReadAttribute(const QByteArray &name)
{
    static const QSet<QByteArray> names = {
        "href", "nohref", "coords", "shape", "title", "alt", "onmouseover", "target", "name",
        "id", "usemap", "src", "border", "style", "bgcolor", "text", "link", "vlink", "alink",
        "type"};
    return names.contains(name);
}

int attributeCount(QByteArrayView attributes, int most)
{
    int count = 0;
    forEachAttribute(attributes, [&](const ScannedAttribute &) { return ++count <= most; });
    return count;
}

// The start tag with the attributes that are read, each once, the first one winning as
// in the parser.
void appendKeptTag(QByteArray &page, const ScannedPiece &piece)
{
    page += '<';
    page += piece.name;
    QSet<QByteArray> seen;
    forEachAttribute(piece.attributes, [&](const ScannedAttribute &attribute) {
        const QByteArray name = attribute.name.toByteArray().toLower();
        if (isReadAttribute(name) && !seen.contains(name)) {
            seen.insert(name);
            page += ' ';
            page += attribute.written;
        }
        return true;
    });
    page += '>';
}

} // namespace

PageScan scanPage(QByteArrayView utf8)
{
    PageScan scan;
    TagScanner scanner(utf8);
    ScannedPiece piece;
    int depth = 0;
    int foreign = 0;  // open svg and math elements, inside which "/>" closes
    int rootTags = 0; // html and body start tags, whose attributes the parser merges
    bool anchorOpen = false;
    int nestedAnchors = 0; // anchors opened inside another, which the parser adopts
    for (unsigned pieces = 1; scanner.next(piece); ++pieces) {
        if ((pieces & 4095) == 0)
            checkReadCancel();
        if (piece.kind == ScannedPiece::StartTag) {
            if (piece.name == "area")
                ++scan.areaTags;
            if (scan.needsTagByTag)
                continue;
            // "<div/>" opens a div as "<div>" does; only in svg and math does "/>" close.
            const bool closed = piece.selfClosing && foreign > 0;
            if (!closed && (piece.name == "svg" || piece.name == "math"))
                ++foreign;
            if (piece.name == "html" || piece.name == "body")
                ++rootTags;
            if (piece.name == "a")
                nestedAnchors += std::exchange(anchorOpen, true);
            scan.needsTagByTag = (!closed && nests(piece) && ++depth > kDeepest)
                                 || rootTags > kMostRootTags || nestedAnchors > kMostRootTags
                                 || attributeCount(piece.attributes, kMostAttributes) > kMostAttributes;
        } else if (piece.kind == ScannedPiece::EndTag && piece.name == "a") {
            anchorOpen = false;
        } else if (piece.kind == ScannedPiece::EndTag && depth > 0 && nests(piece)) {
            --depth;
            if (foreign > 0 && (piece.name == "svg" || piece.name == "math"))
                --foreign;
        }
    }
    return scan;
}

QByteArray shallowPage(QByteArrayView utf8)
{
    QByteArray page;
    page.reserve(utf8.size() / 2);
    TagScanner scanner(utf8);
    ScannedPiece piece;
    // The elements open around what comes next, as far as this pass follows the parser,
    // each with whether it went into the page; a run of the same one nested in itself is
    // held once, with its count, so a deep page takes little memory here.
    struct Open {
        QByteArray name;
        bool written = false;
        int count = 1;
    };
    std::vector<Open> open;
    QHash<QByteArray, int> formattingWritten; // start tags written less end tags written
    int nestedAnchors = 0; // anchors opened right inside another
    QHash<QByteArray, int> openOfKind;
    int writtenDepth = 0; // open elements written, other than the kept ones
    int foreign = 0;      // open svg and math elements, inside which "/>" closes
    int rootTags = 0; // html and body start tags
    QSet<QByteArray> rootAttributes[2]; // of html and body, once past kMostRootTags
    bool rawTextKept = false; // whether the text of the element just opened stays
    const auto pop = [&] {
        Open &top = open.back();
        --openOfKind[top.name];
        if (top.written && !isKept(top.name))
            --writtenDepth;
        if (top.name == "svg" || top.name == "math")
            --foreign;
        if (--top.count == 0)
            open.pop_back();
    };
    const auto popTo = [&](const QByteArray &name) {
        bool written = false;
        while (!open.empty()) {
            const bool found = open.back().name == name;
            written = open.back().written;
            pop();
            if (found)
                break;
        }
        return written;
    };
    for (unsigned pieces = 1; scanner.next(piece); ++pieces) {
        if ((pieces & 4095) == 0)
            checkReadCancel();
        switch (piece.kind) {
        case ScannedPiece::Text:
            if (!piece.rawText || rawTextKept)
                page += piece.written;
            break;
        case ScannedPiece::Other: // a comment may stand in a link text
            page += piece.written;
            break;
        case ScannedPiece::StartTag: {
            rawTextKept = false;
            // A tag the file ends inside is no tag, for the parser as for a browser.
            if (!piece.written.endsWith('>'))
                break;
            const QByteArray &name = piece.name;
            const bool kept = isKept(name);
            const bool holds = !isVoid(name) && !(piece.selfClosing && foreign > 0);
            // An element that one of its kind closes closes the one still open, as in the
            // parser.
            if (closesItself(name) && openOfKind.value(name) > 0) {
                // Past a few anchors right inside others, each is closed outright before
                // the next, which spares the parser adopting every one of them.
                const bool inAnchor = name == "a" && open.back().name == "a";
                if (popTo(name) && inAnchor && ++nestedAnchors > kMostRootTags)
                    page += "</a>";
            }
            // The parser reopens formatting elements that others close, until their own
            // end tag, so they are counted by their tags.
            bool write = kept ? !holds || openOfKind.value(name) < kDeepestKept
                              : writtenDepth < kDeepestWritten;
            if (write && isFormatting(name) && formattingWritten.value(name) >= kDeepestKept)
                write = false;
            if (write && (name == "html" || name == "body") && ++rootTags > kMostRootTags) {
                // The parser adds each repeated tag's new attributes to the element it has,
                // which takes it the longer the more it has: past a few such tags, only those
                // that add an attribute that is read go in, with just that.
                QByteArray tag = '<' + name;
                bool adds = false;
                forEachAttribute(piece.attributes, [&](const ScannedAttribute &attribute) {
                    QSet<QByteArray> &given = rootAttributes[name == "body"];
                    const QByteArray key = attribute.name.toByteArray().toLower();
                    if (isReadAttribute(key) && !given.contains(key)) {
                        given.insert(key);
                        tag += ' ' + attribute.written.toByteArray();
                        adds = true;
                    }
                    return true;
                });
                if (adds)
                    page += tag + '>';
            } else if (write && attributeCount(piece.attributes, kDeepestKept) <= kDeepestKept) {
                // As written, so that a link text read from the page holds its markup so.
                page += piece.written;
            } else if (write) {
                appendKeptTag(page, piece);
            }
            if (write && isFormatting(name))
                ++formattingWritten[name];
            if (holds) {
                if (!open.empty() && open.back().name == name && open.back().written == write)
                    ++open.back().count;
                else
                    open.push_back({name, write});
                ++openOfKind[name];
                if (write && !kept)
                    ++writtenDepth;
                if (name == "svg" || name == "math")
                    ++foreign;
            }
            rawTextKept = write;
            break;
        }
        case ScannedPiece::EndTag:
            if (!piece.written.endsWith('>'))
                break;
        {
            // One the parser has nothing open for it may still act on, as on </p>.
            bool write = true;
            if (openOfKind.value(piece.name) > 0)
                write = popTo(piece.name);
            if (write)
                page += piece.written;
            if (write && formattingWritten.value(piece.name) > 0)
                --formattingWritten[piece.name];
            break;
        }
        }
    }
    return page;
}

} // namespace quillet
