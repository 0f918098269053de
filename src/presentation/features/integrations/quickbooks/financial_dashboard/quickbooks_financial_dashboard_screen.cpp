/*
 * Shows an overview and three reports for one date range, on tabs whose pages share the tab's
 * index. The summary is watched from the start, while a report is watched only once its tab or
 * load button asks for it. A new range or a refresh goes through refreshAll, which drops the
 * report watches and starts the summary again. Results come back through the watch callbacks, and
 * the render methods rebuild the matching page from what the scope holds. Changes of theme,
 * settings or visibility redraw the pages without invalidating any result.
 */
#include "presentation/features/integrations/quickbooks/financial_dashboard/quickbooks_financial_dashboard_screen.h"

#include "core/errors/error_messages.h"
#include "core/navigation/pop_or_go.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/icu_text.h"
#include "core/utils/numbers/currency_formatter.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "l10n/texts/quickbooks_financial_dashboard.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/quickbooks/state/quickbooks_not_connected_error.h"
#include "presentation/common/quickbooks/views/quickbooks_not_connected_view.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/integrations/quickbooks/financial_dashboard/financial_overview.h"
#include "presentation/features/integrations/quickbooks/financial_dashboard/financial_reports_provider.h"
#include "presentation/features/integrations/quickbooks/financial_dashboard/report_data_view.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/navigation/tab_bar.h"
#include "ui/pickers/date_range_picker.h"
#include "ui/theme.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>

#include <algorithm>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The first day the range picker offers.
const QDate kFirstDashboardDay(2020, 1, 1);

// The order must match the Report values, which also index the holders, the watches and the button
// labels: 0 is profit and loss, 1 balance sheet, 2 cash flow. The result is a family; calling it
// with a range gives the provider to watch.
const auto &reportProvider(int report)
{
    static const std::array families { &profitAndLossReportProvider, &balanceSheetReportProvider,
        &cashFlowReportProvider };
    return *families.at(report);
}

QWidget *scrolledOverview(QWidget *content)
{
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, which lets the aging cards switch between stacked
    // and side by side instead of needing a horizontal scroll bar.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    return scroll;
}

} // namespace

