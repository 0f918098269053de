#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QTimer;
class QWidget;

/// Opens a context menu over a widget and its children: on a right click, or on a long press by
/// touch or pen (never by a mouse). It watches the widget's events and lives as long as it.
class ContextMenuRegion : public QObject {
    Q_OBJECT
public:
    using OpenMenu = std::function<void(const QPoint &globalPosition)>;

    static constexpr int kLongPressMs = 500;

    ContextMenuRegion(QWidget *over, OpenMenu openMenu);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void touchStarted(const QPoint &globalPosition);

    OpenMenu _openMenu;
    QTimer *_longPress;
    QPoint _pressAt;
};
