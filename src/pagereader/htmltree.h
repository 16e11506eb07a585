#pragma once

#include <QByteArray>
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
    QString text; // the text directly inside it, not in its child elements; entities decoded

    std::optional<QString> attribute(QStringView name) const;
};

// A page as the HTML parser builds it: every element in document order, so an element's
// descendants are the indices right after it, up to its subtreeEnd.
struct HtmlTree {
    QByteArray source; // the UTF-8 text that was parsed
    bool html5Doctype = false; // it begins with <!DOCTYPE html>, as no page before HTML5
    QList<HtmlElement> elements;

    // The element's content exactly as written in the source, markup and entities as they
    // stand.
    QString rawContent(const HtmlElement &element) const;
};

HtmlTree parseHtml(const QString &html);

} // namespace quillet
