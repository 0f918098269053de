/*
 * Builds the page for a QuickBooks connection in a single pass of the constructor, from a
 * connection and a clock that are not kept, so a changed connection needs a new view. The order in
 * which the constructor adds widgets is their order on the page. A tap either pushes another page
 * through open() or leaves as a signal for the owner, so no request to the service starts here.
 * The one part fed after construction is the count of pending changes, through the subscription
 * held in _pendingCount.
 */
#include "presentation/features/integrations/quickbooks/hub/quickbooks_connected_view.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/quickbooks_connection_sync.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/payments/payment_sheet_parts.h"
#include "presentation/common/quickbooks/state/quickbooks_pending_changes_provider.h"
#include "presentation/common/settings/settings_nav_tile.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/glass_alert.h"
#include "presentation/common/widgets/status/pulsing_unread_badge.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/badge.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The leading FF is the alpha: these go through QColor::fromRgba, which reads it, so a value
// written without it would come out fully transparent.
constexpr QRgb kHubGreen = 0xFF3B6E4D;
constexpr QRgb kHubRed = 0xFFA63A2B;
constexpr QRgb kHubGrey = 0xFF9E9E9E;
constexpr QRgb kHubAlertRed = 0xFFF44336;
constexpr QRgb kHubBrowseBlue = 0xFF2196F3;
constexpr QRgb kHubDashboardGreen = 0xFF4CAF50;

// The tile has no parent until the caller puts it into a layout, which then owns it through the
// widget that layout belongs to.
ui::ListTile *hubTile(const QString &name, const QString &icon, const QString &title,
    const QString &subtitle, const QColor &ink = {})
{
    auto *tile = new ui::ListTile(title, subtitle);
    tile->setObjectName(name);
    tile->setLeadingIcon(icon);
    tile->setTrailingIcon(u"chevron_right"_s);
    // Long texts (Spanish, a narrow window) go on over more lines rather than being cut.
    tile->setTitleLines(2);
    tile->setSubtitleLines(3);
    // A default QColor is invalid, so a call without `ink` leaves the tile its own colours.
    if (ink.isValid()) {
        tile->setContentColor(ink);
        tile->setSubtitleColor(ink);
    }
    return tile;
}

// A link that stands out on a wash of its colour; its texts in the readable shade of it.
ui::ListTile *hubTintedTile(QVBoxLayout *into, const QString &name, const QString &icon,
    const QString &title, const QString &subtitle, QRgb tint)
{
    auto *tile
        = hubTile(name, icon, title, subtitle, GlassAlert::foreground(QColor::fromRgba(tint)));
    // The wash, not the tile, goes into the layout; the tile is handed back only so that the
    // caller can connect its click.
    into->addWidget(new GlassAlert(tile, QColor::fromRgba(tint), std::nullopt, {}));
    return tile;
}

// Puts a divider before each tile except the first: five tiles give four dividers. The count
// includes the dividers already added, but only its being zero matters.
QWidget *hubTileList(const QList<QWidget *> &tiles)
{
    auto *list = new QWidget;
    auto *column = ui::column(list, 0);
    for (QWidget *tile : tiles) {
        if (column->count() > 0)
            column->addWidget(new ui::Divider);
        column->addWidget(tile);
    }
    return list;
}

} // namespace

