/*
 * Runs one action over many commissions and words the outcome. runCommissionBulk wraps the chosen
 * action in a step that takes a single id and hands it to the shared progress runner;
 * commissionBulkMessage turns the resulting counts into a text and a kind.
 */
#include "presentation/features/billing/commissions/commission_bulk_run.h"

#include "core/errors/error_messages.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commission_report_payment_plan.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/commissions/commission_actions_holder.h"
#include "presentation/common/widgets/tables/bulk_delete.h"

#include "state/container.h"

using namespace Qt::StringLiterals;

BulkDeleteMessage commissionBulkMessage(
    const BulkDeleteResult &result, const AppLocalizations &l10n)
{
    BulkDeleteMessage message { .text
        = texts::commissionBulkOutcome(l10n, result.ok, result.fail) };
    if (result.fail == 0)
        return message;
    // Reached only with failures: 0 done and 2 failed is an error, 3 done and 1 failed a warning.
    message.kind = result.ok == 0 ? BulkDeleteMessageKind::error : BulkDeleteMessageKind::warning;
    if (result.lastError)
        message.text += u'\n' + friendlyErrorMessage(result.lastError);
    return message;
}

QCoro::Task<std::optional<BulkDeleteResult>> runCommissionBulk(state::Container &container,
    QPointer<QWidget> screen, CommissionBulkAction action, QStringList commissionIds)
{
    // The container is used only here, before the run is awaited; the step keeps its own copy of
    // actions.
    const auto actions = container.notifier(commissionActionsProvider);
    // Without a screen there is no page to take the language from, so English is used.
    const AppLocalizations l10n = screen ? pageTexts(screen) : AppLocalizations(u"en"_s);
    const bool approving = action == CommissionBulkAction::approve;
    // Built before the co_await: a closure made inside a co_await's expression is destroyed
    // twice by this compiler.
    const std::function<QCoro::Task<bool>(QString)> step
        = [actions, approving](QString id) -> QCoro::Task<bool> {
        // A refusal throws; the run counts it among the failures.
        if (approving)
            co_await actions->approve(std::move(id));
        else
            co_await actions->deleteCommission(std::move(id));
        co_return true;
    };
    const std::function<QString(const QString &)> describe
        = [](const QString &id) { return u"commission "_s + id; };
    auto run = runBulkDeleteWithProgress<QString>(screen,
        approving ? texts::approveCommission(l10n) : texts::delete_(l10n), commissionIds, step,
        describe);
    const BulkDeleteResult result = co_await std::move(run);
    // The QPointer turns null if the screen was deleted during the wait; the caller then gets no
    // result to show.
    if (!screen)
        co_return std::nullopt;
    co_return result;
}
