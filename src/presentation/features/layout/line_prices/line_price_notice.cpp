/*
 * Tells the user when the palette's items lack prices and offers ways to get some; when nothing is
 * lacking, it shows a single link to the catalog library instead. The constructor only builds and
 * connects the widgets, so texts, icons and menu entries stay empty until refresh() derives them
 * from the editor state. The owner calls refresh() after the items or the line change, and a theme
 * change calls it too. The links either emit a signal or open a page through openOver(), which
 * reloads the lines afterwards.
 */
#include "presentation/features/layout/line_prices/line_price_notice.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/placeholder_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_price_notice.h"
#include "l10n/texts/layout_sheets_reports.h"
#include "presentation/common/layout_pricing/money_text.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/layout/editor/layout_editor_state.h"

#include "router/router.h"
#include "ui/buttons/button.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNoticeIcon = 20;

// A missing price counts as 0, and anything at or below 0 is unpriced.
int unpricedCount(const QList<layout::CatalogItem> &items)
{
    return int(std::ranges::count_if(
        items, [](const layout::CatalogItem &item) { return item.listPrice.value_or(0) <= 0; }));
}

// One item of the line with a price above 0 is enough; priced items of other lines do not count.
bool linePriced(const QList<layout::CatalogItem> &items, const std::optional<QString> &lineId)
{
    return std::ranges::any_of(items, [&](const layout::CatalogItem &item) {
        return lineId == item.lineId && item.listPrice.value_or(0) > 0;
    });
}

ui::Button *linkButton(QWidget *parent, const QString &icon)
{
    auto *button = new ui::Button(QString(), ui::Button::Variant::Text, parent);
    button->setIconName(icon);
    return button;
}

} // namespace

// Members are initialised in the order the class declares them, so the notice must be declared
// before the widgets that take it as parent, and the tool button before its menu.
LinePriceNotice::LinePriceNotice(LayoutEditorState &state, QWidget *parent)
    : QWidget(parent)
    , _state(state)
    , _notice(new QWidget(this))
    , _icon(new QLabel(_notice))
    , _text(new QLabel(_notice))
    , _starterRates(linkButton(_notice, QString()))
    , _readyCatalog(linkButton(_notice, QString()))
    , _more(new QToolButton(_notice))
    , _menu(new QMenu(_more))
    , _browse(linkButton(this, u"menu_book"_s))
{
    setObjectName(u"layoutPriceNotice"_s);
    const ui::Theme &theme = ui::theme();
    _text->setObjectName(u"layoutPriceNoticeText"_s);
    _text->setFont(theme.font(theme.text.bodySmall));
    _text->setWordWrap(true);
    _more->setObjectName(u"no-price-more"_s);
    _more->setPopupMode(QToolButton::InstantPopup);
    _more->setMenu(_menu);
    _more->setAutoRaise(true);
    _more->setIcon(ui::icon(u"more_horiz"_s, theme.colors.onSurfaceVariant));
    _browse->setObjectName(u"layout-browse-catalogs"_s);

    // The links wrap in the narrow side column rather than push the menu out of sight.
    auto *links = new QWidget(_notice);
    auto *linkRow = new ui::FlowLayout(links, theme.spacing.xs);
    linkRow->addWidget(_starterRates);
    linkRow->addWidget(_readyCatalog);
    linkRow->addWidget(_more);
    auto *column = new QVBoxLayout;
    column->setContentsMargins({});
    column->addWidget(_text);
    column->addWidget(links);
    auto *row = new QHBoxLayout(_notice);
    row->setContentsMargins({});
    row->addWidget(_icon, 0, Qt::AlignTop);
    row->addLayout(column, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(_notice);
    layout->addWidget(_browse, 0, Qt::AlignLeft);

    // Icon and text colours are fixed when refresh() runs, so a new theme needs another run.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &LinePriceNotice::refresh);
    connect(_starterRates, &ui::Button::clicked, this, &LinePriceNotice::starterRatesRequested);
    connect(_readyCatalog, &ui::Button::clicked, this, &LinePriceNotice::readyCatalogRequested);
    connect(_browse, &ui::Button::clicked, this, [this] {
        runForOwner(this, [this] { return openOver(locationOf(routeids::catalogLibrary)); });
    });
}

void LinePriceNotice::refresh()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const QList<layout::CatalogItem> items = _state.paletteItems();
    const int unpriced = unpricedCount(items);
    const bool priced = linePriced(items, _state.lineId());
    // The starter notice gives way as soon as the line has one price of its own; from then on the
    // items still without a price decide.
    const bool starter = _state.onStarterLine() && !priced;
    const bool zeroPrices = !starter && unpriced > 0;
    _notice->setVisible(starter || zeroPrices);
    // Notice and library link exclude each other, so exactly one of them is shown.
    _browse->setVisible(!starter && !zeroPrices);
    _browse->setText(texts::catBrowseLibrary(l10n));
    // The hidden notice keeps its old texts and menu, which is harmless because each refresh that
    // shows it writes them anew.
    if (!starter && !zeroPrices)
        return;
    _notice->setObjectName(starter ? u"layout-starter-notice"_s : u"layout-zero-price-notice"_s);
    // Off the starter line, 3 unpriced items out of 10 with the line partly priced give a red
    // warning that counts the 3. If the line has no price at all, the same place holds a neutral
    // hint, since nothing has been priced yet.
    const bool warn = zeroPrices && priced;
    const QColor tint = warn ? theme.colors.error : theme.colors.onSurfaceVariant;
    _icon->setPixmap(ui::icon(warn ? u"warning"_s : u"info_outline"_s, tint, kNoticeIcon)
                         .pixmap(kNoticeIcon, kNoticeIcon));
    // The order of the tests matters: the starter text comes first, then the count for a partly
    // priced line, and the hint for an unpriced line last, in the wording for the shop's units.
    _text->setText(starter ? texts::starterNotice(l10n)
            : priced       ? texts::catZeroPrices(l10n, unpriced, noMoneyText(this))
            : layout::ShopUnits::current().metric ? texts::catNoPricesYetMetric(l10n)
                                                  : texts::catNoPricesYet(l10n));
    if (warn)
        setTextColor(_text, theme.colors.error);
    else
        keepMutedText(_text);
    _starterRates->setObjectName(u"layout-starter-rates"_s);
    _starterRates->setText(layout::ShopUnits::current().metric
            ? texts::starterRatesActionMetric(l10n)
            : texts::starterRatesAction(l10n));
    _readyCatalog->setObjectName(
        starter ? u"layout-starter-ready-catalog"_s : u"layout-zero-price-ready-catalog"_s);
    _readyCatalog->setText(texts::readyCatalogShort(l10n));
    // A line that already has prices of its own is not offered the ready catalog; the menu with
    // the price list import stays.
    _readyCatalog->setVisible(starter || !priced);
    _more->setToolTip(texts::catImportPriceList(l10n));
    rebuildMenu(starter);
}

