/*
 * Shows one account as a page of cards and sections, with a menu to edit it, delete it or create a
 * client from it. Provider changes lead to render(), which picks the loader, the error or the
 * page; the page is built on the first value and later values redraw only the cards whose data
 * changed. The account last drawn is kept in _shown, which is both the base for that comparison
 * and the source for edits. Placement is separate: arrange() computes margins and columns from the
 * current width. Edits are sent to the accounts notifier, and the page waits for new provider data
 * to show them.
 */
#include "presentation/features/clients/accounts/account_detail_screen.h"

#include "core/errors/error_messages.h"
#include "core/errors/failure_log.h"
#include "core/navigation/pop_or_go.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "data/labels/country_labels.h"
#include "data/models/clients/entity_prefill_data.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/accounts_screens.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "l10n/texts/support_reviews_reports.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/calendar/activity_map_links.h"
#include "presentation/common/clients/accounts_notifier.h"
#include "presentation/common/clients/client_avatar_button.h"
#include "presentation/common/clients/client_avatar_picker.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/company/company_tax_rates_provider.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/html/note_text.h"
#include "presentation/common/html/notes_dialog.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/projects/board_views/project_routes_navigation.h"
#include "presentation/common/schedule/client_activities_section.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/detail_layout_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/detail_page_grid.h"
#include "presentation/common/widgets/rows/info_row.h"
#include "presentation/common/widgets/rows/info_rows_grid.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/clients/accounts/account_badges.h"
#include "presentation/features/clients/accounts/account_contacts_section.h"
#include "presentation/features/clients/accounts/account_detail_texts.h"
#include "presentation/features/clients/accounts/account_files_section.h"
#include "presentation/features/clients/accounts/account_form_values.h"
#include "presentation/features/clients/accounts/account_linked_clients.h"
#include "presentation/features/clients/accounts/account_projects_section.h"
#include "presentation/features/clients/client_list/client_url_launcher.h"

#include "plugins/url_launcher.h"
#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAccountPageLoader = 40;
constexpr int kAccountMapHeight = 180;
constexpr double kAccountMapZoom = 15;
constexpr int kAccountPageAvatarRadius = 40;
constexpr int kAccountNarrowMargin = 16;
// Added to the bottom margin of a narrow page, which becomes 16 + 24 = 40.
constexpr int kAccountNarrowEnd = 24;
constexpr int kAccountWideMargin = 24;
// Used both as the page layout's spacing and as the gap subtracted when the column width is
// computed.
constexpr int kAccountBlockGap = 16;
// The greatest width of the card grid in the rows layout; on wider pages the grid is centred.
constexpr int kAccountRowsWidth = 1040;

QWidget *accountCard(const QString &title, QWidget *child, QWidget *trailing = nullptr)
{
    return new SectionCard({ .child = child, .title = title, .trailing = trailing });
}

QVBoxLayout *accountCardColumn(QWidget *holder)
{
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    return layout;
}

// Text made only of spaces counts as missing. The value is only tested here, so callers that show
// it still get it untrimmed.
bool accountHas(const std::optional<QString> &text)
{
    return text && !text->trimmed().isEmpty();
}

// Skips blank parts and joins city and state on one line. Address "1 Main St", city "Springfield",
// no state and zip code "12345" give three lines: "1 Main St", "Springfield", "12345". With the
// state "IL" the second becomes "Springfield, IL".
QStringList addressLines(const Account &account)
{
    QStringList lines;
    const auto add = [&lines](const std::optional<QString> &part) {
        if (accountHas(part))
            lines.append(*part);
    };
    add(account.address);
    add(account.addressLine2);
    QStringList place;
    for (const std::optional<QString> &part : { account.city, account.state })
        if (accountHas(part))
            place.append(*part);
    if (!place.isEmpty())
        lines.append(place.join(u", "_s));
    add(account.zipCode);
    add(account.country);
    return lines;
}

