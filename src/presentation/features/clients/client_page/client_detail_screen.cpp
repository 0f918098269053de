/*
 * Shows one client's page and carries out the actions offered on it. render() reads the client
 * from its provider and builds the whole page anew, as one narrow column or a grid of cards,
 * whenever the client, the QuickBooks connection or the layout setting changes, or a resize
 * changes the number of columns. Menu entries and card callbacks lead to methods that ask the user
 * first where needed, then write through a notifier. Since a question can outlast the screen,
 * these methods hold a weak pointer to it and check that after each wait.
 */
#include "presentation/features/clients/client_page/client_detail_screen.h"

#include "core/errors/error_messages.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/numbers/currency_formatter.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/client_screens.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/project_client_sections.h"
#include "presentation/common/clients/client_avatar_picker.h"
#include "presentation/common/clients/client_lists_provider.h"
#include "presentation/common/clients/client_lookups_provider.h"
#include "presentation/common/clients/client_place.h"
#include "presentation/common/clients/clients_notifier.h"
#include "presentation/common/email/email_log_section.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/schedule/client_activities_section.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/detail_layout_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/page/detail_page_grid.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/clients/client_list/client_delete_dialog.h"
#include "presentation/features/clients/client_list/client_url_launcher.h"
#include "presentation/features/clients/client_list/create_account_from_client.h"
#include "presentation/features/clients/client_list/paginated_clients_notifier.h"
#include "presentation/features/clients/client_page/client_additional_info_card.h"
#include "presentation/features/clients/client_page/client_address_card.h"
#include "presentation/features/clients/client_page/client_addresses_section.h"
#include "presentation/features/clients/client_page/client_commission_card.h"
#include "presentation/features/clients/client_page/client_contacts_card.h"
#include "presentation/features/clients/client_page/client_credit_limit_card.h"
#include "presentation/features/clients/client_page/client_credit_limit_dialog.h"
#include "presentation/features/clients/client_page/client_documents_section.h"
#include "presentation/features/clients/client_page/client_files_section.h"
#include "presentation/features/clients/client_page/client_header_card.h"
#include "presentation/features/clients/client_page/client_map_card.h"
#include "presentation/features/clients/client_page/client_notes_card.h"
#include "presentation/features/clients/client_page/client_po_requirement_card.h"
#include "presentation/features/clients/client_page/client_portal_card.h"
#include "presentation/features/clients/client_page/client_projects_section.h"
#include "presentation/features/clients/client_page/client_quickbooks_card.h"
#include "presentation/features/clients/client_page/client_reason_dialog.h"
#include "presentation/features/clients/client_page/client_reviews_section.h"
#include "presentation/features/clients/client_page/client_statistics_card.h"
#include "presentation/features/clients/client_page/client_status_banners.h"
#include "presentation/features/clients/client_page/client_storage_card.h"
#include "presentation/features/clients/client_page/project_child_texts.h"
#include "presentation/features/clients/client_page/saved_payment_methods_card.h"

#include "plugins/url_launcher.h"
#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Serves as the outer margin of the wide page and as the gap between its blocks; buildWide
// subtracts it twice from the width.
constexpr int kClientPagePadding = 24;
// The widest the cards may get in the rows layout, however wide the window is.
constexpr int kClientPageRowsWidth = 1040;

// Plain text, so markup characters in a text are shown as they are; without a name the label gets
// no object name.
QLabel *line(const QString &text, const QString &name = {})
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

} // namespace

