#include "translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace quillet {

void installTranslations()
{
    static QTranslator *english = nullptr;
    if (english)
        return;
    english = new QTranslator(QCoreApplication::instance());
    if (english->load(QStringLiteral(":/i18n/quillet_en.qm")))
        QCoreApplication::installTranslator(english);
}

} // namespace quillet
