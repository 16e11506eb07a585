#include "htmltree.h"

#include "parsermemory.h"
#include "readcancel.h"

#include <gumbo.h>

#include <algorithm>
#include <csetjmp>
#include <utility>
#include <vector>

namespace quillet {

namespace {

// The characters the parser would replace, in the order of their stand-ins from
// kFirstStandIn on.
const QList<char32_t> &replacedCharacters()
{
    static const QList<char32_t> characters = [] {
        QList<char32_t> list;
        for (char32_t c = 0x01; c <= 0x9F; ++c) {
            if ((c <= 0x08) || c == 0x0B || (c >= 0x0E && c <= 0x1F) || c >= 0x7F)
                list << c;
        }
        for (char32_t c = 0xFDD0; c <= 0xFDEF; ++c)
            list << c;
        for (char32_t plane = 0; plane <= 0x10; ++plane)
            list << (plane << 16 | 0xFFFE) << (plane << 16 | 0xFFFF);
        return list;
    }();
    return characters;
}

constexpr char32_t kFirstStandIn = 0x10FE00;

bool isReplaced(char32_t c)
{
    // The last test catches the final two code points of every plane: 0x1FFFE masked with 0xFFFE
    // is 0xFFFE.
    return (c >= 0x01 && c <= 0x08) || c == 0x0B || (c >= 0x0E && c <= 0x1F)
           || (c >= 0x7F && c <= 0x9F) || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

bool isStandIn(char32_t c)
{
    return c >= kFirstStandIn && c < kFirstStandIn + char32_t(replacedCharacters().size());
}

QString takeBackStandIns(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(text[i], text[i + 1]), ++i;
        if (isStandIn(c))
            c = replacedCharacters()[c - kFirstStandIn];
        result += QStringView(QChar::fromUcs4(c));
    }
    return result;
}

QString tagName(const GumboElement &element)
{
    if (element.tag != GUMBO_TAG_UNKNOWN)
        return QString::fromLatin1(gumbo_normalized_tagname(element.tag));
    // Gumbo trims the piece in place to the bare name, hence the copy; the source's letter case
    // remains and is lowered after.
    GumboStringPiece name = element.original_tag;
    gumbo_tag_from_original_text(&name);
    return QString::fromUtf8(name.data, qsizetype(name.length)).toLower();
}

// An element with one of these flags has no start tag of its own in the source, so elementOf gives
// it no source positions.
constexpr int kMadeUp = GUMBO_INSERTION_BY_PARSER | GUMBO_INSERTION_RECONSTRUCTED_FORMATTING_ELEMENT
                        | GUMBO_INSERTION_ADOPTION_AGENCY_CLONED;

bool isElement(const GumboNode &node)
{
    return node.type == GUMBO_NODE_ELEMENT || node.type == GUMBO_NODE_TEMPLATE;
}

bool isText(const GumboNode &node)
{
    return node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE
           || node.type == GUMBO_NODE_CDATA;
}

// The system identifier has no say, and an empty public identifier counts as none.
bool isHtml5Doctype(const GumboDocument &document)
{
    return document.has_doctype && qstrcmp(document.name, "html") == 0
           && (!document.public_identifier || *document.public_identifier == '\0');
}

// textBuffer is scratch space, kept from element to element: the text is gathered as
// UTF-8 and converted once, which counts on a map of many thousand areas.
HtmlElement elementOf(const HtmlTree &tree, const GumboNode &node, qsizetype parent,
                      QByteArray &textBuffer)
{
    const GumboElement &element = node.v.element;
    HtmlElement result;
    result.tag = tagName(element);
    result.parent = parent;
    result.fromSource = (node.parse_flags & kMadeUp) == 0 && element.original_tag.length > 0;
    if (result.fromSource) {
        // With a three-byte start tag at offset 10, two bytes of text and a four-byte end tag, the
        // content is 13 to 15 and the source 10 to 19. The max keeps the content from ending
        // before it begins, and without an end tag both ranges end together.
        result.contentBegin = qsizetype(element.start_pos.offset + element.original_tag.length);
        result.contentEnd = std::max(result.contentBegin, qsizetype(element.end_pos.offset));
        result.sourceBegin = qsizetype(element.start_pos.offset);
        result.sourceEnd = element.original_end_tag.length > 0
                               ? qsizetype(element.end_pos.offset + element.original_end_tag.length)
                               : result.contentEnd;
    }
    result.attributes.reserve(element.attributes.length);
    for (unsigned i = 0; i < element.attributes.length; ++i) {
        const auto *attribute = static_cast<const GumboAttribute *>(element.attributes.data[i]);
        result.attributes.append({QString::fromUtf8(attribute->name),
                                  tree.textOf(attribute->value, qsizetype(qstrlen(attribute->value)))});
    }
    textBuffer.resize(0); // keeps its capacity
    // Only text directly inside the element is gathered; that of a nested element goes to the
    // nested one's own entry, and comments are skipped.
    for (unsigned i = 0; i < element.children.length; ++i) {
        const auto *child = static_cast<const GumboNode *>(element.children.data[i]);
        if (isText(*child))
            textBuffer += child->v.text.text;
    }
    result.text = tree.textOf(textBuffer.constData(), textBuffer.size());
    return result;
}

} // namespace

// The name is compared exactly, case included. An attribute written without a value gives an empty
// string, which differs from nothing.
std::optional<QString> HtmlElement::attribute(QStringView name) const
{
    for (const auto &[key, value] : attributes) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

QString HtmlTree::rawContent(const HtmlElement &element) const
{
    const qsizetype end = std::min(element.contentEnd, source.size());
    if (element.contentBegin >= end)
        return {};
    return textOf(source.constData() + element.contentBegin, end - element.contentBegin);
}

// The view points into source, so it is good only while the tree lives and source is unchanged;
// begin must not be negative.
QByteArrayView HtmlTree::sourceBetween(qsizetype begin, qsizetype end) const
{
    end = std::min(end, source.size());
    return begin < end ? QByteArrayView(source).sliced(begin, end - begin) : QByteArrayView();
}

QString HtmlTree::textOf(const char *utf8, qsizetype size) const
{
    QString text = QString::fromUtf8(utf8, size);
    // Qt's conversion takes a leading U+FEFF for a byte order mark and drops it.
    if (QByteArrayView(utf8, size).startsWith("\xef\xbb\xbf"))
        text.prepend(QChar(0xFEFF));
    return standIns ? takeBackStandIns(text) : text;
}

ParserText parserText(const QString &html)
{
    bool replaced = false;
    for (qsizetype i = 0; i < html.size(); ++i) {
        char32_t c = html[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < html.size() && html[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(html[i], html[i + 1]), ++i;
        if (isStandIn(c))
            return {html.toUtf8(), false};
        replaced = replaced || isReplaced(c);
    }
    if (!replaced)
        return {html.toUtf8(), false};
    QString text;
    text.reserve(html.size() + 64);
    for (qsizetype i = 0; i < html.size(); ++i) {
        char32_t c = html[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < html.size() && html[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(html[i], html[i + 1]), ++i;
        // U+000B is at index 8 of the list, so it becomes U+10FE08, and takeBackStandIns reverses
        // the same sum.
        if (isReplaced(c))
            c = kFirstStandIn + char32_t(replacedCharacters().indexOf(c));
        text += QStringView(QChar::fromUcs4(c));
    }
    return {text.toUtf8(), true};
}

HtmlTree parseHtml(ParserText text)
{
    HtmlTree tree;
    // Gumbo's tag pieces point into the buffer it parses, so source is in its final place before
    // parsing and must stay untouched during the walk. standIns must be set by then too, as textOf
    // reads it.
    tree.source = std::move(text.utf8);
    tree.standIns = text.standIns;
    // Never handed back to the parser to free: its tree goes with the memory.
    ParserMemory memory;
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &ParserMemory::allocate;
    options.deallocator = &ParserMemory::deallocate;
    options.userdata = &memory;
    options.max_errors = 0; // nothing reads the list of faults, which a broken page fills
    std::jmp_buf cancelled;
    memory.cancelled = &cancelled;
    // A jump to cancelled arrives here with a nonzero value and is turned into an exception in
    // this frame, so that none has to cross the parser's C code.
    if (setjmp(cancelled) != 0)
        throw ReadCancelled();
    const GumboOutput *output = gumbo_parse_with_options(&options, tree.source.constData(),
                                                         size_t(tree.source.size()));
    // The jump target is meant for the parse alone; from here on the walk calls checkReadCancel
    // itself.
    memory.cancelled = nullptr;
    tree.html5Doctype = isHtml5Doctype(output->document->v.document);

    // Pages can nest as deep as they like, so the walk keeps its own stack.
    std::vector<std::pair<const GumboNode *, qsizetype>> pending{{output->root, -1}};
    QByteArray textBuffer;
    while (!pending.empty()) {
        if ((tree.elements.size() & 4095) == 0)
            checkReadCancel();
        const auto [node, parent] = pending.back();
        pending.pop_back();
        // The parent is passed on as an index because appending may move the elements in memory.
        const qsizetype index = tree.elements.size();
        tree.elements.append(elementOf(tree, *node, parent, textBuffer));
        const GumboVector &children = node->v.element.children;
        // Children are pushed last first, so the first is popped next and its whole subtree is
        // listed before its sibling, which gives document order.
        for (unsigned i = children.length; i-- > 0;) {
            const auto *child = static_cast<const GumboNode *>(children.data[i]);
            if (isElement(*child))
                pending.emplace_back(child, index);
        }
    }

    // A parent always comes before its children, so one backward pass closes every subtree.
    for (qsizetype i = tree.elements.size(); i-- > 0;) {
        HtmlElement &element = tree.elements[i];
        // subtreeEnd is one past the last descendant. With elements 1 and 3 under 0, and 2 under
        // 1, the pass gives 3 and 0 the end 4, and 2 and 1 the end 3, so a subtree is the run from
        // its own index up to that end.
        element.subtreeEnd = std::max(element.subtreeEnd, i + 1);
        if (element.parent >= 0) {
            HtmlElement &parent = tree.elements[element.parent];
            parent.subtreeEnd = std::max(parent.subtreeEnd, element.subtreeEnd);
        }
    }
    return tree;
}

} // namespace quillet