// The account's place, still, at street level, with one marker labelled with its name.
UniversalMap *accountPlaceMap(const Account &account)
{
    // Both coordinates are dereferenced, so the caller must have checked that latitude and
    // longitude are set.
    auto *map = new UniversalMap({ .latitude = *account.latitude,
        .longitude = *account.longitude,
        .zoom = kAccountMapZoom,
        .markers = { { .id = u"account_location"_s,
            .position = { *account.latitude, *account.longitude },
            .title = account.name,
            .color = ui::theme().colors.primary,
            .label = account.name } },
        .interactive = false });
    map->setObjectName(u"accountMap"_s);
    map->setFixedHeight(kAccountMapHeight);
    return map;
}

// A place in the page's grid for one card, hidden while it holds none; built in the grid, since
// it shows when it is filled.
QWidget *cardHolder(QWidget *grid)
{
    auto *holder = new QWidget(grid);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    holder->hide();
    return holder;
}

// Puts the card in the holder in place of the one it held; the old card goes once its events
// have run, since the update may come while one of its buttons is being handled.
void fillHolder(QWidget *holder, QWidget *card)
{
    while (QLayoutItem *item = holder->layout()->takeAt(0)) {
        // Deletion is delayed and the card is still a child of the holder, so it is hidden at
        // once; otherwise it could stay visible beside its successor.
        item->widget()->hide();
        item->widget()->deleteLater();
        delete item;
    }
    // A null card is allowed and leaves the holder empty and hidden, which removes that card from
    // the page.
    if (card)
        holder->layout()->addWidget(card);
    holder->setVisible(card != nullptr);
}

// What each card shows of the account, to tell whether it must be drawn anew.
auto headerPart(const Account &account)
{
    // std::tie holds references, so comparing two accounts copies no strings, but the result must
    // not outlive the account. A field newly shown on a card has to be added to that card's tuple,
    // or the card keeps its old text when the field changes.
    return std::tie(account.name, account.type, account.status, account.taxId, account.website,
        account.avatarUrl);
}

auto contactPart(const Account &account)
{
    return std::tie(account.email, account.phone, account.fax);
}

auto addressPart(const Account &account)
{
    // The name belongs here because the map marker is labelled with it: a renamed account needs a
    // new address card even if the address is the same.
    return std::tie(account.name, account.address, account.addressLine2, account.city,
        account.state, account.zipCode, account.country, account.latitude, account.longitude);
}

auto notesPart(const Account &account)
{
    return std::tie(account.notes);
}

} // namespace

