#include "presentation/features/orders/orders_list/order_bulk_delete.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "l10n/texts/orders_list.h"
#include "presentation/common/orders/order_actions_holder.h"
#include "state/container.h"

using namespace Qt::StringLiterals;

BulkDeleteMessage orderBulkDeleteMessage(
    const BulkDeleteResult &result, const AppLocalizations &l10n)
{
    return bulkDeleteOutcome(result, texts::orderDeleted(l10n), texts::failedToDeleteOrders(l10n));
}

QCoro::Task<std::optional<BulkDeleteResult>> deleteOrdersInBulk(
    state::Container &container, QPointer<QWidget> screen, QStringList orderIds)
{
    const auto actions = container.notifier(orderActionsProvider);
    const AppLocalizations l10n = screen ? pageTexts(screen) : AppLocalizations(u"en"_s);
    // The work is built before the co_await: a closure made inside a co_await's expression is
    // destroyed twice by this compiler, and its captured pointers with it.
    const std::function<QCoro::Task<bool>(QString)> remove
        = [actions](QString id) -> QCoro::Task<bool> {
        // A refused deletion throws; the run counts it among the failures.
        co_await actions->deleteOrder(std::move(id));
        co_return true;
    };
    const std::function<QString(const QString &)> describe
        = [](const QString &id) { return u"order "_s + id; };
    auto run = runBulkDeleteWithProgress<QString>(
        screen, texts::deleteSelected(l10n), orderIds, remove, describe);
    const BulkDeleteResult result = co_await std::move(run);
    if (!screen)
        co_return std::nullopt;
    co_return result;
}
