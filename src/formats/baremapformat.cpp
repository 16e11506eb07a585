/*
 * Takes just the area markup from the HTML5 page writer, so the title and centring among the
 * answers play no part.
 */
#include "baremapformat.h"

#include "page/html5page.h"
#include "page/saving/savepage.h"

#include <QCoreApplication>

namespace quillet {

QString BareMapFormat::name() const
{
    return QCoreApplication::translate("MapFormat", "Map element");
}

QByteArray BareMapFormat::write(const PageInput &input, const PageAnswers &) const
{
    return pageBytes(html5MapLines(input));
}

} // namespace quillet
