/*
 * Hands the classic page writer the areas already composed when the input carries them; only
 * without them are areas made from the entries here.
 */
#include "classicpageformat.h"

#include "page/pageassembly.h"

#include <QCoreApplication>

namespace quillet {

QString ClassicPageFormat::name() const
{
    return QCoreApplication::translate("MapFormat", "Classic page");
}

QByteArray ClassicPageFormat::write(const PageInput &input, const PageAnswers &answers) const
{
    return classicPageBytes(input, answers,
                            input.composedAreas ? *input.composedAreas
                                                : classicAreasOf(input.entries));
}

} // namespace quillet