// Both rights are read once here and stay as they are for the life of the screen. The title bar
// and the stack are built before the watches and the first render(), because render() uses _menu
// and _stack.
ClientDetailScreen::ClientDetailScreen(state::Scope &scope, QString id, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _id(std::move(id))
    , _mayEdit(signedInMay(scope, u"crm.edit_clients"_s))
    , _mayDelete(signedInMay(scope, u"crm.delete_clients"_s))
{
    setObjectName(u"clientDetailScreen"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTitleBar());
    _stack = new QStackedLayout;
    layout->addLayout(_stack, 1);
    // Holds the watch, not the client: the callback ignores the value it is given, and render()
    // reads the provider itself.
    _client
        = state::watch(scope, clientDetailProvider(_id), this, [this](const auto &) { render(); });
    _connection = state::watch(
        scope, quickBooksConnectionProvider, this, [this](const auto &) { render(); });
    _rows = state::watch(
        scope, detailRowsLayoutProvider(DetailScreen::client), this, [this](bool) { render(); });
    render();
}

ClientDetailScreen::~ClientDetailScreen() = default;

// A value is tested for first, so the error state appears only when there is no client to show,
// and the loader only when there is neither.
void ClientDetailScreen::render()
{
    const auto client = _scope.read(clientDetailProvider(_id));
    // Stored before the page is built: buildWide divides by it, and resizeEvent compares against
    // it later.
    _shownColumns = shownColumns();
    QWidget *next = nullptr;
    if (client.hasValue()) {
        auto *scroll = new QScrollArea;
        scroll->setObjectName(u"clientDetailScroll"_s);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(
            _shownColumns > 0 ? buildWide(client.value()) : buildNarrow(client.value()));
        next = scroll;
    } else if (client.hasError()) {
        // Retrying invalidates the client's provider, and the watch on it brings the outcome back
        // to render().
        auto *failure = new ErrorState({ .message = friendlyErrorMessage(client.error()),
            .onRetry = [this] { refresh(); },
            .failure = client.error() });
        failure->setObjectName(u"clientDetailError"_s);
        next = failure;
    } else {
        next = new AppLoader(40);
    }
    // Hidden without a client, because the menu's entries depend on the client's state.
    _menu->setVisible(client.hasValue());
    _page = swapStackedPage(_stack, _page, next);
}

// 0 stands for the narrow page. render() calls buildWide only for a count above 0, which keeps its
// division by the count valid.
int ClientDetailScreen::shownColumns() const
{
    if (width() < kDetailPageWideWidth)
        return 0;
    return detailPageColumns(width(), _scope.read(detailRowsLayoutProvider(DetailScreen::client)));
}

void ClientDetailScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Rebuilds only when the count changes, not at every step of a resize. The loader and the
    // error state don't depend on the count, and render() works it out again once a client
    // arrives.
    if (shownColumns() != _shownColumns && _scope.read(clientDetailProvider(_id)).hasValue())
        render();
}

// Stacks everything in one column: banners, cards, then the sections with the files ahead of the
// documents.
QWidget *ClientDetailScreen::buildNarrow(const Client &client)
{
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    layout->setSpacing(ui::theme().spacing.lg);
    layout->addWidget(buildBanners(client, body));
    for (QWidget *card : narrowCardsOf(client))
        layout->addWidget(card);
    addSections(layout, client, SectionOrder::filesFirst);
    return body;
}

QWidget *ClientDetailScreen::buildWide(const Client &client)
{
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(
        kClientPagePadding, kClientPagePadding, kClientPagePadding, kClientPagePadding);
    layout->setSpacing(kClientPagePadding);
    layout->addWidget(buildBanners(client, body));
    const bool rows = _scope.read(detailRowsLayoutProvider(DetailScreen::client));
    const int inner = width() - 2 * kClientPagePadding;
    // At a width of 1400, inner is 1352. The rows layout caps that at 1040; otherwise three
    // columns get (1352 - 2 * 16) / 3 = 440 each, the 16 being the gap taken off between
    // neighbours.
    const int columnWidth = rows ? std::min(inner, kClientPageRowsWidth)
                                 : (inner - (_shownColumns - 1) * 16) / _shownColumns;
    auto *grid = new DetailCardsMasonry(cardsOf(client), _shownColumns, columnWidth);
    grid->setObjectName(u"clientCardsGrid"_s);
    // The cap is repeated on the grid itself, which is then centred so that the spare width falls
    // on both sides.
    if (rows) {
        grid->setMaximumWidth(kClientPageRowsWidth);
        layout->addWidget(grid, 0, Qt::AlignHCenter);
    } else {
        layout->addWidget(grid);
    }
    addSections(layout, client);
    return body;
}

