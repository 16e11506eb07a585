#include "statustext.h"

#include <QStringView>

namespace quillet {

namespace {

constexpr QStringView kOpening = u"writeit('";
constexpr QStringView kClosing = u"');return true";

// The character that the escape \<letter...> of the program stands for, with the length of
// the escape after its backslash; nothing for an escape the program does not write.
std::optional<std::pair<QChar, qsizetype>> unescaped(QStringView rest)
{
    if (rest.isEmpty())
        return std::nullopt;
    switch (rest[0].unicode()) {
    case u'\\': return std::pair(QChar(u'\\'), 1);
    case u'\'': return std::pair(QChar(u'\''), 1);
    case u'r': return std::pair(QChar(u'\r'), 1);
    case u'n': return std::pair(QChar(u'\n'), 1);
    default: break;
    }
    if (rest.startsWith(u"u2028"))
        return std::pair(QChar(u'\u2028'), 5);
    if (rest.startsWith(u"u2029"))
        return std::pair(QChar(u'\u2029'), 5);
    return std::nullopt;
}

} // namespace

std::optional<QString> statusTextOfMouseOver(const QString &script)
{
    if (!script.startsWith(kOpening) || !script.endsWith(kClosing)
        || script.size() < kOpening.size() + kClosing.size())
        return std::nullopt;
    const QStringView escaped =
        QStringView(script).mid(kOpening.size(), script.size() - kOpening.size() - kClosing.size());
    QString text;
    text.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == u'\'')
            return std::nullopt; // the string would end here: not a script the program wrote
        if (escaped[i] != u'\\') {
            text += escaped[i];
            continue;
        }
        const auto character = unescaped(escaped.mid(i + 1));
        if (!character)
            return std::nullopt;
        text += character->first;
        i += character->second;
    }
    return text;
}

} // namespace quillet
