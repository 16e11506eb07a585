/*
 * Reads colours from style sheets and from old colour attributes into one integer with red in the
 * lowest byte. The style sheet reader picks the hexadecimal, function or keyword form by the look
 * of the text and gives nothing when that form does not fit. The attribute reader tries keywords
 * and the short hexadecimal form first, then forces whatever is left into digits. The background
 * reader cuts a shorthand into parts and returns the first one that the style sheet reader
 * accepts. Colours with an alpha below one carry an extra bit above the three channels.
 */
#include "colorvalues.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

// The bytes run opposite to the CSS notation: steelblue, #4682B4 in a style sheet, is stored as
// 0xB48246. A new entry has to go in at its alphabetical place, because namedColor searches by
// halving.
struct NamedColor {
    QStringView name;
    ColorValue value; // 0x00BBGGRR
};

// The colour keywords of CSS, in alphabetical order.
constexpr std::array kNamedColors = std::to_array<NamedColor>({
    {u"aliceblue", 0xFFF8F0},
    {u"antiquewhite", 0xD7EBFA},
    {u"aqua", 0xFFFF00},
    {u"aquamarine", 0xD4FF7F},
    {u"azure", 0xFFFFF0},
    {u"beige", 0xDCF5F5},
    {u"bisque", 0xC4E4FF},
    {u"black", 0x000000},
    {u"blanchedalmond", 0xCDEBFF},
    {u"blue", 0xFF0000},
    {u"blueviolet", 0xE22B8A},
    {u"brown", 0x2A2AA5},
    {u"burlywood", 0x87B8DE},
    {u"cadetblue", 0xA09E5F},
    {u"chartreuse", 0x00FF7F},
    {u"chocolate", 0x1E69D2},
    {u"coral", 0x507FFF},
    {u"cornflowerblue", 0xED9564},
    {u"cornsilk", 0xDCF8FF},
    {u"crimson", 0x3C14DC},
    {u"cyan", 0xFFFF00},
    {u"darkblue", 0x8B0000},
    {u"darkcyan", 0x8B8B00},
    {u"darkgoldenrod", 0x0B86B8},
    {u"darkgray", 0xA9A9A9},
    {u"darkgreen", 0x006400},
    {u"darkgrey", 0xA9A9A9},
    {u"darkkhaki", 0x6BB7BD},
    {u"darkmagenta", 0x8B008B},
    {u"darkolivegreen", 0x2F6B55},
    {u"darkorange", 0x008CFF},
    {u"darkorchid", 0xCC3299},
    {u"darkred", 0x00008B},
    {u"darksalmon", 0x7A96E9},
    {u"darkseagreen", 0x8FBC8F},
    {u"darkslateblue", 0x8B3D48},
    {u"darkslategray", 0x4F4F2F},
    {u"darkslategrey", 0x4F4F2F},
    {u"darkturquoise", 0xD1CE00},
    {u"darkviolet", 0xD30094},
    {u"deeppink", 0x9314FF},
    {u"deepskyblue", 0xFFBF00},
    {u"dimgray", 0x696969},
    {u"dimgrey", 0x696969},
    {u"dodgerblue", 0xFF901E},
    {u"firebrick", 0x2222B2},
    {u"floralwhite", 0xF0FAFF},
    {u"forestgreen", 0x228B22},
    {u"fuchsia", 0xFF00FF},
    {u"gainsboro", 0xDCDCDC},
    {u"ghostwhite", 0xFFF8F8},
    {u"gold", 0x00D7FF},
    {u"goldenrod", 0x20A5DA},
    {u"gray", 0x808080},
    {u"green", 0x008000},
    {u"greenyellow", 0x2FFFAD},
    {u"grey", 0x808080},
    {u"honeydew", 0xF0FFF0},
    {u"hotpink", 0xB469FF},
    {u"indianred", 0x5C5CCD},
    {u"indigo", 0x82004B},
    {u"ivory", 0xF0FFFF},
    {u"khaki", 0x8CE6F0},
    {u"lavender", 0xFAE6E6},
    {u"lavenderblush", 0xF5F0FF},
    {u"lawngreen", 0x00FC7C},
    {u"lemonchiffon", 0xCDFAFF},
    {u"lightblue", 0xE6D8AD},
    {u"lightcoral", 0x8080F0},
    {u"lightcyan", 0xFFFFE0},
    {u"lightgoldenrodyellow", 0xD2FAFA},
    {u"lightgray", 0xD3D3D3},
    {u"lightgreen", 0x90EE90},
    {u"lightgrey", 0xD3D3D3},
    {u"lightpink", 0xC1B6FF},
    {u"lightsalmon", 0x7AA0FF},
    {u"lightseagreen", 0xAAB220},
    {u"lightskyblue", 0xFACE87},
    {u"lightslategray", 0x998877},
    {u"lightslategrey", 0x998877},
    {u"lightsteelblue", 0xDEC4B0},
    {u"lightyellow", 0xE0FFFF},
    {u"lime", 0x00FF00},
    {u"limegreen", 0x32CD32},
    {u"linen", 0xE6F0FA},
    {u"magenta", 0xFF00FF},
    {u"maroon", 0x000080},
    {u"mediumaquamarine", 0xAACD66},
    {u"mediumblue", 0xCD0000},
    {u"mediumorchid", 0xD355BA},
    {u"mediumpurple", 0xDB7093},
    {u"mediumseagreen", 0x71B33C},
    {u"mediumslateblue", 0xEE687B},
    {u"mediumspringgreen", 0x9AFA00},
    {u"mediumturquoise", 0xCCD148},
    {u"mediumvioletred", 0x8515C7},
    {u"midnightblue", 0x701919},
    {u"mintcream", 0xFAFFF5},
    {u"mistyrose", 0xE1E4FF},
    {u"moccasin", 0xB5E4FF},
    {u"navajowhite", 0xADDEFF},
    {u"navy", 0x800000},
    {u"oldlace", 0xE6F5FD},
    {u"olive", 0x008080},
    {u"olivedrab", 0x238E6B},
    {u"orange", 0x00A5FF},
    {u"orangered", 0x0045FF},
    {u"orchid", 0xD670DA},
    {u"palegoldenrod", 0xAAE8EE},
    {u"palegreen", 0x98FB98},
    {u"paleturquoise", 0xEEEEAF},
    {u"palevioletred", 0x9370DB},
    {u"papayawhip", 0xD5EFFF},
    {u"peachpuff", 0xB9DAFF},
    {u"peru", 0x3F85CD},
    {u"pink", 0xCBC0FF},
    {u"plum", 0xDDA0DD},
    {u"powderblue", 0xE6E0B0},
    {u"purple", 0x800080},
    {u"rebeccapurple", 0x993366},
    {u"red", 0x0000FF},
    {u"rosybrown", 0x8F8FBC},
    {u"royalblue", 0xE16941},
    {u"saddlebrown", 0x13458B},
    {u"salmon", 0x7280FA},
    {u"sandybrown", 0x60A4F4},
    {u"seagreen", 0x578B2E},
    {u"seashell", 0xEEF5FF},
    {u"sienna", 0x2D52A0},
    {u"silver", 0xC0C0C0},
    {u"skyblue", 0xEBCE87},
    {u"slateblue", 0xCD5A6A},
    {u"slategray", 0x908070},
    {u"slategrey", 0x908070},
    {u"snow", 0xFAFAFF},
    {u"springgreen", 0x7FFF00},
    {u"steelblue", 0xB48246},
    {u"tan", 0x8CB4D2},
    {u"teal", 0x808000},
    {u"thistle", 0xD8BFD8},
    {u"tomato", 0x4763FF},
    {u"turquoise", 0xD0E040},
    {u"violet", 0xEE82EE},
    {u"wheat", 0xB3DEF5},
    {u"white", 0xFFFFFF},
    {u"whitesmoke", 0xF5F5F5},
    {u"yellow", 0x00FFFF},
    {u"yellowgreen", 0x32CD9A},
});

