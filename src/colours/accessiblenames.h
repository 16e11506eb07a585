#pragma once

#include "platform/colorname.h"

#include <QString>
#include <QStringList>

namespace quillet {

// What screen readers say for the colour controls, each colour named by colorName.

// A role label or the sample: its role and the colour that role holds, "Background: White".
QString roleControlName(const QString &role, ColorValue color);

// A cell of the colour grid: its colour and the roles that hold it, "Navy, Text, Link", or
// the colour alone, "Navy".
QString gridCellName(int cell, const QStringList &roles);

} // namespace quillet
