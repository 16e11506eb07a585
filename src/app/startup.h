#pragma once

namespace quillet {

// The program's name and version, which need no application object yet.
void nameApplication();

// What the program sets up once before its first window: its title and where its
// settings are kept, the look of the application, and the signal that a write past the
// file-size limit would end the program with. Call it after the QApplication is made.
void prepareApplication();

} // namespace quillet