std::optional<ColorValue> namedColor(QStringView name)
{
    // The table holds lower case names only, so the name is lowered before the search.
    const QString lower = name.toString().toLower();
    const auto found = std::lower_bound(kNamedColors.begin(), kNamedColors.end(), lower,
                                        [](const NamedColor &c, const QString &n) { return c.name < n; });
    // lower_bound gives the first name that is not less than the one sought, which may be a
    // different one: "grean" lands on "green". Only an equal name counts.
    if (found == kNamedColors.end() || found->name != lower)
        return std::nullopt;
    return found->value;
}

// Expects each channel in 0 to 255, as a larger one would spill into its neighbour. Red 0x12,
// green 0x34 and blue 0x56 give 0x563412.
ColorValue fromRgb(int red, int green, int blue)
{
    return ColorValue((blue << 16) | (green << 8) | red);
}

// Gives -1 for a character that is no hexadecimal digit, which allHex and parseLegacyColor test
// for.
int hexDigit(QChar c)
{
    const char16_t u = c.toLower().unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

bool allHex(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return hexDigit(c) >= 0; });
}

// #rgb, #rgba, #rrggbb or #rrggbbaa.
std::optional<ColorValue> hexColor(QStringView digits)
{
    // Checked first because the conversion below does not report errors. An empty text passes here
    // and is refused by its size.
    if (!allHex(digits))
        return std::nullopt;
    const qsizetype size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8)
        return std::nullopt;
    const int width = size <= 4 ? 1 : 2;
    const auto channel = [&](int i) {
        // A single digit stands for itself doubled, and 17 times the digit does that: "8" is 8 *
        // 17 = 136, the same as "88".
        const int value = digits.sliced(i * width, width).toInt(nullptr, 16);
        return width == 1 ? value * 17 : value;
    };
    ColorValue color = fromRgb(channel(0), channel(1), channel(2));
    // The size is tested before channel(3) is read, since the forms without alpha have no fourth
    // channel to slice.
    if ((size == 4 || size == 8) && channel(3) != 255)
        color |= kTranslucent;
    return color;
}