// Builds the frame of the page: title bar, stack and empty scroll area. The cards are not made
// here, since they need an account; they follow with the first value in showContent().
AccountDetailScreen::AccountDetailScreen(state::Scope &scope, QString accountId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _accountId(std::move(accountId))
{
    setObjectName(u"accountDetailScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm, ui::theme().spacing.sm,
        ui::theme().spacing.sm);
    _title = new QLabel(texts::accountDetails(l10n));
    _title->setObjectName(u"accountDetailTitle"_s);
    _title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    bar->addWidget(_title, 1);
    auto *menu = new ui::IconButton(u"more_vert"_s);
    menu->setObjectName(u"accountDetailMenu"_s);
    menu->setToolTip(texts::actions(l10n));
    // The menu opens at the button's lower left corner, given in screen coordinates.
    connect(menu, &ui::IconButton::clicked, this,
        [this, menu] { openMenu(menu->mapToGlobal(QPoint(0, menu->height()))); });
    _menu = menu;
    bar->addWidget(menu);
    layout->addLayout(bar);

    _stack = new QStackedLayout;
    _loader = new AppLoader(kAccountPageLoader);
    _error = new ErrorState({});
    _error->setObjectName(u"accountDetailError"_s);
    _page = new QWidget;
    _pageLayout = new QVBoxLayout(_page);
    _pageLayout->setSpacing(kAccountBlockGap);
    _scroll = new QScrollArea;
    _scroll->setObjectName(u"accountDetailScroll"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidget(_page);
    // The viewport is watched, not the screen, because its width also changes when the scroll bar
    // appears or goes.
    _scroll->viewport()->installEventFilter(this);
    // Placed first: a stack shows the first page it takes, a window of its own while unplaced.
    layout->addLayout(_stack, 1);
    for (QWidget *shown : QList<QWidget *> { _loader, _error, _scroll })
        _stack->addWidget(shown);

    _account = state::watch(
        scope, accountDetailProvider(_accountId), this, [this](const auto &) { render(); });
    // The additional information card shows the default tax rate, so rates arriving after the
    // account must trigger a render. Without a signed-in company there are none to watch.
    if (const std::optional<AuthCompany> company = scope.read(signedInCompanyProvider))
        _taxRates = state::watch(
            scope, companyTaxRatesProvider(company->id), this, [this](const auto &) { render(); });
    // A changed layout setting moves the cards without redrawing them, so it goes straight to
    // arrange().
    _rowsLayout = state::watch(
        scope, detailRowsLayoutProvider(DetailScreen::account), this, [this](bool) { arrange(); });
    render();
}

// A value takes precedence over loading and error, so a page already shown stays in place during a
// reload or after a failed one. The menu is hidden without a value, since its actions concern a
// loaded account.
void AccountDetailScreen::render()
{
    const auto account = _scope.read(accountDetailProvider(_accountId));
    _menu->setVisible(account.hasValue());
    if (account.hasValue()) {
        showContent(account.value());
        // Index 2 is the scroll area, from the order in which the constructor filled the stack:
        // loader 0, error 1, page 2.
        _stack->setCurrentIndex(2);
        return;
    }
    // While a retry is loading, the old error is passed over and the loader is shown.
    if (account.hasError() && !account.isLoading()) {
        _error->setOptions({ .message = describeFailure(account.error()),
            .onRetry = [this] { _scope.invalidate(accountDetailProvider(_accountId)); },
            .failure = account.error() });
        _stack->setCurrentWidget(_error);
        return;
    }
    _stack->setCurrentWidget(_loader);
}

void AccountDetailScreen::showContent(const Account &account)
{
    // The new account is stored first and the previous one is kept for comparison. An empty
    // previous value marks the first call, in which the content must be built before
    // refreshCards() fills the holders.
    std::optional<Account> before = std::exchange(_shown, account);
    _title->setText(account.name);
    if (!before)
        buildContent(account);
    refreshCards(account, before);
    // These two sections outlive an account update, so the new name and values are passed to them
    // instead of building them again.
    _projects->setAccountName(account.name);
    _linkedClients->setAccount(account);
    arrange();
}

// The page's blocks: the cards that follow the account's values have a holder each, the
// sections watch their own states. The grid's cards are placed by `arrange`; the sections over
// the full width follow it.
void AccountDetailScreen::buildContent(const Account &account)
{
    // Runs once per screen, on the first value. From here on _grid is set, which is what lets
    // arrange() do its work.
    _grid = new DetailCardsMasonry;
    _grid->setObjectName(u"accountCardsGrid"_s);
    _pageLayout->addWidget(_grid);
    // The list holds the addresses of the member pointers, so the loop assigns the members
    // themselves.
    for (QWidget **holder :
        { &_headerHolder, &_contactHolder, &_addressHolder, &_notesHolder, &_additionalHolder })
        *holder = cardHolder(_grid);
    // These two get no place in the page layout: they are cards of the grid and reach it through
    // gridCards().
    _contacts = new AccountContactsSection(_scope, account.id);
    // The section's own request creates a client without prefilled data, while the menu entry asks
    // for it with the data.
    _linkedClients = new AccountLinkedClients(_scope, account, [this] { createClient(false); });
    _projects = new AccountProjectsSection(_scope, account.id, account.name, this);
    _pageLayout->addWidget(_projects);
    _pageLayout->addWidget(new ClientActivitiesSection(_scope, std::nullopt, account.id));
    _pageLayout->addWidget(new AccountFilesSection(_scope, _accountId));
    _pageLayout->addStretch(1);
    // A card that grows or shrinks (a section loaded, a card drawn anew) may change the places.
    for (QWidget *card : gridCards(false))
        card->installEventFilter(this);
}

// Gives the order in which the grid receives the cards. The wide page puts contacts and linked
// clients before the additional information and the notes; the narrow one puts them last. A new
// card must be added to both lists, or it is missing at one of the widths.
QList<QWidget *> AccountDetailScreen::gridCards(bool wide) const
{
    if (wide)
        return { _headerHolder, _contactHolder, _addressHolder, _contacts, _linkedClients,
            _additionalHolder, _notesHolder };
    return { _headerHolder, _contactHolder, _addressHolder, _notesHolder, _additionalHolder,
        _contacts, _linkedClients };
}

// Computes margins, column count and column width from the current size and hands the cards to the
// grid. It can be called at any time: before the content exists it does nothing, and repeated
// calls start from the current widths.
void AccountDetailScreen::arrange()
{
    if (!_grid)
        return;
    const bool wide = width() >= kDetailPageWideWidth;
    // The rows layout applies only to a wide page; a narrow one has a single column whatever the
    // setting says.
    const bool rows = wide && _scope.read(detailRowsLayoutProvider(DetailScreen::account));
    const int margin = wide ? kAccountWideMargin : kAccountNarrowMargin;
    _pageLayout->setContentsMargins(
        margin, margin, margin, wide ? margin : margin + kAccountNarrowEnd);
    const int columns = wide ? detailPageColumns(width(), rows) : 1;
    // What the scroll bar leaves of the page's width.
    const int inner = _scroll->viewport()->width() - 2 * margin;
    // With a viewport of 1240, margins of 24 and two columns, inner is 1240 - 48 = 1192 and each
    // column is (1192 - 16) / 2 = 588. In the rows layout the same page gives min(1192, 1040) =
    // 1040. The column count must be at least 1, as it is the divisor.
    const int columnWidth = rows ? std::min(inner, kAccountRowsWidth)
                                 : (inner - (columns - 1) * kAccountBlockGap) / columns;
    // A centred grid is as wide as it asks to be, so it asks for the width of its one column.
    _grid->setMinimumWidth(rows ? columnWidth : 0);
    // QWIDGETSIZE_MAX lifts the limit again when the page leaves the rows layout; without it the
    // grid would stay capped at 1040.
    _grid->setMaximumWidth(rows ? kAccountRowsWidth : QWIDGETSIZE_MAX);
    const Qt::Alignment alignment = rows ? Qt::AlignHCenter : Qt::Alignment();
    // The alignment is set only when it differs, so a pass that changes nothing leaves the page
    // layout alone.
    if (_pageLayout->itemAt(_pageLayout->indexOf(_grid))->alignment() != alignment)
        _pageLayout->setAlignment(_grid, alignment);
    _grid->arrange(gridCards(wide), columns, columnWidth);
}

// Merges requests: if three cards grow before the queued call runs, the cards are arranged once.
// Queuing also lets a card process its own layout event first, because the event filter that calls
// this runs before the card sees the event.
void AccountDetailScreen::arrangeLater()
{
    if (std::exchange(_arrangeQueued, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The flag is cleared before arranging, so a request that comes up during the pass
            // queues another one and is not lost.
            _arrangeQueued = false;
            arrange();
        },
        Qt::QueuedConnection);
}

// Draws anew the cards whose values differ from those last shown; the others stay as they are.
void AccountDetailScreen::refreshCards(const Account &account, const std::optional<Account> &before)
{
    // On the first call there is no earlier account, and the test stops at !before, so each card
    // is drawn and the empty optional is not dereferenced.
    const auto changed
        = [&](const auto &part) { return !before || part(*before) != part(account); };
    if (changed(headerPart))
        fillHolder(_headerHolder, headerCard(account));
    // The card exists as long as one of e-mail, phone and fax has text; when the last is cleared,
    // the holder is emptied and hidden.
    if (changed(contactPart))
        fillHolder(_contactHolder,
            accountHas(account.email) || accountHas(account.phone) || accountHas(account.fax)
                ? contactCard(account)
                : nullptr);
    // A street address or a city is needed for this card; a zip code, a country or coordinates
    // alone do not bring it up.
    if (changed(addressPart))
        fillHolder(_addressHolder,
            accountHas(account.address) || accountHas(account.city) ? addressCard(account)
                                                                    : nullptr);
    if (changed(notesPart))
        fillHolder(_notesHolder, notesCard(account));
    // The finished lines are compared, not the account's fields, because they also depend on the
    // company's tax rates and time zone. When rates arrive for an unchanged account, this is the
    // card that is redrawn.
    QList<InfoLine> lines = additionalInfoLines(account);
    if (!before || lines != _additionalShown) {
        fillHolder(_additionalHolder, additionalInfoCard(lines));
        _additionalShown = std::move(lines);
    }
}

// Builds the card with avatar, name, badges, tax id and website. It has no title, and the rows for
// the tax id and the website appear only when they have text.
QWidget *AccountDetailScreen::headerCard(const Account &account)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    auto *avatar = new ClientAvatarButton(kAccountPageAvatarRadius);
    avatar->setObjectName(u"accountDetailAvatar"_s);
    avatar->setBadgeIcon(u"photo_camera"_s);
    avatar->setAvatar(account.avatarUrl.value_or(QString()), account.name);
    connect(avatar, &ClientAvatarButton::clicked, this, &AccountDetailScreen::editAvatar);
    row->addWidget(avatar, 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    auto *name = new QLabel(account.name);
    name->setObjectName(u"accountDetailName"_s);
    name->setTextFormat(Qt::PlainText);
    name->setFont(ui::theme().font(ui::theme().text.titleLarge.withWeight(700)));
    column->addWidget(name);
    auto *chips = new QHBoxLayout;
    if (account.type)
        chips->addWidget(accountTypeBadge(l10n, *account.type));
    // The status badge is added even when the status is unset, which is passed on as an empty
    // string; the type badge needs a value.
    chips->addWidget(accountStatusBadge(l10n, account.status.value_or(QString())));
    chips->addStretch(1);
    column->addLayout(chips);
    if (accountHas(account.taxId))
        column->addWidget(
            new InfoRow({ .label = countrylabels::taxId(l10n, companyCountryCode(_scope)),
                .value = *account.taxId,
                .icon = u"badge"_s }));
    if (accountHas(account.website)) {
        // Copied because the tap handler runs long after the account reference has ended.
        const QString website = *account.website;
        auto *site = new InfoRow({ .label = texts::accountWebsiteLabel(l10n),
            .value = website,
            .icon = u"language"_s,
            .onTap = [website] {
                // A website text that yields no URL is still shown, but a tap on it does nothing.
                if (const std::optional<QUrl> url = accountWebsiteUrl(website))
                    QDesktopServices::openUrl(*url);
            } });
        site->setObjectName(u"accountDetailWebsite"_s);
        column->addWidget(site);
    }
    row->addLayout(column, 1);
    return accountCard({}, holder);
}

QWidget *AccountDetailScreen::contactCard(const Account &account)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *holder = new QWidget;
    QVBoxLayout *column = accountCardColumn(holder);
    // Adds a row for one value and skips it when blank. The scheme decides whether a tap opens
    // something: e-mail and phone have one, the fax has none and can only be copied.
    const auto add = [&](const QString &label, const std::optional<QString> &value,
                         const QString &icon, const QString &scheme) {
        if (!accountHas(value))
            return;
        InfoRowOptions options { .label = label, .value = *value, .icon = icon, .copyable = true };
        if (!scheme.isEmpty()) {
            // The row shows the text as stored, but the link uses it trimmed: " 555 " becomes
            // "tel:555".
            const QUrl url(scheme + value->trimmed());
            options.onTap = [url] { QDesktopServices::openUrl(url); };
        }
        column->addWidget(new InfoRow(std::move(options)));
    };
    add(texts::accountEmailLabel(l10n), account.email, u"email"_s, u"mailto:"_s);
    add(texts::phone(l10n), account.phone, u"phone"_s, u"tel:"_s);
    add(texts::accountFaxLabel(l10n), account.fax, u"fax"_s, {});
    return accountCard(texts::contact(l10n), holder);
}

QWidget *AccountDetailScreen::addressCard(const Account &account)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *holder = new QWidget;
    QVBoxLayout *column = accountCardColumn(holder);
    // Map and directions button need both coordinates; an account with only an address shows its
    // text lines and the copy button.
    if (account.latitude && account.longitude)
        column->addWidget(accountPlaceMap(account));
    const QStringList lines = addressLines(account);
    for (const QString &line : lines) {
        auto *label = new QLabel(line);
        label->setTextFormat(Qt::PlainText);
        column->addWidget(label);
    }
    if (account.latitude && account.longitude) {
        auto *directions = new ui::Button(texts::directions(l10n), ui::Button::Variant::Outlined);
        directions->setObjectName(u"accountDirections"_s);
        directions->setIconName(u"directions"_s);
        directions->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The coordinates are joined as "latitude,longitude": 52.5 and 13.4 give "52.5,13.4".
        const QUrl link = directionsLinkFor(
            QString::number(*account.latitude) + u',' + QString::number(*account.longitude));
        connect(directions, &ui::Button::clicked, this, [this, link] {
            // The launcher may be null, in which case the click has no effect.
            if (plugins::UrlLauncher *launcher = clientUrlLauncher(_scope))
                launcher->launch(link);
        });
        column->addWidget(directions);
    }
    auto *copy = new ui::IconButton(u"content_copy"_s);
    copy->setObjectName(u"accountCopyAddress"_s);
    copy->setToolTip(texts::copy(l10n));
    // The lines are captured by value, so the clipboard gets the address this card shows, on one
    // line: "1 Main St, Springfield, 12345".
    connect(copy, &ui::IconButton::clicked, this, [this, lines] {
        QApplication::clipboard()->setText(lines.join(u", "_s));
        SnackBarHelper::showSuccess(this, texts::copiedToClipboard(pageTexts(this)));
    });
    return accountCard(texts::address(l10n), holder, copy);
}

