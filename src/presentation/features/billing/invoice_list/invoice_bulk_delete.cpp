#include "presentation/features/billing/invoice_list/invoice_bulk_delete.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoice_editor.h"
#include "presentation/common/invoices/invoice_actions_holder.h"
#include "state/container.h"

using namespace Qt::StringLiterals;

BulkDeleteMessage invoiceBulkDeleteMessage(
    const BulkDeleteResult &result, const AppLocalizations &l10n)
{
    return bulkDeleteOutcome(
        result, texts::invoicesDeletedCount(l10n, result.ok), texts::failedToDeleteInvoices(l10n));
}

QCoro::Task<std::optional<BulkDeleteResult>> deleteInvoicesInBulk(
    state::Container &container, QPointer<QWidget> screen, QStringList invoiceIds)
{
    const auto actions = container.notifier(invoiceActionsProvider);
    const AppLocalizations l10n = screen ? pageTexts(screen) : AppLocalizations(u"en"_s);
    // The work is built before the co_await: a closure made inside a co_await's expression is
    // destroyed twice by this compiler, and its captured pointers with it.
    const std::function<QCoro::Task<bool>(QString)> remove
        = [actions](QString id) -> QCoro::Task<bool> {
        // A refused deletion throws; the run counts it among the failures.
        co_await actions->deleteInvoice(std::move(id));
        co_return true;
    };
    const std::function<QString(const QString &)> describe
        = [](const QString &id) { return u"invoice "_s + id; };
    auto run = runBulkDeleteWithProgress<QString>(
        screen, texts::deleteSelected(l10n), invoiceIds, remove, describe);
    const BulkDeleteResult result = co_await std::move(run);
    if (!screen)
        co_return std::nullopt;
    co_return result;
}
