/*
 * Shows the companies held by a shared notifier as paged cards, under a search field and filter
 * chips. Typing starts a delay timer while a chip loads at once, and both send the field's text
 * together with `_status`. Changes of the provider reach render, which gives `_rows` the current
 * standing; buildList supplies the list, whose rows come from companyCard. The list's end leads to
 * loadMore, and a click on a card to the company's own page.
 */
#include "presentation/features/administration/admin_companies/admin_companies_screen.h"

#include "core/navigation/pop_or_go.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/time/clock_timer.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/activity_types_back_office.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/paged_area.h"
#include "presentation/common/widgets/page/paged_rows.h"
#include "presentation/features/administration/admin_companies/company_card.h"
#include "presentation/features/administration/shared/admin_companies_notifier.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QLabel>

#include <chrono>

using namespace Qt::StringLiterals;

// `_rows` is given `_area`, so `_area` must stay declared before it. The scope is kept by
// reference and has to outlive the screen.
AdminCompaniesScreen::AdminCompaniesScreen(
    state::Scope &scope, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _search(new SearchField(texts::search(pageTexts(parent)) + u"..."_s))
    , _searchDelay(new ClockTimer(scope.read(appClockProvider), this))
    , _area(new HolderArea(u"adminCompanies"_s))
    , _rows(_area, [this] { return buildList(); })
{
    setObjectName(u"adminCompaniesScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *back = new ui::IconButton(u"arrow_back"_s);
    back->setObjectName(u"adminCompaniesBack"_s);
    back->setToolTip(texts::back(l10n));
    connect(back, &ui::IconButton::clicked, this,
        [this] { popOrGo(this, locationOf(routeids::backoffice)); });
    QLabel *title = styledLabel(texts::backofficeManageCompanies(l10n), theme.text.titleLarge);
    title->setObjectName(u"adminCompaniesTitle"_s);
    title->setTextFormat(Qt::PlainText);
    auto *titleRow = new QWidget;
    ui::row(titleRow, theme.spacing.sm, { back, title }, QMargins())->addStretch(1);

    _search->setObjectName(u"adminCompaniesSearch"_s);
    // The list keeps its search and filter from the last visit: the field and the chips show
    // them, so that the cards never answer a question the page does not show.
    const auto held = _scope.notifier(adminCompaniesProvider);
    // Filled before textChanged is connected further down, so putting the held text back does not
    // start the search delay.
    _search->setText(held->searchQuery());
    _status = held->statusFilter();
    _searchDelay->setObjectName(u"adminCompaniesSearchDelay"_s);
    connect(_searchDelay, &ClockTimer::timeout, this, [this] {
        // Text and status are read when the timer fires, not when the typing began, so the query
        // matches what the page shows at that moment.
        const auto notifier = _scope.notifier(adminCompaniesProvider);
        // Kept: a new search is a new query, of which no change notice tells.
        runForOwner(this, [notifier, text = _search->text(), status = _status] {
            return notifier->loadCompanies(text, status);
        });
    });
    connect(_search, &ui::TextField::textChanged, this, &AdminCompaniesScreen::searchChanged);

    auto *chipRow = new QWidget;
    chipRow->setObjectName(u"adminCompaniesFilters"_s);
    auto *chips = ui::row(chipRow, theme.spacing.sm, {}, QMargins());
    // An empty status stands for no filter. It belongs to the first chip, whose object name
    // therefore ends in "all" instead of the status.
    for (const auto &[chipStatus, label] :
        { std::pair { QString(), texts::backofficeAllCompanies(l10n) },
            std::pair { u"verified"_s, texts::backofficeVerified(l10n) },
            std::pair { u"pending"_s, texts::backofficePending(l10n) } }) {
        const QString status = chipStatus;
        auto *chip = new ui::Chip(label, ui::Chip::Kind::Choice);
        chip->setObjectName(u"adminCompaniesFilter_"_s + (status.isEmpty() ? u"all"_s : status));
        chip->setCheckable(true);
        chip->setChecked(status == _status);
        // `_status` is read at the time of the tap through `this`, while the chip's own status is
        // fixed in the handler as a copy.
        connect(chip, &ui::Chip::clicked, this,
            [this, status] { statusChosen(statusAfterTap(_status, status)); });
        chips->addWidget(chip);
        _chips.append({ status, chip });
    }
    chips->addStretch(1);

    _area->setEmpty({ .icon = u"business"_s, .title = texts::noResults(l10n) });
    ui::column(this, theme.spacing.sm, { titleRow, _search, chipRow, _area }, theme.spacing.page)
        ->setStretchFactor(_area, 1);
    _companies
        = state::watch(_scope, adminCompaniesProvider, this, [this](const auto &) { render(); });
    // Draws what the notifier holds now, without waiting for a change to be reported.
    render();
    // Kept: nothing this application writes changes the service's companies; each visit asks.
    runForOwner(this, [held] { return held->loadCompanies(); });
}

// With "verified" selected, a tap on "verified" gives the empty status and a tap on "pending"
// gives "pending". A tap on the chip for all companies gives the empty status either way.
QString AdminCompaniesScreen::statusAfterTap(const QString &current, const QString &chipStatus)
{
    return current == chipStatus ? QString() : chipStatus;
}

void AdminCompaniesScreen::searchChanged()
{
    // Each change of the text calls start again with the full 400 ms.
    _searchDelay->start(std::chrono::milliseconds(kSearchDelayMs));
}

// A waiting search keeps waiting: the filter goes at once with the text the field holds.
void AdminCompaniesScreen::statusChosen(const QString &status)
{
    // Stored before the load: a search still waiting in `_searchDelay` reads `_status` when it
    // fires, and so asks with the new filter too.
    _status = status;
    // Every chip is set from `_status`, whatever check state the tap left on it. This keeps one
    // chip checked, also when the selected one is tapped and the choice falls back to all
    // companies.
    for (const auto &[chipStatus, chip] : std::as_const(_chips))
        chip->setChecked(chipStatus == _status);
    const auto notifier = _scope.notifier(adminCompaniesProvider);
    // Kept: a new filter is a new query, of which no change notice tells.
    runForOwner(this, [notifier, text = _search->text(), status] {
        return notifier->loadCompanies(text, status);
    });
}

// A new search or filter keeps the cards shown until its first page comes. A failed one is
// shown as the failure with a retry: the cards held belong to the search before.
void AdminCompaniesScreen::render()
{
    const auto notifier = _scope.notifier(adminCompaniesProvider);
    // This retry passes no text or status, as on opening the page, and so leaves the query to the
    // notifier.
    _rows.show(pagedStandingOf(
                   _scope.read(adminCompaniesProvider), *notifier, notifier->companies().size()),
        [this, notifier] { runForOwner(this, [notifier] { return notifier->loadCompanies(); }); });
}

// The retry given here asks for the failed next page alone, unlike the one in render, which loads
// the companies again. The generation is read when the list is built.
PagedRows *AdminCompaniesScreen::buildList()
{
    return new PagedRows({ .name = u"adminCompanies"_s,
        .spacing = ui::theme().spacing.xs,
        .loadDistance = kLoadMoreDistance,
        .retry =
            [this] {
                const auto notifier = _scope.notifier(adminCompaniesProvider);
                runForOwner(this, [notifier] { return notifier->retryNextPage(); });
            },
        .nearEnd = [this] { loadMore(); },
        .generation = _scope.notifier(adminCompaniesProvider)->generation(),
        .row = [this](qsizetype index) { return companyCard(index); } });
}

// `index` must lie within the notifier's present companies. The click handler keeps the company's
// id and not the index, so it still opens the same company after the held list has changed.
QWidget *AdminCompaniesScreen::companyCard(qsizetype index)
{
    const AdminCompany company = _scope.notifier(adminCompaniesProvider)->companies().at(index);
    auto *card = new CompanyCard(_scope, pageTexts(this), company);
    connect(card, &CompanyCard::clicked, this, [this, id = company.id] { openCompany(id); });
    return card;
}

void AdminCompaniesScreen::loadMore()
{
    const auto notifier = _scope.notifier(adminCompaniesProvider);
    // A notice from the list's end is dropped while a load is running or when no pages are left,
    // so scrolling there does not ask for the same page twice.
    if (!notifier->pagesLeft() || notifier->isLoading())
        return;
    runForOwner(this, [notifier] { return notifier->loadMore(); });
}

void AdminCompaniesScreen::openCompany(const QString &companyId)
{
    // Without a router the click does nothing. The id travels as the path parameter "companyId",
    // the name under which the detail screen reads it back.
    if (router::Router *router = routerOf(this))
        pushPage(*router, locationOf(routeids::adminCompany, { { u"companyId", companyId } }));
}
