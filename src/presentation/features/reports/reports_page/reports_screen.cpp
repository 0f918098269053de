/*
 * Puts the reports page behind a permission check and keeps it in step with the chosen period. A
 * change of the signed-in company leads to showAccess, which builds either the wall or the page;
 * the page then watches the reports of _filters, and each change of that state reaches render,
 * which shows the loader, the error or the tabs. _filters, _periodIndex and _tabIndex live in the
 * screen and not in its widgets, so they survive rebuilding. An export asked for during a load
 * waits in _pendingExport until render has figures. The page must be built before chooseFilters
 * runs, since that updates the page's widgets.
 */
#include "presentation/features/reports/reports_page/reports_screen.h"

#include "core/constants/localization_constants.h"
#include "core/errors/error_messages.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/timezone_service.h"
#include "core/utils/file_download_helper.h"
#include "core/utils/time/app_clock.h"
#include "data/models/quotes/quote_pdf_settings.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/common/permissions/access_denied_wall.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/shell/app_scaffold.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/tables/tabbed_list_card.h"
#include "presentation/features/reports/reports_page/activities/activities_tab.h"
#include "presentation/features/reports/reports_page/commissions/commissions_tab.h"
#include "presentation/features/reports/reports_page/customers/customers_tab.h"
#include "presentation/features/reports/reports_page/export/report_csv_export.h"
#include "presentation/features/reports/reports_page/export/report_pdf_export.h"
#include "presentation/features/reports/reports_page/overview/overview_tab.h"
#include "presentation/features/reports/reports_page/reports_access.h"
#include "presentation/features/reports/reports_page/sales/sales_tab.h"
#include "presentation/features/reports/reports_page/sales_tax/sales_tax_tab.h"
#include "presentation/features/reports/reports_page/shared/report_money.h"
#include "presentation/features/reports/reports_page/state/reports_providers.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/navigation/tab_bar.h"
#include "ui/pickers/date_range_picker.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QCalendarWidget>
#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimeZone>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kReportsNarrowBelow = 600;
constexpr int kReportsLoaderSize = 40;
constexpr int kPeriodItemHeight = 48;
constexpr qint64 kInitialRangeSeconds = 2592000;

// The values double as page indexes in _body, so their order must match the order in which
// buildPage inserts the pages.
enum class Shown { loading, error, tabs };

// A tab bar that scrolls sideways when its labels do not fit.
QScrollArea *sideways(QWidget *bar)
{
    // Call it once the bar has its object name and all its tabs: the name is copied with "Scroll"
    // added, and the size hint is read only here.
    auto *scroll = new QScrollArea;
    scroll->setObjectName(bar->objectName() + u"Scroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(bar);
    // A resizable scroll area would otherwise squeeze the bar to the viewport; the minimum width
    // makes it scroll instead.
    bar->setMinimumWidth(bar->sizeHint().width());
    // Room for the scroll bar is always included, so the labels are not covered when it appears.
    scroll->setFixedHeight(
        bar->sizeHint().height() + scroll->horizontalScrollBar()->sizeHint().height());
    return scroll;
}

} // namespace