// Lists the cards of the wide page in the order they are handed to the grid. narrowCardsOf keeps
// its own list with the same conditions for most cards, so a new card or a changed condition
// usually has to go into both.
QList<QWidget *> ClientDetailScreen::cardsOf(const Client &client)
{
    QList<QWidget *> cards { new ClientHeaderCard(client, headerActions(client)) };
    if (QWidget *map = mapCard(client))
        cards.append(map);
    if (_mayEdit)
        cards.append(new ClientPortalCard(_scope, client, clientUrlLauncher(_scope)));
    cards.append(new ClientAddressesSection(_scope, _id));
    if (clientHasStatistics(client))
        cards.append(new ClientStatisticsCard(client, revenueText(client)));
    // Without a connection, or while none has been read yet, the card is left out. The
    // constructor's watch on this provider renders the page again when that changes.
    if (_scope.read(quickBooksConnectionProvider).valueOr(std::nullopt))
        cards.append(new ClientQuickBooksCard(_scope, client));
    cards.append(new ClientContactsCard(_scope, client, clientUrlLauncher(_scope)));
    if (SavedPaymentMethodsCard::isAllowed(_scope))
        cards.append(new SavedPaymentMethodsCard(_scope, _id));
    cards.append(storageCard(client));
    cards.append(buildCredit(client));
    cards.append(buildPoRequirement(client));
    cards.append(
        new ClientCommissionCard(client, _scope.read(financialVisibilityProvider), moneyFormat()));
    cards.append(new ClientAdditionalInfoCard(client));
    cards.append(new ClientNotesCard(_scope, _id, client.notes.value_or(QString())));
    return cards;
}

QList<QWidget *> ClientDetailScreen::narrowCardsOf(const Client &client)
{
    // One column reads from who the client is, through what they owe and how they pay, to what
    // the company keeps about them.
    QList<QWidget *> cards { new ClientHeaderCard(client, headerActions(client)) };
    if (_mayEdit)
        cards.append(new ClientPortalCard(_scope, client, clientUrlLauncher(_scope)));
    if (clientHasStatistics(client))
        cards.append(new ClientStatisticsCard(client, revenueText(client)));
    cards.append(new ClientContactsCard(_scope, client, clientUrlLauncher(_scope)));
    cards.append(new ClientAddressesSection(_scope, _id));
    cards.append(buildCredit(client));
    cards.append(buildPoRequirement(client));
    cards.append(
        new ClientCommissionCard(client, _scope.read(financialVisibilityProvider), moneyFormat()));
    // Tests for an address where mapCard tests for a location, so a client can have this card on
    // the narrow page and no map on the wide one.
    if (clientHasAddress(client))
        cards.append(new ClientAddressCard(client, mapOpener()));
    cards.append(new ClientAdditionalInfoCard(client));
    if (_scope.read(quickBooksConnectionProvider).valueOr(std::nullopt))
        cards.append(new ClientQuickBooksCard(_scope, client));
    if (SavedPaymentMethodsCard::isAllowed(_scope))
        cards.append(new SavedPaymentMethodsCard(_scope, _id));
    cards.append(storageCard(client));
    cards.append(new ClientNotesCard(_scope, _id, client.notes.value_or(QString())));
    return cards;
}

// Null when the client has no location; cardsOf checks for that before adding the card.
QWidget *ClientDetailScreen::mapCard(const Client &client)
{
    if (!clientHasLocation(client))
        return nullptr;
    return new ClientMapCard(client, clientAddressCopyText(client), mapOpener());
}

