#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringView>

#include <optional>

namespace quillet {

// One element of a parsed page, as plain data.
struct HtmlElement {
    QString tag; // lower case
    QList<QPair<QString, QString>> attributes; // lower-case name and decoded value, in order
    qsizetype parent = -1;      // index into HtmlTree::elements, -1 for the root
    qsizetype subtreeEnd = 0;   // one past the last descendant's index
    bool fromSource = true;     // false when the parser made it up or copied it
    qsizetype contentBegin = 0; // UTF-8 offsets of the source between start and end tag
    qsizetype contentEnd = 0;
    qsizetype sourceBegin = 0;  // UTF-8 offsets of the start tag's "<" and past the end tag
    qsizetype sourceEnd = 0;
    QString text; // the text directly inside it, not in its child elements; entities decoded

    std::optional<QString> attribute(QStringView name) const;
};

// A page as the HTML parser builds it: every element in document order, so an element's
// descendants are the indices right after it, up to its subtreeEnd.
struct HtmlTree {
    QByteArray source; // the UTF-8 text that was parsed
    bool standIns = false; // see ParserText
    bool html5Doctype = false; // it begins with <!DOCTYPE html>, as no page before HTML5
    QList<HtmlElement> elements;

    // The element's content exactly as written in the source, markup and entities as they
    // stand.
    QString rawContent(const HtmlElement &element) const;

    // The source from one UTF-8 offset to another.
    QByteArrayView sourceBetween(qsizetype begin, qsizetype end) const;

    // A value of the parsed source, as the page has it.
    QString textOf(const char *utf8, qsizetype size) const;
};

// A page as the parser is given it: UTF-8, in which the control characters and
// noncharacters, which the parser would turn into U+FFFD, stand as private-use characters
// that every value read takes back. A page that holds those private-use characters itself
// goes as it is.
struct ParserText {
    QByteArray utf8;
    bool standIns = false;
};

ParserText parserText(const QString &html);

// Parses the page. Every value comes back as the page has it, a leading U+FEFF, control
// characters and noncharacters included.
HtmlTree parseHtml(ParserText text);

} // namespace quillet
