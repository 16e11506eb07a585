#include "platform/command.h"
#include "platform/error.h"
#include "scripteddialogs.h"

#include <QTest>

using namespace quillet;
using quillet::test::Question;
using quillet::test::ScriptedDialogs;

class TestCommand : public QObject {
    Q_OBJECT
private slots:
    void anEscapedErrorEndsTheCommandInTheErrorBox();
    void aCommandWithoutErrorShowsNothing();
};

void TestCommand::anEscapedErrorEndsTheCommandInTheErrorBox()
{
    ScriptedDialogs dialogs;
    int steps = 0;
    runCommand(dialogs, [&] {
        ++steps;
        throw Error(QStringLiteral("Cannot create file page.html"));
        ++steps;
    });
    QCOMPARE(steps, 1);
    const QList<Question> expected = {
        {Question::Kind::Error, {}, QStringLiteral("Cannot create file page.html"), {}}};
    QCOMPARE(dialogs.asked(), expected);
}

void TestCommand::aCommandWithoutErrorShowsNothing()
{
    ScriptedDialogs dialogs;
    bool ran = false;
    runCommand(dialogs, [&] { ran = true; });
    QVERIFY(ran);
    QVERIFY(dialogs.asked().isEmpty());
}

QTEST_GUILESS_MAIN(TestCommand)
#include "tst_command.moc"
