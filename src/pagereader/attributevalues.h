#pragma once

#include "pagereader.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace quillet {

// A list of numbers such as COORDS, read as browsers read it: any run of blanks, commas
// and semicolons separates; each number is read from its start as far as it goes ("10px"
// is 10, "1e1" 10), and one that does not begin as a number is 0.
QList<double> parseNumberList(QStringView value);

// A SHAPE value: circle (or circ), poly (or polygon), default or, for every other value
// and none, a rectangle, as browsers take it.
ShapeKeyword parseShape(const std::optional<QString> &value);

// A whole integer, blanks around it allowed.
std::optional<int> parseInteger(const QString &value);

} // namespace quillet
