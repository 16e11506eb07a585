/*
 * Makes an area entry by putting one fixed series of questions to an exchangeable prompt function.
 * addAreaEntry passes one that asks through Dialogs, proposedAreaEntry one that returns each
 * proposal at once, so both share the same order and defaults.
 */
#include "addareaentry.h"

#include "platform/dialogs.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

// One prompt: its caption, its text and what it proposes, giving the answer.
using Prompt = std::function<QString(const QString &, const QString &, const QString &)>;

AreaAnswers askAreaAnswers(const QString &coordinates, const AreaToggles &toggles,
                           const Prompt &prompt)
{
    AreaAnswers answers;
    if (toggles.hint1) {
        answers.description =
            prompt(u"Statusbar"_s, u"Description to be shown in statusbar"_s, coordinates);
    }
    answers.reference = prompt(u"Reference"_s, u"The file linked to the map:"_s, u"index.html"_s);
    if (toggles.frames) {
        answers.frameName =
            prompt(u"Frame"_s, u"The frame in which to show the file"_s, u"Main"_s);
    }
    // The description has to be settled before this step, being what it proposes. With hint1 and
    // showText both down, proposedAreaEntry therefore carries "010,020,030,040" into the
    // description and on into the link text.
    if (toggles.showText) {
        answers.linkText =
            prompt(u"Text link"_s, u"The text for this link on the bottom of the page"_s,
                   valueOrNone(answers.description));
    }
    return answers;
}

} // namespace

AreaEntry addAreaEntry(const AreaGeometry &geometry, const AreaToggles &toggles,
                       Dialogs &dialogs)
{
    // Holding dialogs by reference is enough, as the prompt is used only until this function
    // returns.
    const Prompt ask = [&dialogs](const QString &caption, const QString &text,
                                  const QString &proposed) {
        return dialogs.prompt(caption, text, proposed);
    };
    return {geometry, askAreaAnswers(geometry.coordinatesText(), toggles, ask), toggles};
}

AreaEntry proposedAreaEntry(const AreaGeometry &geometry, const AreaToggles &toggles)
{
    const Prompt accept = [](const QString &, const QString &, const QString &proposed) {
        return proposed;
    };
    return {geometry, askAreaAnswers(geometry.coordinatesText(), toggles, accept), toggles};
}

} // namespace quillet
