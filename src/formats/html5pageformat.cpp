/*
 * Writes the HTML5 page with the input's own html5 settings, using its composed HTML5 areas when
 * present and making them from the entries otherwise.
 */
#include "html5pageformat.h"

#include "page/html5page.h"

#include <QCoreApplication>

namespace quillet {

QString Html5PageFormat::name() const
{
    return QCoreApplication::translate("MapFormat", "HTML5 page");
}

QByteArray Html5PageFormat::write(const PageInput &input, const PageAnswers &answers) const
{
    if (input.composedHtml5Areas)
        return html5PageBytes(input, answers, input.html5, *input.composedHtml5Areas);
    return html5PageBytes(input, answers, input.html5, html5AreasOf(input.entries));
}

} // namespace quillet
