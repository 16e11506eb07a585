/*
 * Builds message boxes without running them: the caller owns the box, runs it, and for a
 * confirmation then passes it to answeredYes. The three builders share makeBox for icon, caption
 * and text and add their own buttons to what it returns. The yes button carries a dynamic
 * property, and that mark is how the answer is read back after the box has closed.
 */
#include "messageboxes.h"

#include <QCoreApplication>
#include <QPushButton>

namespace quillet {

namespace {

constexpr int kMaxCaptionLength = 63;
constexpr const char *kYesProperty = "quilletYes";

// The program's messages break their lines with a lone CR, which Qt's label does not take
// for a line break; the box shows each as one.
QString shownText(const QString &text)
{
    // A CR that belongs to a CR LF pair is kept, so "a\rb\r\nc" becomes "a\nb\r\nc"; a CR at the
    // very end counts as lone.
    QString shown = text;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown[i] == u'\r' && (i + 1 == shown.size() || shown[i + 1] != u'\n'))
            shown[i] = u'\n';
    }
    return shown;
}

std::unique_ptr<QMessageBox> makeBox(QMessageBox::Icon icon, const QString &caption,
                                     const QString &text, QWidget *parent)
{
    auto box = std::make_unique<QMessageBox>(icon, caption, shownText(text), QMessageBox::NoButton,
                                             parent);
    // The default format lets Qt guess, and a message that looks like HTML would then be shown as
    // rich text.
    box->setTextFormat(Qt::PlainText);
    return box;
}

} // namespace

std::unique_ptr<QMessageBox> makeInformationBox(const QString &text, QWidget *parent)
{
    auto box = makeBox(QMessageBox::Information, QStringLiteral("Information"), text, parent);
    QPushButton *ok = box->addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    return box;
}

std::unique_ptr<QMessageBox> makeConfirmationBox(const QString &text, const QString &caption,
                                                 QWidget *parent)
{
    auto box = makeBox(QMessageBox::Question, caption, text, parent);
    QPushButton *yes = box->addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton *no = box->addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    yes->setProperty(kYesProperty, true);
    box->setDefaultButton(yes);
    box->setEscapeButton(no);
    return box;
}

bool answeredYes(const QMessageBox &box)
{
    const QAbstractButton *clicked = box.clickedButton();
    // The clicked button is null while none has been used; "&No" lacks the property, and the
    // invalid QVariant this gives converts to false.
    return clicked && clicked->property(kYesProperty).toBool();
}

std::unique_ptr<QMessageBox> makeErrorBox(const QString &message, QWidget *parent)
{
    const QString caption = QCoreApplication::applicationName().left(kMaxCaptionLength);
    auto box = makeBox(QMessageBox::Critical, caption, message + u'.', parent);
    box->setDefaultButton(box->addButton(QMessageBox::Ok));
    return box;
}

} // namespace quillet
