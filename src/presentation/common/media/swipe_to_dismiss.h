#pragma once

#include <QPointF>
#include <QSet>
#include <QWidget>

#include <functional>

/// Lets a full-window picture close when it is swiped up or down: the content follows a mostly
/// vertical drag of one pointer and, let go 110 px or more away, asks to close; shorter drags
/// and a second pointer put it back. The content still gets the mouse; touches are the
/// viewer's.
class SwipeToDismiss : public QWidget {
    Q_OBJECT
public:
    SwipeToDismiss(QWidget *child, std::function<void()> onDismiss, QWidget *parent = nullptr);

    void setSwipeEnabled(bool enabled) { _enabled = enabled; }
    [[nodiscard]] qreal offset() const { return _offset; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void pointerDown(int id, QPointF position);
    void pointerMove(QPointF position);
    void pointerUp(int id);
    void reset();
    void placeChild();

    QWidget *_child;
    std::function<void()> _onDismiss;
    bool _enabled = true;
    QSet<int> _pointers;
    qreal _offset = 0;
    bool _dragging = false;
    QPointF _start;
};
