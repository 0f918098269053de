/*
 * Builds the menu of a client's row and carries out the entry chosen from it. The two halves meet
 * in the entries' value strings: clientMenuEntries writes them, showMenu returns the chosen one
 * and run compares it, so a renamed value has to change in both places. Work that waits for a
 * dialog or a request goes through runForOwner or runAction. Its lambdas capture the client or its
 * id, the view and the scope or notifier instead of this object, and the view is tested again
 * after a dialog has been awaited.
 */
#include "presentation/features/clients/client_list/client_row_actions.h"

#include "core/errors/error_messages.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/clients/clients_notifier.h"
#include "presentation/common/email/email_action_sheet.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/quickbooks/state/quickbooks_actions.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/shell/workspace_tabs_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/features/clients/client_list/client_delete_dialog.h"
#include "presentation/features/clients/client_list/client_url_launcher.h"
#include "presentation/features/clients/client_list/create_account_from_client.h"
#include "presentation/features/clients/client_list/link_client_quickbooks_dialog.h"

#include "plugins/url_launcher.h"
#include "router/router.h"
#include "state/container.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// Used for the call entry and for the new project entry, so a change recolours both.
constexpr QRgb kClientCallGreen = 0xFF3B6E4D;
constexpr QRgb kQuickBooksGreen = 0xFF2CA01C;

// Goes through QUrl so that the id is encoded as the query needs it. setQuery replaces a query the
// location may already have.
QString withClientQuery(RouteId route, const QString &clientId)
{
    QUrl location(locationOf(route));
    location.setQuery(QUrlQuery { { u"clientId"_s, clientId } });
    return location.toString();
}

} // namespace

// The order of the list is the order in the menu. The groups for QuickBooks and deletion bring
// their own divider, so a group left out leaves no stray line behind.
QList<ClientMenuEntry> clientMenuEntries(
    const AppLocalizations &l10n, const Client &client, const ClientMenuContext &context)
{
    const ui::ColorScheme &colors = ui::theme().colors;
    // A default-built entry has an empty value, which is how showMenu recognises a separator.
    const ClientMenuEntry divider;
    QList<ClientMenuEntry> entries { { u"visibility"_s, texts::view(l10n), u"view"_s,
        colors.primary } };
    if (context.tabsFit)
        entries.append({ u"tab"_s, texts::openInNewTab(l10n), u"view_tab"_s, colors.primary });
    entries.append({ u"edit"_s, texts::edit(l10n), u"edit"_s, colors.secondary });
    if (client.phone)
        entries.append(
            { u"phone"_s, texts::call(l10n), u"call"_s, QColor::fromRgba(kClientCallGreen) });
    if (client.email)
        entries.append({ u"email"_s, texts::sendEmail(l10n), u"email"_s, colors.primary });
    entries.append(divider);
    // A theme may leave the tertiary colour unset, which gives an invalid QColor; the secondary
    // colour steps in.
    entries.append({ u"folder"_s, texts::viewProjects(l10n), u"projects"_s,
        colors.tertiary.isValid() ? colors.tertiary : colors.secondary });
    entries.append({ u"add_box"_s, texts::newProject(l10n), u"new_project"_s,
        QColor::fromRgba(kClientCallGreen) });
    entries.append(divider);
    entries.append({ u"business"_s, texts::createAccountFromClient(l10n), u"create_account"_s,
        colors.secondary });
    if (context.quickBooksConnected) {
        const QColor green = QColor::fromRgba(kQuickBooksGreen);
        entries.append(divider);
        // A client that already has a customer id can only be synced. Without one the menu offers
        // two ways to get it: linking to an existing customer or creating a new one.
        if (client.quickbooksCustomerId) {
            entries.append(
                { u"sync"_s, texts::qbSyncClientInfo(l10n), u"sync_quickbooks"_s, green });
        } else {
            entries.append(
                { u"link"_s, texts::linkToQuickBooks(l10n), u"link_quickbooks"_s, green });
            entries.append({ u"cloud_upload"_s, texts::createOnQuickbooks(l10n),
                u"create_quickbooks"_s, green });
        }
    }
    if (context.mayDelete) {
        entries.append(divider);
        // The last `true` marks the entry as destructive. showMenu then uses addDestructiveItem,
        // which is not given the entry's colour.
        entries.append({ u"delete"_s, texts::delete_(l10n), u"delete"_s, colors.error, true });
    }
    return entries;
}

