#pragma once

#include <QPointer>

#include <coroutine>

class QDialog;

/// Awaits the end of an open dialog: its `finished`, or its destruction with the page that holds
/// it. The waiting coroutine resumes on the event loop's next turn either way, so the dialog
/// may be deleted once it has finished; it then reads the dialog through a QPointer of its own.
class DialogClosed {
public:
    explicit DialogClosed(QDialog *dialog);

    [[nodiscard]] bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const noexcept { }

private:
    QPointer<QDialog> _dialog;
};