// Looks the launcher up when a link is opened, not when the card is built; without one, nothing
// opens.
std::function<void(QUrl)> ClientDetailScreen::mapOpener()
{
    return [this](const QUrl &link) {
        if (plugins::UrlLauncher *launcher = clientUrlLauncher(_scope))
            launcher->launch(link);
    };
}

QWidget *ClientDetailScreen::storageCard(const Client &client)
{
    // The name is copied because the callback outlives the client reference. It is percent-encoded
    // since it becomes part of a query: "A & B" turns into "A%20%26%20B", where a bare & would end
    // the value early.
    return new ClientStorageCard(_scope, _id, [this, name = client.name] {
        if (router::Router *router = routerOf(this))
            pushPage(*router,
                locationOf(routeids::clientFiles, { { u"id"_s, _id } }) + u"?name="_s
                    + QString::fromUtf8(QUrl::toPercentEncoding(name)));
    });
}

// Adds the sections that follow the cards on both pages. Both file sections are created in either
// case; the order decides only which comes first.
void ClientDetailScreen::addSections(QVBoxLayout *layout, const Client &client, SectionOrder order)
{
    // Stays empty for a locked client, so the projects section gets no action for adding one. The
    // files section is told about the lock through its last argument.
    std::function<void()> addProject;
    if (!client.isLocked)
        addProject = [this] { openNewProject(); };
    layout->addWidget(new ClientProjectsSection(_scope, _id, addProject));
    layout->addWidget(new ClientActivitiesSection(_scope, _id, std::nullopt));
    QWidget *documents = new ClientDocumentsSection(_scope, _id);
    QWidget *files = new ClientFilesSection(_scope, _id, !client.isLocked);
    layout->addWidget(order == SectionOrder::filesFirst ? files : documents);
    layout->addWidget(order == SectionOrder::filesFirst ? documents : files);
    layout->addWidget(new EmailLogSection(_scope, { .clientId = _id }));
    // The parent widget is the page's body, so the layout must already be installed on it; both
    // builders create it that way.
    layout->addWidget(new ClientReviewsSection(_scope, _id, layout->parentWidget()));
    // Takes up the spare height, which keeps the sections at the top of a tall window.
    layout->addStretch(1);
}

ClientHeaderActions ClientDetailScreen::headerActions(const Client &client)
{
    // Makes a callback that owns its location and asks for the router when it is clicked, so
    // nothing happens if there is none at that moment.
    const auto go = [this](QString location) {
        return [this, location] {
            if (router::Router *router = routerOf(this))
                pushPage(*router, location);
        };
    };
    // The client's id goes into the query: for the id "c7" the location ends in "?clientId=c7".
    QUrl projects(locationOf(routeids::projects));
    projects.setQuery(QUrlQuery { { u"clientId"_s, _id } });
    ClientHeaderActions actions { .openProjects = go(projects.toString()),
        .editAvatar = [this, client] { editAvatar(client); } };
    // Without a linked account, openAccount stays empty.
    if (client.accountId)
        actions.openAccount
            = go(locationOf(routeids::accountDetail, { { u"id", *client.accountId } }));
    return actions;
}

// Combines the page's language with the user's settings. While the settings are loading or have
// failed, none are passed and the language alone is given to go by.
CurrencyFormatContext ClientDetailScreen::moneyFormat() const
{
    const AppLocalizations l10n = pageTexts(this);
    const auto settings = _scope.read(userSettingsProvider);
    return CurrencyFormatter::resolve(LocaleCode::parse(l10n.languageCode()),
        settings.hasValue() ? std::optional(settings.value()) : std::nullopt);
}

QString ClientDetailScreen::revenueText(const Client &client) const
{
    return clientRevenueText(
        client.totalRevenue, _scope.read(financialVisibilityProvider), moneyFormat());
}