ClientRowActions::ClientRowActions(
    state::Scope &scope, QWidget *view, Client client, std::function<void()> open)
    : _scope(scope)
    , _view(view)
    , _client(std::move(client))
    , _open(std::move(open))
{ }

ClientMenuContext ClientRowActions::context() const
{
    // Two levels have to hold: the provider has loaded, and what it loaded is a connection. While
    // it is still loading the QuickBooks entries are left out.
    const auto connection = _scope.read(quickBooksConnectionProvider);
    return { .tabsFit = workspaceTabsFit(_view),
        .quickBooksConnected = connection.hasValue() && connection.value().has_value(),
        .mayDelete = signedInMay(_scope, u"crm.delete_clients"_s) };
}

void ClientRowActions::showMenu(const QPoint &globalPosition)
{
    if (!_view)
        return;
    ui::PopupMenu menu(_view);
    menu.setObjectName(u"clientRowMenu"_s);
    // The context is read anew at each opening, so changed rights, connection or window width show
    // in the next menu.
    for (const ClientMenuEntry &entry : clientMenuEntries(pageTexts(_view), _client, context())) {
        if (entry.value.isEmpty())
            menu.addSeparator();
        else if (entry.destructive)
            menu.addDestructiveItem(entry.icon, entry.label, entry.value);
        else
            menu.addItem(entry.icon, entry.label, entry.value, entry.color);
    }
    const std::optional<QVariant> chosen = menu.choose(globalPosition);
    // When nothing was chosen, or the view is gone by then, nothing runs.
    if (chosen && _view)
        run(chosen->toString());
}

// A value that matches no branch is ignored without a message.
void ClientRowActions::run(const QString &value)
{
    if (value == u"view") {
        // The `open` function given to the constructor has to be set: calling an empty
        // std::function throws.
        _open();
    } else if (value == u"view_tab") {
        const QString route = locationOf(routeids::clientDetail, { { u"id", _client.id } });
        // When no tab could be opened, the client opens the ordinary way, so the entry still leads
        // somewhere.
        if (!openRecordInTab(_scope, _view, route, _client.name))
            _open();
    } else if (value == u"create_account") {
        if (_view)
            runForOwner(_view, [view = _view, scope = &_scope, client = _client] {
                return createAccountFromClient(view, *scope, client);
            });
    } else if (value == u"edit") {
        push(locationOf(routeids::clientEdit, { { u"id", _client.id } }));
    } else if (value == u"call") {
        call();
    } else if (value == u"email") {
        email();
    } else if (value == u"projects") {
        push(withClientQuery(routeids::projects, _client.id));
    } else if (value == u"new_project") {
        push(withClientQuery(routeids::projectCreate, _client.id));
    } else if (value == u"sync_quickbooks" || value == u"create_quickbooks") {
        // Both values start the same sync; the flag only picks the message shown on success.
        syncToQuickBooks(value == u"create_quickbooks");
    } else if (value == u"link_quickbooks") {
        linkToQuickBooks();
    } else if (value == u"delete") {
        confirmDelete();
    }
}

// Without a view, or with no router found for it, the call does nothing.
void ClientRowActions::push(const QString &location) const
{
    if (router::Router *router = _view ? routerOf(_view) : nullptr)
        pushPage(*router, location);
}

void ClientRowActions::call() const
{
    plugins::UrlLauncher *launcher = clientUrlLauncher(_scope);
    if (!_client.phone || !launcher)
        return;
    // The number is passed as stored, not in the formatted form the cards show.
    const QUrl number(u"tel:"_s + *_client.phone);
    if (launcher->canLaunch(number))
        launcher->launch(number);
}

