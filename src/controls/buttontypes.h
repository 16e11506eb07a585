#pragma once

namespace quillet {

// The look a button is drawn in. The ordinal also picks an image of the glyph strip.
enum TButtonFace { bfUp = 0, bfDisabled = 1, bfPressed = 2, bfLatched = 3 };

// Where the glyph stands relative to the caption.
enum TButtonLayout { blGlyphLeft = 0, blGlyphRight = 1, blGlyphTop = 2, blGlyphBottom = 3 };

// When a button's pop-up menu opens: after the click, or already on the press.
enum TActivationEvent { aeClick = 0, aeMouseDown = 1 };

} // namespace quillet
