/*
 * Shows the sync log under one set of filters, held in _filters. The tabs, the filter menu and the
 * chips each change a copy of it and pass that to setFilters, which stores it, redraws the chips
 * and watches the provider for the new key. Changes in the watched providers come back through the
 * subscriptions, whose callbacks ignore their argument and read the state afresh from the scope. A
 * click on an entry opens its details, from which a retry goes to the QuickBooks actions.
 */
#include "presentation/features/integrations/quickbooks/sync_history/sync_history_screen.h"

#include "core/navigation/pop_or_go.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "l10n/texts/quickbooks_connection_sync.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/quickbooks/state/quickbooks_actions.h"
#include "presentation/common/quickbooks/state/quickbooks_not_connected_error.h"
#include "presentation/common/quickbooks/state/sync_summary_provider.h"
#include "presentation/common/quickbooks/views/quickbooks_not_connected_view.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/features/integrations/quickbooks/sync_history/sync_log_card.h"
#include "presentation/features/integrations/quickbooks/sync_history/sync_log_details_dialog.h"
#include "presentation/features/integrations/quickbooks/sync_history/sync_log_labels.h"
#include "presentation/features/integrations/quickbooks/sync_history/sync_summary_card.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/navigation/tab_bar.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QEvent>
#include <QLabel>
#include <QListView>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// Both the menu's order and the list of kinds that chooseFilter accepts: a kind left out here can
// be neither seen nor chosen.
constexpr QuickBooksSyncType kSyncTypes[] = { QuickBooksSyncType::Invoice,
    QuickBooksSyncType::Order, QuickBooksSyncType::Customer, QuickBooksSyncType::Product,
    QuickBooksSyncType::Payment, QuickBooksSyncType::Estimate, QuickBooksSyncType::Vendor,
    QuickBooksSyncType::PaymentMethod, QuickBooksSyncType::TaxRate };

// The menu's values name the kinds as the code does ("type_paymentMethod").
const char *typeValueName(QuickBooksSyncType type)
{
    // chooseFilter compares against these same names, so menu values and parsing stay in step
    // through this one function.
    switch (type) {
    case QuickBooksSyncType::Invoice:
        return "invoice";
    case QuickBooksSyncType::Order:
        return "order";
    case QuickBooksSyncType::Customer:
        return "customer";
    case QuickBooksSyncType::Product:
        return "product";
    case QuickBooksSyncType::Payment:
        return "payment";
    case QuickBooksSyncType::Estimate:
        return "estimate";
    case QuickBooksSyncType::Vendor:
        return "vendor";
    case QuickBooksSyncType::PaymentMethod:
        return "paymentMethod";
    case QuickBooksSyncType::TaxRate:
        return "taxRate";
    }
    return "";
}

std::optional<QuickBooksSyncStatus> statusOfTab(int index)
{
    // The indexes follow the order in which the constructor adds the tabs: 0 is all, 1 success, 2
    // failed. No value means that the outcome is not filtered.
    if (index == 1)
        return QuickBooksSyncStatus::Success;
    if (index == 2)
        return QuickBooksSyncStatus::Failed;
    return std::nullopt;
}

ui::Chip *filterChip(const QString &name, const SyncLogMark &mark)
{
    // Created without a parent; it gets one when renderFilterBar inserts it into the bar's layout.
    auto *chip = new ui::Chip(mark.label, ui::Chip::Kind::Input);
    chip->setObjectName(name);
    chip->setIconName(mark.icon);
    return chip;
}

} // namespace

