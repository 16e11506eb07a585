/*
 * Breaks CSS text into rules and declarations and looks up the value a selector gives a property.
 * Both parsers first strip comments into a string of their own and cut views from it, but their
 * results are copied into QStrings and so outlive both texts. parseStyleSheet hands each block to
 * parseDeclarations, and the lookups walk their list to the end so that a later match replaces an
 * earlier one.
 */
#include "stylesheet.h"

namespace quillet {

namespace {

QString withoutComments(QStringView text)
{
    QString result;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype open = text.indexOf(u"/*", from);
        if (open < 0)
            break;
        result += text.sliced(from, open - from);
        // The search starts past the opening mark, so its star cannot also serve as the star of
        // the closing one. A comment left open takes the rest of the text with it.
        const qsizetype close = text.indexOf(u"*/", open + 2);
        from = close < 0 ? text.size() : close + 2;
    }
    if (from < text.size())
        result += text.sliced(from);
    return result;
}

// Where the "}" stands that closes the block opened just before from, or the end of the
// text when the block stays open. Blocks inside it, as of @media, go with it.
qsizetype blockClose(QStringView text, qsizetype from)
{
    int depth = 1;
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == u'{')
            ++depth;
        else if (text[i] == u'}' && --depth == 0)
            return i;
    }
    return text.size();
}

} // namespace

QList<StyleDeclaration> parseDeclarations(QStringView text)
{
    QList<StyleDeclaration> declarations;
    const QString plain = withoutComments(text);
    for (const QStringView part : QStringView(plain).split(u';')) {
        // The first colon splits the part, so "background: url(a:b)" keeps "url(a:b)" as its
        // value.
        const qsizetype colon = part.indexOf(u':');
        if (colon < 0)
            continue;
        const QString property = part.first(colon).trimmed().toString().toLower();
        if (!property.isEmpty())
            declarations.append({property, part.sliced(colon + 1).trimmed().toString()});
    }
    return declarations;
}

QList<StyleRule> parseStyleSheet(QStringView text)
{
    QList<StyleRule> rules;
    const QString plain = withoutComments(text);
    const QStringView sheet(plain);
    qsizetype from = 0;
    while (from < sheet.size()) {
        const qsizetype open = sheet.indexOf(u'{', from);
        if (open < 0)
            break;
        const qsizetype close = blockClose(sheet, open + 1);
        StyleRule rule;
        for (const QStringView selector : sheet.sliced(from, open - from).split(u','))
            rule.selectors << selector.toString().simplified().toLower();
        rule.declarations = parseDeclarations(sheet.sliced(open + 1, close - open - 1));
        rules.append(std::move(rule));
        // For a block left open, close is the size of the text, so from passes the end and the
        // loop stops.
        from = close + 1;
    }
    return rules;
}

// The selector is compared as it stands, so it must be given in lower case with single blanks, as
// parseStyleSheet stores it.
std::optional<QString> styleValue(const QList<StyleRule> &rules, QStringView selector,
                                  QStringView property)
{
    std::optional<QString> value;
    for (const StyleRule &rule : rules) {
        if (!rule.selectors.contains(selector))
            continue;
        if (auto found = styleValue(rule.declarations, property))
            value = std::move(found);
    }
    return value;
}

std::optional<QString> styleValue(const QList<StyleDeclaration> &declarations,
                                  QStringView property)
{
    std::optional<QString> value;
    for (const StyleDeclaration &declaration : declarations) {
        if (declaration.property == property)
            value = declaration.value;
    }
    return value;
}

} // namespace quillet