// The picker answers through a callback, perhaps long after this method has returned, so the
// callback has its own copies of the notifier and the client.
void ClientDetailScreen::editAvatar(const Client &client)
{
    const QPointer<ClientDetailScreen> self(this);
    const auto notifier = _scope.notifier(clientWritesProvider);
    openClientAvatarPicker(this, _scope, client.name, client.avatarUrl.value_or(QString()),
        [self, notifier, client](const std::optional<QString> &url) {
            ClientUpdate update = clientPartialUpdate(client);
            update.fields.avatarUrl = url;
            // No address means that the picture was removed. The flag says so explicitly, which
            // tells a removal apart from a field that was merely left out of the update.
            update.clearAvatar = !url;
            runAction(self, [notifier, update]() -> QCoro::Task<void> {
                auto saving = notifier->updateClient(update);
                co_await std::move(saving);
            });
        });
}

// Built once by the constructor and kept across renders; render() changes nothing here but the
// visibility of _menu.
QWidget *ClientDetailScreen::buildTitleBar()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *header = new QWidget;
    header->setObjectName(u"clientDetailTitleBar"_s);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm, ui::theme().spacing.sm,
        ui::theme().spacing.sm);
    auto *title = line(texts::clientDetails(l10n), u"clientDetailTitle"_s);
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    // The stretch gives the title the free width and pushes the buttons to the right edge.
    row->addWidget(title, 1);
    auto *refresh = new ui::IconButton(u"refresh"_s);
    refresh->setObjectName(u"clientDetailRefresh"_s);
    refresh->setToolTip(texts::refresh(l10n));
    // The local button hides the method of the same name, so the slot is named with its class.
    connect(refresh, &ui::IconButton::clicked, this, &ClientDetailScreen::refresh);
    row->addWidget(refresh);
    _menu = new ui::IconButton(u"more_vert"_s);
    _menu->setObjectName(u"clientDetailMenu"_s);
    _menu->setToolTip(texts::options(l10n));
    connect(_menu, &ui::IconButton::clicked, this, &ClientDetailScreen::openMenu);
    row->addWidget(_menu);
    return header;
}

void ClientDetailScreen::openMenu()
{
    const auto client = _scope.read(clientDetailProvider(_id));
    if (!client.hasValue())
        return;
    const AppLocalizations l10n = pageTexts(this);
    // Refers to the local copy read above, which lives until this method ends. The chosen entry
    // therefore acts on the client as it was when the menu opened, even if the provider changes
    // meanwhile.
    const Client &shown = client.value();
    ui::PopupMenu menu(this);
    menu.setObjectName(u"clientDetailMenuPopup"_s);
    menu.addSeparator();
    menu.addItem(u"business"_s, texts::createAccountFromThis(l10n), u"create_account"_s);
    menu.addSeparator();
    // Editing, activity and lock all need the edit right. Of each pair one entry is offered, the
    // one that reverses the client's present state.
    if (_mayEdit) {
        menu.addItem(u"edit"_s, texts::edit(l10n), u"edit"_s);
        if (shown.isActive)
            menu.addItem(u"person_off"_s, texts::deactivateClient(l10n), u"deactivate"_s);
        else
            menu.addItem(u"person"_s, texts::reactivateClient(l10n), u"reactivate"_s,
                ui::theme().colors.primary);
        if (shown.isLocked)
            menu.addItem(
                u"lock_open"_s, texts::unlockClient(l10n), u"unlock"_s, ui::theme().colors.primary);
        else
            menu.addDestructiveItem(u"lock"_s, texts::lockClient(l10n), u"lock"_s);
    }
    if (_mayDelete)
        menu.addDestructiveItem(u"delete"_s, texts::delete_(l10n), u"delete"_s);
    // The screen may be closed while the menu waits for an answer, so it is checked before the
    // choice is acted on.
    const QPointer<ClientDetailScreen> alive(this);
    const auto chosen = menu.choose(_menu->mapToGlobal(QPoint(0, _menu->height())));
    if (alive && chosen)
        chooseMenuEntry(chosen->toString(), shown);
}

