/*
 * Suspends the caller until a dialog closes, watching it through a QPointer since it can be
 * destroyed during the wait.
 */
#include "presentation/common/widgets/dialogs/awaited_dialog.h"

#include "presentation/common/widgets/dialogs/dialog_closed.h"

#include <QDialog>
#include <QPointer>

QCoro::Task<bool> openAndAwaitAccepted(QDialog *dialog, std::function<void()> readAccepted)
{
    const QPointer<QDialog> watched(dialog);
    if (!watched)
        co_return false;
    watched->open();
    auto closing = DialogClosed(watched.data());
    co_await std::move(closing);
    if (!watched)
        co_return false;
    const bool accepted = watched->result() == QDialog::Accepted;
    if (accepted && readAccepted)
        readAccepted();
    // Comes last, since the result and the fields are read from the dialog above.
    watched->deleteLater();
    co_return accepted;
}