// The notes card is present even without notes: blank text gives a muted prompt in place of the
// note. Both the text and the pencil button open the editor.
QWidget *AccountDetailScreen::notesCard(const Account &account)
{
    const AppLocalizations l10n = pageTexts(this);
    const QString notes = account.notes.value_or(QString()).trimmed();
    QLabel *label = nullptr;
    if (notes.isEmpty()) {
        label = new QLabel(texts::addNotes(l10n));
        label->setTextFormat(Qt::PlainText);
        keepMutedText(label);
    } else {
        label = new NoteText(notes);
    }
    // eventFilter() recognises the label by this name, for either kind of label, so the name must
    // be the same there.
    label->setObjectName(u"accountDetailNotes"_s);
    label->setWordWrap(true);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
    auto *edit = new ui::IconButton(u"edit"_s);
    edit->setObjectName(u"accountDetailEditNotes"_s);
    edit->setToolTip(texts::editNotes(l10n));
    connect(edit, &ui::IconButton::clicked, this, &AccountDetailScreen::editNotes);
    return accountCard(texts::notes(l10n), label, edit);
}

// Serves three kinds of watched objects: the notes label, where a mouse release opens the editor;
// the scroll viewport, where a resize arranges the cards at once; and the grid cards, whose layout
// requests lead to a delayed arrangement. Events other than the release on the notes go on to
// their target.
bool AccountDetailScreen::eventFilter(QObject *watched, QEvent *event)
{
    // The label is recreated whenever the notes change and no pointer to it is kept, so it is
    // matched by name.
    if (watched->objectName() == u"accountDetailNotes"_s
        && event->type() == QEvent::MouseButtonRelease) {
        editNotes();
        return true;
    }
    if (watched == _scroll->viewport() && event->type() == QEvent::Resize)
        arrange();
    else if (event->type() == QEvent::LayoutRequest && watched->isWidgetType()
        && gridCards(false).contains(static_cast<QWidget *>(watched)))
        arrangeLater();
    return QWidget::eventFilter(watched, event);
}

