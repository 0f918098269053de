/*
 * Links a client to an account created from it: the account form is opened with the client's data,
 * and the saved account's id is then sent in a partial client update. The two steps are separate,
 * so a failed update leaves the new account in place, unlinked.
 */
#include "presentation/features/clients/client_list/create_account_from_client.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "data/models/clients/account.h"
#include "data/models/clients/entity_prefill_data.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "presentation/common/clients/clients_notifier.h"
#include "presentation/common/feedback/snack_bar_helper.h"

#include "router/router.h"
#include "state/container.h"

#include <QPointer>
#include <QVariant>

ClientUpdate clientPartialUpdate(const Client &client)
{
    ClientUpdate update { .id = client.id };
    update.fields.name = client.name;
    update.fields.type = client.type;
    update.fields.dealerType = client.dealerType;
    return update;
}

// The client is taken by value because the coroutine goes on after its caller has returned;
// `scope` is a reference and must live until the update is done.
QCoro::Task<> createAccountFromClient(QWidget *view, state::Scope &scope, Client client)
{
    const QPointer<QWidget> shown(view);
    const QPointer<router::Router> router = routerOf(view);
    if (!router)
        co_return;
    auto opening = router->push(locationOf(routeids::accountCreate),
        QVariant::fromValue(EntityPrefillData::fromClient(client)));
    const QVariant saved = co_await std::move(opening);
    // Closing the form without saving yields no Account, which ends here before anything is
    // written.
    if (!saved.canConvert<Account>())
        co_return;
    const Account account = saved.value<Account>();
    ClientUpdate update = clientPartialUpdate(client);
    update.fields.accountId = account.id;
    const auto notifier = scope.notifier(clientWritesProvider);
    try {
        auto linking = notifier->updateClient(update);
        co_await std::move(linking);
    } catch (...) {
        if (shown)
            SnackBarHelper::showApiError(shown, std::current_exception());
        co_return;
    }
    if (shown)
        SnackBarHelper::showSuccess(
            shown, texts::clientLinkedToAccount(pageTexts(shown), account.name));
}
