#include "attributevalues.h"

#include "platform/gridcolors.h"

#include <QStringList>

#include <algorithm>

namespace quillet {

std::optional<ColorValue> parseHtmlColor(const QString &value)
{
    const QString trimmed = value.trimmed();
    for (std::size_t i = 0; i < kGridColorNames.size(); ++i) {
        if (trimmed.compare(QString::fromUtf16(kGridColorNames[i]), Qt::CaseInsensitive) == 0)
            return kGridColors[i];
    }
    const QStringView hex = QStringView(trimmed).mid(trimmed.startsWith(u'#') ? 1 : 0);
    const auto isHexDigit = [](QChar c) {
        const char16_t lower = c.toLower().unicode();
        return (lower >= u'0' && lower <= u'9') || (lower >= u'a' && lower <= u'f');
    };
    if (hex.size() != 6 || !std::all_of(hex.begin(), hex.end(), isHexDigit))
        return std::nullopt;
    const uint rgb = hex.toUInt(nullptr, 16);
    // The page writes red first; the program keeps red in the low byte.
    return ColorValue(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

std::optional<int> parseInteger(const QString &value)
{
    bool ok = false;
    const int number = value.trimmed().toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

std::optional<std::array<int, 4>> parseFourIntegers(const QString &value)
{
    const QStringList parts = value.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    std::array<int, 4> numbers{};
    for (int i = 0; i < 4; ++i) {
        const auto number = parseInteger(parts[i]);
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

} // namespace quillet
