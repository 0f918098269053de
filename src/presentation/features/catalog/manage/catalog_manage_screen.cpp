/*
 * Puts three catalog pages behind a tab bar, with a header that leads to the quote page and, when
 * there is somewhere to go, back. The tab bar drives the page stack through a signal, and showTab
 * sets both at once. The tab positions, the page order and the CatalogTab values have to agree,
 * since one index serves for all three. The back button starts hidden, and showEvent decides on it
 * whenever the page is shown.
 */
#include "presentation/features/catalog/manage/catalog_manage_screen.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/catalog_texts.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/features/catalog/manage/manufacturers_tab.h"
#include "presentation/features/catalog/rates/labor_rates_tab.h"
#include "presentation/features/catalog/rates/multipliers_tab.h"

#include "router/router.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/navigation/tab_bar.h"
#include "ui/theme.h"

#include <QStackedWidget>

using namespace Qt::StringLiterals;

CatalogManageScreen::CatalogManageScreen(state::Scope &scope, CatalogTab first, QWidget *parent)
    : QWidget(parent)
    , _tabs(new ui::TabBar)
    , _pages(new QStackedWidget)
{
    setObjectName(u"catalogManageScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *header = new ListPageHeader(u"catalog"_s, texts::catalog(l10n));
    header->layout()->setContentsMargins({});
    // Opened from another page (an order that needs its manufacturer), the way back to it.
    _back = new ui::IconButton(u"arrow_back"_s);
    _back->setObjectName(u"catalogBack"_s);
    _back->setToolTip(texts::back(l10n));
    _back->hide();
    connect(_back, &ui::IconButton::clicked, this, [this] {
        // Asked again at the click, as the history may have changed since the button was shown.
        if (router::Router *router = routerOf(this); router && router->canPop())
            router->pop();
    });
    header->setLeading(_back);
    ui::IconButton *quote = header->addAction(
        u"request_quote"_s, u"catalogQuoteAction"_s, texts::catalogQuoteTitle(l10n));
    connect(quote, &ui::IconButton::clicked, this, [this] {
        if (router::Router *router = routerOf(this))
            router->push(locationOf(routeids::catalogQuote));
    });
    _tabs->setObjectName(u"catalogTabs"_s);
    _tabs->addTab(texts::catManufacturers(l10n));
    _tabs->addTab(texts::catMultipliers(l10n));
    _tabs->addTab(texts::catLabor(l10n));
    // The pages go in the same order as the tabs above, so index 1 is the multipliers in both.
    _pages->addWidget(new ManufacturersTab(scope, this));
    _pages->addWidget(new MultipliersTab(scope, this));
    _pages->addWidget(new LaborRatesTab(scope, this));
    connect(_tabs, &ui::TabBar::currentChanged, _pages, &QStackedWidget::setCurrentIndex);
    ui::column(this, theme.spacing.sm, { header, _tabs, _pages }, theme.spacing.page)
        ->setStretchFactor(_pages, 1);
    // Comes last because the stack can't select a page it doesn't hold yet.
    showTab(first);
}

void CatalogManageScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Whether there is a page to go back to depends on the router's history, which can differ from
    // one showing to the next.
    const router::Router *router = routerOf(this);
    _back->setVisible(router && router->canPop());
}

int CatalogManageScreen::currentTab() const
{
    return _pages->currentIndex();
}

void CatalogManageScreen::showTab(CatalogTab tab)
{
    _tabs->setCurrentIndex(static_cast<int>(tab));
    // Set directly too, so the right page shows without relying on the tab bar to signal a change,
    // for example when its index already matches.
    _pages->setCurrentIndex(static_cast<int>(tab));
}