ReportsScreen::ReportsScreen(state::Scope &scope, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _periodIndex(reportPresetIndex(_filters.period).value_or(0))
    , _layout(ui::column(this, 0))
{
    setObjectName(u"reportsScreen"_s);
    // The constructor does not call showAccess itself, so the first build also comes through this
    // watch.
    _session = state::watch(
        scope, signedInCompanyProvider, this, [this](const auto &) { showAccess(); });
    // The PDF takes the shop's paper from these settings when it is made, without waiting:
    // watched from the start, they are loaded by then (a US shop's are Letter, not A4).
    _pdfLook = state::watch(scope, quotePdfSettingsProvider, this, [](const auto &) {});
}

void ReportsScreen::showAccess()
{
    const std::optional<QString> missing
        = missingReportsPermission(_scope.read(signedInCompanyProvider));
    // A company change that leaves the missing right as it was keeps the page, with its scroll
    // positions and loaded tabs. The test for an existing widget matters on the first run, when
    // nothing is built yet although the two values may already be equal.
    if ((_page || _wall) && missing == _missing)
        return;
    _missing = missing;
    for (QWidget *shown : { _page, _wall }) {
        if (shown) {
            _layout->removeWidget(shown);
            shown->deleteLater();
        }
    }
    _page = nullptr;
    _wall = nullptr;
    // The watch goes with the old page, because render writes to _body and _tabs, which are about
    // to be deleted.
    _reports = {};
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();

    auto *bar = new QWidget;
    bar->setObjectName(u"reportsAppBar"_s);
    QHBoxLayout *barRow = ui::row(bar, theme.spacing.sm, {},
        { theme.spacing.lg, theme.spacing.sm, theme.spacing.sm, theme.spacing.sm });
    if (QWidget *menu = AppScaffold::mobileMenuButton(this))
        barRow->addWidget(menu);
    auto *title = styledLabel(texts::reports(l10n), theme.text.titleLarge);
    title->setObjectName(u"reportsTitle"_s);
    barRow->addWidget(title, 1);

    // The wall takes the same title bar but returns before the options button is added, so no
    // export can be started from it.
    if (missing) {
        auto *wall = new QWidget;
        QVBoxLayout *column = ui::column(wall, 0, { bar });
        auto *denied = new AccessDeniedWall(_scope, texts::reports(l10n), *missing);
        denied->setObjectName(u"reportsAccessWall"_s);
        column->addWidget(denied, 1);
        _wall = wall;
        _layout->addWidget(_wall);
        return;
    }

    auto *options = new ui::IconButton(u"more_vert"_s);
    options->setObjectName(u"reportsOptions"_s);
    options->setToolTip(texts::options(l10n));
    connect(options, &QAbstractButton::clicked, this, &ReportsScreen::chooseExport);
    barRow->addWidget(options);

    auto *page = new QWidget;
    QVBoxLayout *column = ui::column(page, 0, { bar });
    column->addWidget(buildPage(), 1);
    _page = page;
    _layout->addWidget(_page);
    // Repeats the period chosen before a rebuild, and comes last because it needs the range button
    // and the stack that buildPage made.
    chooseFilters(_filters);
}

QWidget *ReportsScreen::buildPage()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    // Measured before buildPeriodRow, which picks tabs or a menu by it, and against the window as
    // in resizeEvent, so that both agree on the form.
    _narrow = window()->width() < kReportsNarrowBelow;

    auto *header = new QWidget;
    _periodRow = new QWidget;
    _periodRow->setObjectName(u"reportsPeriodRow"_s);
    ui::row(_periodRow, theme.spacing.sm);
    buildPeriodRow();

    _reportTabs = new ui::TabBar;
    _reportTabs->setObjectName(u"reportsTabs"_s);
    _reportTabs->setTabsFitTheirLabels(true);
    // The order of these labels must match the order in which render adds the tab views, since one
    // index serves both.
    for (const QString &label : { texts::overview(l10n), texts::roleSales(l10n),
             texts::salesTax(l10n), texts::quickbooksCustomers(l10n),
             texts::cardZoneActivities(l10n), texts::permGroupCommissions(l10n) })
        _reportTabs->addTab(label);
    // Restored before the signal is connected, so that filling the bar cannot overwrite the
    // remembered tab.
    _reportTabs->setCurrentIndex(_tabIndex);
    connect(_reportTabs, &ui::TabBar::currentChanged, this, [this](int index) {
        if (index < 0)
            return;
        // Remembered even while the reports load and _tabs is still empty; render applies it once
        // the views exist.
        _tabIndex = index;
        if (_tabs)
            _tabs->setCurrentIndex(index);
    });
    ui::column(header, 0, { _periodRow, new ui::Divider, sideways(_reportTabs) });

    _body = new QStackedWidget;
    _body->setObjectName(u"reportsBody"_s);
    auto *loader = new AppLoader(kReportsLoaderSize);
    loader->setObjectName(u"reportsLoading"_s);
    _body->insertWidget(int(Shown::loading), loader);
    _error = new QWidget;
    _body->insertWidget(int(Shown::error), _error);
    _tabs = new QStackedWidget;
    _tabs->setObjectName(u"reportsTabViews"_s);
    _body->insertWidget(int(Shown::tabs), _tabs);
    auto *card = new TabbedListCard(header, _body);
    card->setObjectName(u"reportsCard"_s);
    return card;
}

