#pragma once

#include "platform/dialogs.h"

#include <QList>
#include <QString>

#include <deque>
#include <optional>

namespace quillet::test {

// One question a command asked, as a test sees it.
struct Question {
    enum class Kind { Prompt, Information, Confirmation, Error, FileDialog };

    Kind kind;
    QString caption;     // prompts and file dialogs: the title
    QString text;        // the question or message; a file dialog's filter
    QString defaultText; // prompts; a file dialog's name it opens with

    bool operator==(const Question &) const = default;
};

QString describe(const Question &question);

// Lets QCOMPARE print questions.
char *toString(const Question &question);

// Dialogs that answer from a script given in advance and record every question asked.
// A question with no answer left, or of another kind than the next answer, throws
// std::logic_error so that an unexpected question fails the test.
class ScriptedDialogs final : public Dialogs {
public:
    ScriptedDialogs &type(const QString &text); // next prompt: OK with this text
    ScriptedDialogs &accept();                  // next prompt: OK on the untouched default
    ScriptedDialogs &cancel();                  // next prompt: Cancel
    ScriptedDialogs &yes();                     // next confirmation: Yes
    ScriptedDialogs &no();                      // next confirmation: No
    ScriptedDialogs &chooseFile(const QString &path); // next file dialog: confirm this path
    ScriptedDialogs &cancelFile();                    // next file dialog: Cancel

    QString prompt(const QString &caption, const QString &text,
                   const QString &defaultText) override;
    void information(const QString &text) override;
    bool confirm(const QString &text, const QString &caption) override;
    void error(const QString &message) override;
    std::optional<QString> chooseFileName(const QString &title, const QString &filter,
                                          const QString &fileName) override;
    // Recorded as a file dialog whose text is the filters joined by ";;".
    std::optional<QString> openFileName(const QString &title, const QStringList &filters) override;

    const QList<Question> &asked() const { return m_asked; }
    bool scriptDone() const { return m_script.empty(); }

private:
    enum class Step { Type, Accept, Cancel, Yes, No, ChooseFile, CancelFile };
    struct Answer {
        Step step;
        QString text;
    };

    Answer take(Question::Kind kind);

    std::deque<Answer> m_script;
    QList<Question> m_asked;
};

} // namespace quillet::test