QuickBooksConnectedView::QuickBooksConnectedView(state::Scope &scope,
    const QuickBooksConnection &connection, const AppClock &clock, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"quickbooksConnected"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *column = ui::column(this, theme.spacing.md);
    column->addWidget(statusCard(connection, clock));
    // The helper has already added the tile to the column, so only the click is left to wire. With
    // `this` as the context the connection ends together with the view.
    connect(hubTintedTile(column, u"quickbooksBrowse"_s, u"visibility"_s,
                texts::browseQuickBooksData(l10n), texts::previewQbCustomersInvoices(l10n),
                kHubBrowseBlue),
        &ui::ListTile::clicked, this, [this] { open(locationOf(routeids::quickbooksBrowse)); });
    connect(hubTintedTile(column, u"quickbooksFinancialDashboard"_s, u"analytics"_s,
                texts::financialDashboard(l10n), texts::plBalanceSheetReports(l10n),
                kHubDashboardGreen),
        &ui::ListTile::clicked, this,
        [this] { open(locationOf(routeids::quickbooksFinancialDashboard)); });
    // Decided once for the life of the view: a token that expires while the page is open does not
    // disable the tiles until a new view is built.
    column->addWidget(syncActions(connection.canSync(clock)));
    // The time is optional; without one the card is left out, so the dereference below always has
    // a value.
    if (connection.lastSyncedAt)
        column->addWidget(lastSync(*connection.lastSyncedAt));
    column->addWidget(quickActions());
    // The click is passed on as a signal and nothing is disconnected here. The tile stays usable
    // even when the connection cannot sync.
    connect(
        hubTintedTile(column, u"quickbooksDisconnect"_s, u"link_off"_s,
            texts::quickbooksDisconnect(l10n), texts::quickbooksRemoveConnection(l10n), kHubRed),
        &ui::ListTile::clicked, this, &QuickBooksConnectedView::disconnectRequested);
    // Takes the spare height, so that the cards stay together at the top of a tall window.
    column->addStretch(1);
}

// Colour and icon follow different facts. The colour comes from isActive and the refresh token's
// expiry, the icon from canSync. An active connection with a valid token that still cannot sync
// therefore shows a warning mark in green.
QWidget *QuickBooksConnectedView::statusCard(
    const QuickBooksConnection &connection, const AppClock &clock)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const bool expired = connection.isRefreshTokenExpired(clock);
    const bool canSync = connection.canSync(clock);
    // Being inactive outranks being expired: inactive and expired gives grey, active and expired
    // gives red, active and unexpired gives green.
    const QColor status
        = QColor::fromRgba(!connection.isActive ? kHubGrey : (expired ? kHubRed : kHubGreen));

    auto *card = new ui::Card;
    card->setObjectName(u"quickbooksStatusCard"_s);
    auto *mark = new QLabel;
    // The object name changes with the state too, so a lookup by name must expect either of the
    // two.
    mark->setObjectName(canSync ? u"quickbooksStatusSyncable"_s : u"quickbooksStatusBlocked"_s);
    keepAccentIcon(mark, canSync ? u"check_circle"_s : u"warning"_s, 32, status);
    auto *statusText = styledLabel(connection.connectionStatus(clock), theme.text.titleLarge);
    statusText->setObjectName(u"quickbooksStatusText"_s);
    keepAccentText(statusText, status);
    auto *company
        = styledLabel(texts::companyIdLabel(l10n, connection.companyId), theme.text.bodySmall);
    auto *realm = styledLabel(texts::realmIdLabel(l10n, connection.realmId), theme.text.bodySmall);
    realm->setObjectName(u"quickbooksRealmId"_s);
    // The ids are data, so they are kept as plain text; QLabel would otherwise guess and could
    // read one as markup. Selecting by mouse lets the user copy them.
    for (QLabel *id : { company, realm }) {
        id->setTextFormat(Qt::PlainText);
        id->setTextInteractionFlags(Qt::TextSelectableByMouse);
        keepMutedText(id);
    }
    // This variable shares its name with the namespace of the texts. `texts::` further down still
    // finds the namespace, because lookup of a name before `::` passes over variables.
    auto *texts = new QWidget;
    ui::column(texts, theme.spacing.xxs, { statusText, company, realm });
    auto *head = new QWidget;
    // Only the texts stretch, so the mark keeps its own width and the labels get the rest.
    ui::row(head, theme.spacing.lg, { mark, texts })->setStretchFactor(texts, 1);
    card->contentLayout()->addWidget(head);
    // Both conditions are needed, since the alert speaks of expiry alone. A connection that cannot
    // sync for another reason shows just the warning mark and its status text.
    if (!canSync && expired) {
        auto *alertText = new QWidget;
        auto *icon = new QLabel;
        keepAccentIcon(icon, u"error"_s, 20, QColor::fromRgba(kHubAlertRed));
        auto *words = styledLabel(texts::connectionExpiredReconnect(l10n), theme.text.bodyMedium);
        words->setWordWrap(true);
        ui::row(alertText, theme.spacing.sm, { icon, words })->setStretchFactor(words, 1);
        auto *alert = new GlassAlert(alertText, QColor::fromRgba(kHubAlertRed));
        alert->setObjectName(u"quickbooksExpiredAlert"_s);
        card->contentLayout()->addWidget(alert);
    }
    return card;
}

