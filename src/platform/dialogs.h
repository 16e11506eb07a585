#pragma once

#include <QString>

namespace quillet {

// The modal questions a command may ask. The program uses QtDialogs; tests use a scripted
// implementation that records every question and answers from a list.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Prompt box: OK or Enter gives the edited text (maybe empty); Cancel, Escape or
    // closing the box give defaultText unchanged.
    virtual QString prompt(const QString &caption, const QString &text,
                           const QString &defaultText) = 0;

    // Information box, captioned "Information", with the single button "&OK".
    virtual void information(const QString &text) = 0;

    // Confirmation box, captioned "Confirm": true only when the user answers "&Yes".
    virtual bool confirm(const QString &text) = 0;

    // The application error box: the message followed by a full stop.
    virtual void error(const QString &message) = 0;
};

} // namespace quillet