void ClientRowActions::email() const
{
    if (_client.email && _view)
        showEmailActions(_view, *_client.email, { .launcher = clientUrlLauncher(_scope) });
}

// Asks first, then deletes. A client without projects gets a yes or no question; otherwise
// ClientDeleteDialog asks what becomes of the projects. Which of the two appears depends on the
// project count in the copy of the client held here.
void ClientRowActions::confirmDelete()
{
    if (!_view)
        return;
    QWidget *owner = _view;
    // The task keeps a bare pointer to the scope, so the scope has to outlive it.
    runForOwner(owner, [scope = &_scope, view = _view, client = _client]() -> QCoro::Task<> {
        const AppLocalizations l10n = pageTexts(view);
        bool detach = false;
        if (client.projectsCount < 1) {
            const std::optional<bool> confirmed
                = co_await ConfirmationDialog::ask(view, texts::deleteClient(l10n),
                    texts::confirmDeleteClient(l10n), ConfirmationDialog::softDeleteOptions(view));
            // `confirmed` is optional: comparing it with true treats a dialog closed without an
            // answer like a no.
            if (confirmed != true || !view)
                co_return;
        } else {
            auto asking = ClientDeleteDialog::show(view, *scope, { client.id },
                texts::deleteClientWithProjectsQuestion(l10n, int(client.projectsCount)),
                QString());
            const std::optional<ClientDeleteChoice> choice = co_await std::move(asking);
            if (!choice || !view)
                co_return;
            // `detach` is true for this choice alone. Archiving the projects, like deleting a
            // client that has none, passes false.
            detach = *choice == ClientDeleteChoice::detachProjects;
        }
        const auto clients = scope->notifier(clientsProvider);
        const QString id = client.id;
        // This action is not awaited, so the coroutine may end while the deletion is still
        // running. The notifier, the id and the flag are therefore captured by value; references
        // to the locals would dangle.
        runAction(view,
            [clients, id, detach]() -> QCoro::Task<void> {
                co_await clients->deleteClient(id, detach);
            },
            { .done = [view] {
                SnackBarHelper::showSuccess(view, texts::clientDeleted(pageTexts(view)));
            } });
    });
}

void ClientRowActions::syncToQuickBooks(bool creating)
{
    if (!_view)
        return;
    const auto quickBooks = _scope.notifier(quickBooksActionsProvider);
    // syncCustomer serves both menu entries, with the client's id as its only argument.
    runAction(_view, [quickBooks, id = _client.id] { return quickBooks->syncCustomer(id); },
        { .done = [view = _view, creating] {
            const AppLocalizations l10n = pageTexts(view);
            SnackBarHelper::showSuccess(view,
                creating ? texts::createdOnQuickbooks(l10n)
                         : texts::quickbooksSyncCompletedSuccess(l10n));
        } });
}

// Two waits follow each other: choosing the customer, then linking it. Closing the choice without
// a customer ends the task before a request is made.
void ClientRowActions::linkToQuickBooks()
{
    if (!_view)
        return;
    const auto quickBooks = _scope.notifier(quickBooksActionsProvider);
    QWidget *owner = _view;
    runForOwner(
        owner, [scope = &_scope, quickBooks, view = _view, client = _client]() -> QCoro::Task<> {
            auto choosing = LinkClientToQuickBooksDialog::choose(view, *scope, client.name);
            const std::optional<QuickBooksCustomerRecord> chosen = co_await std::move(choosing);
            if (!chosen || !view)
                co_return;
            auto linking = awaitAction(view, quickBooks->linkCustomer(client.id, chosen->id));
            // The left side is awaited first, so the view is tested after the request has
            // finished. The message needs both a successful link and a view that still exists.
            if (co_await std::move(linking) && view)
                SnackBarHelper::showSuccess(view, texts::linkedSuccessfully(pageTexts(view)));
        });
}
