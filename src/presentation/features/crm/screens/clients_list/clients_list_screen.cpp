/*
 * Shows a paged, searchable table of clients and keeps it in step with paginatedClientsProvider.
 * The constructor builds a header and a stack of five pages, then watches the provider; a change
 * runs render, which copies the list into _clients and picks the page to show. User actions go the
 * other way: searching, refreshing and scrolling call the notifier through runForOwner, and the
 * outcome comes back through the watch. Rows are known only by their index in _clients, both when
 * cells are built and when a row is opened.
 */
#include "presentation/features/crm/screens/clients_list/clients_list_screen.h"

#include "core/errors/error_messages.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/clock_timer.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "presentation/common/clients/client_tag.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/common/widgets/tables/virtual_table_body.h"
#include "presentation/common/widgets/theme_text.h"
#include "presentation/features/crm/providers/paginated_clients_notifier.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/button.h"
#include "ui/icon_button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Every change of the search text starts this pause again, so three letters typed 100 ms apart
// lead to one search, 400 ms after the last of them.
constexpr auto kSearchPause = std::chrono::milliseconds(400);
constexpr int kClientsLoadMoreDistance = 300;

// Plain text is forced because a QLabel guesses the format by default, and a client's name or tag
// that looks like markup would be rendered as rich text. The label has no parent, so the caller
// has to place it in a widget or layout.
QLabel *cellText(const QString &text, bool bold = false)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont font = label->font();
        font.setWeight(QFont::DemiBold);
        label->setFont(font);
    }
    return label;
}

QLabel *headerText(const QString &text)
{
    QLabel *label = cellText(text, true);
    keepMutedText(label);
    return label;
}

// A tag that clientTagFromString recognises is shown by its translated label, and one it does not
// is shown as stored. A recognised tag followed by "north" gives that label, a comma and "north";
// no tags give an empty text.
QString tagsText(const AppLocalizations &l10n, const QStringList &tags)
{
    QStringList shown;
    for (const QString &tag : tags) {
        const std::optional<ClientTag> preset = clientTagFromString(tag);
        shown.append(preset ? clientTagLabel(l10n, *preset) : tag);
    }
    return shown.join(u", "_s);
}

} // namespace

