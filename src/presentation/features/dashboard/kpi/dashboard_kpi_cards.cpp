/*
 * Builds one tile for each entry of a fixed table and keeps the tiles in the table's order, so
 * that a position stands for the same figure in both. render() gathers the summary, the visibility
 * of money and the money format into one context, then asks for each figure's value with its own
 * permission set. It runs when a watched provider or the locale changes. The retry button only
 * invalidates the summary; the outcome comes back through the watch on that provider.
 */
#include "presentation/features/dashboard/kpi/dashboard_kpi_cards.h"

#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/dashboard_tasks_import_report.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/cards/kpi_card_grid.h"
#include "presentation/features/dashboard/kpi/kpi_figure_tile.h"
#include "presentation/features/dashboard/parts/dashboard_navigation.h"
#include "presentation/features/dashboard/parts/dashboard_section.h"
#include "presentation/features/dashboard/parts/dashboard_tile_parts.h"
#include "presentation/features/dashboard/providers/dashboard_summary_provider.h"

#include "state/widgets.h"
#include "ui/buttons/button.h"

#include <QEvent>
#include <QLocale>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// What is fixed about a figure, whatever the summary says: its look and the list a tap opens.
// Label, value and caption depend on the language or the data and are worked out in render().
struct KpiFigureLook {
    KpiFigure figure;
    QString icon;
    QRgb accent;
    QString location;
};

// The order here is the order of the tiles, and it must also match the numeric values of
// KpiFigure, because shownValue() uses the enum value as an index. A new figure therefore needs
// its row at the matching position, and a case in kpiFigureLabel(). The table is built on first
// use and kept.
const QList<KpiFigureLook> &kpiFigureLooks()
{
    static const QList<KpiFigureLook> looks {
        { KpiFigure::revenue, u"trending_up"_s, fixedcolors::kGreen700,
            locationOf(routeids::payments) + u"?status=completed"_s },
        { KpiFigure::openQuotes, u"description"_s, fixedcolors::kBlue700,
            locationOf(routeids::quotes) },
        { KpiFigure::overdueInvoices, u"warning"_s, fixedcolors::kOrange600,
            locationOf(routeids::invoices) + u"?status=overdue"_s },
        { KpiFigure::activeProjects, u"work"_s, fixedcolors::kPurple500,
            locationOf(routeids::projects) },
    };
    return looks;
}

QString kpiFigureLabel(KpiFigure figure, const AppLocalizations &l10n)
{
    switch (figure) {
    case KpiFigure::revenue:
        return texts::revenue(l10n);
    case KpiFigure::openQuotes:
        return texts::openQuotes(l10n);
    case KpiFigure::overdueInvoices:
        return texts::overdueInvoices(l10n);
    case KpiFigure::activeProjects:
        return texts::activeProjects(l10n);
    }
    // Reached only by a value outside the cases above.
    return {};
}

} // namespace

DashboardKpiCards::DashboardKpiCards(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _section(new DashboardSection(scope, DashboardCardId::kpiCards,
          { .icon = u"analytics"_s, .iconColor = argb(fixedcolors::kPurple500) }, this))
    , _retry(new ui::Button(QString(), ui::Button::Variant::Text))
{
    setObjectName(u"dashboardKpiCards"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(_section);

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins({});
    // The same tiles in two lists: _tiles keeps their real type for render(), while the grid takes
    // plain QWidget pointers, and a QList of one pointer type doesn't convert to the other.
    QList<QWidget *> tiles;
    for (const KpiFigureLook &look : kpiFigureLooks()) {
        // The location is copied into the callback, so a tap doesn't depend on the loop's
        // variable.
        auto *tile = new KpiFigureTile(look.icon, argb(look.accent),
            [this, location = look.location] { openFromDashboard(this, location); });
        tile->setObjectName(u"kpiFigure"_s + QString::number(int(look.figure)));
        _tiles.append(tile);
        tiles.append(tile);
    }
    column->addWidget(new KpiCardGrid(tiles));
    _retry->setObjectName(u"kpiRetry"_s);
    connect(_retry, &ui::Button::clicked, this,
        [this] { _scope.invalidate(dashboardSummaryProvider); });
    // The button was made without a parent and gets one here, from the layout's widget.
    column->addWidget(_retry, 0, Qt::AlignLeft);
    _section->setBody(body);

    const auto rerender = [this](const auto &) { render(); };
    _watched.push_back(state::watch(_scope, dashboardSummaryProvider, this, rerender));
    _watched.push_back(state::watch(_scope, financialVisibilityProvider, this, rerender));
    _watched.push_back(state::watch(_scope, userSettingsProvider, this, rerender));
    _watched.push_back(state::watch(_scope, signedInCompanyProvider, this, rerender));
}

// Rewrites each text on the card, so it can run at any time after the constructor has built the
// tiles.
void DashboardKpiCards::render()
{
    const AppLocalizations l10n = pageTexts(this);
    const auto summary = _scope.read(dashboardSummaryProvider);
    // Shared by the four figures; only `permitted` changes from one to the next, and it has to be
    // set before kpiFigureValue() is called. A failed summary may still carry an earlier value, so
    // error and value are passed on side by side.
    KpiFigureContext context;
    context.loading = summary.isLoading();
    context.failed = summary.hasError();
    context.summary = summary.valueOrNull();
    context.moneyShown = _scope.read(financialVisibilityProvider);
    context.money = dashboardMoneyFormat(_scope, l10n);
    // The month follows the app's clock and is named in the page's language, not the system's: 14
    // March on a German page gives "März". Only revenue carries it as a caption, the other figures
    // being counts as of now.
    const QDate today = _scope.read(appClockProvider)->now().date();
    const QString month
        = QLocale(l10n.languageCode()).monthName(today.month(), QLocale::LongFormat);

    _section->setTitle(texts::dashboardSummary(l10n));
    for (int i = 0; i < _tiles.size(); ++i) {
        const KpiFigure figure = kpiFigureLooks().at(i).figure;
        context.permitted = signedInMay(_scope, kpiFigurePermission(figure));
        _tiles[i]->setTexts(kpiFigureLabel(figure, l10n), kpiFigureValue(figure, context),
            figure == KpiFigure::revenue ? month : texts::rightNow(l10n));
    }
    _retry->setText(texts::retry(l10n));
    // Hidden again while a new attempt is loading, even if the old error is still held, so the
    // button can't be pressed twice for one failure.
    _retry->setVisible(summary.hasError() && !summary.isLoading());
}

// Reads the text back from the tile, so it is what the last render() wrote and not a fresh
// calculation. The figure must have a tile, as at() requires a valid index.
QString DashboardKpiCards::shownValue(KpiFigure figure) const
{
    return _tiles.at(int(figure))->value();
}

void DashboardKpiCards::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        render();
    QWidget::changeEvent(event);
}
