/*
 * Runs a bulk delete on a page's selection from question to final message. runBulkOnSelection()
 * asks if told to, awaits the caller's run, calls `done` and then shows the message made from the
 * counts. The page can close during either wait, so it is checked again after each one.
 */
#include "presentation/common/feedback/bulk_delete_message.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

// With no failures this is a success, even if nothing was deleted. Three deleted and two failed
// give a warning with both counts, "3 ✓  •  2 ✕". Only when nothing went through does the last
// error decide the text, or the fallback if there is none.
BulkDeleteMessage bulkDeleteOutcome(
    const BulkDeleteResult &result, const QString &success, const QString &fallback)
{
    if (result.fail == 0)
        return { BulkDeleteMessageKind::success, success };
    if (result.ok > 0)
        return { BulkDeleteMessageKind::warning,
            u"%1 ✓  •  %2 ✕"_s.arg(result.ok).arg(result.fail) };
    if (result.lastError)
        return { BulkDeleteMessageKind::error, friendlyErrorMessage(result.lastError) };
    return { BulkDeleteMessageKind::error, fallback };
}

void showBulkDeleteMessage(QWidget *context, const BulkDeleteMessage &message)
{
    switch (message.kind) {
    case BulkDeleteMessageKind::success:
        SnackBarHelper::showSuccess(context, message.text);
        return;
    case BulkDeleteMessageKind::warning:
        SnackBarHelper::showWarning(context, message.text);
        return;
    case BulkDeleteMessageKind::error:
        SnackBarHelper::showError(context, message.text);
        return;
    }
}

QCoro::Task<bool> confirmBulkDelete(QWidget *context, int count, BulkDeleteKind kind)
{
    const AppLocalizations l10n = pageTexts(context);
    const QPointer<QWidget> alive(context);
    const std::optional<bool> confirmed = co_await ConfirmationDialog::ask(context,
        texts::deleteSelected(l10n), texts::confirmBatchDelete(l10n, count),
        kind == BulkDeleteKind::archive ? ConfirmationDialog::softDeleteOptions(context)
                                        : ConfirmationDialog::deleteOptions(context));
    // A dialog closed without an answer gives no value, which counts as no. A yes also counts as
    // no once the context is gone.
    co_return confirmed == true && alive;
}

void runBulkOnSelection(QWidget *page, QStringList ids, std::optional<BulkDeleteKind> confirmAs,
    BulkRun run, std::function<BulkDeleteMessage(const BulkDeleteResult &)> message,
    std::function<void()> done)
{
    runForOwner(page,
        [page, ids = std::move(ids), confirmAs, run = std::move(run), message = std::move(message),
            done = std::move(done)]() -> QCoro::Task<> {
            QPointer<QWidget> self(page);
            // Without a kind to confirm, the run starts at once.
            if (confirmAs) {
                auto asking = confirmBulkDelete(page, int(ids.size()), *confirmAs);
                if (!co_await std::move(asking) || !self)
                    co_return;
            }
            auto running = run(self, ids);
            const std::optional<BulkDeleteResult> result = co_await std::move(running);
            // A run that gives no result ends quietly, with neither `done` nor a message.
            if (!self || !result)
                co_return;
            // This is reached even when some or all deletions failed, so `done` must not take it
            // as a sign of success.
            done();
            showBulkDeleteMessage(page, message(*result));
        });
}
