#include "addareaentry.h"

#include "platform/dialogs.h"

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

AreaAnswers askAreaAnswers(const QString &coordinates, const AreaToggles &toggles,
                           Dialogs &dialogs)
{
    const QString none = kNoneMarker.toString();
    AreaAnswers answers;
    answers.description = toggles.hint1
        ? dialogs.prompt(u"Statusbar"_s, u"Description to be shown in statusbar"_s,
                         coordinates)
        : none;
    answers.reference =
        dialogs.prompt(u"Reference"_s, u"The file linked to the map:"_s, u"index.html"_s);
    answers.frameName = toggles.frames
        ? dialogs.prompt(u"Frame"_s, u"The frame in which to show the file"_s, u"Main"_s)
        : none;
    answers.linkText = toggles.showText
        ? dialogs.prompt(u"Text link"_s,
                         u"The text for this link on the bottom of the page"_s,
                         answers.description)
        : answers.description;
    return answers;
}

} // namespace

AreaLines addAreaEntry(const QString &coordinates, const AreaToggles &toggles,
                       Dialogs &dialogs)
{
    return composeAreaEntry(coordinates, askAreaAnswers(coordinates, toggles, dialogs),
                            toggles);
}

} // namespace quillet
