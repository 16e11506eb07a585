#pragma once

class QKeyEvent;

namespace quillet {

// Whether the event is the key pressed without Alt, Ctrl or Meta, which would make it a
// shortcut for the window; Shift and the keypad leave it the key.
bool isPlainKey(const QKeyEvent &event, int key);

} // namespace quillet
