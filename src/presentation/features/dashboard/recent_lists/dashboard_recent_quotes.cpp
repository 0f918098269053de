/*
 * Shows the newest quotes as a dashboard card, with a tile for each quote that opens its detail
 * page. The quotes, the visibility of amounts and the user's settings are watched from the
 * constructor on, and a change to one of them runs render(). That method keeps nothing between
 * runs: it reads the providers again, derives the list state and gives the section a fresh title
 * and body. A language change takes the same path through changeEvent().
 */
#include "presentation/features/dashboard/recent_lists/dashboard_recent_quotes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/dashboard_tasks_import_report.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/features/dashboard/parts/dashboard_navigation.h"
#include "presentation/features/dashboard/parts/dashboard_section.h"
#include "presentation/features/dashboard/parts/dashboard_section_bodies.h"
#include "presentation/features/dashboard/parts/dashboard_tile_parts.h"
#include "presentation/features/dashboard/providers/recent_quotes_provider.h"
#include "presentation/features/dashboard/recent_lists/quote_tile.h"

#include "state/widgets.h"

#include <QEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

DashboardRecentQuotes::DashboardRecentQuotes(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _section(new DashboardSection(scope, DashboardCardId::recentQuotes,
          { .icon = u"request_quote"_s,
              .iconColor = argb(fixedcolors::kTeal500),
              .onViewAll = [this] { openFromDashboard(this, locationOf(routeids::quotes)); } },
          this))
{
    // The section is already built by the initialiser list, so it can be placed in the layout
    // here, and the watches set up last can call render() without finding it unset.
    setObjectName(u"dashboardRecentQuotes"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(_section);
    const auto rerender = [this](const auto &) { render(); };
    _watched.push_back(state::watch(_scope, recentQuotesProvider, this, rerender));
    _watched.push_back(state::watch(_scope, financialVisibilityProvider, this, rerender));
    _watched.push_back(state::watch(_scope, userSettingsProvider, this, rerender));
}

void DashboardRecentQuotes::render()
{
    const AppLocalizations l10n = pageTexts(this);
    _section->setTitle(texts::recentQuotes(l10n));
    const auto quotes = _scope.read(recentQuotesProvider);
    const CurrencyFormatContext money = dashboardMoneyFormat(_scope, l10n);
    // Read once for each render and passed to the tiles, which do not watch it; hiding or showing
    // amounts therefore works by building new tiles.
    const bool amountsShown = _scope.read(financialVisibilityProvider);
    const auto retry = [this] { _scope.invalidate(recentQuotesProvider); };
    const DashboardListState state = dashboardListState(quotes, u"recentQuotes"_s, retry);
    // The builder borrows `quotes`, `money` and `l10n` by reference and is valid only until
    // render() returns.
    _section->setBody(dashboardListBody(state, u"description"_s, texts::noQuotesYet(l10n), [&] {
        QList<QWidget *> tiles;
        for (const Quote &quote : quotes.value()) {
            const QString location = locationOf(routeids::quoteDetail, { { u"id", quote.id } });
            // The click handler owns its copy of `location`, as the loop's variable is gone by the
            // time of a click.
            tiles.append(new QuoteTile(quote, amountsShown, money, l10n,
                [this, location] { openFromDashboard(this, location); }));
        }
        return tiles;
    }));
}

void DashboardRecentQuotes::changeEvent(QEvent *event)
{
    // Status labels and dates inside the tiles are translated when they are built, so they too
    // need new tiles.
    if (event->type() == QEvent::LocaleChange)
        render();
    QWidget::changeEvent(event);
}
