#pragma once

#include <QWidget>

#include <functional>

class QTimer;

/// Opens a context menu over its child: on a right click, or on a long press by touch or pen
/// (never by a mouse). Without an operation it is just its child.
class ContextMenuRegion : public QWidget {
    Q_OBJECT
public:
    using OpenMenu = std::function<void(const QPoint &globalPosition)>;

    static constexpr int kLongPressMs = 500;

    ContextMenuRegion(QWidget *child, OpenMenu openMenu, QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void touchStarted(const QPoint &globalPosition);

    OpenMenu _openMenu;
    QTimer *_longPress;
    QPoint _pressAt;
};
