/*
 * Keeps one replaceable action that beep() calls, at first the QApplication beep.
 */
#include "beep.h"

#include <QApplication>

#include <utility>

namespace quillet {

namespace {

std::function<void()> &beepAction()
{
    // Built on first use, so a caller during static initialization finds it ready.
    static std::function<void()> action = [] { QApplication::beep(); };
    return action;
}

} // namespace

void beep()
{
    beepAction()();
}

std::function<void()> setBeepAction(std::function<void()> action)
{
    return std::exchange(beepAction(), std::move(action));
}

} // namespace quillet