namespace {

// Words the question for the two changes that take a reason. Only locking sets its own colours;
// deactivating leaves them at the defaults of ClientReasonQuestion.
ClientReasonQuestion statusQuestion(const AppLocalizations &l10n, bool lock)
{
    if (lock)
        return { .icon = u"lock"_s,
            .iconColor = ui::theme().colors.error,
            .title = texts::lockClient(l10n),
            .message = texts::confirmLockClient(l10n),
            .reasonLabel = texts::lockReason(l10n),
            .reasonHint = texts::lockReasonHint(l10n),
            .confirmLabel = texts::lockClient(l10n),
            .confirmColor = argb(fixedcolors::kBrick) };
    return { .icon = u"person_off"_s,
        .title = texts::deactivateClient(l10n),
        .message = texts::confirmDeactivateClient(l10n),
        .reasonLabel = texts::deactivationReason(l10n),
        .reasonHint = texts::deactivationReasonHint(l10n),
        .confirmLabel = texts::deactivateClient(l10n) };
}

} // namespace

// The values are those given to the entries in openMenu, and the two have to match: a value not
// listed here does nothing.
void ClientDetailScreen::chooseMenuEntry(const QString &value, const Client &client)
{
    if (value == u"edit") {
        if (router::Router *router = routerOf(this))
            pushPage(*router, locationOf(routeids::clientEdit, { { u"id", _id } }));
    } else if (value == u"lock" || value == u"unlock" || value == u"deactivate"
        || value == u"reactivate") {
        changeStatus(value);
    } else if (value == u"delete") {
        deleteClient(client);
    } else if (value == u"create_account") {
        // The client is captured by value because the task can run on after this call's reference
        // has ended.
        runForOwner(this, [this, client] { return createAccountFromClient(this, _scope, client); });
    }
}

QWidget *ClientDetailScreen::buildBanners(const Client &client, QWidget *body)
{
    // Empty without the edit right. Otherwise the banner starts the same confirmation as the
    // menu's entry does.
    std::function<void()> reactivate;
    if (_mayEdit)
        reactivate = [this] { changeStatus(u"reactivate"_s); };
    return clientStatusBanners(pageTexts(this), client, std::move(reactivate), body);
}

// Without the edit right the actions stay empty, and the card then shows no menu. The set action
// carries a copy of the client, so the dialog starts from the values on the card.
QWidget *ClientDetailScreen::buildCredit(const Client &client)
{
    ClientCreditLimitActions actions;
    if (_mayEdit)
        actions = { .set = [this, client] { editCreditLimit(client); },
            .remove = [this] { removeCreditLimit(); } };
    return new ClientCreditLimitCard(
        client, _scope.read(financialVisibilityProvider), moneyFormat(), std::move(actions));
}

QWidget *ClientDetailScreen::buildPoRequirement(const Client &client)
{
    // Stays empty for a user who may not edit, so the card gets nothing to call.
    std::function<void(bool)> onChanged;
    if (_mayEdit) {
        onChanged = [this](bool on) {
            const auto clients = _scope.notifier(clientWritesProvider);
            // The id is copied so that the write holds no reference to the screen while it runs.
            const QString id = _id;
            const AppLocalizations l10n = pageTexts(this);
            run(
                [clients, id, on]() -> QCoro::Task<> {
                    auto changing = clients->setPoRequired(id, on);
                    co_await std::move(changing);
                },
                on ? texts::poRequiredEnabled(l10n) : texts::poRequiredDisabled(l10n));
        };
    }
    return new ClientPoRequirementCard(client.poRequired, std::move(onChanged));
}

