#include "deeppage.h"

#include "tagscanner.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace quillet {

namespace {

constexpr int kDeepest = 512;
constexpr int kMostAttributes = 512;
// Kept elements nested in more of their own kind than this are passed over too, and so is
// markup nested deeper inside a link text: no map needs them.
constexpr int kDeepestKept = 16;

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

// Whether the element, once opened, stays open around what follows.
bool nests(const ScannedPiece &piece)
{
    return !piece.selfClosing && !isVoid(piece.name) && !closesItself(piece.name);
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
        "id", "usemap", "src", "border", "style", "bgcolor", "text", "link", "vlink", "alink"};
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
    while (scanner.next(piece)) {
        if (piece.kind == ScannedPiece::StartTag) {
            if (piece.name == "area")
                ++scan.areaTags;
            if (!scan.needsTagByTag)
                scan.needsTagByTag = (nests(piece) && ++depth > kDeepest)
                                     || attributeCount(piece.attributes, kMostAttributes) > kMostAttributes;
        } else if (piece.kind == ScannedPiece::EndTag && depth > 0 && nests(piece)) {
            --depth;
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
    std::vector<QByteArray> open;      // the kept elements open around the text
    QHash<QByteArray, int> openOfKind;
    QHash<QByteArray, int> passedOver; // kept start tags passed over, whose end tags go too
    int insideAnchor = 0;              // depth of the markup copied inside an anchor
    bool rawTextKept = false;          // whether the text of the element just opened stays
    bool doctypeSeen = false;
    const auto anchorOpen = [&openOfKind] { return openOfKind.value("a") > 0; };
    const auto closeFrom = [&](std::vector<QByteArray>::iterator first) {
        for (auto i = first; i != open.end(); ++i)
            --openOfKind[*i];
        open.erase(first, open.end());
    };
    while (scanner.next(piece)) {
        switch (piece.kind) {
        case ScannedPiece::Text:
            if (!piece.rawText || rawTextKept)
                page += piece.written;
            break;
        case ScannedPiece::Other:
            if (!doctypeSeen && piece.written.size() > 9
                && piece.written.first(9).toByteArray().toLower() == "<!doctype") {
                page += piece.written;
                doctypeSeen = true;
            }
            break;
        case ScannedPiece::StartTag:
            rawTextKept = false;
            if (isKept(piece.name)) {
                // A paragraph or an anchor closes the one still open, as in the parser.
                if (closesItself(piece.name)) {
                    const auto same = std::find(open.begin(), open.end(), piece.name);
                    if (same != open.end()) {
                        closeFrom(same);
                        insideAnchor = 0;
                    }
                }
                if (!isVoid(piece.name) && openOfKind.value(piece.name) >= kDeepestKept) {
                    ++passedOver[piece.name];
                    break;
                }
                appendKeptTag(page, piece);
                rawTextKept = true;
                if (!isVoid(piece.name)) {
                    open.push_back(piece.name);
                    ++openOfKind[piece.name];
                }
            } else if (anchorOpen() && insideAnchor < kDeepestKept
                       && attributeCount(piece.attributes, kDeepestKept) <= kDeepestKept) {
                // A link text as written, its markup included.
                page += piece.written;
                if (nests(piece))
                    ++insideAnchor;
            }
            break;
        case ScannedPiece::EndTag:
            if (isKept(piece.name)) {
                if (int &over = passedOver[piece.name]; over > 0) {
                    --over;
                    break;
                }
                const auto found = std::find(open.rbegin(), open.rend(), piece.name);
                if (found != open.rend())
                    closeFrom(std::next(found).base());
                page += "</" + piece.name + '>';
                if (piece.name == "a")
                    insideAnchor = 0;
            } else if (anchorOpen() && insideAnchor > 0) {
                page += piece.written;
                if (nests(piece))
                    --insideAnchor;
            }
            break;
        }
    }
    return page;
}

} // namespace quillet
