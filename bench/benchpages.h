#pragma once

// What the page benchmarks share: the map of a navigation page of any size, and a user who
// answers every question of Generate with its proposal.

#include "map/areaentry.h"
#include "page/pageinput.h"
#include "platform/dialogs.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <optional>

// A navigation page of the given number of rectangles, each with a status text, a link and a
// link text holding markup, shown as text links under the picture.
inline quillet::PageInput navigationPageInput(int areas)
{
    using namespace Qt::Literals::StringLiterals;
    quillet::PageInput input;
    input.picturePath = u"map.gif"_s;
    input.mapName = u"Navigate"_s;
    input.showText = true;
    const quillet::AreaToggles toggles{true, false, true};
    for (int i = 0; i < areas; ++i) {
        const QString n = QString::number(i % 1000).rightJustified(3, u'0');
        const quillet::AreaAnswers answers{u"R"_s + n, n + u".htm"_s, std::nullopt,
                                           u"<b>"_s + n + u"</b>"_s};
        input.entries << quillet::AreaEntry{
            quillet::AreaGeometry::fromCoordinatesText(n + u',' + n + u",100,050"_s), answers,
            toggles};
    }
    return input;
}

// Generate's questions answered as a user in a hurry does: every proposal taken, Yes to
// replacing the page and to centring it. A message, an error or the question about a page
// changed on disk means the benchmark no longer times what it says, so it stops there.
class AnsweringDialogs : public quillet::Dialogs {
public:
    QString prompt(const QString &, const QString &, const QString &defaultText) override
    {
        return defaultText;
    }
    void information(const QString &text) override { fail(text); }
    bool confirm(const QString &text, const QString &) override
    {
        if (text.contains(u"changed on disk"))
            fail(text);
        return true;
    }
    void error(const QString &message) override { fail(message); }
    std::optional<QString> chooseFileName(const QString &, const QString &,
                                          const QString &) override
    {
        return std::nullopt;
    }
    std::optional<QString> openFileName(const QString &, const QStringList &) override
    {
        return std::nullopt;
    }

private:
    [[noreturn]] static void fail(const QString &text)
    {
        std::fprintf(stderr, "Generate stopped: %s\n", qPrintable(text));
        std::exit(1);
    }
};
