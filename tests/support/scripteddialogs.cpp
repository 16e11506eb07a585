/*
 * Plays the user in tests: answers queued in advance are handed to the questions that the code
 * under test asks. Each question is recorded first; prompts, confirmations and file dialogs then
 * take the next answer from the front of the queue, while information and error boxes take none. A
 * question that finds no answer left, or one of the wrong kind, throws std::logic_error.
 */
#include "scripteddialogs.h"

#include <QTest>

#include <stdexcept>

namespace quillet::test {

QString describe(const Question &q)
{
    static const char *const kinds[] = {"prompt", "information", "confirmation", "error",
                                        "file dialog"};
    // The enum value is the index, so the names must stay in the order of Question::Kind.
    QString s = QString::fromLatin1(kinds[int(q.kind)]);
    const bool titled = q.kind == Question::Kind::Prompt || q.kind == Question::Kind::FileDialog;
    if (titled || q.kind == Question::Kind::Confirmation)
        s += QStringLiteral(" [%1] ").arg(q.caption);
    s += QStringLiteral(" \"%1\"").arg(q.text);
    if (titled)
        s += QStringLiteral(" default \"%1\"").arg(q.defaultText);
    return s;
}

ScriptedDialogs &ScriptedDialogs::type(const QString &text)
{
    // Answers are appended and the object returned, so calls chain in the order the questions will
    // come, as in type("a.html").yes().
    m_script.push_back({Step::Type, text});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::accept()
{
    m_script.push_back({Step::Accept, {}});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::cancel()
{
    m_script.push_back({Step::Cancel, {}});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::yes()
{
    m_script.push_back({Step::Yes, {}});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::no()
{
    m_script.push_back({Step::No, {}});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::chooseFile(const QString &path)
{
    m_script.push_back({Step::ChooseFile, path});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::cancelFile()
{
    m_script.push_back({Step::CancelFile, {}});
    return *this;
}

// Needs the question to be recorded already, since the messages describe the last one.
ScriptedDialogs::Answer ScriptedDialogs::take(Question::Kind kind)
{
    const QString asked = describe(m_asked.last());
    if (m_script.empty())
        throw std::logic_error(("unexpected question: " + asked).toStdString());
    const Answer answer = m_script.front();
    const bool isPromptAnswer =
        answer.step == Step::Type || answer.step == Step::Accept || answer.step == Step::Cancel;
    const bool isFileAnswer = answer.step == Step::ChooseFile || answer.step == Step::CancelFile;
    // Each flag must agree with the kind asked. Yes at a prompt gives false against true and
    // throws; Yes at a confirmation gives false against false twice and passes.
    if (isPromptAnswer != (kind == Question::Kind::Prompt)
        || isFileAnswer != (kind == Question::Kind::FileDialog))
        throw std::logic_error(("question of another kind than scripted: " + asked).toStdString());
    // Removed only after the checks, so a mismatched answer stays in the queue.
    m_script.pop_front();
    return answer;
}

QString ScriptedDialogs::prompt(const QString &caption, const QString &text,
                                const QString &defaultText)
{
    m_asked.append({Question::Kind::Prompt, caption, text, defaultText});
    const Answer answer = take(Question::Kind::Prompt);
    // Accept and Cancel both give the default, as Enter on an untouched field and Escape do in
    // PromptBox.
    return answer.step == Step::Type ? answer.text : defaultText;
}

void ScriptedDialogs::information(const QString &text)
{
    m_asked.append({Question::Kind::Information, {}, text, {}});
}

bool ScriptedDialogs::confirm(const QString &text, const QString &caption)
{
    m_asked.append({Question::Kind::Confirmation, caption, text, {}});
    return take(Question::Kind::Confirmation).step == Step::Yes;
}

void ScriptedDialogs::error(const QString &message)
{
    m_asked.append({Question::Kind::Error, {}, message, {}});
}

std::optional<QString> ScriptedDialogs::chooseFileName(const QString &title, const QString &filter,
                                                       const QString &fileName)
{
    m_asked.append({Question::Kind::FileDialog, title, filter, fileName});
    const Answer answer = take(Question::Kind::FileDialog);
    // After the check in take, the only other step possible is CancelFile, which gives nullopt.
    return answer.step == Step::ChooseFile ? std::optional<QString>(answer.text) : std::nullopt;
}

std::optional<QString> ScriptedDialogs::openFileName(const QString &title,
                                                     const QStringList &filters)
{
    // Qt separates the filters of a file dialog by two semicolons, so the list is recorded as one
    // text in that form.
    m_asked.append({Question::Kind::FileDialog, title, filters.join(u";;"), {}});
    const Answer answer = take(Question::Kind::FileDialog);
    return answer.step == Step::ChooseFile ? std::optional<QString>(answer.text) : std::nullopt;
}

char *toString(const Question &question)
{
    // Qt Test frees the returned text with delete[], so it has to be a copy of its own, as qstrdup
    // makes.
    return qstrdup(describe(question).toUtf8().constData());
}

} // namespace quillet::test
