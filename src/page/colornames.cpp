#include "colornames.h"

#include "platform/gridcolors.h"

#include <algorithm>
#include <iterator>

namespace quillet {

namespace {

// The HTML name of each grid colour, in the order of kGridColors.
constexpr const char16_t *kGridColorNames[] = {
    u"black", u"maroon", u"green", u"olive",  u"navy", u"purple",  u"teal", u"silver",
    u"gray",  u"red",    u"lime",  u"yellow", u"blue", u"fuchsia", u"aqua", u"white",
};
static_assert(std::size(kGridColorNames) == kGridColors.size());

} // namespace

QString GetColor(ColorValue value)
{
    const auto found = std::find(kGridColors.begin(), kGridColors.end(), value);
    if (found == kGridColors.end())
        return {};
    return QString::fromUtf16(kGridColorNames[found - kGridColors.begin()]);
}

} // namespace quillet
