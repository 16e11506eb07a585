/*
 * Answers Qt's accessibility queries for the colour grid, the role labels and the sample.
 * colourInterface chooses a wrapper by the control's type, and the wrappers read colours, focus
 * and enabled state from the control at each query instead of keeping copies. The grid's interface
 * makes a cell's interface when it is first asked for and keeps its id until it is itself
 * destroyed. A press from a tool ends in the control's own performClick or pickCell, so it takes
 * effect as the user's press does.
 */
#include "colouraccessible.h"

#include "accessiblenames.h"
#include "colorgrid.h"
#include "colorgridgeometry.h"
#include "colorroles.h"
#include "rolelabel.h"
#include "shape.h"

#include "platform/gridcolors.h"
#include "platformui/accessiblecell.h"
#include "platformui/accessiblefactory.h"

#include <QAccessibleWidget>

#include <array>

namespace quillet {

namespace {

// The roleOf and colorOf overloads hide that a label and the sample offer their role and colour
// through different members, so that one template can serve both.
QString roleOf(const TRoleLabel &label)
{
    return label.caption();
}

ColorValue colorOf(const TRoleLabel &label)
{
    return label.fontColor();
}

QString roleOf(const TShape &)
{
    return TShape::roleName();
}

ColorValue colorOf(const TShape &sample)
{
    return sample.brushColor();
}

// The roles of the grid's colours that hold this colour, by the names of their controls.
QStringList rolesIn(ColorValue color, const TColorGrid &grid)
{
    constexpr ColorRole labelled[] = {ColorRole::Text, ColorRole::Link, ColorRole::VisitedLink,
                                      ColorRole::ActiveLink};
    const PageColors &colors = grid.roleColors();
    // A colour held by several roles lists them all, in the order of the array above; one held by
    // none leaves the list empty, and the cell is then named by its colour alone.
    QStringList roles;
    for (const ColorRole role : labelled) {
        if (colors.of(role) == color)
            roles << roleCaption(role);
    }
    // The background goes by the sample's own role name, not by roleCaption's "Background Color",
    // and comes after the labels.
    if (colors.background == color)
        roles << TShape::roleName();
    return roles;
}

// A role label or the sample, Control being TRoleLabel or TShape.
template <typename Control>
class RoleControlAccessible : public QAccessibleWidget {
public:
    explicit RoleControlAccessible(Control *control)
        : QAccessibleWidget(control, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // QAccessibleWidget would name the control after its group box.
        if (t == QAccessible::Name && control()->accessibleName().isEmpty())
            return roleControlName(roleOf(*control()), colorOf(*control()));
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        // The press is offered only while the control is enabled and stands first, before what the
        // base class adds, such as setting the focus.
        QStringList names;
        if (control()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        // Enabled is tested again here because the control may have been disabled since a tool
        // read the action names.
        if (actionName == pressAction() && control()->isEnabled())
            control()->performClick();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    // The cast holds because the constructor accepts only a Control and passes that same object to
    // the base class.
    Control *control() const { return static_cast<Control *>(widget()); }
};

// One cell of the grid, which its grid's interface deletes with itself.
class GridCellAccessible : public AccessibleCell, public QAccessibleActionInterface {
public:
    GridCellAccessible(TColorGrid *grid, int cell)
        : AccessibleCell(grid), m_grid(grid), m_cell(cell)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        return gridCellName(m_cell, rolesIn(kGridColors[size_t(m_cell)], *m_grid));
    }

    QRect rect() const override
    {
        const QRect cell = gridCellRect(m_cell);
        // Tools expect screen coordinates, while gridCellRect counts from the grid's own corner.
        return QRect(m_grid->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = m_grid->focusPolicy() != Qt::NoFocus;
        // The grid keeps its cursor while the focus is elsewhere, so the cursor's cell counts as
        // focused only when the grid has the focus as well.
        state.focused = m_grid->hasFocus() && m_grid->cursorIndex() == m_cell;
        state.disabled = !m_grid->isEnabled();
        state.invisible = !m_grid->isVisible();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return AccessibleCell::interface_cast(type);
    }

    bool isSelected() const override { return false; }
    // Cell 10 is in column 10 % 8 = 2 and row 10 / 8 = 1, both counted from 0.
    int columnIndex() const override { return m_cell % kGridColumns; }
    int rowIndex() const override { return m_cell / kGridColumns; }

    QStringList actionNames() const override
    {
        return m_grid->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString &actionName) override
    {
        // A disabled grid offers no actions, so this one test turns away both unknown names and
        // presses on a disabled grid. pickCell also moves the keyboard cursor to the cell.
        if (actionNames().contains(actionName))
            m_grid->pickCell(m_cell);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    TColorGrid *m_grid; // lives as long as the cell is valid
    int m_cell;
};

class ColorGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ColorGridAccessible(TColorGrid *grid) : QAccessibleWidget(grid, QAccessible::Table)
    {
    }

    ~ColorGridAccessible() override
    {
        // QAccessible's registry holds the cells, so they are removed through it by id. A zero id
        // marks a cell that was never asked for.
        for (QAccessible::Id id : m_cells)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && grid()->accessibleName().isEmpty())
            return QStringLiteral("Colors");
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return int(m_cells.size()); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // The first request for an index creates and registers the cell; later ones find it by its
        // id, so a tool gets the same interface each time.
        QAccessible::Id &id = m_cells[size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new GridCellAccessible(grid(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // uniqueId takes a non-const pointer, hence the cast. An interface that is not one of this
        // grid's cells has an id missing from the array and gives -1.
        const auto id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
        const auto found = std::find(m_cells.begin(), m_cells.end(), id);
        return found == m_cells.end() ? -1 : int(found - m_cells.begin());
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // A point off the grid becomes index -1, which child answers with null.
        return child(gridCellAt(grid()->mapFromGlobal(QPoint(x, y))));
    }
    QAccessibleInterface *focusChild() const override
    {
        return grid()->hasFocus() ? child(grid()->cursorIndex()) : nullptr;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        // Row and column are checked separately because a bad column can still give a valid index:
        // row 0, column 8 would come out as cell 8, the first of row 1.
        if (row < 0 || row >= kGridRows || column < 0 || column >= kGridColumns)
            return nullptr;
        return child(row * kGridColumns + column);
    }
    int rowCount() const override { return kGridRows; }
    int columnCount() const override { return kGridColumns; }
    QString rowDescription(int) const override { return {}; }
    QString columnDescription(int) const override { return {}; }

    // Nothing is selected: a pick gives a colour to a role rather than selecting a cell.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The table keeps its two rows and eight columns, so there are no cells to renumber or drop.
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    TColorGrid *grid() const { return static_cast<TColorGrid *>(widget()); }

    // Indexed by cell, one id for each of the 2 * 8 cells, zero until the cell is made. It is
    // mutable because child, a const method, fills it in.
    mutable std::array<QAccessible::Id, 16> m_cells{};
};

// The class name goes unused: qobject_cast tests the object itself and also accepts derived
// classes. Null leaves any other object to Qt's other factories.
QAccessibleInterface *colourInterface(const QString &, QObject *object)
{
    if (auto *grid = qobject_cast<TColorGrid *>(object))
        return new ColorGridAccessible(grid);
    if (auto *label = qobject_cast<TRoleLabel *>(object))
        return new RoleControlAccessible<TRoleLabel>(label);
    if (auto *sample = qobject_cast<TShape *>(object))
        return new RoleControlAccessible<TShape>(sample);
    return nullptr;
}

} // namespace

void installColourAccessibility()
{
    installAccessibleFactoryOnce<colourInterface>();
}

void notifyNameChanged(QWidget *control)
{
    // No child is set, so the event speaks of the control itself, unlike the grid's events, which
    // name a cell.
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace quillet
