#pragma once

#include <QAbstractScrollArea>
#include <QPersistentModelIndex>

class QAbstractItemModel;
class QItemSelectionModel;

namespace quillet {

// The entry list: one line per row of a list model, all of one height: the row's display
// line and, dimmed after it, its detail (AreaListModel::DetailRole); the tooltip is the
// row's. It draws only the rows in sight and keeps no per-row state, so a change of the
// model costs the same for ten rows or a hundred thousand. The selection model is shared
// with whatever else shows the entries.
class EntryListView : public QAbstractScrollArea {
    Q_OBJECT
public:
    EntryListView(QAbstractItemModel &model, QItemSelectionModel &selection,
                  QWidget *parent = nullptr);

    QAbstractItemModel *model() const { return m_model; }
    QItemSelectionModel *selectionModel() const { return m_selection; }

    // Where the row shows in the viewport; empty for an invalid index.
    QRect visualRect(const QModelIndex &index) const;
    // Where a line for that row shows or would show, were the row there (one past the
    // last is where the next entry goes).
    QRect rowRect(int row) const;
    int rowAt(int y) const;
    // Makes the row current and the one selected, as a left click on it does.
    void select(int row);

    static constexpr int kRowHeight = 13;

signals:
    // A double-click of the left button on a row, which its first click has selected.
    void rowDoubleClicked(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void rowsChanged();
    void openMenuFromKeyboard(int current);
    void scrollTo(int row);
    int firstVisibleRow() const;

    QAbstractItemModel *m_model;
    QItemSelectionModel *m_selection;
};

} // namespace quillet
