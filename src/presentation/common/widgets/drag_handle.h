#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>

/// A grip pressed with the left button and carried elsewhere: it reports, in global
/// coordinates, where it was let go once it has moved far enough to count as a drag, and, to
/// whoever follows the drag, where it is carried meanwhile and when it ends.
class DragHandle : public QWidget {
    Q_OBJECT
public:
    DragHandle(
        QString iconName, int size, std::function<void(QPoint)> onDrop, QWidget *parent = nullptr);

    /// `onCarried` hears each place the grip is carried to, `onEnded` that it was let go.
    void followDrag(std::function<void(QPoint)> onCarried, std::function<void()> onEnded);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString _iconName;
    std::function<void(QPoint)> _onDrop;
    std::function<void(QPoint)> _onCarried;
    std::function<void()> _onEnded;
    QPoint _start;
    bool _pressed = false;
};