// A CSS number, or a percentage of full when it ends in "%".
std::optional<double> cssNumber(QStringView text, double full)
{
    const bool percent = text.endsWith(u'%');
    bool ok = false;
    // For example, "50%" with full 255 gives 127.5, while "50" gives 50 whatever full is.
    const double value = (percent ? text.chopped(1) : text).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return percent ? value * full / 100 : value;
}

int channelOf(double value)
{
    return int(std::lround(std::clamp(value, 0.0, 255.0)));
}

// The arguments of rgb() or hsl(): separated by commas, or by blanks with the alpha after
// a "/".
QStringList functionArguments(QStringView inside)
{
    QString text = inside.toString();
    // Blanks around the slash make it a part of its own, which is dropped below: "0 0 0/50%"
    // becomes the four arguments "0", "0", "0" and "50%".
    text.replace(u'/', u" / "_s);
    QStringList parts = text.contains(u',') ? text.split(u',') : text.simplified().split(u' ');
    for (QString &part : parts)
        part = part.trimmed();
    parts.removeAll(u"/"_s);
    return parts;
}

bool opaqueAlpha(const QStringList &arguments)
{
    if (arguments.size() < 4)
        return true;
    const auto alpha = cssNumber(arguments[3], 1.0);
    // An alpha that cannot be read counts as not opaque, so the colour is then marked translucent
    // rather than refused.
    return alpha && *alpha >= 1.0;
}

// Gives one channel, from 0 to 1, for a hue h in turns. The value climbs from m1 to m2 over the
// first sixth, stays at m2 up to one half, falls back until two thirds and then rests at m1. The
// caller shifts h by a third for red and blue, hence the wrap at both ends.
double hueToChannel(double m1, double m2, double h)
{
    if (h < 0)
        h += 1;
    if (h > 1)
        h -= 1;
    if (h * 6 < 1)
        return m1 + (m2 - m1) * h * 6;
    if (h * 2 < 1)
        return m2;
    if (h * 3 < 2)
        return m1 + (m2 - m1) * (2.0 / 3 - h) * 6;
    return m1;
}

std::optional<ColorValue> functionColor(QStringView name, QStringView inside)
{
    const QStringList arguments = functionArguments(inside);
    // The arguments are indexed without further checks below, so three must be there at least.
    if (arguments.size() != 3 && arguments.size() != 4)
        return std::nullopt;
    std::optional<ColorValue> color;
    if (name == u"rgb" || name == u"rgba") {
        std::array<int, 3> rgb{};
        for (int i = 0; i < 3; ++i) {
            const auto value = cssNumber(arguments[i], 255.0);
            if (!value)
                return std::nullopt;
            rgb[i] = channelOf(*value);
        }
        color = fromRgb(rgb[0], rgb[1], rgb[2]);
    } else if (name == u"hsl" || name == u"hsla") {
        QString hueText = arguments[0];
        if (hueText.endsWith(u"deg"_s))
            hueText.chop(3);
        // The percentage base of 0 never matters, because a hue ending in "%" is refused below.
        const auto hue = cssNumber(hueText, 0.0);
        const auto saturation = arguments[1].endsWith(u'%') ? cssNumber(arguments[1], 1.0) : std::nullopt;
        const auto lightness = arguments[2].endsWith(u'%') ? cssNumber(arguments[2], 1.0) : std::nullopt;
        if (!hue || !saturation || !lightness || hueText.endsWith(u'%'))
            return std::nullopt;
        // The inner fmod keeps the sign of the hue, so a turn is added and the remainder taken
        // again: -90 becomes 270, which is 0.75 of a turn.
        const double h = std::fmod(std::fmod(*hue, 360.0) + 360.0, 360.0) / 360.0;
        const double s = std::clamp(*saturation, 0.0, 1.0);
        const double l = std::clamp(*lightness, 0.0, 1.0);
        // For hsl(120, 100%, 50%), h is 1/3, m2 is 0.5 * 2 = 1 and m1 is 0, so green gets 255 and
        // red and blue get 0.
        const double m2 = l <= 0.5 ? l * (s + 1) : l + s - l * s;
        const double m1 = l * 2 - m2;
        color = fromRgb(channelOf(hueToChannel(m1, m2, h + 1.0 / 3) * 255),
                        channelOf(hueToChannel(m1, m2, h) * 255),
                        channelOf(hueToChannel(m1, m2, h - 1.0 / 3) * 255));
    } else {
        return std::nullopt;
    }
    return opaqueAlpha(arguments) ? *color : *color | kTranslucent;
}

} // namespace