// _mayCreate is settled in the initialiser list because buildHeader and the empty page both read
// it. It is not read again, so the create button keeps the visibility it gets here.
ClientsListScreen::ClientsListScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _mayCreate(signedInMay(scope, u"crm.create_clients"_s))
{
    setObjectName(u"clientsListScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());

    _content = new QStackedLayout;
    _loader = new AppLoader(40);
    _error = new ErrorState({});
    _error->setObjectName(u"clientsListError"_s);
    _empty = new EmptyState({ .icon = u"people"_s,
        .title = texts::noClientsYet(l10n),
        .message = texts::addYourFirstClient(l10n),
        .actionLabel = _mayCreate ? texts::newClient(l10n) : QString(),
        .onAction = [this] { createClient(); } });
    _empty->setObjectName(u"clientsListEmpty"_s);
    _noResults = new EmptyState({ .icon = u"search_off"_s,
        .title = texts::noResultsFound(l10n),
        .message = texts::tryDifferentSearch(l10n) });
    _noResults->setObjectName(u"clientsListNoResults"_s);
    for (QWidget *page : QList<QWidget *> { _loader, _error, _empty, _noResults })
        _content->addWidget(page);
    _content->addWidget(buildTable());
    layout->addLayout(_content, 1);

    _searchPause = new ClockTimer(scope.read(appClockProvider), this);
    // The text is read when the pause ends, not when it began, so the search uses the latest
    // input. The task captures the notifier and the text by value and needs nothing from the
    // screen while it runs.
    connect(_searchPause, &ClockTimer::timeout, this, [this] {
        const auto notifier = _scope.notifier(paginatedClientsProvider);
        const QString text = _search->text();
        runForOwner(this, [notifier, text] { return notifier->setSearch(text); });
    });
    // This comes after all the pages and the table are made, since render writes to them. The
    // direct call to render below shows the state held right now, without waiting for the provider
    // to change.
    _watch
        = state::watch(scope, paginatedClientsProvider, this, [this](const auto &) { render(); });
    render();
}

ClientsListScreen::~ClientsListScreen() = default;

// Also sets _total and _search, which render reads, so it has to run before the first render.
QWidget *ClientsListScreen::buildHeader()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *header = new QWidget;
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(16, 12, 16, 8);
    auto *bar = new QHBoxLayout;
    auto *title = new QLabel(texts::clients(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    bar->addWidget(title);
    _total = new QLabel;
    _total->setObjectName(u"clientsListTotal"_s);
    keepMutedText(_total);
    bar->addWidget(_total);
    bar->addStretch(1);
    auto *search = new ui::IconButton(u"search"_s);
    search->setObjectName(u"clientsListSearchToggle"_s);
    search->setToolTip(texts::searchClients(l10n));
    connect(search, &ui::IconButton::clicked, this, &ClientsListScreen::toggleSearch);
    bar->addWidget(search);
    auto *refresh = new ui::IconButton(u"refresh"_s);
    refresh->setObjectName(u"clientsListRefresh"_s);
    refresh->setToolTip(texts::refresh(l10n));
    connect(refresh, &ui::IconButton::clicked, this, [this] {
        const auto notifier = _scope.notifier(paginatedClientsProvider);
        runForOwner(this, [notifier] { return notifier->refresh(); });
    });
    bar->addWidget(refresh);
    auto *create = new ui::Button(texts::newClient(l10n));
    create->setObjectName(u"clientsListNew"_s);
    create->setIconName(u"add"_s);
    create->setVisible(_mayCreate);
    connect(create, &ui::Button::clicked, this, &ClientsListScreen::createClient);
    bar->addWidget(create);
    column->addLayout(bar);
    _search = new ui::TextField;
    _search->setObjectName(u"clientsListSearch"_s);
    _search->setHint(texts::searchClients(l10n));
    _search->setPrefixIcon(u"search"_s);
    _search->hide();
    // _searchPause does not exist yet when this connection is made. The lambda looks the member up
    // when the text changes, by which time the constructor has set it.
    connect(
        _search, &ui::TextField::textChanged, this, [this] { _searchPause->start(kSearchPause); });
    column->addWidget(_search);
    return header;
}

// The columns here and the cells returned by cellsOf are matched by position: a column added,
// removed or moved in one must be changed in the other too.
QWidget *ClientsListScreen::buildTable()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    VirtualTableOptions options;
    options.columns = { { headerText(texts::name(l10n)), std::nullopt, 3 },
        { headerText(texts::type(l10n)), 100, 1 }, { headerText(u"Email"_s), std::nullopt, 3 },
        { headerText(texts::phone(l10n)), std::nullopt, 2 },
        { headerText(texts::city(l10n)), std::nullopt, 2 },
        { headerText(texts::projects(l10n)), 72, 1 },
        { headerText(texts::tags(l10n)), std::nullopt, 2 } };
    options.cellsBuilder = [this](int row) { return cellsOf(row); };
    options.onRowTap = [this](int row) { openClient(row); };
    _table = new VirtualTable(std::move(options));
    _table->setObjectName(u"clientsTable"_s);
    QScrollBar *bar = _table->body()->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this,
        [this, bar](int value) { loadMoreIfNearEnd(value, bar->maximum()); });
    return _table;
}

