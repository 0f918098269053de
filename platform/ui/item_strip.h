#pragma once

#include <QWidget>

namespace ui {

/// One entry of a tab bar, navigation rail or drawer, or segmented button.
struct StripItem {
    QString label;
    QString iconName;
    QString badge; // text of a badge on the item; empty: none
    bool enabled = true;
    QString tip; // what the item is, on hovering it: for one that shows its icon alone
};

/// Base of the widgets that show a row or column of items and track hover, press, keyboard
/// focus and the current item; subclasses lay out and paint each item.
class ItemStrip : public QWidget {
    Q_OBJECT
public:
    int addItem(const StripItem &item);
    [[nodiscard]] int count() const { return int(_items.size()); }
    [[nodiscard]] const StripItem &item(int index) const { return _items.at(index); }
    [[nodiscard]] int currentIndex() const { return _current; }
    void setCurrentIndex(int index);
    /// Area of an item in widget coordinates.
    [[nodiscard]] virtual QRect itemRect(int index) const = 0;

signals:
    void currentChanged(int index);
    /// The user picked an item (click, Space/Enter or the arrows), also the current one again.
    void activated(int index);

protected:
    ItemStrip(Qt::Orientation orientation, QWidget *parent);
    /// Called when the user picks an item (click, or Space/Enter on the focused one).
    virtual void activate(int index);
    virtual void paintItem(QPainter &painter, int index, qreal stateOpacity, bool focusRing) = 0;
    void setSelectionFollowsFocus(bool follows) { _followsFocus = follows; }

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    [[nodiscard]] int indexAt(const QPoint &point) const;
    void pick(int index);
    void moveFocus(int step);

    Qt::Orientation _orientation;
    QList<StripItem> _items;
    int _current = -1;
    int _hovered = -1;
    int _pressed = -1;
    int _focused = 0;
    bool _focusVisible = false;
    bool _followsFocus = true;
};

} // namespace ui
