#pragma once

namespace quillet {

// Lets accessibility tools see the main window as a window (a frame to at-spi) rather than
// a plain client area, which is what a bare widget would be. Installs itself once.
void installMainWindowAccessibility();

} // namespace quillet