// The tiles stay visible when the connection cannot sync, but disabled. Two of them open pages
// (the preview and the export queue); the others ask the owner for a run through runRequested.
QWidget *QuickBooksConnectedView::syncActions(bool canSync)
{
    const AppLocalizations l10n = pageTexts(this);
    QList<QWidget *> tiles;
    // Captures the local list by reference, so it may be used only while this method runs; what
    // must last longer, the tap, is moved into the connection.
    const auto add = [&](const QString &name, const QString &icon, const QString &title,
                         const QString &subtitle, std::function<void()> tap) {
        ui::ListTile *tile = hubTile(name, icon, title, subtitle);
        // A disabled widget gets no mouse or keyboard input, which is why none of the taps below
        // checks canSync again.
        tile->setEnabled(canSync);
        connect(tile, &ui::ListTile::clicked, this, std::move(tap));
        tiles.append(tile);
    };
    // Returns a tap that holds its own copies of the kind and the title, since it fires long after
    // this method has returned. Each call passes the text its tile shows, so the run carries the
    // same title.
    const auto run = [this](QuickBooksRun kind, const QString &title) {
        return [this, kind, title] { emit runRequested(kind, title); };
    };
    add(u"quickbooksSyncPreview"_s, u"preview"_s, texts::syncPreview(l10n),
        texts::syncPreviewSubtitle(l10n),
        [this] { open(locationOf(routeids::quickbooksSyncPreview)); });
    add(u"quickbooksSyncAll"_s, u"sync"_s, texts::quickbooksSyncAll(l10n),
        texts::quickbooksSyncAllDesc(l10n),
        run(QuickBooksRun::syncAll, texts::quickbooksSyncAll(l10n)));
    add(u"quickbooksExportInvoices"_s, u"upload"_s, texts::quickbooksExportInvoices(l10n),
        texts::quickbooksExportInvoicesDesc(l10n),
        [this] { open(locationOf(routeids::quickbooksExportQueue)); });
    add(u"quickbooksImportUpdates"_s, u"download"_s, texts::quickbooksImportUpdates(l10n),
        texts::quickbooksImportUpdatesDesc(l10n),
        run(QuickBooksRun::importUpdates, texts::quickbooksImportUpdates(l10n)));
    add(u"quickbooksSyncCustomers"_s, u"people"_s, texts::quickbooksSyncCustomers(l10n),
        texts::quickbooksSyncCustomersDesc(l10n),
        run(QuickBooksRun::syncCustomers, texts::quickbooksSyncCustomers(l10n)));
    // Asked once, while the card is built: the list has six tiles when the products integration is
    // available and five when it is not.
    if (isIntegrationAvailable(_scope, u"quickbooks_products"_s))
        add(u"quickbooksSyncProducts"_s, u"inventory"_s, texts::syncProducts(l10n),
            texts::quickbooksSyncProductsDesc(l10n),
            run(QuickBooksRun::syncProducts, texts::syncProducts(l10n)));
    auto *card = new SectionCard(
        { .child = hubTileList(tiles), .title = texts::quickbooksSyncActions(l10n) });
    card->setObjectName(u"quickbooksSyncActions"_s);
    return card;
}

// Called only when the connection has a time of its last sync. Its button leads to the same
// history page as a tile in the quick actions, so a change of that route concerns both.
QWidget *QuickBooksConnectedView::lastSync(const DateTime &at)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card;
    card->setObjectName(u"quickbooksLastSync"_s);
    auto *icon = new QLabel;
    keepAccentIcon(icon, u"history"_s, 24, theme.colors.primary);
    auto *title = styledLabel(texts::quickbooksLastSync(l10n), theme.text.titleSmall);
    auto *when = styledLabel(
        paymentMomentText(paymentClockOf(_scope, l10n), at, u"yMMMdd"_s), theme.text.bodySmall);
    when->setObjectName(u"quickbooksLastSyncAt"_s);
    keepMutedText(when);
    auto *texts = new QWidget;
    ui::column(texts, theme.spacing.xxs, { title, when });
    auto *history = new ui::Button(texts::quickbooksViewHistory(l10n), ui::Button::Variant::Text);
    history->setObjectName(u"quickbooksViewHistory"_s);
    connect(history, &ui::Button::clicked, this,
        [this] { open(locationOf(routeids::quickbooksSyncHistory)); });
    auto *line = new QWidget;
    ui::row(line, theme.spacing.md, { icon, texts, history })->setStretchFactor(texts, 1);
    card->contentLayout()->addWidget(line);
    return card;
}

