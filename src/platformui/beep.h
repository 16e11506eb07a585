#pragma once

#include <functional>

namespace quillet {

// The warning beep for a refused key or a failed check. The sound is replaceable so that a
// test can count the beeps instead of hearing them.
void beep();

// Makes beep() run this instead and returns what it ran before, to be put back later.
std::function<void()> setBeepAction(std::function<void()> action);

} // namespace quillet
