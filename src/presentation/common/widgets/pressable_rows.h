#pragma once

#include "presentation/common/widgets/painted_rows.h"

#include <QWidget>

#include <optional>

/// A widget that paints its rows itself, each row a button: the pointer or the keyboard
/// presses one (Enter or Space), Tab and the arrows go from row to row before Tab leaves, and
/// the row under the pointer, the keyboard or a press shows its state layer. The pointer turns
/// into a hand over an enabled row. Derived widgets place and paint the rows and say what
/// pressing one does.
class PressableRows : public QWidget, public PaintedRows {
    Q_OBJECT
public:
    explicit PressableRows(QWidget *parent = nullptr);

    /// The row the keyboard is on while the rows have the focus; -1 for none.
    [[nodiscard]] int currentRow() const { return hasFocus() ? _current : -1; }

    [[nodiscard]] QAccessible::Role paintedRowRole() const override { return QAccessible::Button; }
    [[nodiscard]] bool paintedRowFocused(int index) const override { return currentRow() == index; }
    void pressPaintedRow(int index) override { pressRow(index); }

protected:
    /// What pressing the row `index` does.
    virtual void pressRow(int index) = 0;
    /// The opacity of the state layer the row `index` shows; 0 for none.
    [[nodiscard]] qreal stateLayer(int index) const;
    /// The row the keyboard is on, with the focus or without.
    [[nodiscard]] int keyRow() const { return _current; }
    /// The row a navigation key leads to from the row `current`; none for a key that is not one.
    /// Up and Down go to the row above and below; rows laid out otherwise say their own.
    [[nodiscard]] virtual std::optional<int> rowForKey(int key, int current) const;
    /// Takes the focus policy the rows call for after they changed, forgets the rows under the
    /// pointer and the press, and keeps the keyboard's row among them.
    void rowsChanged();

    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void setCurrent(int index);
    void setHovered(int index);

    int _hovered = -1;
    int _pressed = -1;
    int _current = 0;
    bool _keyboardFocus = false;
};
