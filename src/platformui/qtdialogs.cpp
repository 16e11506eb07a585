#include "qtdialogs.h"

#include "messageboxes.h"
#include "promptbox.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QPointer>
#include <QTreeView>

#include <iterator>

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

// Runs one box modally in the parent's font and, once it has closed, hands the keyboard back
// to the control that had it: without a window manager nothing else would, and the
// window's shortcuts would wait for a click.
int runModal(QDialog &box, QWidget *parent)
{
    const QPointer<QWidget> focus = QApplication::focusWidget();
    if (parent)
        box.setFont(parent->font());
    const int result = box.exec();
    if (parent) {
        parent->activateWindow();
        if (focus)
            focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    return result;
}

// A name with a wildcard typed into the name field lists the files it matches, as the
// filter of the dialog; any other name is taken.
class FileNameDialog final : public QFileDialog {
public:
    FileNameDialog(QWidget *parent, const QString &title) : QFileDialog(parent, title)
    {
        setOption(QFileDialog::DontUseNativeDialog); // the wildcard rule and the font are ours
        setAcceptMode(QFileDialog::AcceptOpen);
        setViewMode(QFileDialog::Detail);
        if (parent)
            setFont(parent->font());
        // Room for a long name, the size, the type and the date in the dialog's font.
        const int character = fontMetrics().averageCharWidth();
        if (auto *view = findChild<QTreeView *>(QStringLiteral("treeView"))) {
            const int columns[] = {46, 10, 22, 20};
            for (int i = 0; i < int(std::size(columns)); ++i)
                view->header()->resizeSection(i, columns[i] * character);
        }
        resize(character * 136, fontMetrics().height() * 30);
    }

    void accept() override
    {
        const QStringList typed = selectedFiles();
        const QString name = typed.isEmpty() ? QString() : QFileInfo(typed.first()).fileName();
        if (typed.size() == 1 && isWildcard(name)) {
            setNameFilter(nameFilterFor(name));
            return;
        }
        QFileDialog::accept();
    }
};

} // namespace

QString QtDialogs::prompt(const QString &caption, const QString &text, const QString &defaultText)
{
    PromptBox box(caption, text, defaultText, m_parent);
    runModal(box, m_parent);
    return box.answer();
}

void QtDialogs::information(const QString &text)
{
    runModal(*makeInformationBox(text, m_parent), m_parent);
}

bool QtDialogs::confirm(const QString &text, const QString &caption)
{
    auto box = makeConfirmationBox(text, caption, m_parent);
    runModal(*box, m_parent);
    return answeredYes(*box);
}

void QtDialogs::error(const QString &message)
{
    runModal(*makeErrorBox(message, m_parent), m_parent);
}

std::optional<QString> QtDialogs::chooseFileName(const QString &title, const QString &filter,
                                                 const QString &fileName)
{
    FileNameDialog dialog(m_parent, title);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(nameFilterFor(filter));
    const QFileInfo start(fileName);
    dialog.setDirectory(start.absolutePath());
    dialog.selectFile(start.fileName());
    if (runModal(dialog, m_parent) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

std::optional<QString> QtDialogs::openFileName(const QString &title, const QStringList &filters)
{
    FileNameDialog dialog(m_parent, title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (runModal(dialog, m_parent) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace quillet
