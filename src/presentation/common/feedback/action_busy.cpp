/*
 * Keeps a view to one action at a time through a single flag, which run() sets before the work
 * starts and clears on success or failure. Each change of the flag goes through refresh(), which
 * sets all registered buttons.
 */
#include "presentation/common/feedback/action_busy.h"

#include "presentation/common/feedback/run_action.h"

void ActionBusy::add(QWidget *button, std::function<bool()> allowed)
{
    _buttons.removeIf([](const Entry &entry) { return entry.button.isNull(); });
    _buttons.append({ button, std::move(allowed) });
    refresh();
}

void ActionBusy::refresh()
{
    for (const Entry &entry : std::as_const(_buttons)) {
        if (entry.button)
            entry.button->setEnabled(!_busy && (!entry.allowed || entry.allowed()));
    }
}

void ActionBusy::run(std::function<QCoro::Task<void>()> work, std::function<void()> done)
{
    // A second call during a running action is dropped, not queued.
    if (_busy)
        return;
    setBusy(true);
    runAction(_view, std::move(work),
        { .done =
                [this, done = std::move(done)] {
                    // Cleared before `done` is called, so that `done` can start the next action.
                    setBusy(false);
                    if (done)
                        done();
                },
            .failed = [this](std::exception_ptr) { setBusy(false); } });
}

void ActionBusy::setBusy(bool busy)
{
    _busy = busy;
    refresh();
}