QuickBooksFinancialDashboardScreen::QuickBooksFinancialDashboardScreen(
    state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _range(defaultDashboardRange(
          scope.read(appClockProvider)->now(), scope.read(companyTimezoneProvider)))
    , _rangeBand(new QLabel)
    , _tabs(new ui::TabBar)
    , _pages(new QStackedWidget)
    , _overview(new HolderArea(u"dashboardOverview"_s))
{
    setObjectName(u"quickBooksFinancialDashboardScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();

    auto *header = new ListPageHeader(u"financialDashboard"_s, texts::financialDashboard(l10n));
    // The page's outer margin comes from the column that holds the header, so the header adds none
    // of its own.
    header->layout()->setContentsMargins({});
    auto *back = new ui::IconButton(u"arrow_back"_s, ui::IconButton::Variant::Standard);
    back->setObjectName(u"financialDashboardBack"_s);
    back->setToolTip(texts::back(l10n));
    header->setLeading(back);
    connect(back, &ui::IconButton::clicked, this,
        [this] { popOrGo(this, locationOf(routeids::quickbooks)); });
    connect(header->addAction(
                u"date_range"_s, u"financialDashboardRange"_s, texts::changeDateRange(l10n)),
        &ui::IconButton::clicked, this, &QuickBooksFinancialDashboardScreen::pickDateRange);
    connect(header->addAction(u"refresh"_s, u"financialDashboardRefresh"_s, texts::refresh(l10n)),
        &ui::IconButton::clicked, this, &QuickBooksFinancialDashboardScreen::refreshAll);

    _rangeBand->setObjectName(u"financialDashboardRangeBand"_s);
    _rangeBand->setAlignment(Qt::AlignCenter);
    _rangeBand->setFont(theme.font(theme.text.titleSmall));
    _rangeBand->setAutoFillBackground(true);
    _rangeBand->setContentsMargins(0, theme.spacing.sm, 0, theme.spacing.sm);

    _tabs->setObjectName(u"financialDashboardTabs"_s);
    // The order of the tabs must be that of the pages added below, because the tab's index is used
    // directly as the page's index.
    for (const QString &label : { texts::overview(l10n), texts::profitAndLoss(l10n),
             texts::balanceSheet(l10n), texts::cashFlow(l10n) })
        _tabs->addTab(label);
    _tabs->setCurrentIndex(0);
    _overview->setEmpty({ .icon = u"insights"_s, .title = texts::noDataAvailable(l10n) });
    _pages->addWidget(_overview);
    for (const auto &[report, name] : { std::pair { profitAndLoss, u"dashboardProfitAndLoss"_s },
             std::pair { balanceSheet, u"dashboardBalanceSheet"_s },
             std::pair { cashFlow, u"dashboardCashFlow"_s } }) {
        // The holders must exist before showRange at the end of the constructor, since that
        // renders into each of them.
        _reports.at(report) = new HolderArea(name);
        _pages->addWidget(_reports.at(report));
    }

    // The tabs scroll sideways where their labels do not fit.
    _tabs->setMinimumWidth(_tabs->sizeHint().width());
    auto *tabStrip = new QScrollArea;
    tabStrip->setObjectName(u"financialDashboardTabStrip"_s);
    tabStrip->setFrameShape(QFrame::NoFrame);
    tabStrip->setWidgetResizable(true);
    tabStrip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabStrip->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    tabStrip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    tabStrip->setWidget(_tabs);
    connect(_tabs, &ui::TabBar::currentChanged, this, [this, tabStrip](int index) {
        const QRect shown = _tabs->itemRect(index);
        // The point is the tab's centre and the margin half its width, so the whole tab comes into
        // view: one at x 300 with width 100 has centre 349 and margin 50, which covers 299 to 399.
        tabStrip->ensureVisible(shown.center().x(), 0, shown.width() / 2, 0);
        _pages->setCurrentIndex(index);
        // Tab 0 is the overview and has no report, so tab 2 stands for report 1, the balance
        // sheet. One press may raise both this signal and activated; loadReport ignores the second
        // call.
        if (index > 0)
            loadReport(Report(index - 1));
    });

    // A report read once stays until a refresh; picking its tab again after one reads it anew.
    connect(_tabs, &ui::TabBar::activated, this, [this](int index) {
        if (index > 0)
            loadReport(Report(index - 1));
    });

    ui::column(this, theme.spacing.sm, { header, _rangeBand, tabStrip, _pages }, theme.spacing.page)
        ->setStretchFactor(_pages, 1);

    restyle();
    // money() reads visibility and settings only while a page is being built, so a change of
    // either has to rebuild the pages for the amounts to follow.
    const auto rerender = [this](const auto &) { renderAll(); };
    _visibility = state::watch(scope, financialVisibilityProvider, this, rerender);
    _settings = state::watch(scope, userSettingsProvider, this, rerender);
    showRange(_range);
}

void QuickBooksFinancialDashboardScreen::changeEvent(QEvent *event)
{
    const bool themed
        = event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange;
    // One change of theme can arrive as several events. restyle records the new mode, so only the
    // first of them rebuilds the pages, and events that leave light or dark as it was rebuild
    // nothing.
    if (themed && ui::theme().isDark() != _dark) {
        restyle();
        renderAll();
    }
    QWidget::changeEvent(event);
}

// The range's band on the theme in force.
void QuickBooksFinancialDashboardScreen::restyle()
{
    const ui::Theme &theme = ui::theme();
    _dark = theme.isDark();
    QPalette band = _rangeBand->palette();
    band.setColor(QPalette::Window, theme.colors.surfaceContainerHigh);
    band.setColor(QPalette::WindowText, theme.colors.onSurface);
    _rangeBand->setPalette(band);
}

void QuickBooksFinancialDashboardScreen::renderAll()
{
    renderOverview();
    for (const Report report : { profitAndLoss, balanceSheet, cashFlow })
        renderReport(report);
}

void QuickBooksFinancialDashboardScreen::showRange(DashboardRange range)
{
    // Stored first, because both calls below, and the providers they look up, work from _range.
    _range = range;
    renderRange();
    refreshAll();
}

void QuickBooksFinancialDashboardScreen::pickDateRange()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::PickerTexts picker { .title = texts::changeDateRange(l10n),
        .confirm = texts::confirm(l10n),
        .cancel = texts::cancel(l10n) };
    const auto picked
        = ui::DateRangePicker::pick(this, picker, std::pair { _range.start, _range.end });
    if (!picked)
        return;
    // Today is worked out again in the company's time zone, so a screen left open past midnight
    // allows the new day.
    const QDate today = defaultDashboardRange(
        _scope.read(appClockProvider)->now(), _scope.read(companyTimezoneProvider))
                            .end;
    // The end is clamped first and then bounds the start, so the range can't be reversed. With
    // today at 2026-03-05, a pick of 2019-06-01 to 2026-04-10 becomes 2020-01-01 to 2026-03-05.
    // std::clamp needs its lower bound not above its upper one, so today must not lie before
    // kFirstDashboardDay.
    const QDate end = std::clamp(picked->second, kFirstDashboardDay, today);
    showRange({ std::clamp(picked->first, kFirstDashboardDay, end), end });
}

// Forgets the four results and reads the summary again; each report is read again when its
// tab or its load button asks for it.
void QuickBooksFinancialDashboardScreen::refreshAll()
{
    for (const Report report : { profitAndLoss, balanceSheet, cashFlow }) {
        // Cancelled before the invalidation, so that no watch from this screen asks for the report
        // again. With the watch inactive, renderReport puts back the load button, even on the tab
        // now open.
        _reportWatches.at(report).cancel();
        _scope.invalidate(reportProvider(report)(_range));
        renderReport(report);
    }
    _scope.invalidate(financialSummaryProvider(_range));
    _summary = state::watch(
        _scope, financialSummaryProvider(_range), this, [this](const auto &) { renderOverview(); });
    // Shows the state of the new read at once, without waiting for the watch to report a change.
    renderOverview();
}

void QuickBooksFinancialDashboardScreen::loadReport(Report report)
{
    // A watch counts as active whatever its result, so picking the tab of a failed report does not
    // read it again; the retry on its error does. refreshAll cancels the watches, which opens the
    // way for a new read.
    if (_reportWatches.at(report).active())
        return;
    _reportWatches.at(report) = state::watch(_scope, reportProvider(report)(_range), this,
        [this, report](const auto &) { renderReport(report); });
    renderReport(report);
}

void QuickBooksFinancialDashboardScreen::renderRange()
{
    const QString tag = icutext::languageTag(LocaleCode::parse(pageTexts(this).languageCode()));
    const auto day = [&tag](const QDate &date) {
        // Midday keeps the moment well away from both ends of the day, so a small shift of time
        // zone while formatting can't show the neighbouring date.
        return icutext::formatSkeleton(tag, u"yMMMd"_s, QDateTime(date, QTime(12, 0)));
    };
    _rangeBand->setText(day(_range.start) + u" — "_s + day(_range.end));
}

std::function<QString(double)> QuickBooksFinancialDashboardScreen::money() const
{
    // Hidden figures ignore the amount altogether, so even a zero reads as three asterisks.
    if (!_scope.read(financialVisibilityProvider))
        return [](double) { return u"***"_s; };
    const CurrencyFormatContext format
        = CurrencyFormatter::resolve(LocaleCode::parse(pageTexts(this).languageCode()),
            _scope.read(userSettingsProvider).valueOrNull());
    // The format is captured by value, so the function stays valid after this method returns, but
    // it keeps the currency and language of the moment it was made.
    return [format](double amount) { return format.format(amount); };
}

void QuickBooksFinancialDashboardScreen::renderOverview()
{
    // A rerender can be asked for before the first refreshAll has set up the summary's watch;
    // there is nothing to draw then.
    if (!_summary.active())
        return;
    const auto summary = _scope.read(financialSummaryProvider(_range));
    const AppLocalizations l10n = pageTexts(this);
    // A failure shows at once, with its retry, also while the state tries again behind it: an
    // unreachable QuickBooks would otherwise keep the loader through every try.
    if (summary.hasError()) {
        const std::exception_ptr failure = summary.error();
        // Tested before the general failure, since a missing connection has a view of its own. Its
        // retry reads only the summary again, while the general one runs refreshAll and so resets
        // the reports too.
        if (isQuickBooksNotConnectedError(failure)) {
            const auto retry = [this] { _scope.invalidate(financialSummaryProvider(_range)); };
            _overview->showContent(new QuickBooksNotConnectedView(retry));
            return;
        }
        auto *error = new ErrorState({ .title = texts::failedToLoadReport(l10n),
            .message = friendlyErrorMessage(failure),
            .onRetry = [this] { refreshAll(); },
            .iconSize = 48,
            .failure = failure });
        error->setObjectName(u"dashboardOverviewFailure"_s);
        _overview->showContent(error);
    } else if (summary.isLoading() && !summary.hasValue()) {
        // The loader is for a read with no earlier value to show.
        _overview->showLoading();
    } else if (summary.isLoading() && _overview->shown() == HolderArea::Shown::content) {
        // While a reload runs, the content on display stays as it is. Drawing the earlier value
        // again would build a new scroll area and throw the user back to the top.
        return;
    } else if (summary.value().empty()) {
        // An answer that was not a JSON object also ends up here, because the provider turns it
        // into an empty one.
        _overview->showEmpty();
    } else {
        _overview->showContent(scrolledOverview(financialOverview(summary.value(), l10n, money())));
    }
}

void QuickBooksFinancialDashboardScreen::renderReport(Report report)
{
    HolderArea *area = _reports.at(report);
    const AppLocalizations l10n = pageTexts(this);
    // No watch means the report was not asked for since the last refresh, so the page offers a
    // button instead of reading by itself.
    if (!_reportWatches.at(report).active()) {
        const QString labels[] { texts::loadProfitAndLoss(l10n), texts::loadBalanceSheet(l10n),
            texts::loadCashFlow(l10n) };
        auto *load = new ui::Button(labels[report]);
        load->setObjectName(area->objectName().chopped(4) + u"Load"_s);
        load->setIconName(u"download"_s);
        connect(load, &ui::Button::clicked, this, [this, report] { loadReport(report); });
        auto *holder = new QWidget;
        auto *column = ui::column(holder, 0);
        // Equal stretches above and below keep the button in the middle of the page.
        column->addStretch(1);
        column->addWidget(load, 0, Qt::AlignHCenter);
        column->addStretch(1);
        area->showContent(holder);
        return;
    }
    const auto value = _scope.read(reportProvider(report)(_range));
    // The range is looked up when retry is pressed, not when the page is drawn, so it matches the
    // range then on display.
    const auto retry = [this, report] { _scope.invalidate(reportProvider(report)(_range)); };
    // Handled before the general display, so a failure shows with its retry even while another try
    // is under way, as on the overview.
    if (value.hasError()) {
        area->showError(value.error(), retry);
        return;
    }
    // money() is called inside the builder, so the amounts take the visibility and currency in
    // force when the report is drawn.
    area->show<Json>(value, retry,
        [this, &l10n](const Json &held) { return reportDataView(held, l10n, money()); });
}
