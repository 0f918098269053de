#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

/// One view's actions, one at a time: while one runs, every button the view
/// registered is disabled, and its failure is told in the one failure text.
class ActionBusy {
public:
    explicit ActionBusy(QWidget *view)
        : _view(view)
    { }

    /// Takes `button` into the view's buttons, enabled unless an action runs or `allowed`,
    /// when given, says no.
    void add(QWidget *button, std::function<bool()> allowed = {});
    /// Enables or disables the buttons again, after what `allowed` reads has changed.
    void refresh();
    /// Runs `work`, then `done` when it went through and the view is still shown.
    void run(std::function<QCoro::Task<void>()> work, std::function<void()> done = {});
    [[nodiscard]] bool busy() const { return _busy; }

private:
    struct Entry {
        QPointer<QWidget> button;
        std::function<bool()> allowed;
    };

    void setBusy(bool busy);

    QWidget *_view;
    QList<Entry> _buttons;
    bool _busy = false;
};
