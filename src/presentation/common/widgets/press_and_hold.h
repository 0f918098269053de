#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

/// Tells a tap from a long press on a widget, as a touch screen would: the left button held
/// down for `kHoldMs` is a long press (the release that follows does nothing more), pressed and
/// released inside the widget sooner is a tap. Presses that a child takes for itself (a button,
/// a check box) are the child's; the other buttons are left to the widget.
class PressAndHold : public QObject {
    Q_OBJECT
public:
    static constexpr int kHoldMs = 500;

    explicit PressAndHold(QWidget *target);

    /// Without long presses every press released inside the widget is a tap, however long it
    /// was held.
    void setHoldEnabled(bool enabled) { _holdEnabled = enabled; }

signals:
    void tapped();
    void held();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void press();
    bool release(const QPoint &position);
    void cancel();

    QWidget *_target;
    QTimer _hold;
    bool _holdEnabled = true;
    bool _pressed = false;
};
