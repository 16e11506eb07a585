/*
 * Translates between a map entry's stored answers and the plain values the properties box edits,
 * and works out starting shapes for areas. An entry is flattened by propertiesOf, the box edits a
 * copy, and withProperties compares that copy with the flattened original to decide which answers
 * to write. Both directions must agree on how a missing answer looks, or an untouched field would
 * count as a change.
 */
#include "areaproperties.h"

#include "map/shapepixels.h"

#include <algorithm>

namespace quillet {

namespace {

// A missing description counts the same as the marker, so both show as a ticked box.
bool isLeftOut(const std::optional<QString> &answer)
{
    return !answer || *answer == kNoneMarker;
}

} // namespace

AreaProperties propertiesOf(const AreaEntry &entry)
{
    const AreaAnswers &answers = entry.answers;
    AreaProperties properties;
    properties.shape = entry.geometry.shape().value_or(AreaShape(AreaRect{}));
    properties.statusLeftOut = isLeftOut(answers.description);
    properties.statusText = properties.statusLeftOut ? QString() : *answers.description;
    properties.link = answers.reference.value_or(QString());
    properties.noLink = answers.noLink;
    properties.frame = valueOrNone(answers.frameName);
    // With no link text of its own, the entry shows its description here, which lets the dialog
    // treat the field as following the status text.
    properties.linkText = answers.linkText.value_or(valueOrNone(answers.description));
    properties.altText = answers.altText;
    properties.title = answers.title;
    return properties;
}

AreaEntry withProperties(AreaEntry entry, const AreaProperties &before,
                         const AreaProperties &after)
{
    AreaAnswers &answers = entry.answers;
    if (after.shape != before.shape)
        entry.geometry = AreaGeometry(after.shape);
    // The text counts only while it is not left out, so words typed before ticking the box are
    // dropped. An entry with no description stays without one if neither value changes.
    if (after.statusLeftOut != before.statusLeftOut
        || (!after.statusLeftOut && after.statusText != before.statusText))
        answers.description = after.statusLeftOut ? kNoneMarker.toString() : after.statusText;
    if (after.link != before.link)
        answers.reference = after.link;
    // These three are copied without a comparison, because propertiesOf hands them over
    // unconverted and an untouched value comes back equal.
    answers.noLink = after.noLink;
    if (after.frame != before.frame) {
        answers.frameName = after.frame;
        entry.toggles.frames = true;
    }
    if (after.linkText != before.linkText)
        answers.linkText = after.linkText;
    answers.altText = after.altText;
    answers.title = after.title;
    return entry;
}

AreaShape shapeOfKind(const AreaShape &shape, ShapeKind kind)
{
    // The cast holds only while ShapeKind lists the kinds in the order of AreaShape's
    // alternatives.
    if (int(shape.index()) == int(kind))
        return shape;
    const QRect bounds = pixelBounds(shape);
    switch (kind) {
    case ShapeKind::Rectangle:
        return AreaRect{bounds.left(), bounds.top(), bounds.right(), bounds.bottom()};
    case ShapeKind::Circle:
        // Halving the shorter side rounds down, which keeps the circle inside: columns 10 to 20
        // and rows 10 to 15 give min(10, 5) / 2 = 2 around (15, 12).
        return AreaCircle{bounds.center(),
                          std::min(bounds.right() - bounds.left(), bounds.bottom() - bounds.top())
                              / 2};
    case ShapeKind::Polygon:
        return AreaPolygon{{bounds.topLeft(), bounds.topRight(), bounds.bottomRight(),
                            bounds.bottomLeft()}};
    }
    return shape;
}

AreaRect proposedNewArea(const QSize &picture)
{
    if (picture.isEmpty())
        return {0, 0, 99, 99};
    const int left = picture.width() / 3;
    const int top = picture.height() / 3;
    // The sides are inclusive, hence the -1: a 300 by 150 picture gives 100, 50, 199, 99. The max
    // matters for tiny pictures: a width of 1 gives left 0 and would give right -1.
    return {left, top, std::max(left, 2 * picture.width() / 3 - 1),
            std::max(top, 2 * picture.height() / 3 - 1)};
}

} // namespace quillet