// Opens the notes editor and saves the result if it differs. The text is trimmed before it is
// offered, and the same trimmed text is the base for the comparison, so confirming without a
// change saves nothing.
void AccountDetailScreen::editNotes()
{
    if (!_shown)
        return;
    const QString before = _shown->notes.value_or(QString()).trimmed();
    const QPointer<AccountDetailScreen> self(this);
    runForOwner(this, [self, before]() -> QCoro::Task<> {
        auto asking = askNotes(self, before, { .name = u"accountNotes"_s });
        const std::optional<QString> typed = co_await std::move(asking);
        // The screen may have been destroyed while the dialog was open, so self is tested before
        // anything else. After the wait _shown is read again, so an update that arrived in the
        // meantime is kept and not overwritten with older values. An empty text differs from an
        // earlier note and is saved, which clears it.
        if (!self || !self->_shown || !typed || *typed == before)
            co_return;
        // Only the notes change: the update carries the account's other values as they stand.
        AccountFormValues values = accountFormValuesOf(*self->_shown);
        values.notes = *typed;
        self->saveAccount(
            accountUpdateRequest(self->_shown->id, values), texts::notesUpdated(pageTexts(self)));
    });
}

// The picker answers later through the callback, so the screen and the shown account are checked
// again there, and the request is built from the account as it stands at that moment.
void AccountDetailScreen::editAvatar()
{
    if (!_shown)
        return;
    const QPointer<AccountDetailScreen> self(this);
    openClientAvatarPicker(
        this, _scope, _shown->name, _shown->avatarUrl.value_or(QString()),
        [self](const std::optional<QString> &url) {
            if (!self || !self->_shown)
                return;
            AccountFormValues values = accountFormValuesOf(*self->_shown);
            // The url may be an empty optional and is passed on as such; the flag beside it marks
            // the avatar as changed in either case.
            values.avatarUrl = url;
            values.avatarChanged = true;
            // No success text is given, so a changed avatar brings no message.
            self->saveAccount(accountUpdateRequest(self->_shown->id, values), std::nullopt);
        },
        AvatarEntityKind::account);
}

