#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

namespace quillet {

// One attribute of a tag, as written: its name and its value without the quotes, and the
// whole of it from the name to the end of the value.
struct ScannedAttribute {
    QByteArrayView name;
    QByteArrayView value;
    QByteArrayView written;
};

// One piece of a page as the tag scanner meets it.
struct ScannedPiece {
    enum Kind { Text, StartTag, EndTag, Other }; // Other: a comment, DOCTYPE or the like
    Kind kind = Text;
    QByteArray name;       // of a tag, in lower case
    QByteArrayView written; // the whole piece as the page has it
    QByteArrayView attributes; // of a start tag: what stands between its name and its ">"
    bool selfClosing = false;
    bool rawText = false; // a Text piece that is the content of script, style and the like
};

// Reads a page's UTF-8 or ASCII-compatible bytes piece by piece, as the HTML tokenizer
// splits them: text, tags with their attributes, comments. The text of script, style,
// title, textarea and the other elements whose content is not markup is one Text piece up
// to their end tag. It keeps no state but its place, so a page of any depth or any
// number of attributes takes time in proportion to its length.
class TagScanner {
public:
    explicit TagScanner(QByteArrayView source) : m_source(source) {}

    // The next piece; false at the end of the page.
    bool next(ScannedPiece &piece);

    // Where the scanner stands, as an offset into the source.
    qsizetype position() const { return m_at; }

private:
    QByteArrayView m_source;
    qsizetype m_at = 0;
    QByteArray m_rawTextEnd; // the end tag that closes the text being read, when in one
};

// Calls each for the attributes of a start tag in order, until it returns false.
void forEachAttribute(QByteArrayView attributes,
                      const std::function<bool(const ScannedAttribute &)> &each);

} // namespace quillet