void ClientDetailScreen::removeCreditLimit()
{
    const auto clients = _scope.notifier(clientWritesProvider);
    const QString id = _id;
    const QPointer<ClientDetailScreen> self(this);
    runForOwner(this, [this, self, clients, id]() -> QCoro::Task<> {
        const AppLocalizations l10n = pageTexts(this);
        auto asking = ConfirmationDialog::ask(this, texts::removeCreditLimit(l10n),
            texts::confirmRemoveCreditLimit(l10n),
            { .confirmLabel = texts::remove(l10n), .type = ConfirmationDialogType::destructive });
        const std::optional<bool> confirmed = co_await std::move(asking);
        // Closing the question without an answer gives no value, and comparing with true treats
        // that like a refusal. The screen is checked first, because run() is called on it.
        if (!self || confirmed != true)
            co_return;
        run(
            [clients, id]() -> QCoro::Task<> {
                auto removing = clients->removeCreditLimit(id);
                co_await std::move(removing);
            },
            texts::creditLimitRemoved(l10n));
    });
}

// Shared by the status changes, the removal of the credit limit and the PO switch. An empty
// success text means that no message is shown; the actions passed in hold a notifier and an id
// instead of the screen.
void ClientDetailScreen::run(std::function<QCoro::Task<>()> action, const QString &success)
{
    // The write's change notice shows the client again.
    runAction(this, std::move(action), { .done = [this, success] {
        if (!success.isEmpty())
            SnackBarHelper::showSuccess(this, success);
    } });
}

// Doesn't go through run(): the dialog carries out the write and reports a failure itself, so what
// remains here is the message once it was saved.
void ClientDetailScreen::editCreditLimit(const Client &client)
{
    const auto clients = _scope.notifier(clientWritesProvider);
    const QString id = _id;
    const DisplayCurrency currency
        = displayCurrencyOf(_scope.read(userSettingsProvider).valueOrNull());
    const QPointer<ClientDetailScreen> self(this);
    runForOwner(this, [this, self, clients, id, client, currency]() -> QCoro::Task<> {
        auto asking = askClientCreditLimit(
            this, client, currency, [clients, id](ClientCreditLimitEntry entry) -> QCoro::Task<> {
                // The notes come before the amount here, the other way round from
                // ClientCreditLimitEntry.
                auto setting = clients->setCreditLimit(id, entry.notes, entry.amount);
                co_await std::move(setting);
            });
        const bool saved = co_await std::move(asking);
        if (!self || !saved)
            co_return;
        SnackBarHelper::showSuccess(this, texts::creditLimitUpdated(pageTexts(this)));
    });
}

// Takes one of four values: "lock", "unlock", "deactivate" or "reactivate". The first two branches
// of the flow differ in the question asked; they meet again at the success text and the write.
void ClientDetailScreen::changeStatus(const QString &value)
{
    const auto clients = _scope.notifier(clientWritesProvider);
    const QString id = _id;
    const QPointer<ClientDetailScreen> self(this);
    runForOwner(this, [this, self, clients, id, value]() -> QCoro::Task<> {
        const AppLocalizations l10n = pageTexts(this);
        const bool lock = value == u"lock";
        const bool unlock = value == u"unlock";
        std::optional<QString> reason;
        if (lock || value == u"deactivate") {
            auto asking = askClientReason(this, statusQuestion(l10n, lock));
            const std::optional<QString> typed = co_await std::move(asking);
            // No value means that the question was cancelled, and the client is left alone. An
            // empty text is a confirmation without a reason and goes on with reason unset.
            if (!self || !typed)
                co_return;
            if (!typed->isEmpty())
                reason = typed;
        } else {
            const QString title
                = unlock ? texts::unlockClient(l10n) : texts::reactivateClient(l10n);
            auto asking = ConfirmationDialog::ask(this, title,
                unlock ? texts::confirmUnlockClient(l10n) : texts::confirmReactivateClient(l10n),
                { .confirmLabel = title, .iconName = unlock ? u"lock_open"_s : u"person"_s });
            const std::optional<bool> confirmed = co_await std::move(asking);
            if (!self || confirmed != true)
                co_return;
        }
        const QString success = lock ? texts::clientLockedSuccess(l10n)
            : unlock                 ? texts::clientUnlockedSuccess(l10n)
            : value == u"deactivate" ? texts::clientDeactivatedSuccess(l10n)
                                     : texts::clientReactivatedSuccess(l10n);
        // The value is copied into the action, as the caller's string may be gone when it runs.
        // Reactivation is the last branch and takes whatever isn't one of the other three, so a
        // fifth value would need its own test here and in the success text.
        run(
            [clients, id, value, reason]() -> QCoro::Task<> {
                if (value == u"lock") {
                    auto changing = clients->lockClient(id, reason);
                    co_await std::move(changing);
                } else if (value == u"unlock") {
                    auto changing = clients->unlockClient(id);
                    co_await std::move(changing);
                } else if (value == u"deactivate") {
                    auto changing = clients->deactivateClient(id, reason);
                    co_await std::move(changing);
                } else {
                    auto changing = clients->reactivateClient(id);
                    co_await std::move(changing);
                }
            },
            success);
    });
}