// Sends the update through the accounts notifier and shows the message, if there is one, when the
// action is done. Neither _shown nor the cards are touched here: they change when render()
// receives a new value.
void AccountDetailScreen::saveAccount(
    const AccountUpdate &update, const std::optional<QString> &success)
{
    const auto accounts = _scope.notifier(accountsProvider);
    runAction(this,
        [accounts, update]() -> QCoro::Task<void> {
            auto saving = accounts->updateAccount(update);
            co_await std::move(saving);
        },
        { .done = [this, success] {
            if (success)
                SnackBarHelper::showSuccess(this, *success);
        } });
}

// Turns the account, the company's tax rates and its time zone into label, value and icon triples.
// It creates no widgets, so refreshCards() can call it on each render and compare the result with
// the lines last shown.
QList<AccountDetailScreen::InfoLine> AccountDetailScreen::additionalInfoLines(
    const Account &account) const
{
    const AppLocalizations l10n = pageTexts(this);
    QList<InfoLine> lines;
    // A discount of 0 is left out just like an unset one.
    if (account.discountPercentage && *account.discountPercentage > 0)
        lines.append({ texts::defaultDiscountPercent(l10n),
            accountDiscountText(*account.discountPercentage), u"percent"_s });
    if (accountHas(account.paymentTerms))
        lines.append({ texts::paymentTerms(l10n), *account.paymentTerms, u"schedule"_s });
    // Stays empty while the rates are loading, have failed or have no company; this differs from a
    // loaded list without entries, and accountTaxRateText() receives that difference.
    std::optional<QList<TaxRate>> rates;
    if (const std::optional<AuthCompany> company = _scope.read(signedInCompanyProvider)) {
        const auto read = _scope.read(companyTaxRatesProvider(company->id));
        if (read.hasValue() && !read.hasError())
            rates = read.value();
    }
    // The tax rate and the number of linked clients are added without a condition, so the card has
    // at least two lines and is not hidden.
    lines.append({ texts::defaultTaxRate(l10n),
        accountTaxRateText(account.taxExempt, account.defaultTaxRateId, rates, l10n),
        u"receipt_long"_s });
    lines.append(
        { texts::linkedClients(l10n), QString::number(account.clientsCount), u"people"_s });
    const QString zone = _scope.read(companyTimezoneProvider);
    // Both dates are formatted with the company's time zone, not with the zone of the computer.
    if (account.createdAt)
        lines.append({ texts::createdAt(l10n), accountDateText(*account.createdAt, l10n, zone),
            u"event"_s });
    if (account.updatedAt)
        lines.append({ texts::updatedAt(l10n), accountDateText(*account.updatedAt, l10n, zone),
            u"update"_s });
    return lines;
}

