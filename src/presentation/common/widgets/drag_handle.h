#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>

/// A grip pressed with the left button and carried elsewhere: it reports, in global
/// coordinates, where it was let go once it has moved far enough to count as a drag.
class DragHandle : public QWidget {
    Q_OBJECT
public:
    DragHandle(
        QString iconName, int size, std::function<void(QPoint)> onDrop, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString _iconName;
    std::function<void(QPoint)> _onDrop;
    QPoint _start;
    bool _pressed = false;
};
