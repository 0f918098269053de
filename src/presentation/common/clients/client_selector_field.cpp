/*
 * Lets the user choose a client, or an account where the owner allows it, from a searchable sheet,
 * and shows the chosen name. The owner holds the choice: a pick is reported through callbacks, and
 * the selected ids change only when new arguments come in through setArgs. The widget itself keeps
 * just the last known name and, if needed, a watch on the client's detail to find one. Sheet items
 * are read from providers on demand, with listeners that refresh the sheet when results change.
 */
#include "presentation/common/clients/client_selector_field.h"

#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/clients/accounts_notifier.h"
#include "presentation/common/clients/client_lists_provider.h"
#include "presentation/common/clients/client_lookups_provider.h"
#include "presentation/common/clients/client_picker_rows.h"
#include "presentation/common/clients/client_selector_items.h"
#include "presentation/common/widgets/fields/searchable_dropdown_field.h"

#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace {

bool isAccount(const QVariant &item)
{
    // Sheet items are QVariants of two types; whatever is not exactly an Account is read as a
    // Client by the callers.
    return item.metaType() == QMetaType::fromType<Account>();
}

bool sameId(const std::optional<QString> &chosen, const QString &id)
{
    return chosen && *chosen == id;
}

} // namespace

ClientSelectorField::ClientSelectorField(
    state::Scope &scope, const AppLocalizations &l10n, Args args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _l10n(l10n)
    , _args(std::move(args))
    , _remembered(_args.clientName ? _args.clientName : _args.accountName)
{
    setObjectName(u"clientSelectorField"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    resolveDisplayName();
    buildField();
}

void ClientSelectorField::setArgs(Args args)
{
    // The remembered name gives way only when the owner passes different names. An owner that
    // answers a pick with just the new id therefore keeps the name that was picked.
    const bool namesChanged
        = args.clientName != _args.clientName || args.accountName != _args.accountName;
    _args = std::move(args);
    if (namesChanged)
        _remembered = _args.clientName ? _args.clientName : _args.accountName;
    resolveDisplayName();
    buildField();
}

void ClientSelectorField::openPicker()
{
    // Does nothing while the field is hidden or sits in a page that is not shown.
    if (_field && _field->isVisible())
        _field->openSheet();
}

bool ClientSelectorField::validate()
{
    return _field ? _field->validate() : true;
}

// Replaces the dropdown and the create button with new ones made from the current arguments. The
// name has to be resolved beforehand, because the options take a copy of _shownName.
void ClientSelectorField::buildField()
{
    // The old field may be the one whose callback is running: it goes on the next turn.
    for (QWidget *old :
        { static_cast<QWidget *>(_field.data()), static_cast<QWidget *>(_create) }) {
        if (old != nullptr) {
            // Removed and hidden at once, so that old and new widgets do not appear side by side
            // until the deletion happens.
            layout()->removeWidget(old);
            old->hide();
            old->deleteLater();
        }
    }
    _create = nullptr;
    // The query is forgotten together with its listeners: if it were kept, watchQuery would return
    // early for the same text and the new field would have no listener.
    _clients = {};
    _accounts = {};
    _watchedQuery.reset();

    SearchableDropdownField::Options options;
    options.label = _args.label.value_or(texts::client(_l10n));
    options.hint = texts::selectClient(_l10n);
    options.sheetTitle = texts::selectClient(_l10n);
    options.searchHint = texts::searchClients(_l10n);
    options.emptyText = texts::noClientsYet(_l10n);
    options.loadErrorText = texts::errorLoadingClients(_l10n);
    options.clearLabel = texts::noClient(_l10n);
    options.createLabel = texts::createNewClient(_l10n);
    options.createIcon = u"person_add"_s;
    options.helperText = _args.helperText.value_or(QString());
    options.prefixIcon = _args.accountId ? u"business"_s : u"person"_s;
    options.enabled = _args.enabled;
    options.allowClear = !_args.isRequired;
    options.displayText = _shownName;
    if (_args.isRequired) {
        // Reads the arguments and the name when validation runs, not as they were when the field
        // was built.
        options.validator = [this] {
            return holdsClient(_args.clientId, _shownName) ? QString()
                                                           : texts::pleaseSelectClient(_l10n);
        };
    }
    if (_args.includeAccounts) {
        options.groupBy = [this](const QVariant &item) {
            return isAccount(item) ? texts::accounts(_l10n) : texts::clients(_l10n);
        };
    }
    options.isSelected = [this](const QVariant &item) {
        return isAccount(item) ? sameId(_args.accountId, item.value<Account>().id)
                               : sameId(_args.clientId, item.value<Client>().id);
    };
    options.itemBuilder = [this](const QVariant &item) {
        return isAccount(item) ? accountListTile(item.value<Account>(), _l10n)
                               : clientListTile(item.value<Client>(), _l10n);
    };
    options.asyncItems = [this](const QString &query) { return loadItems(query); };
    options.onChanged = [this](const QVariant &item) { picked(item); };
    options.onCreateNew = _args.onCreateNew;
    options.onCreateWithQuery = _args.onCreateWithQuery;

    _field = new SearchableDropdownField(_l10n, std::move(options), this);
    // A closed picker lets go of its searches, so the next opening asks the backend again.
    connect(_field, &SearchableDropdownField::sheetClosed, this, [this] {
        _clients = {};
        _accounts = {};
        _watchedQuery.reset();
    });
    auto *row = static_cast<QHBoxLayout *>(layout());
    row->addWidget(_field, 1);
    if (_args.onCreateNew) {
        _create = new ui::IconButton(u"person_add"_s, ui::IconButton::Variant::Tonal, this);
        _create->setObjectName(u"createClientButton"_s);
        _create->setToolTip(texts::createNewClient(_l10n));
        _create->setEnabled(_args.enabled);
        connect(_create, &QAbstractButton::clicked, this, [this] {
            // Copied before the call, since the callback may lead to setArgs, which replaces _args
            // while it is still running.
            if (const auto onCreateNew = _args.onCreateNew)
                onCreateNew();
        });
        row->addWidget(_create, 0, Qt::AlignTop);
        _create->setContentsMargins(0, ui::theme().spacing.xs, 0, 0);
    }
}

state::AsyncValue<QVariantList> ClientSelectorField::loadItems(const QString &query)
{
    // Listening starts before the read, so a result that arrives later still refreshes the sheet.
    // The search key here must match the one in watchQuery, or the listener would follow a
    // different search from the one shown.
    watchQuery(query);
    const auto clients = _scope.read(clientsSearchProvider(
        ClientsSearchKey { .search = query.isEmpty() ? std::nullopt : std::optional(query) }));
    // Left without a value when accounts are not wanted, which differs from an account list that
    // is still loading.
    std::optional<state::AsyncValue<QList<Account>>> accounts;
    if (_args.includeAccounts)
        accounts = _scope.read(accountsListProvider);
    return accountsAndClients(clients, accounts, query);
}

void ClientSelectorField::watchQuery(const QString &query)
{
    // The same text can be asked for repeatedly; the listener already in place is kept instead of
    // being set up again.
    if (_watchedQuery == query)
        return;
    _watchedQuery = query;
    const auto refresh = [this](const auto &, const auto &) {
        if (_field)
            _field->refreshSheet();
    };
    // Assigning the new subscription drops the one for the previous text.
    _clients = state::listen(_scope,
        clientsSearchProvider(
            ClientsSearchKey { .search = query.isEmpty() ? std::nullopt : std::optional(query) }),
        this, refresh);
    // The account list does not depend on the text, so one listener serves every query until the
    // sheet closes or the field is rebuilt.
    if (_args.includeAccounts && !_accounts.active())
        _accounts = state::listen(_scope, accountsListProvider, this, refresh);
}

// Shows the name already known, or watches the client's detail when needsClientDetail asks for it.
// The dereference of clientId below relies on that function being true only when there is an id.
void ClientSelectorField::resolveDisplayName()
{
    const auto known = knownClientDisplayName(_remembered, _args.clientName, _args.accountName);
    if (!needsClientDetail(known, _args.clientId)) {
        // Ending the watch keeps a late detail answer from overwriting the known name.
        _detail = {};
        _detailId.reset();
        showName(known);
        return;
    }
    // This client is already being watched and its callback supplies the name, so a repeated
    // setArgs does not start over.
    if (_detailId == _args.clientId)
        return;
    _detailId = _args.clientId;
    _detail = state::watch(_scope, clientDetailProvider(*_args.clientId), this,
        [this](const state::AsyncValue<Client> &client) {
            // While the detail loads, or after it failed, no name is shown; a value that comes
            // with an error is not used either.
            showName(client.hasValue() && !client.hasError() ? std::optional(client.value().name)
                                                             : std::nullopt);
        });
}

void ClientSelectorField::showName(const std::optional<QString> &name)
{
    // Stored as well as passed on: during construction there is no field yet, and buildField picks
    // the name up from here.
    _shownName = name;
    if (_field)
        _field->setDisplayText(name);
}

void ClientSelectorField::picked(const QVariant &item)
{
    // The owner may hand new parameters back from inside its callback: call a copy.
    if (!item.isValid()) {
        // An invalid item means the choice was cleared, which the owner hears as onChanged without
        // a client.
        _remembered.reset();
        resolveDisplayName();
        if (const auto onChanged = _args.onChanged)
            onChanged(std::nullopt);
        return;
    }
    if (isAccount(item)) {
        const auto account = item.value<Account>();
        // Remembered before the owner is told, so a setArgs made from inside the callback with
        // unchanged names finds the new name in place. An account is reported through
        // onAccountSelected alone; onChanged stays silent.
        _remembered = account.name;
        resolveDisplayName();
        if (const auto onAccountSelected = _args.onAccountSelected)
            onAccountSelected(account);
        return;
    }
    const auto client = item.value<Client>();
    _remembered = client.name;
    resolveDisplayName();
    if (const auto onChanged = _args.onChanged)
        onChanged(client);
}

SearchableDropdownField *ClientSelectorField::field() const
{
    // Each setArgs puts a new dropdown in place, so ask again rather than keep this pointer.
    return _field;
}
