/*
 * Builds one set of commands that several widgets can share and sets which of them are enabled for
 * a given selection. The constructor makes each action a child of this object, which therefore
 * owns it; widgets given to offerIn only refer to it. followSelection has to be called whenever
 * the selection changes, as nothing here watches it.
 */
#include "areaactions.h"

#include <QAction>
#include <QWidget>

namespace quillet {

namespace {

QAction *makeAction(QObject *parent, const char *name, const QString &text,
                    const QList<QKeySequence> &keys = {})
{
    auto *action = new QAction(text, parent);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    // Under this context the keys do nothing until the action is added to a widget.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    return action;
}

} // namespace

AreaActions::AreaActions(QObject *parent)
    : QObject(parent)
    , properties(makeAction(this, "areaProperties", tr("&Properties..."),
                            {QKeySequence(Qt::ALT | Qt::Key_Return),
                             QKeySequence(Qt::ALT | Qt::Key_Enter)}))
    , moveUp(makeAction(this, "moveUp", tr("Move &up"), {QKeySequence(Qt::CTRL | Qt::Key_Up)}))
    , moveDown(makeAction(this, "moveDown", tr("Move &down"),
                          {QKeySequence(Qt::CTRL | Qt::Key_Down)}))
    , moveToTop(makeAction(this, "moveToTop", tr("Move to &top"),
                           {QKeySequence(Qt::CTRL | Qt::Key_Home)}))
    , moveToBottom(makeAction(this, "moveToBottom", tr("Move to &bottom"),
                              {QKeySequence(Qt::CTRL | Qt::Key_End)}))
    , duplicate(makeAction(this, "duplicate", tr("D&uplicate"),
                           {QKeySequence(Qt::CTRL | Qt::Key_D)}))
    , cut(makeAction(this, "cut", tr("Cu&t"), {QKeySequence::Cut}))
    , copy(makeAction(this, "copy", tr("&Copy"), {QKeySequence::Copy}))
    , paste(makeAction(this, "paste", tr("&Paste"), {QKeySequence::Paste}))
    , loadFromFile(makeAction(this, "loadFromFile", tr("&Load from file...")))
    , generate(makeAction(this, "generate", tr("&Generate HTML-file")))
    , openInBrowser(makeAction(this, "openInBrowser", tr("&Open the page in the browser"),
                               {QKeySequence(Qt::CTRL | Qt::Key_B)}))
{
    // followSelection does not touch this action, so it stays disabled until it is enabled from
    // elsewhere.
    openInBrowser->setEnabled(false);
    followSelection(0);
}

QList<QAction *> AreaActions::orderActions() const
{
    return {moveUp, moveDown, moveToTop, moveToBottom};
}

QList<QAction *> AreaActions::clipboardActions() const
{
    return {cut, copy, paste, duplicate};
}

// The file and browser commands are not added here, so Ctrl+B needs openInBrowser added to a
// widget separately.
void AreaActions::offerIn(QWidget &widget) const
{
    widget.addAction(properties);
    widget.addActions(orderActions());
    widget.addActions(clipboardActions());
}

void AreaActions::followSelection(int selectedAreas)
{
    properties->setEnabled(selectedAreas == 1);
    // Paste needs no selection and is left out, which is why clipboardActions is not used here.
    // With three areas selected, properties is off and these are on.
    for (QAction *action : orderActions() + QList<QAction *>{cut, copy, duplicate})
        action->setEnabled(selectedAreas > 0);
}

} // namespace quillet