SyncHistoryScreen::SyncHistoryScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _filterButton(nullptr)
    , _summary(nullptr)
    , _filterBar(new QWidget)
    , _chips(nullptr)
    , _filterIcon(nullptr)
    , _tabs(new ui::TabBar)
    , _body(new HolderArea(u"syncHistory"_s))
{
    setObjectName(u"syncHistoryScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();

    auto *header = new ListPageHeader(u"syncHistory"_s, texts::quickbooksSyncHistory(l10n));
    header->layout()->setContentsMargins({});
    auto *back = new ui::IconButton(u"arrow_back"_s, ui::IconButton::Variant::Standard);
    back->setObjectName(u"syncHistoryBack"_s);
    back->setToolTip(texts::back(l10n));
    header->setLeading(back);
    connect(back, &ui::IconButton::clicked, this,
        [this] { popOrGo(this, locationOf(routeids::quickbooks)); });
    ui::IconButton *refresh
        = header->addAction(u"refresh"_s, u"syncHistoryRefresh"_s, texts::refresh(l10n));
    // Names the provider without a filter key, unlike the read in renderHistory, which asks for
    // the current filters only.
    connect(refresh, &ui::IconButton::clicked, this,
        [this] { _scope.invalidate(quickBooksSyncHistoryProvider); });
    _filterButton
        = header->addAction(u"filter_list"_s, u"syncHistoryFilterMenu"_s, texts::filters(l10n));
    connect(_filterButton, &ui::IconButton::clicked, this, &SyncHistoryScreen::openFilterMenu);

    auto *summary = new QWidget;
    _summary = ui::column(summary, 0);

    _filterBar->setObjectName(u"syncHistoryFilterBar"_s);
    _filterBar->setAutoFillBackground(true);
    // Left without a pixmap here; restyle draws it in the theme's colour.
    _filterIcon = new QLabel;
    auto *filtersLabel = new QLabel(texts::filters(l10n) + u':');
    _chips = ui::row(_filterBar, theme.spacing.sm, { _filterIcon, filtersLabel },
        { theme.spacing.md, theme.spacing.xs, theme.spacing.md, theme.spacing.xs });
    // The stretch stays last and keeps the icon, label and chips together at the leading edge.
    _chips->addStretch(1);

    _tabs->setObjectName(u"syncHistoryTabs"_s);
    _tabs->addTab(texts::all(l10n));
    _tabs->addTab(texts::success(l10n));
    _tabs->addTab(texts::failed(l10n));
    // Set before the signal is connected, so choosing the first tab does not run setFilters while
    // the screen is still being built.
    _tabs->setCurrentIndex(0);
    connect(_tabs, &ui::TabBar::currentChanged, this, [this](int index) {
        // Starting from the current filters keeps the chosen kind and direction when the tab
        // changes.
        QuickBooksSyncHistoryKey filters = _filters;
        filters.status = statusOfTab(index);
        setFilters(filters);
    });

    _body->setEmpty({ .icon = u"sync"_s,
        .title = texts::noSyncHistory(l10n),
        .message = texts::syncDataWillAppear(l10n) });

    ui::column(
        this, theme.spacing.sm, { header, summary, _filterBar, _tabs, _body }, theme.spacing.page)
        ->setStretchFactor(_body, 1);

    // Needs the filter icon and bar made above, so it cannot move to the top of the constructor.
    restyle();
    renderFilterBar();
    // The summary does not depend on the filters, so this one subscription serves the screen
    // throughout, while the log's is replaced whenever the filters change.
    _summaryWatch
        = state::watch(scope, syncSummaryProvider, this, [this](const auto &) { renderSummary(); });
    watchHistory();
}

void SyncHistoryScreen::changeEvent(QEvent *event)
{
    // restyle sets the palette of the child bar, not of this widget, so it does not lead back here
    // in a loop.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        restyle();
    QWidget::changeEvent(event);
}

// The filter bar's tint and icon follow the theme in force.
void SyncHistoryScreen::restyle()
{
    const ui::Theme &theme = ui::theme();
    QPalette tint = _filterBar->palette();
    // Window is the role that autoFillBackground paints with; without that flag, set in the
    // constructor, the tint would not show.
    tint.setColor(QPalette::Window, ui::withAlpha(theme.colors.primary, 0.1));
    _filterBar->setPalette(tint);
    _filterIcon->setPixmap(ui::icon(u"filter_list"_s, theme.colors.primary, theme.spacing.lg)
                               .pixmap(theme.spacing.lg, theme.spacing.lg));
}

void SyncHistoryScreen::chooseFilter(const QString &value)
{
    // The outcome is carried over in every branch, "all" included, because it belongs to the tabs.
    // A value that matches nothing leaves the copy unchanged, and setFilters then returns at once.
    QuickBooksSyncHistoryKey filters = _filters;
    if (value == u"all"_s) {
        filters.type.reset();
        filters.direction.reset();
    } else if (value.startsWith(u"type_"_s)) {
        for (const QuickBooksSyncType type : kSyncTypes) {
            // Five characters are the length of "type_": "type_taxRate" leaves "taxRate", which
            // matches the name of TaxRate.
            if (value.mid(5) == QLatin1StringView(typeValueName(type)))
                filters.type = type;
        }
    } else if (value.startsWith(u"dir_"_s)) {
        // Four characters are the length of "dir_", so "dir_export" leaves "export".
        if (value.mid(4) == u"export"_s)
            filters.direction = QuickBooksSyncDirection::Export;
        else if (value.mid(4) == u"import"_s)
            filters.direction = QuickBooksSyncDirection::Import;
    }
    setFilters(filters);
}

void SyncHistoryScreen::openFilterMenu()
{
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.setObjectName(u"syncHistoryFilters"_s);
    menu.addItem(u"clear_all"_s, texts::clearFilters(l10n), u"all"_s);
    menu.addSeparator();
    const auto heading = [&menu](const QString &text) {
        // A heading is a disabled item with an invalid value, so it cannot be taken for a filter.
        QAction *title = menu.addItem(QString(), text, QVariant());
        title->setEnabled(false);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
    };
    heading(texts::type(l10n));
    for (const QuickBooksSyncType type : kSyncTypes) {
        const SyncLogMark mark = syncTypeMark(type, l10n);
        menu.addItem(
            mark.icon, mark.label, QString(u"type_"_s + QLatin1StringView(typeValueName(type))));
    }
    menu.addSeparator();
    heading(texts::direction(l10n));
    for (const auto direction :
        { QuickBooksSyncDirection::Export, QuickBooksSyncDirection::Import }) {
        const SyncLogMark mark = syncDirectionMark(direction, l10n);
        menu.addItem(mark.icon, mark.label,
            direction == QuickBooksSyncDirection::Export ? u"dir_export"_s : u"dir_import"_s);
    }
    // The point is the button's bottom left corner in screen coordinates, so the menu opens right
    // below it.
    const std::optional<QVariant> chosen
        = menu.choose(_filterButton->mapToGlobal(QPoint(0, _filterButton->height())));
    // No choice, or one without a value, leaves the filters as they are.
    if (chosen && chosen->isValid())
        chooseFilter(chosen->toString());
}

void SyncHistoryScreen::setFilters(QuickBooksSyncHistoryKey filters)
{
    // Choosing what is already in force, such as the same kind twice, neither rebuilds the chips
    // nor watches the log again.
    if (filters == _filters)
        return;
    // Has to be stored first, since both calls below read _filters rather than take it as a
    // parameter.
    _filters = filters;
    renderFilterBar();
    watchHistory();
}

void SyncHistoryScreen::watchHistory()
{
    // The subscription for the new key takes the place of the one for the previous filters.
    _history = state::watch(_scope, quickBooksSyncHistoryProvider(_filters), this,
        [this](const auto &) { renderHistory(); });
    // Draws the new key's state right away instead of waiting for its next change.
    renderHistory();
}

void SyncHistoryScreen::renderHistory()
{
    const auto retry = [this] { _scope.invalidate(quickBooksSyncHistoryProvider); };
    const auto history = _scope.read(quickBooksSyncHistoryProvider(_filters));
    // The error counts only once loading has ended; during a reload the general display below
    // handles the state, even if the last error was a missing connection.
    if (history.hasError() && !history.isLoading()
        && isQuickBooksNotConnectedError(history.error())) {
        _body->showContent(new QuickBooksNotConnectedView(retry));
        return;
    }
    // The first lambda tells an empty log from a filled one, and the second builds the list when
    // there are entries to show.
    _body->show<QList<QuickBooksSyncLog>>(
        history, retry, [](const QList<QuickBooksSyncLog> &entries) { return entries.isEmpty(); },
        [this](const QList<QuickBooksSyncLog> &entries) { return buildList(entries); });
}

void SyncHistoryScreen::renderSummary()
{
    // Clearing first keeps the layout at one card at most, and leaves it bare when the new state
    // has no value to show.
    deleteLayoutItems(_summary);
    const auto summary = _scope.read(syncSummaryProvider);
    // A summary that failed to load shows nothing: the log below speaks for itself.
    if (summary.hasValue() && !summary.hasError())
        _summary->addWidget(new SyncSummaryCard(pageTexts(this), summary.value()));
}

void SyncHistoryScreen::renderFilterBar()
{
    // Deletion is deferred because this can run from a chip's own deleteRequested signal, when
    // deleting the sender at once would be fatal. Until then the old chips remain in the layout,
    // and hiding them keeps them from taking room.
    for (auto *chip : _filterBar->findChildren<ui::Chip *>()) {
        chip->hide();
        chip->deleteLater();
    }
    // Positions 0 and 1 hold the icon and the label. With both filters set, the kind's chip goes
    // in at 2 and the direction's at 3, ahead of the stretch; with the direction alone, its chip
    // goes in at 2.
    int at = 2;
    if (_filters.type) {
        auto *chip
            = filterChip(u"syncHistoryTypeChip"_s, syncTypeMark(*_filters.type, pageTexts(this)));
        connect(chip, &ui::Chip::deleteRequested, this, [this] {
            QuickBooksSyncHistoryKey filters = _filters;
            filters.type.reset();
            setFilters(filters);
        });
        _chips->insertWidget(at++, chip);
    }
    if (_filters.direction) {
        auto *chip = filterChip(
            u"syncHistoryDirectionChip"_s, syncDirectionMark(*_filters.direction, pageTexts(this)));
        connect(chip, &ui::Chip::deleteRequested, this, [this] {
            QuickBooksSyncHistoryKey filters = _filters;
            filters.direction.reset();
            setFilters(filters);
        });
        _chips->insertWidget(at++, chip);
    }
    // The outcome does not count here, as the selected tab already shows it.
    _filterBar->setVisible(_filters.type.has_value() || _filters.direction.has_value());
}

QWidget *SyncHistoryScreen::buildList(const QList<QuickBooksSyncLog> &entries)
{
    QListView *list = syncLogList(entries, pageTexts(this), _scope.read(companyTimezoneProvider));
    const auto open = [this, list](const QModelIndex &index) {
        // Entries are read from the model at the moment of the click, with the row checked against
        // its present size.
        const auto *model = qobject_cast<const SyncLogRowsModel *>(list->model());
        if (!model || !index.isValid() || index.row() >= model->entries().size())
            return;
        // A copy, so that it stays valid if the model's entries are replaced; the retry callback
        // likewise keeps its own copy of the id.
        const QuickBooksSyncLog entry = model->entries().at(index.row());
        showSyncLogDetails(
            this, pageTexts(this), entry, [this, id = entry.id] { retryExport(id); });
    };
    connect(list, &QListView::clicked, this, open);
    return list;
}

void SyncHistoryScreen::retryExport(const QString &entryId)
{
    const auto actions = _scope.notifier(quickBooksActionsProvider);
    // The action captures the notifier and the id by value, while the success message is handed
    // over separately as the done step and needs this screen.
    runAction(this,
        [actions, entryId]() -> QCoro::Task<void> {
            auto retrying = actions->retryExport(entryId);
            co_await std::move(retrying);
        },
        { .done = [this] {
            SnackBarHelper::showSuccess(this, texts::quickbooksRetrySuccess(pageTexts(this)));
        } });
}