QWidget *AccountDetailScreen::additionalInfoCard(const QList<InfoLine> &lines)
{
    QList<QWidget *> rows;
    for (const InfoLine &line : lines)
        rows.append(new InfoRow({ .label = line.label, .value = line.value, .icon = line.icon }));
    auto *grid = new InfoRowsGrid(rows);
    grid->setObjectName(u"accountAdditionalInfo"_s);
    return accountCard(texts::additionalInfo(pageTexts(this)), grid);
}

// Shows the actions at the given screen position and runs the chosen one. The strings given as the
// last argument of the add calls are compared again below, so both must match.
void AccountDetailScreen::openMenu(const QPoint &globalPosition)
{
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.setObjectName(u"accountDetailActions"_s);
    menu.addItem(u"person_add"_s, texts::createClientFromThis(l10n), u"create_client"_s);
    menu.addSeparator();
    menu.addItem(u"edit"_s, texts::edit(l10n), u"edit"_s);
    menu.addDestructiveItem(u"delete_outline"_s, texts::delete_(l10n), u"delete"_s);
    // The screen may go away while the menu is open; it is tested before the choice is acted on.
    const QPointer<AccountDetailScreen> alive(this);
    const std::optional<QVariant> chosen = menu.choose(globalPosition);
    if (!alive || !chosen)
        return;
    const QString value = chosen->toString();
    if (value == u"edit"_s)
        editAccount();
    else if (value == u"create_client"_s)
        createClient(true);
    else if (value == u"delete"_s)
        deleteAccount();
}

