/*
 * Answers each question of the Dialogs interface by running a modal box and returning once it has
 * closed. The parent window is the only state, so calls do not depend on one another.
 */
#pragma once

#include "platform/dialogs.h"

class QWidget;

namespace quillet {

// The questions as modal Qt dialogs over a parent window.
class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(QWidget *parent) : m_parent(parent) {}

    QString prompt(const QString &caption, const QString &text,
                   const QString &defaultText) override;
    void information(const QString &text) override;
    bool confirm(const QString &text, const QString &caption) override;
    void error(const QString &message) override;
    // Empty when the dialog is cancelled, otherwise the path with native separators.
    std::optional<QString> chooseFileName(const QString &title, const QString &filter,
                                          const QString &fileName) override;
    std::optional<QString> openFileName(const QString &title, const QStringList &filters) override;

private:
    // Not owned; it has to outlive the calls made here.
    QWidget *m_parent;
};

} // namespace quillet
