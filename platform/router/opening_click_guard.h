#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

namespace router {

/// Keeps the second click of a double click, whose first click opened a page, off the page it
/// opened: a press (or the double click itself) in `root` that comes within the double-click
/// interval and distance of the press before it, once the widget that press reached has gone or
/// is hidden, presses nothing. Clicks on a page that stays are left alone, double clicks too.
class OpeningClickGuard final : public QObject {
public:
    explicit OpeningClickGuard(QWidget *root);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *_root;
    // The press before, as its first receiver got it.
    QPointer<QWidget> _pressed;
    QPoint _pressedAt;
    quint64 _pressedTime = 0;
    bool _hasPressed = false;
    // The event being delivered, up the widgets, and whether it is kept off them.
    quint64 _deliveringTime = 0;
    QPointer<QWidget> _receiver;
    int _deliveringType = 0;
    bool _swallowing = false;
};

} // namespace router
