/*
 * Shows the sales part of a report as one scrolling page: key figures, stage grid, conversion card
 * and salesperson card, or an empty state. The constructor keeps a copy of the report and
 * subscribes to the money formatting; each call of that subscription rebuilds the whole page
 * through render. Cards with jobs behind them call back into openJobs, which shows the jobs in a
 * sheet and can lead on to a project's page.
 */
#include "presentation/features/reports/reports_page/sales/sales_tab.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/widgets/cards/kpi_card.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/reports/reports_page/export/report_export_texts.h"
#include "presentation/features/reports/reports_page/sales/sales_cards.h"
#include "presentation/features/reports/reports_page/sales/sales_figures.h"
#include "presentation/features/reports/reports_page/shared/report_colors.h"
#include "presentation/features/reports/reports_page/shared/report_drill_sheet.h"
#include "presentation/features/reports/reports_page/shared/report_kpi_row.h"
#include "presentation/features/reports/reports_page/shared/report_money.h"
#include "presentation/features/reports/reports_page/shared/report_section_title.h"
#include "presentation/features/reports/reports_page/shared/salesperson_name.h"

#include "router/router.h"
#include "ui/box_layouts.h"
#include "ui/theme.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The jobs figure is a plain count, while the revenue goes through money, which is why this row
// has to be rebuilt with the rest when the formatting changes.
QWidget *kpiRow(const AppLocalizations &l10n, const SalesTotals &totals, const ReportMoney &money)
{
    return reportKpiRow({ u"salesTotalJobs"_s,
                            { .icon = u"work_outline"_s,
                                .label = texts::totalJobs(l10n),
                                .value = QString::number(totals.jobs),
                                .color = QColor::fromRgba(kReportBlue) } },
        { u"salesTotalRevenue"_s,
            { .icon = u"attach_money"_s,
                .label = texts::totalRevenue(l10n),
                .value = money.format(totals.revenue),
                .color = QColor::fromRgba(kReportGreen) } });
}

} // namespace

SalesTab::SalesTab(state::Scope &scope, const AnalyticsReports &reports, QWidget *parent)
    : QWidget(parent)
    , _reports(reports)
{
    setObjectName(u"salesTab"_s);
    // The layout must exist before the subscription starts, because render adds its content to
    // layout().
    ui::column(this, 0);
    watchReportMoney(
        scope, this, [this](const ReportMoney &money) { render(money); }, 0, reports.currency);
}

// Replaces the entire content instead of updating it, so anything held only by the old widgets,
// such as the scroll position, starts afresh.
void SalesTab::render(const ReportMoney &money)
{
    if (_content) {
        layout()->removeWidget(_content);
        // deleteLater waits for the event loop, so a handler of the old page that is still running
        // can finish. Removing the page from the layout first leaves the room to its successor.
        _content->deleteLater();
    }
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    // Only the two salesperson lists decide this: stage counts alone do not bring up the page. The
    // early return leaves _money as it was, which is fine since the empty state has nothing that
    // calls openJobs.
    if (_reports.jobsBySalesperson.isEmpty() && _reports.quotesBySalesperson.isEmpty()) {
        auto *empty = new EmptyState({ .icon = u"people_outline"_s,
            .title = texts::noSalesData(l10n),
            .message = texts::assignSalespersonToSeeData(l10n) });
        empty->setObjectName(u"salesEmpty"_s);
        _content = empty;
        layout()->addWidget(_content);
        return;
    }

    auto *page = new QWidget;
    QVBoxLayout *column = ui::column(page, theme.spacing.md, {}, theme.spacing.page);
    // Summed once and used twice, for the key figures and as the base of the shares in
    // SalespersonCard, so the two cannot disagree.
    const SalesTotals totals = salesTotals(_reports.jobsBySalesperson);
    column->addWidget(kpiRow(l10n, totals, money));
    addReportNotes(column, otherCurrencyNotes(_reports.jobsOtherCurrencies, l10n, money),
        otherCurrencyNames(u"salesOtherCurrency_"_s, _reports.jobsOtherCurrencies));

    // The callbacks below hold this guarded pointer instead of a bare this; it turns null when the
    // tab is destroyed, and they then do nothing.
    const QPointer<SalesTab> self(this);
    if (!_reports.jobsByStage.isEmpty()) {
        column->addWidget(reportSectionTitle(texts::jobsByStage(l10n)));
        QList<StageCard *> cards;
        for (const auto &[key, count] : sortedStageCounts(_reports.jobsByStage)) {
            // Looks up the stage's jobs by key. A stage that has a count but no job lines keeps an
            // empty list, so its card gets no callback and is not tappable. If a key appeared
            // twice, the later list would win.
            QList<AnalyticsJobLine> jobs;
            for (const auto &[stage, lines] : _reports.jobsByStageJobs)
                if (stage == key)
                    jobs = lines;
            std::function<void()> open;
            if (!jobs.isEmpty()) {
                const QString title = reportStageLabel(key);
                // The subtitle states the stage's count from the report, not the length of the job
                // list. It is built here, with the title, so the callback can own copies that
                // outlast the loop.
                const QString subtitle = texts::jobsCount(l10n, count);
                open = [self, jobs, subtitle, title] {
                    if (self)
                        self->openJobs(jobs, subtitle, title);
                };
            }
            // The cards have no parent yet; StageGrid becomes their owner below.
            cards.append(new StageCard(key, count, std::move(open)));
        }
        column->addWidget(new StageGrid(cards));
    }
    if (!_reports.quotesBySalesperson.isEmpty()) {
        column->addWidget(reportSectionTitle(texts::salesBySalesperson(l10n)));
        // The card expects a plain function, so the formatter is wrapped in a lambda holding its
        // own copy of money.
        column->addWidget(new ConversionCard(
            _reports.quotesBySalesperson, [money](double amount) { return money.format(amount); }));
    }
    if (!_reports.jobsBySalesperson.isEmpty()) {
        column->addWidget(reportSectionTitle(texts::jobsBySalesperson(l10n)));
        column->addWidget(new SalespersonCard(_reports.jobsBySalesperson, totals.revenue, money,
            [self](const SalespersonReport &row, const QString &subtitle) {
                if (self)
                    self->openJobs(
                        row.jobsDetail, subtitle, salespersonName(pageTexts(self), row.name));
            }));
    }
    // Takes up the spare height, so a short page stays at the top of the view.
    column->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"salesScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    // Makes the page follow the width of the view. The stage grid's column count and the wrapped
    // labels depend on that, and with the horizontal bar switched off wider content could not be
    // reached.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(page);
    _content = scroll;
    layout()->addWidget(_content);
    // Kept for openJobs, which runs on a later click and must format amounts as the page does.
    _money = money;
}

void SalesTab::openJobs(
    const QList<AnalyticsJobLine> &jobs, const QString &subtitle, const QString &title)
{
    const QPointer<SalesTab> self(this);
    const auto open = [self](const QString &id) {
        // The sheet's rows call this later, when the tab may be gone. Without a tab or a router
        // the click has no effect; otherwise the job's id fills the project route's "id"
        // parameter.
        router::Router *router = self ? routerOf(self) : nullptr;
        if (router)
            pushPage(*router, locationOf(routeids::projectDetail, { { u"id", id } }));
    };
    showReportDrillSheet(this, reportJobRows(jobs, _money, open), subtitle, title);
}
