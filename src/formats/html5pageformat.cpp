#include "html5pageformat.h"

#include "page/html5page.h"
#include "page/saving/savepage.h"

#include <QCoreApplication>

namespace quillet {

QString Html5PageFormat::name() const
{
    return QCoreApplication::translate("MapFormat", "HTML5 page");
}

QByteArray Html5PageFormat::write(const PageInput &input, const PageAnswers &answers) const
{
    return pageBytes(assembleHtml5Page(input, answers, input.html5));
}

} // namespace quillet
