/*
 * Keeps the list of pending QuickBooks changes and carries out approvals and rejections. Building
 * the list ties it to its backend resource; a write goes to the datasource, then waits until the
 * readers of that resource have settled. The writes do not edit the list themselves, so what is
 * shown comes from a fresh read. The count is derived from the same list.
 */
#include "presentation/common/quickbooks/state/quickbooks_pending_changes_provider.h"

#include "core/network/backend_resources.h"
#include "core/utils/provider_registry.h"
#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

using namespace Qt::StringLiterals;

namespace {

// Another user's list never shows after a sign-in: the list is kept beyond its page.
const ProviderRegistration kQuickBooksPendingChangesRegistration(
    u"quickBooksPendingChangesProvider"_s, quickBooksPendingChangesProvider);

} // namespace

QCoro::Task<QList<QuickBooksPendingChange>> QuickBooksPendingChangesNotifier::build()
{
    // The same resource is named in awaitListReadAgain; if the two differed, a write would wait
    // for the wrong readers.
    reads({ backendresource::quickBooksPendingChanges });
    const auto quickBooks = watch(quickBooksDatasourceProvider);
    auto fetching = quickBooks->getPendingChanges();
    co_return co_await std::move(fetching);
}

QCoro::Task<> QuickBooksPendingChangesNotifier::approve(QString changeId)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto approving = quickBooks->approvePendingChange(std::move(changeId));
    // A refused write throws here, so the wait for the list below is skipped.
    co_await std::move(approving);
    co_await awaitListReadAgain();
}

QCoro::Task<> QuickBooksPendingChangesNotifier::reject(QString changeId)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto rejecting = quickBooks->rejectPendingChange(std::move(changeId));
    co_await std::move(rejecting);
    co_await awaitListReadAgain();
}

QCoro::Task<PendingChangesApproval> QuickBooksPendingChangesNotifier::approveAll()
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto approving = quickBooks->approveAllPendingChanges();
    // The counts are held until the list has settled. If that read fails, its exception replaces
    // them, although the approval itself went through.
    const PendingChangesApproval counts = co_await std::move(approving);
    co_await awaitListReadAgain();
    co_return counts;
}

QCoro::Task<> QuickBooksPendingChangesNotifier::awaitListReadAgain()
{
    // The state is looked at only after this wait; earlier it could still be the list from before
    // the write.
    co_await readersSettled(backendresource::quickBooksPendingChanges);
    // The write went through, yet the list cannot be told: the caller hears of it.
    const auto list = state();
    if (list.hasError())
        std::rethrow_exception(list.error());
}

int countQuickBooksPendingChanges(state::Ref &ref)
{
    // The fallback is an empty list, which makes the count 0 when there is no value.
    return static_cast<int>(ref.watch(quickBooksPendingChangesProvider).valueOr({}).size());
}
