#pragma once

#include "pagereader.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace quillet {

// A list of numbers such as COORDS, read as browsers read it: any run of blanks, commas
// and semicolons separates; in each, what cannot begin a number is passed over ("x10",
// "(10" and "ж10" are 10), then the number is read as far as it goes ("10px" is 10, "1e1"
// 10, ".5" 0.5), and one with no digits is 0.
QList<double> parseNumberList(QStringView value);

// A SHAPE value: circle (or circ), poly (or polygon), default or, for every other value
// and none, a rectangle, as browsers take it.
ShapeKeyword parseShape(const std::optional<QString> &value);

// A whole integer, blanks around it allowed.
std::optional<int> parseInteger(const QString &value);

} // namespace quillet
