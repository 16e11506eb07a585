#pragma once

#include "page/pagefile.h"
#include "platform/error.h"

#include <QString>
#include <QStringList>

namespace quillet::test {

// The message of the Error that saving throws; empty when it succeeds.
inline QString saveError(const QStringList &lines, const QString &fileName)
{
    try {
        savePage(lines, fileName);
    } catch (const Error &e) {
        return e.message();
    }
    return {};
}

} // namespace quillet::test
