#pragma once

#include "pageinput.h"

#include <QStringList>

namespace quillet {

// The lines of the SVG page: the HTML5 page (see assembleHtml5Page), its picture and map
// one inline SVG that scales with its container without a script. The SVG's viewBox is
// the picture's size, its picture an <image>, and each area a rect, circle or polygon
// inside an <a> whose <title> names it as the HTML5 page's alt text does (an area that
// links nowhere is a shape in a <g>, named by its title, which takes its clicks as the
// area would). The areas stand in reverse order, as the last shape drawn takes a click
// where the first area of a map does; the rest of the picture is a rect as large as the
// picture, under all of them when it is the last. Areas are clear until hovered or focused.
QStringList assembleSvgPage(const PageInput &input, const PageAnswers &answers);

} // namespace quillet
