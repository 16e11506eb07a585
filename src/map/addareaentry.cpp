#include "addareaentry.h"

#include "platform/dialogs.h"

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

AreaAnswers askAreaAnswers(const QString &coordinates, const AreaToggles &toggles,
                           Dialogs &dialogs)
{
    AreaAnswers answers;
    if (toggles.hint1) {
        answers.description = dialogs.prompt(
            u"Statusbar"_s, u"Description to be shown in statusbar"_s, coordinates);
    }
    answers.reference =
        dialogs.prompt(u"Reference"_s, u"The file linked to the map:"_s, u"index.html"_s);
    if (toggles.frames) {
        answers.frameName =
            dialogs.prompt(u"Frame"_s, u"The frame in which to show the file"_s, u"Main"_s);
    }
    if (toggles.showText) {
        answers.linkText =
            dialogs.prompt(u"Text link"_s, u"The text for this link on the bottom of the page"_s,
                           valueOrNone(answers.description));
    }
    return answers;
}

} // namespace

AreaEntry addAreaEntry(const AreaGeometry &geometry, const AreaToggles &toggles,
                       Dialogs &dialogs)
{
    return {geometry, askAreaAnswers(geometry.coordinatesText(), toggles, dialogs), toggles};
}

} // namespace quillet