void ClientDetailScreen::deleteClient(const Client &client)
{
    // Hands removeClient its own copy of the client, since the task goes on after this method has
    // returned.
    runForOwner(this, [this, client] { return removeClient(client); });
}

// Asks first, then deletes and leaves the page. The client is taken by value because it is read
// inside a coroutine that can outlive the caller's object.
QCoro::Task<> ClientDetailScreen::removeClient(Client client)
{
    QPointer<ClientDetailScreen> self(this);
    const AppLocalizations l10n = pageTexts(this);
    bool detach = false;
    // With 3 projects the user has to choose what becomes of them, and detach follows that choice;
    // with 0 a plain confirmation is enough and detach stays false.
    if (client.projectsCount > 0) {
        auto asking = ClientDeleteDialog::show(this, _scope, { client.id },
            texts::deleteClientWithProjectsQuestion(l10n, int(client.projectsCount)), QString());
        const std::optional<ClientDeleteChoice> choice = co_await std::move(asking);
        if (!self || !choice)
            co_return;
        detach = *choice == ClientDeleteChoice::detachProjects;
    } else {
        const std::optional<bool> confirmed
            = co_await ConfirmationDialog::ask(this, texts::deleteClient(l10n),
                texts::confirmDeleteClient(l10n), ConfirmationDialog::deleteOptions(this));
        if (confirmed != true)
            co_return;
    }
    // Covers the plain confirmation, which checks only the answer; from here on the members are
    // used.
    if (!self)
        co_return;
    // Looked up before the deletion starts and held weakly, so the callback can check that it
    // still exists.
    const QPointer<router::Router> router = routerOf(this);
    const auto notifier = _scope.notifier(clientsProvider);
    const QString id = client.id;
    runAction(this,
        [notifier, id, detach]() -> QCoro::Task<void> {
            co_await notifier->deleteClient(id, detach);
        },
        { .done = [this, router, l10n] {
            // Shown on the window rather than on this screen, which is about to be left for the
            // client list.
            SnackBarHelper::showSuccess(window(), texts::clientDeleted(l10n));
            if (router)
                router->go(locationOf(routeids::clients));
        } });
}

// Passes the client's id in the query, so the page for a new project is opened with this client
// named in its location.
void ClientDetailScreen::openNewProject()
{
    if (router::Router *router = routerOf(this)) {
        QUrl location(locationOf(routeids::projectCreate));
        location.setQuery(QUrlQuery { { u"clientId"_s, _id } });
        pushPage(*router, location.toString());
    }
}

// Used by the title bar's button and the error state's retry. It renders nothing itself: the watch
// set up in the constructor does that when the provider changes.
void ClientDetailScreen::refresh()
{
    _scope.invalidate(clientDetailProvider(_id));
}
