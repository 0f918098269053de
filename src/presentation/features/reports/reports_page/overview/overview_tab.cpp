/*
 * Shows the report at a glance: its period, four key figures, notes on other currencies, a revenue
 * chart and the payment status. The constructor sets up an empty layout and watches the money
 * format, which calls render with the format to use. Render replaces the whole content each time
 * instead of updating single widgets, so no widget inside it may be kept across renders. Pulling
 * down the scroll area leads to refresh, which invalidates the report data and leaves the drawing
 * to others.
 */
#include "presentation/features/reports/reports_page/overview/overview_tab.h"

#include "core/constants/localization_constants.h"
#include "core/utils/icu_text.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/widgets/cards/kpi_card.h"
#include "presentation/common/widgets/cards/kpi_card_grid.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/reports/reports_page/export/report_export_texts.h"
#include "presentation/features/reports/reports_page/overview/overview_figures.h"
#include "presentation/features/reports/reports_page/overview/revenue_chart.h"
#include "presentation/features/reports/reports_page/shared/report_colors.h"
#include "presentation/features/reports/reports_page/shared/report_money.h"
#include "presentation/features/reports/reports_page/shared/report_payment_status.h"
#include "presentation/features/reports/reports_page/shared/report_section_title.h"
#include "presentation/features/reports/reports_page/state/reports_providers.h"

#include "state/container.h"
#include "ui/box_layouts.h"
#include "ui/card.h"
#include "ui/progress/pull_to_refresh.h"
#include "ui/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Gives an empty text when the report has no period; the label is still added, just without words.
// The skeleton names the parts of the date, and the language tag decides their order and month
// names.
QString periodText(const AnalyticsReports &reports, const AppLocalizations &l10n)
{
    if (!reports.period)
        return {};
    const QString tag = icutext::languageTag(
        { .languageCode = l10n.languageCode(), .countryCode = l10n.countryCode() });
    const auto day = [&tag](const DateTime &moment) {
        return icutext::formatSkeleton(tag, u"yMMMd"_s, moment.toQDateTime());
    };
    return day(reports.period->start) + u" - "_s + day(reports.period->end);
}

QWidget *overviewKpis(
    const AppLocalizations &l10n, const AnalyticsReports &reports, const ReportMoney &money)
{
    const RevenueReport &revenue = reports.revenue;
    const PendingActivitiesReport &pending = reports.pendingActivities;
    // Gives every card the same column layout and an object name by which it can be found. The
    // cast makes the lambda return a plain QWidget pointer, so the grid receives a list of one
    // type.
    const auto card = [](KpiCardOptions options, const QString &name) {
        options.layout = KpiCardLayout::column;
        auto *kpi = new KpiCard(std::move(options));
        kpi->setObjectName(name);
        return static_cast<QWidget *>(kpi);
    };
    // The cards appear in the order listed. The two amounts use the compact form, and the two
    // colours that depend on a figure come from the overview's colour rules.
    return new KpiCardGrid({
        card({ .icon = u"payments"_s,
                 .label = texts::revenue(l10n),
                 .value = money.formatCompact(revenue.totalRevenue),
                 .color = QColor::fromRgba(kReportGreen) },
            u"overviewRevenue"_s),
        card({ .icon = u"receipt"_s,
                 .label = texts::orders(l10n),
                 .value = QString::number(revenue.ordersCount),
                 .color = QColor::fromRgba(kReportBlue) },
            u"overviewOrders"_s),
        card({ .icon = u"pending_actions"_s,
                 .label = texts::pendingActivities(l10n),
                 .value = QString::number(pending.totalPending),
                 .subtitle
                 = QString::number(pending.overdue) + u' ' + texts::overdue(l10n).toLower(),
                 .color = QColor::fromRgba(pendingActivitiesColor(pending.overdue)) },
            u"overviewPending"_s),
        card({ .icon = u"account_balance_wallet"_s,
                 .label = texts::balanceDue(l10n),
                 .value = money.formatCompact(revenue.balanceDue),
                 .color = QColor::fromRgba(balanceDueColor(revenue.balanceDue)) },
            u"overviewBalanceDue"_s),
    });
}

} // namespace

// The layout has to exist before the watch starts, because render adds its content to layout().
// The report's own currency is handed to the watch along with the callback.
OverviewTab::OverviewTab(state::Scope &scope, const AnalyticsReports &reports,
    const ReportFilters &filters, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _reports(reports)
    , _filters(filters)
{
    setObjectName(u"overviewTab"_s);
    ui::column(this, 0);
    watchReportMoney(
        scope, this, [this](const ReportMoney &money) { render(money); }, 0, reports.currency);
}

void OverviewTab::render(const ReportMoney &money)
{
    // On the first call there is nothing to remove. Later, deleteLater leaves the deletion to the
    // event loop, so a render set off by a signal from the old content does not destroy its sender
    // in the middle of the call.
    if (_content) {
        layout()->removeWidget(_content);
        _content->deleteLater();
    }
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *page = new QWidget;
    QVBoxLayout *column = ui::column(page, theme.spacing.md, {}, theme.spacing.page);

    auto *period = styledLabel(periodText(_reports, l10n), theme.text.bodyMedium);
    period->setObjectName(u"overviewPeriod"_s);
    // Plain text keeps the label from guessing whether its content is rich text.
    period->setTextFormat(Qt::PlainText);
    keepMutedText(period);
    column->addWidget(period);
    column->addWidget(overviewKpis(l10n, _reports, money));
    // Amounts of two currencies add up to nothing: what the figures leave out is said apart.
    addReportNotes(column, otherCurrencyNotes(_reports.revenue, l10n, money),
        otherCurrencyNames(u"overviewOtherCurrency_"_s, _reports.revenue.otherCurrencies));

    // Without months, both the title and the card are left out, so no heading stands over an empty
    // chart. The payment status below is shown in either case.
    if (!_reports.revenue.byMonth.isEmpty()) {
        column->addWidget(reportSectionTitle(texts::revenueOverTime(l10n)));
        auto *card = new ui::Card(ui::Card::Variant::Outlined);
        card->setObjectName(u"overviewChartCard"_s);
        // The chart gets a locale built from language and country, such as "pt_BR", so it follows
        // the app's language and not the system's.
        card->contentLayout()->addWidget(new RevenueChart(_reports.revenue.byMonth, money,
            QLocale(l10n.languageCode() + u'_' + l10n.countryCode())));
        column->addWidget(card);
    }
    column->addWidget(reportSectionTitle(texts::paymentStatus(l10n)));
    column->addWidget(new ReportPaymentStatus(_reports.revenue, money));
    // Takes up the spare height, so a short page stays at the top instead of spreading its parts
    // apart.
    column->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"overviewScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    // The page follows the width of the view, which fits with the horizontal bar being switched
    // off. The scroll area takes ownership of the page, so removing the old content removes all of
    // it.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(page);
    // Made anew for each scroll area, since the previous one goes with the old content. A new
    // scroll area also starts at the top, so a render does not keep the scroll position.
    auto *pull = new ui::PullToRefresh(scroll);
    connect(pull, &ui::PullToRefresh::refreshRequested, this, &OverviewTab::refresh);
    // Remembered so that the next render can find and remove it; it must be the same widget that
    // is added to the layout.
    _content = scroll;
    layout()->addWidget(_content);
}

// Invalidates the provider for this tab's filters only, so reports with other filters are left
// alone. It does not touch the widgets, and the current figures stay on screen until something
// replaces them.
void OverviewTab::refresh()
{
    _scope.invalidate(reportsProvider(_filters));
}