std::optional<ColorValue> parseCssColor(QStringView value)
{
    const QString text = value.trimmed().toString().toLower();
    if (text.startsWith(u'#'))
        return hexColor(QStringView(text).sliced(1));
    // Lowering the text above lets functionColor compare names directly. In "rgb(1,2,3)" open is 3
    // and the size 10, so 5 characters from index 4 are the inside.
    if (const qsizetype open = text.indexOf(u'('); open > 0 && text.endsWith(u')'))
        return functionColor(QStringView(text).first(open).trimmed(),
                             QStringView(text).sliced(open + 1, text.size() - open - 2));
    // The word "transparent" is not in the table and so gives nothing, like an unknown word.
    return namedColor(text);
}

std::optional<ColorValue> parseLegacyColor(QStringView value)
{
    const QStringView text = value.trimmed();
    if (text.isEmpty() || text.compare(u"transparent", Qt::CaseInsensitive) == 0)
        return std::nullopt;
    if (const auto named = namedColor(text))
        return named;
    // Needed before the general path, which would not double the digits: "#f80" gives 255, 136, 0
    // here, whereas "f80" without the "#" ends up as 15, 8, 0.
    if (text.size() == 4 && text.startsWith(u'#') && allHex(text.sliced(1)))
        return hexColor(text.sliced(1));

    // Whatever else is written still gives a colour, digit by digit.
    QString digits;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the basic plane takes two code units and becomes two zeros, so the
        // length is unchanged.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            digits += u"00"_s;
            ++i;
        } else {
            digits += text[i];
        }
    }
    // The cut comes before the "#" is removed, so the sign counts towards the 128 characters.
    digits.truncate(128);
    if (digits.startsWith(u'#'))
        digits.remove(0, 1);
    for (QChar &c : digits) {
        if (hexDigit(c) < 0)
            c = u'0';
    }
    // Pads to three equal parts: "ff00" becomes "ff0000", which is pure red. An empty text, left
    // by a lone "#", becomes "000".
    while (digits.isEmpty() || digits.size() % 3 != 0)
        digits += u'0';
    qsizetype length = digits.size() / 3;
    std::array<QString, 3> parts{digits.sliced(0, length), digits.sliced(length, length),
                                 digits.sliced(2 * length, length)};
    // Long parts keep their last 8 digits.
    if (length > 8) {
        for (QString &part : parts)
            part.remove(0, length - 8);
        length = 8;
    }
    // Leading zeros go only while all three parts have one, which keeps the channels in
    // proportion: "0a10b20c3" splits into 0a1, 0b2 and 0c3 and becomes a1, b2 and c3.
    while (length > 2 && std::all_of(parts.begin(), parts.end(),
                                     [](const QString &part) { return part.startsWith(u'0'); })) {
        for (QString &part : parts)
            part.remove(0, 1);
        --length;
    }
    // The two highest digits of each part remain, so "#123456789" gives 12, 45 and 78, and each
    // channel fits in a byte.
    if (length > 2) {
        for (QString &part : parts)
            part.truncate(2);
    }
    return fromRgb(parts[0].toInt(nullptr, 16), parts[1].toInt(nullptr, 16),
                   parts[2].toInt(nullptr, 16));
}

std::optional<ColorValue> colorOfBackground(QStringView shorthand)
{
    // The parts are separated by blanks outside parentheses, as in "url(a b.png) #fff".
    int depth = 0;
    qsizetype from = 0;
    // Runs one step past the end, where a made-up blank closes the last part.
    for (qsizetype i = 0; i <= shorthand.size(); ++i) {
        const QChar c = i < shorthand.size() ? shorthand[i] : QChar(u' ');
        if (c == u'(')
            ++depth;
        else if (c == u')')
            depth = std::max(0, depth - 1);
        else if (depth == 0 && (c.isSpace() || c == u',' || c == u'/')) {
            // Separators in a row leave empty parts, which i > from rules out. In "url(a b.png)
            // #fff" the first part is no colour and the second gives white.
            if (const auto color = parseCssColor(shorthand.sliced(from, i - from)); i > from && color)
                return color;
            from = i + 1;
        }
    }
    // Also reached when a parenthesis is never closed, as no part ends after it.
    return std::nullopt;
}

} // namespace quillet