// Unlike the sync actions, these tiles take no account of canSync: pending changes, history,
// mappings and settings can still be opened from an expired connection.
QWidget *QuickBooksConnectedView::quickActions()
{
    const AppLocalizations l10n = pageTexts(this);
    QList<QWidget *> tiles;
    const auto add = [&](const QString &name, const QString &icon, const QString &title,
                         const QString &subtitle, RouteId route, QWidget *trailing = nullptr) {
        // The tap copies the route, because the parameter is gone by the time the tile is tapped.
        // Only the pending changes pass a trailing widget of their own.
        auto *tile = new SettingsNavTile(_scope,
            { .icon = icon,
                .title = title,
                .subtitle = subtitle,
                .onTap = [this, route] { open(locationOf(route)); },
                .trailing = trailing });
        tile->setObjectName(name);
        tiles.append(tile);
    };
    // pendingBadge() also sets _pending and _pendingCount, so it may run only once per view: a
    // second call would point both at a new badge and leave the first without updates.
    add(u"quickbooksPendingChanges"_s, u"rule_folder"_s, texts::quickbooksPendingChanges(l10n),
        texts::quickbooksPendingChangesDesc(l10n), routeids::quickbooksPending, pendingBadge());
    add(u"quickbooksSyncHistory"_s, u"history"_s, texts::quickbooksSyncHistory(l10n),
        texts::quickbooksSyncHistoryDesc(l10n), routeids::quickbooksSyncHistory);
    add(u"quickbooksMappings"_s, u"link"_s, texts::quickbooksMappings(l10n),
        texts::quickbooksMappingsDesc(l10n), routeids::quickbooksMappings);
    add(u"quickbooksSyncSettings"_s, u"settings"_s, texts::quickbooksSyncSettings(l10n),
        texts::quickbooksSyncSettingsDesc(l10n), routeids::quickbooksSettings);
    add(u"quickbooksTaxMapping"_s, u"percent"_s, texts::taxCodeMapping(l10n),
        texts::mapCategoriesToQbTaxCodes(l10n), routeids::quickbooksTaxMapping);
    auto *card
        = new SectionCard({ .child = hubTileList(tiles), .title = texts::quickActions(l10n) });
    card->setObjectName(u"quickbooksQuickActions"_s);
    return card;
}

// The changes QuickBooks reported and nobody has decided yet; none shows no badge.
QWidget *QuickBooksConnectedView::pendingBadge()
{
    auto *trailing = new QWidget;
    // Created before the watch below, because the watch's callback writes through this pointer.
    _pending = new ui::Badge;
    _pending->setObjectName(u"quickbooksPendingCount"_s);
    auto *chevron = new QLabel;
    keepAccentIcon(chevron, u"chevron_right"_s, 20, ui::theme().colors.onSurfaceVariant);
    ui::row(trailing, ui::theme().spacing.sm, { _pending, chevron });
    // The subscription is a member, and members are destroyed before QWidget deletes its children,
    // so it is gone before the badge it writes to.
    _pendingCount
        = state::watch(_scope, quickBooksPendingChangesCountProvider, this, [this](int count) {
              _pending->setText(PulsingUnreadBadge::label(count));
              // A count of 0 hides the badge and leaves the chevron alone; a count of 3 shows it
              // with the label for 3.
              _pending->setVisible(count > 0);
          });
    return trailing;
}

// The router is looked up at the tap rather than in the constructor, when the view may not yet
// stand inside its page. Where none is found, the tap does nothing.
void QuickBooksConnectedView::open(const QString &location)
{
    if (router::Router *router = routerOf(this))
        pushPage(*router, location);
}