void LinePriceNotice::rebuildMenu(bool starter)
{
    const AppLocalizations l10n = pageTexts(this);
    // Clearing deletes the actions the menu owns and their connections with them, so repeated
    // refreshes do not pile up entries or open a page twice.
    _menu->clear();
    const std::optional<QString> line = _state.lineId();
    QString prices = locationOf(routeids::catalog);
    // The import page needs a line id. On the starter line, or with no line chosen, the entry
    // leads to the catalog page instead.
    if (!starter && line)
        prices = locationOf(routeids::catalogLineImport, { { u"id", *line } });
    QAction *load = _menu->addAction(
        starter ? texts::starterLoadPrices(l10n) : texts::catImportPriceList(l10n));
    load->setObjectName(starter ? u"layout-starter-load-prices"_s : u"layout-import-price-list"_s);
    // The location is captured by value when the menu is built; a change of line reaches it only
    // through the next refresh, which rebuilds the menu.
    connect(load, &QAction::triggered, this,
        [this, prices] { runForOwner(this, [this, prices] { return openOver(prices); }); });
    QAction *browse = _menu->addAction(texts::catBrowseLibrary(l10n));
    browse->setObjectName(u"layout-browse-library"_s);
    connect(browse, &QAction::triggered, this, [this] {
        runForOwner(this, [this] { return openOver(locationOf(routeids::catalogLibrary)); });
    });
}

// The location is taken by value because the coroutine can outlive the caller's string.
QCoro::Task<void> LinePriceNotice::openOver(QString location)
{
    QPointer self(this);
    router::Router *router = routerOf(this);
    if (!router)
        co_return;
    auto opening = router->push(location);
    co_await std::move(opening);
    // This widget may be destroyed while the page is open, and reading the state goes through it,
    // so the guard has to come before the reload.
    if (!self)
        co_return;
    // Reloading after the push has finished lets the editor pick up lines that were changed on the
    // opened page.
    auto reloading = _state.reloadLines();
    co_await std::move(reloading);
}
