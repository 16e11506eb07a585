#pragma once

namespace quillet {

// Lets accessibility tools read the coordinates field as it shows: "___,___,___,___" when
// empty, "010,___,___,___" after three digits. A plain line edit gives them the text
// without its empty positions, ",,,", which says nothing. The field installs this itself;
// it installs its factory once.
void installCoordinatesAccessibility();

} // namespace quillet
