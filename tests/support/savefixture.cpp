#include "savefixture.h"

#include "platform/error.h"
#include "saving/savepage.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace quillet::test {

QStringList bigPage()
{
    return QStringList(2000, QStringLiteral("<AREA SHAPE=\"RECT\" COORDS=\"010,010,100,050\">"));
}

QString saveError(const QStringList &lines, const QString &fileName)
{
    try {
        savePage(lines, fileName);
    } catch (const Error &e) {
        return e.message();
    }
    return {};
}

QStringList entriesOf(const QString &directory)
{
    return QDir(directory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System
                                     | QDir::Hidden);
}

SaveFixture::SaveFixture()
{
    QVERIFY(dir.isValid());
}

QString SaveFixture::save(const QStringList &lines) const
{
    if (!saver)
        return saveError(lines, path);
    const QString error = runAs(*saver, [&] { return saveError(lines, path); });
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return error;
}

} // namespace quillet::test
