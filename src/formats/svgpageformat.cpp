/*
 * Passes the input and answers to the SVG page assembler and encodes its result as bytes; reading
 * is refused outright.
 */
#include "svgpageformat.h"

#include "page/saving/savepage.h"
#include "page/svgpage.h"
#include "platform/error.h"

#include <QCoreApplication>

namespace quillet {

QString SvgPageFormat::name() const
{
    return QCoreApplication::translate("MapFormat", "SVG page");
}

FormatMap SvgPageFormat::read(const QByteArray &, const QString &fileName) const
{
    // Thrown whatever the bytes hold, so callers never get an empty map.
    throw Error(QCoreApplication::translate("MapFormat", "No image map with areas found in %1").arg(fileName));
}

QByteArray SvgPageFormat::write(const PageInput &input, const PageAnswers &answers) const
{
    return pageBytes(assembleSvgPage(input, answers));
}

} // namespace quillet
