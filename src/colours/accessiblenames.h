#pragma once

#include "platform/colorvalue.h"

#include <QString>
#include <QStringList>

namespace quillet {

// What screen readers say for the colour controls.

// A grid colour by its HTML name with a capital, "Navy"; any other colour by its red, green
// and blue, "#1A2B3C".
QString colorName(ColorValue color);

// A role label or the sample: its role and the colour that role holds, "Background: White".
QString roleControlName(const QString &role, ColorValue color);

// A cell of the colour grid: its colour and the roles that hold it, "Navy, Text, Link", or
// the colour alone, "Navy".
QString gridCellName(int cell, const QStringList &roles);

} // namespace quillet
