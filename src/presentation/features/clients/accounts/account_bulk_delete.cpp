#include "presentation/features/clients/accounts/account_bulk_delete.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/accounts_screens.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/clients/accounts_notifier.h"

#include "state/container.h"

using namespace Qt::StringLiterals;

BulkDeleteMessage accountBulkDeleteMessage(
    const BulkDeleteResult &result, const AppLocalizations &l10n)
{
    return bulkDeleteOutcome(
        result, texts::accountDeletedSuccess(l10n), texts::failedToDeleteAccounts(l10n));
}

QCoro::Task<std::optional<BulkDeleteResult>> deleteAccountsInBulk(
    state::Container &container, QPointer<QWidget> screen, QStringList accountIds)
{
    const auto accounts = container.notifier(accountsProvider);
    const AppLocalizations l10n = screen ? pageTexts(screen) : AppLocalizations(u"en"_s);
    // The work is built before the co_await: a closure made inside a co_await's expression is
    // destroyed twice by this compiler, and its captured pointers with it.
    const std::function<QCoro::Task<bool>(QString)> remove
        = [accounts](QString id) -> QCoro::Task<bool> {
        // A refused deletion throws; the run counts it among the failures.
        co_await accounts->deleteAccount(std::move(id));
        co_return true;
    };
    const std::function<QString(const QString &)> describe
        = [](const QString &id) { return u"account "_s + id; };
    auto run = runBulkDeleteWithProgress<QString>(
        screen, texts::deleteSelected(l10n), accountIds, remove, describe);
    const BulkDeleteResult result = co_await std::move(run);
    if (!screen)
        co_return std::nullopt;
    co_return result;
}