QList<QWidget *> ClientsListScreen::cellsOf(int row) const
{
    // The table can hold an older row count than _clients: render replaces the list first, and
    // leaves the table untouched when the new list is empty. A row past the end gives no cells
    // instead of an invalid access.
    if (row < 0 || row >= _clients.size())
        return {};
    const AppLocalizations l10n = pageTexts(this);
    const Client &client = _clients.at(row);
    const QString type
        = client.type == ClientType::Dealer ? texts::dealerTypeDealer(l10n) : texts::customer(l10n);
    // Same order as the headers in buildTable. The projects cell puts active before all projects,
    // so 2 active out of 5 reads "2/5"; a missing email, phone or city gives an empty cell.
    return { cellText(client.name, true), cellText(type),
        cellText(client.email.value_or(QString())), cellText(client.phone.value_or(QString())),
        cellText(client.city.value_or(QString())),
        cellText(u"%1/%2"_s.arg(client.activeProjectsCount).arg(client.projectsCount)),
        cellText(tagsText(l10n, client.tags)) };
}

// The order of the checks decides the page: an error without a value, then no value at all, then
// an empty list, then the table. A value held beside an error passes the first check, so a failed
// reload keeps the clients on screen.
void ClientsListScreen::render()
{
    const auto state = _scope.read(paginatedClientsProvider);
    const auto notifier = _scope.notifier(paginatedClientsProvider);
    if (state.hasValue())
        _clients = state.value();
    // Taken from the notifier because _clients holds just the pages loaded so far. With no value
    // or a total of 0 the label is left blank.
    const int total = notifier->total();
    _total->setText(state.hasValue() && total > 0 ? QString::number(total) : QString());
    if (state.hasError() && !state.hasValue()) {
        _error->setOptions({ .message = friendlyErrorMessage(state.error()), .onRetry = [this] {
                                const auto retrying = _scope.notifier(paginatedClientsProvider);
                                runForOwner(this, [retrying] { return retrying->refresh(); });
                            } });
        _content->setCurrentWidget(_error);
        return;
    }
    if (!state.hasValue()) {
        _content->setCurrentWidget(_loader);
        return;
    }
    if (_clients.isEmpty()) {
        // An empty list means two things: without search text there are no clients to show, with
        // it nothing matched. Spaces alone count as no search text.
        _content->setCurrentWidget(_search->text().trimmed().isEmpty() ? _empty : _noResults);
        return;
    }
    _table->refresh(int(_clients.size()));
    _content->setCurrentWidget(_table);
}

void ClientsListScreen::toggleSearch()
{
    const bool show = !_search->isVisible();
    _search->setVisible(show);
    if (show) {
        // The field has to be visible before it can take the focus, hence the order.
        _search->setFocus();
        return;
    }
    // Hiding the search drops it with every filter; emptying the input restarts the pause,
    // which is stopped after it so that no late search runs.
    _search->setText({});
    _searchPause->stop();
    const auto notifier = _scope.notifier(paginatedClientsProvider);
    runForOwner(this, [notifier] { return notifier->clearFilters(true); });
}

void ClientsListScreen::openClient(int row)
{
    // The same guard as in cellsOf, as a tap can carry an index from before the list became
    // shorter.
    if (row < 0 || row >= _clients.size())
        return;
    if (router::Router *router = routerOf(this))
        pushPage(*router, locationOf(routeids::clientDetail, { { u"id", _clients.at(row).id } }));
}

void ClientsListScreen::createClient()
{
    if (router::Router *router = routerOf(this))
        pushPage(*router, locationOf(routeids::clientCreate));
}

// Runs on each move of the scroll bar. With a maximum of 2000, a value of 1700 leaves 300 and does
// nothing, while 1701 leaves 299 and asks for the next page. Further moves inside that zone ask
// again, so loadNextPage has to bear repeated calls.
void ClientsListScreen::loadMoreIfNearEnd(int value, int maximum)
{
    if (maximum - value >= kClientsLoadMoreDistance)
        return;
    const auto notifier = _scope.notifier(paginatedClientsProvider);
    runForOwner(this, [notifier] { return notifier->loadNextPage(); });
}
