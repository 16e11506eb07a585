#pragma once

#include <QString>
#include <QUndoCommand>

namespace quillet {

class CoordinatesEdit;

// The coordinates field's part of a step of the window: the field shows one text while the
// step is done and gives back what it showed before when the step is undone.
class FieldStep : public QUndoCommand {
public:
    FieldStep(CoordinatesEdit &field, QString done);

    void redo() override;
    void undo() override;

private:
    CoordinatesEdit &m_field;
    QString m_done;
    QString m_before;
};

} // namespace quillet
