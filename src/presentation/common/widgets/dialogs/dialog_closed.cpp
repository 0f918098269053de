/*
 * Suspends a coroutine until the dialog finishes or is destroyed; a dialog that is null or already
 * gone does not suspend it.
 */
#include "presentation/common/widgets/dialogs/dialog_closed.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTimer>

#include <memory>

DialogClosed::DialogClosed(QDialog *dialog)
    : _dialog(dialog)
{ }

bool DialogClosed::await_ready() const noexcept
{
    return !_dialog;
}

void DialogClosed::await_suspend(std::coroutine_handle<> waiting)
{
    // Both connections copy the lambda, so they share this flag: resuming a coroutine twice is
    // undefined.
    auto resumed = std::make_shared<bool>(false);
    const auto resume = [waiting, resumed] {
        if (*resumed)
            return;
        *resumed = true;
        QTimer::singleShot(0, qApp, [waiting] { waiting.resume(); });
    };
    // The application as context: the connections outlive the dialog they watch.
    QObject::connect(_dialog.data(), &QDialog::finished, qApp, resume);
    QObject::connect(_dialog.data(), &QObject::destroyed, qApp, resume);
}
