#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quillet {

inline const QString kConfirmCaption = QStringLiteral("Confirm");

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

    // Confirmation box, captioned "Confirm" unless told otherwise: true only when the user
    // answers "&Yes".
    virtual bool confirm(const QString &text, const QString &caption = kConfirmCaption) = 0;

    // The application error box: the message followed by a full stop.
    virtual void error(const QString &message) = 0;

    // Open-file dialog captioned title, listing the files that match filter, opening on
    // fileName: in its directory when it names one, else in the current directory. It takes
    // the name of a file that does not exist yet and asks nothing about one that does. Gives
    // the full path confirmed, in native separators; nothing when the user cancels.
    virtual std::optional<QString> chooseFileName(const QString &title, const QString &filter,
                                                  const QString &fileName) = 0;

    // Open-file dialog captioned title that takes only a file that exists, offering the
    // name filters in order (such as "HTML pages (*.htm *.html)"). Gives the full path in
    // native separators; nothing when the user cancels.
    virtual std::optional<QString> openFileName(const QString &title,
                                                const QStringList &filters) = 0;
};

} // namespace quillet