// Opens the edit page for the id given to the constructor, so it does not depend on _shown.
// Without a router nothing happens.
void AccountDetailScreen::editAccount()
{
    const QPointer<router::Router> router = routerOf(this);
    if (!router)
        return;
    const QString location = locationOf(routeids::accountEdit, { { u"id", _accountId } });
    runForOwner(this, [router, location]() -> QCoro::Task<> {
        auto pushed = router->push(location);
        co_await std::move(pushed);
    });
}

// Opens the form for a new client with this account attached. The id and name travel in the query
// in both cases; with prefilled set, the account's data is also passed along as the route's extra
// value, otherwise that value is an empty variant.
void AccountDetailScreen::createClient(bool prefilled)
{
    const QPointer<router::Router> router = routerOf(this);
    if (!router || !_shown)
        return;
    QUrlQuery query;
    // Percent-encoding keeps special characters inside their value: in a name such as "A&B" the
    // "&" becomes "%26" and does not start a new query item.
    query.addQueryItem(u"accountId"_s, QString::fromUtf8(QUrl::toPercentEncoding(_shown->id)));
    query.addQueryItem(u"accountName"_s, QString::fromUtf8(QUrl::toPercentEncoding(_shown->name)));
    const QString location = locationOf(routeids::clientCreate) + u"?"_s + query.toString();
    const QVariant extra
        = prefilled ? QVariant::fromValue(EntityPrefillData::fromAccount(*_shown)) : QVariant();
    runForOwner(this, [router, location, extra]() -> QCoro::Task<> {
        auto pushed = router->push(location, extra);
        co_await std::move(pushed);
    });
}

// Asks for confirmation, deletes through the accounts notifier and leaves the page when that is
// done. The id is copied into the task, so the deletion does not read the screen's members.
void AccountDetailScreen::deleteAccount()
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::deleteAccount(l10n), texts::confirmDeleteAccount(l10n),
        ConfirmationDialog::deleteOptions(this), [this] {
            const QPointer<AccountDetailScreen> self(this);
            const auto accounts = _scope.notifier(accountsProvider);
            runAction(this, [accounts, id = _accountId] { return accounts->deleteAccount(id); },
                { .done = [self] {
                    // The message goes to the window, not to this screen, because the next call
                    // leaves the screen. The texts and the window are fetched through self, so the
                    // message has to come before the navigation.
                    SnackBarHelper::showSuccess(
                        self->window(), texts::accountDeletedSuccess(pageTexts(self)));
                    popOrGo(self, locationOf(routeids::accounts), true);
                } });
        });
}
