#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace quillet {

// One "property: value" of a style, the property in lower case, both without blanks around.
struct StyleDeclaration {
    QString property;
    QString value;

    bool operator==(const StyleDeclaration &) const = default;
};

// A rule of a style sheet: its selectors, each in lower case with its blanks closed up to
// one, and its declarations in order.
struct StyleRule {
    QStringList selectors;
    QList<StyleDeclaration> declarations;

    bool operator==(const StyleRule &) const = default;
};

// The declarations of a style attribute or of a rule's block, separated by ";". Comments
// and anything without a ":" are passed over.
QList<StyleDeclaration> parseDeclarations(QStringView text);

// The rules of a style element: "selectors { declarations }", one after another. A rule
// nested in another's block, as in @media, is not read.
QList<StyleRule> parseStyleSheet(QStringView text);

// The value the last declaration of property gives in the rules for selector, as in a
// browser where the later rule wins.
std::optional<QString> styleValue(const QList<StyleRule> &rules, QStringView selector,
                                  QStringView property);

// The value of property in a list of declarations, the last one winning.
std::optional<QString> styleValue(const QList<StyleDeclaration> &declarations,
                                  QStringView property);

} // namespace quillet
