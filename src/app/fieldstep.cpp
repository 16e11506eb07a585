/*
 * Swaps the coordinates field between a new text and the one it held when the step was
 * constructed.
 */
#include "fieldstep.h"

#include "coordinatesedit.h"

namespace quillet {

FieldStep::FieldStep(CoordinatesEdit &field, QString done)
    : m_field(field), m_done(std::move(done)), m_before(field.coordinatesText())
{
}

void FieldStep::redo()
{
    m_field.setCoordinatesText(m_done);
}

void FieldStep::undo()
{
    m_field.setCoordinatesText(m_before);
}

} // namespace quillet
