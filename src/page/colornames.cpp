#include "colornames.h"

namespace quillet {

namespace {

struct NamedColor {
    ColorValue value;
    const char16_t *name;
};

// In the order of the grid colour table; values are 0x00BBGGRR.
constexpr NamedColor kNamedColors[] = {
    {0x00000000, u"black"},  {0x00000080, u"maroon"}, {0x00008000, u"green"},
    {0x00008080, u"olive"},  {0x00800000, u"navy"},   {0x00800080, u"purple"},
    {0x00808000, u"teal"},   {0x00C0C0C0, u"silver"}, {0x00808080, u"gray"},
    {0x000000FF, u"red"},    {0x0000FF00, u"lime"},   {0x0000FFFF, u"yellow"},
    {0x00FF0000, u"blue"},   {0x00FF00FF, u"fuchsia"}, {0x00FFFF00, u"aqua"},
    {0x00FFFFFF, u"white"},
};

} // namespace

QString GetColor(ColorValue value)
{
    for (const NamedColor &color : kNamedColors) {
        if (color.value == value)
            return QString::fromUtf16(color.name);
    }
    return {};
}

} // namespace quillet
