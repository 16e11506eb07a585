/*
 * Checks how runCommand ends a command: an Error that escapes it becomes one error box, a run
 * without a fault shows nothing, and a std::logic_error passes through to the caller, with
 * ScriptedDialogs recording what was asked.
 */
#include "platform/command.h"
#include "platform/error.h"
#include "scripteddialogs.h"

#include <QTest>

#include <stdexcept>

using namespace quillet;
using quillet::test::Question;
using quillet::test::ScriptedDialogs;

class TestCommand : public QObject {
    Q_OBJECT
private slots:
    void anEscapedErrorEndsTheCommandInTheErrorBox();
    void aCommandWithoutErrorShowsNothing();
    void aFaultThatIsNoErrorIsNotShownAsOne();
};

void TestCommand::anEscapedErrorEndsTheCommandInTheErrorBox()
{
    ScriptedDialogs dialogs;
    runCommand(dialogs, [] { throw Error(QStringLiteral("Cannot create file page.html")); });
    // The whole list is compared, so a second box or another text fails as well as a missing one.
    const QList<Question> expected = {
        {Question::Kind::Error, {}, QStringLiteral("Cannot create file page.html"), {}}};
    QCOMPARE(dialogs.asked(), expected);
}

void TestCommand::aCommandWithoutErrorShowsNothing()
{
    ScriptedDialogs dialogs;
    // Without this flag a runCommand that skipped the command would pass too.
    bool ran = false;
    runCommand(dialogs, [&] { ran = true; });
    QVERIFY(ran);
    QVERIFY(dialogs.asked().isEmpty());
}

// A scripted test's unexpected question throws std::logic_error; it must fail the test,
// not pass for an error box.
void TestCommand::aFaultThatIsNoErrorIsNotShownAsOne()
{
    ScriptedDialogs dialogs;
    QVERIFY_THROWS_EXCEPTION(std::logic_error,
                             runCommand(dialogs, [] { throw std::logic_error("fault"); }));
    QVERIFY(dialogs.asked().isEmpty());
}

QTEST_GUILESS_MAIN(TestCommand)
#include "tst_command.moc"
