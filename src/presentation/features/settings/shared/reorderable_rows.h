#pragma once

#include <QList>
#include <QWidget>

class QVBoxLayout;

/// Rows the user reorders by dragging each one's handle, or with Alt+Up and Alt+Down while the
/// handle has the focus. The rows do not move themselves: the owner hears of the move and
/// shows the new order.
class ReorderableRows : public QWidget {
    Q_OBJECT
public:
    explicit ReorderableRows(QWidget *parent = nullptr);

    /// Adds a row below the others; pressing `handle` starts dragging it. Without a handle the
    /// row stays where it is.
    void addRow(QWidget *row, QWidget *handle);
    [[nodiscard]] int count() const { return int(_rows.size()); }
    /// The place a row dropped at `y` (in this widget) takes, counted before it is taken out.
    [[nodiscard]] int dropIndexAt(int y) const;

signals:
    /// As a reorderable list reports a move: `newIndex` counts places before the row was
    /// taken out, so moving the first of three to the end gives 0 and 3.
    void moved(int oldIndex, int newIndex);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMarker(int index);
    void finishDrag(int y);

    QVBoxLayout *_layout;
    QList<QWidget *> _rows;
    QList<QWidget *> _handles;
    QWidget *_marker;
    int _dragging = -1;
};

/// Applies a move as `ReorderableRows::moved` reports it; a place out of range changes nothing.
template <typename T> void applyRowMove(QList<T> &list, int oldIndex, int newIndex)
{
    if (oldIndex < 0 || oldIndex >= list.size() || newIndex < 0 || newIndex > list.size())
        return;
    if (oldIndex < newIndex)
        --newIndex;
    list.move(oldIndex, newIndex);
}
