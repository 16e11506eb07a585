/*
 * Works out where a page is written and pairs option toggles and page kinds with their flag or
 * wording. outputPath joins the output name to the folder pageFolder picks, so both rest on the
 * same base. Nothing here keeps state or changes the settings passed in.
 */
#include "pagesettings.h"

#include <QDir>
#include <QFileInfo>

namespace quillet {

QString pageFolder(const PageSettings &settings)
{
    const QFileInfo output(settings.outputFileName);
    // A relative output name falls through, as it has no folder of its own to count from: nav.html
    // with the picture /site/img/a.png gives /site/img.
    if (!settings.outputFileName.isEmpty() && output.isAbsolute())
        return output.absolutePath();
    if (!settings.picturePath.isEmpty())
        return QFileInfo(settings.picturePath).absolutePath();
    return QDir::currentPath();
}

QString outputPath(const PageSettings &settings)
{
    if (settings.outputFileName.isEmpty())
        return {};
    // absoluteFilePath returns a name that is already absolute unchanged, so joining is harmless
    // for it.
    return QDir::toNativeSeparators(
        QDir::cleanPath(QDir(pageFolder(settings)).absoluteFilePath(settings.outputFileName)));
}

bool PageSettings::*toggleMember(PageToggle toggle)
{
    switch (toggle) {
    case PageToggle::hint1: return &PageSettings::hint1;
    case PageToggle::border: return &PageSettings::border;
    case PageToggle::Frames: return &PageSettings::Frames;
    case PageToggle::RetainPath: return &PageSettings::RetainPath;
    case PageToggle::ShowText: break;
    }
    // ShowText breaks out to here, so a value outside the enum also gets a valid member.
    return &PageSettings::ShowText;
}

QString toggleHint(PageToggle toggle)
{
    switch (toggle) {
    case PageToggle::hint1: return QStringLiteral("Statusbar Hint (JavaScript)");
    case PageToggle::border: return QStringLiteral("Border on picture");
    case PageToggle::Frames: return QStringLiteral("Uses frames");
    case PageToggle::RetainPath: return QStringLiteral("Add path in body tag");
    case PageToggle::ShowText: break;
    }
    return QStringLiteral("Links shown as text also");
}

QString pageKindName(PageKind kind)
{
    switch (kind) {
    case PageKind::Html5: return QStringLiteral("HTML5 page");
    case PageKind::Svg: return QStringLiteral("SVG page");
    case PageKind::Classic: break;
    }
    return QStringLiteral("Classic page");
}

} // namespace quillet
