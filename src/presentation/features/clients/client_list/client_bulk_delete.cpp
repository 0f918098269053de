#include "presentation/features/clients/client_list/client_bulk_delete.h"

#include "core/errors/app_exception.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/client_screens.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/clients/clients_notifier.h"
#include "presentation/common/widgets/tables/bulk_delete.h"

#include "state/container.h"

using namespace Qt::StringLiterals;

BulkDeleteMessage clientBulkDeleteMessage(
    const BulkDeleteResult &result, const AppLocalizations &l10n)
{
    return bulkDeleteOutcome(result, QString::number(result.ok) + u' ' + texts::clientDeleted(l10n),
        texts::failedToDeleteClients(l10n));
}

namespace {

// One client of the run. A refusal counts as a failure without its reason: the notifier logs
// it, and a run where every delete failed says so in its own words.
QCoro::Task<bool> deleteOneClient(std::shared_ptr<ClientsNotifier> clients, QString id, bool detach)
{
    try {
        co_await clients->deleteClient(std::move(id), detach);
    } catch (const AppException &) {
        co_return false;
    }
    co_return true;
}

} // namespace

QCoro::Task<std::optional<BulkDeleteResult>> deleteClientsInBulk(
    state::Container &container, QPointer<QWidget> screen, QStringList clientIds, bool detach)
{
    const auto clients = container.notifier(clientsProvider);
    const AppLocalizations l10n = screen ? pageTexts(screen) : AppLocalizations(u"en"_s);
    // The work is built before the co_await: a closure made inside a co_await's expression is
    // destroyed twice by this compiler, and its captured pointers with it.
    const std::function<QCoro::Task<bool>(QString)> remove
        = [clients, detach](QString id) { return deleteOneClient(clients, std::move(id), detach); };
    const std::function<QString(const QString &)> describe
        = [](const QString &id) { return u"client "_s + id; };
    auto run = runBulkDeleteWithProgress<QString>(
        screen, texts::deleteSelected(l10n), clientIds, remove, describe);
    const BulkDeleteResult result = co_await std::move(run);
    if (!screen)
        co_return std::nullopt;
    co_return result;
}
