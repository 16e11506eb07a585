#include "qtdialogs.h"

#include "messageboxes.h"
#include "promptbox.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace quillet {

namespace {

// The dialog's own matching takes "*.*" for names with a dot only, but "*.*" means every
// file, so each pattern ending in ".*" brings its dotless twin. The user sees the filter
// as given.
QString nameFilterFor(const QString &filter)
{
    QStringList patterns;
    for (const QString &pattern : filter.split(u';', Qt::SkipEmptyParts)) {
        patterns << pattern;
        if (pattern.endsWith(u".*"))
            patterns << pattern.chopped(2);
    }
    return filter + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

bool isWildcard(const QString &name)
{
    return name.contains(u'*') || name.contains(u'?');
}

} // namespace

QString QtDialogs::prompt(const QString &caption, const QString &text, const QString &defaultText)
{
    PromptBox box(caption, text, defaultText, m_parent);
    box.exec();
    return box.answer();
}

void QtDialogs::information(const QString &text)
{
    makeInformationBox(text, m_parent)->exec();
}

bool QtDialogs::confirm(const QString &text, const QString &caption)
{
    auto box = makeConfirmationBox(text, caption, m_parent);
    box->exec();
    return answeredYes(*box);
}

void QtDialogs::error(const QString &message)
{
    makeErrorBox(message, m_parent)->exec();
}

std::optional<QString> QtDialogs::chooseFileName(const QString &title, const QString &filter,
                                                 const QString &fileName)
{
    QFileDialog dialog(m_parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(nameFilterFor(filter));
    const QFileInfo start(fileName);
    dialog.setDirectory(start.absolutePath());
    if (!isWildcard(start.fileName())) // a pattern such as "*.*" only stands for no name yet
        dialog.selectFile(start.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

std::optional<QString> QtDialogs::openFileName(const QString &title, const QStringList &filters)
{
    QFileDialog dialog(m_parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace quillet
