/*
 * Watches one client's record by id and builds the edit form from the loaded value.
 */
#include "presentation/features/clients/client_form/client_edit_wrapper.h"

#include "l10n/texts/clients_accounts.h"
#include "presentation/common/clients/client_lookups_provider.h"
#include "presentation/features/clients/client_form/client_form_screen.h"

#include "state/container.h"

ClientEditWrapper::ClientEditWrapper(
    state::Scope &scope, const QString &id, router::RouteState route, QWidget *parent)
    : EditWrapperPage(
        texts::editClient, ErrorSlot::message, kRecordIconSize, std::move(route), parent)
    , _scope(scope)
    , _id(id)
{
    watchRecord(scope, clientDetailProvider(id));
}

QWidget *ClientEditWrapper::buildForm()
{
    // The form takes a missing client for a new one, so this must run once the record has loaded.
    const auto loaded = _scope.read(clientDetailProvider(_id));
    return new ClientFormScreen(_scope, { .client = loaded.valueOrNull() }, this);
}