// Empties the row and fills it again in the form that _narrow asks for. Exactly one of _periodTabs
// and _periodMenu is set afterwards, and renderPeriodRow tells the form by which one is null.
void ReportsScreen::buildPeriodRow()
{
    const AppLocalizations l10n = pageTexts(this);
    QLayout *row = _periodRow->layout();
    // takeAt hands over the layout item but not its widget, so each is disposed of separately;
    // spacings and stretches have no widget.
    while (QLayoutItem *item = row->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    _periodTabs = nullptr;
    _periodMenu = nullptr;
    auto *line = static_cast<QHBoxLayout *>(row);
    if (_narrow) {
        line->addSpacing(ui::theme().spacing.sm);
        auto *face = new ui::Button(QString(), ui::Button::Variant::Text);
        face->setObjectName(u"reportsPeriodMenu"_s);
        face->setToolTip(texts::selectPeriod(l10n));
        face->setIconName(u"arrow_drop_down"_s);
        connect(face, &QAbstractButton::clicked, this, &ReportsScreen::choosePeriodFromMenu);
        _periodMenu = face;
        line->addWidget(face);
        line->addStretch(1);
    } else {
        _periodTabs = new ui::TabBar;
        _periodTabs->setObjectName(u"reportsPeriodTabs"_s);
        _periodTabs->setTabsFitTheirLabels(true);
        for (qsizetype i = 0; i < reportPeriodPresets().size(); ++i)
            _periodTabs->addTab(reportPresetLabel(l10n, i));
        // Listens for activated because renderPeriodRow moves the current tab itself, which must
        // not count as the user choosing a preset.
        connect(
            _periodTabs, &ui::TabBar::activated, this, [this](int index) { selectPreset(index); });
        line->addWidget(sideways(_periodTabs), 1);
    }
    _rangeButton = new ui::IconButton(u"date_range"_s);
    _rangeButton->setObjectName(u"reportsCustomRange"_s);
    // A click flips the checked state before any range is chosen; renderPeriodRow puts it back in
    // line with _filters when the picker finishes.
    _rangeButton->setCheckable(true);
    connect(_rangeButton, &QAbstractButton::clicked, this, &ReportsScreen::pickRange);
    line->addWidget(_rangeButton);
    renderPeriodRow();
}

// Draws the period controls from _filters and _periodIndex alone, so it can be called at any time
// after the row is built. A custom range deselects the preset tabs with -1 but leaves _periodIndex
// as it was.
void ReportsScreen::renderPeriodRow()
{
    const AppLocalizations l10n = pageTexts(this);
    const bool custom = _filters.period == u"custom";
    const QString range
        = reportRangeLabel(_filters, LocaleCode::parse(reportMoney(_scope).localeTag));
    if (_periodTabs)
        _periodTabs->setCurrentIndex(custom ? -1 : int(_periodIndex));
    if (_periodMenu)
        _periodMenu->setText(
            hasCustomRange(_filters) ? range : reportPresetLabel(l10n, _periodIndex));
    _rangeButton->setChecked(custom);
    _rangeButton->setToolTip(hasCustomRange(_filters) ? range : texts::customRange(l10n));
}

void ReportsScreen::selectPreset(qsizetype index)
{
    // Set before chooseFilters, whose redraw of the period row reads it.
    _periodIndex = index;
    const ReportFilters chosen = presetFilters(index);
    // Kept: a preset chosen again reads its figures afresh, though nothing announced a change.
    _scope.invalidate(reportsProvider(chosen));
    chooseFilters(chosen);
}

void ReportsScreen::choosePeriodFromMenu()
{
    QWidget *face = _periodMenu;
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.setItemHeight(kPeriodItemHeight);
    const bool custom = _filters.period == u"custom";
    for (qsizetype i = 0; i < reportPeriodPresets().size(); ++i) {
        // Each item carries its preset's index as its value, which comes back from choose and goes
        // straight to selectPreset. With a custom range no item is ticked.
        QAction *item = menu.addItem(u"check"_s, reportPresetLabel(l10n, i), int(i));
        item->setCheckable(true);
        item->setChecked(!custom && i == _periodIndex);
    }
    const std::optional<QVariant> chosen
        = menu.choose(face ? face->mapToGlobal(face->rect().bottomLeft()) : QCursor::pos());
    // A menu closed without a choice changes nothing.
    if (chosen)
        selectPreset(chosen->toInt());
}

void ReportsScreen::pickRange()
{
    const AppLocalizations l10n = pageTexts(this);
    const QDateTime now = _scope.read(appClockProvider)->now().toLocalTime();
    const ReportPickerDays days = reportPickerDays(now.date());
    // Opens on the last 30 days, as 2592000 seconds are 30 * 86400: at noon on 30 June the range
    // starts on 31 May.
    auto *picker = new ui::DateRangePicker({ .title = texts::customRange(l10n),
                                               .confirm = texts::confirm(l10n),
                                               .cancel = texts::cancel(l10n) },
        std::pair { now.addSecs(-kInitialRangeSeconds).date(), now.date() }, this);
    picker->setObjectName(u"reportsRangePicker"_s);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->calendar()->setDateRange(days.first, days.last);
    // open() returns at once and the picker deletes itself when closed, so the handler holds a
    // guarded pointer, not a plain one.
    const QPointer<ui::DateRangePicker> guard(picker);
    connect(picker, &QDialog::accepted, this, [this, guard] {
        if (!guard)
            return;
        if (const auto range = guard->selectedRange()) {
            chooseFilters(customRangeFilters(range->first, range->second));
            // Kept: a range chosen again reads its figures afresh, as a preset does.
            _scope.invalidate(reportsProvider(_filters));
        }
    });
    // Runs on cancelling too, where it clears the check mark that the click left on the range
    // button.
    connect(picker, &QDialog::finished, this, [this] { renderPeriodRow(); });
    picker->open();
}

// The single way to change the period. _filters must be set before the watch starts, because
// render looks the reports up by it; assigning _reports replaces the previous period's watch.
void ReportsScreen::chooseFilters(const ReportFilters &filters)
{
    _filters = filters;
    renderPeriodRow();
    _reports
        = state::watch(_scope, reportsProvider(_filters), this, [this](const auto &) { render(); });
}

void ReportsScreen::render()
{
    const state::AsyncValue<AnalyticsReports> reports = _scope.read(reportsProvider(_filters));
    // A load that still carries an earlier value or error is a refresh. It leaves the screen as it
    // stands: after "try again" the error stays up until the new result arrives.
    const bool refreshing = reports.isLoading() && (reports.hasValue() || reports.hasError());
    if (reports.isLoading() && !refreshing) {
        _body->setCurrentIndex(int(Shown::loading));
        return;
    }
    if (refreshing)
        return;
    // Tested before the value is used, so a failure is shown even if the state could still offer
    // older figures.
    if (reports.hasError()) {
        // Dropped so that a successful retry later does not produce a file the user no longer
        // expects.
        _pendingExport.reset();
        const AppLocalizations l10n = pageTexts(this);
        auto *error = new EmptyState({ .icon = u"bar_chart"_s,
            .title = texts::errorLoadingReports(l10n),
            .message = friendlyErrorMessage(reports.error()),
            .actionLabel = texts::tryAgain(l10n),
            .actionIcon = u"refresh"_s,
            .onAction = [this] { retryReports(); } });
        error->setObjectName(u"reportsError"_s);
        // Removing the old error moves the tabs down to its index, and inserting the new one there
        // moves them back, so the indexes of Shown still hold. Deletion is deferred because the
        // old widget's own button can have set off the reload.
        _body->removeWidget(_error);
        _error->deleteLater();
        _error = error;
        _body->insertWidget(int(Shown::error), _error);
        _body->setCurrentIndex(int(Shown::error));
        return;
    }
    const AnalyticsReports &value = reports.value();
    // The views take their figures at construction, so each new result replaces them all.
    while (_tabs->count() > 0) {
        QWidget *old = _tabs->widget(0);
        _tabs->removeWidget(old);
        old->deleteLater();
    }
    _tabs->addWidget(new OverviewTab(_scope, value, _filters, _tabs));
    _tabs->addWidget(new SalesTab(_scope, value, _tabs));
    _tabs->addWidget(new SalesTaxTab(_scope, _filters, _tabs));
    _tabs->addWidget(new CustomersTab(_scope, value, _tabs));
    _tabs->addWidget(new ActivitiesTab(_scope, value, _tabs));
    _tabs->addWidget(new CommissionsTab(_scope, _filters, value.currency, _tabs));
    // Set again after the refill, since emptying the stack lost its current index.
    _tabs->setCurrentIndex(_tabIndex);
    _body->setCurrentIndex(int(Shown::tabs));
    // Cleared before the export runs, so a render that arrives during it cannot start the same
    // export twice.
    if (const std::optional<QString> kind = std::exchange(_pendingExport, std::nullopt))
        runExport(*kind, value);
}

void ReportsScreen::retryReports()
{
    // The watch from chooseFilters stays in place and brings the new result to render.
    _scope.invalidate(reportsProvider(_filters));
}

void ReportsScreen::chooseExport()
{
    auto *options = findChild<ui::IconButton *>(u"reportsOptions"_s);
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    // The values are the kinds runExport knows; the spreadsheet entry yields a CSV file.
    menu.addItem(u"picture_as_pdf"_s, texts::exportPdf(l10n), u"pdf"_s);
    menu.addItem(u"grid_on"_s, texts::exportExcel(l10n), u"csv"_s);
    const std::optional<QVariant> chosen = menu.choose(
        options ? options->mapToGlobal(options->rect().bottomLeft()) : QCursor::pos());
    if (!chosen)
        return;
    // Read after the menu closes, as the load may have ended while it was open. During a load or
    // refresh the choice is kept for render; after a failure it is ignored.
    const state::AsyncValue<AnalyticsReports> reports = _scope.read(reportsProvider(_filters));
    if (reports.isLoading())
        _pendingExport = chosen->toString();
    else if (reports.hasValue() && !reports.hasError())
        runExport(chosen->toString(), reports.value());
}

void ReportsScreen::runExport(const QString &kind, const AnalyticsReports &shown)
{
    const AppLocalizations l10n = pageTexts(this);
    // The file names each activity type as the tab does, in the user's language: the company's
    // own name of its type, a built-in type's in the catalogue's, never the server's label.
    AnalyticsReports reports = shown;
    // Relabels the copy made above, so the figures on screen keep their labels. A type without a
    // key keeps the label it came with.
    const ActivityTypeLookup types = _scope.read(activityTypeLookupProvider);
    for (ActivityTypeBreakdown &type : reports.pendingActivities.byType)
        if (!type.type.isEmpty())
            type.label = types.activityTypeChromeForKey(l10n, type.type).label;
    const ReportMoney money = reportMoney(_scope, kCurrencyDecimals, reports.currency);
    const QTimeZone zone = TimezoneService::getLocation(_scope.read(companyTimezoneProvider));
    // Milliseconds since the epoch keep the names of successive exports apart, as in
    // reports_1700000000000.csv.
    const QString stamp = QString::number(_scope.read(appClockProvider)->now().toMSecsSinceEpoch());
    try {
        QByteArray bytes;
        QString name;
        if (kind == u"pdf") {
            // Falls back to default settings if they hold no value at this point, so the export
            // neither waits nor fails for them.
            const QuotePdfSettings look
                = _scope.read(quotePdfSettingsProvider).valueOr(QuotePdfSettings {});
            bytes = reportPdf(reports, l10n, money, look, zone);
            name = u"reports_"_s + stamp + u".pdf"_s;
        } else {
            bytes = reportCsv(reports, l10n, money, zone);
            name = u"reports_"_s + stamp + u".csv"_s;
        }
        FileDownloadHelper(
            _scope.read(fileCopiesFolderProvider), _scope.read(fileSaveChooserProvider))
            .deliverBytes(bytes, name);
    } catch (...) {
        SnackBarHelper::showError(this,
            texts::quickbooksExportError(l10n) + u": "_s
                + friendlyErrorMessage(std::current_exception()));
    }
}

void ReportsScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool narrow = window()->width() < kReportsNarrowBelow;
    // Rebuilds only when the window crosses the limit: from 640 to 590 the tabs give way to the
    // menu, while from 590 to 500 nothing changes. A width of exactly 600 counts as wide.
    if (_periodRow && narrow != _narrow) {
        _narrow = narrow;
        buildPeriodRow();
    }
}
